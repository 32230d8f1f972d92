# The program finds its data at ../share/games/vellmoor, so the prefix can be chosen at install time. The data stays
# out of share/vellmoor, which is where the saves go when the prefix is ~/.local.

# Nor does anything go into the installing user's save folder whatever the prefix, nor may the save folder lie in the
# data folder, as removing the game would take the saves with it. The save folder is found as the game finds it, and
# the paths are compared where they really lead, through any symbolic links. A staging folder (DESTDIR) is not checked:
# what is staged is installed elsewhere, by someone else.
install(CODE [[
  # PATH without ".", "..", doubled slashes or a slash at the end.
  function(vellmoor_normal_path path result)
    cmake_path(NORMAL_PATH path)
    string(REGEX REPLACE "(.)/$" "\\1" path "${path}")
    set(${result} "${path}" PARENT_SCOPE)
  endfunction()

  # Where the absolute PATH really leads, even where it does not exist yet: the real path of its nearest part that
  # does, or of where a symbolic link to nothing yet points, followed by the rest.
  function(vellmoor_real_path path result)
    set(rest "")
    set(links 0)
    while(NOT EXISTS "${path}")
      cmake_path(GET path PARENT_PATH parent)
      if(IS_SYMLINK "${path}" AND links LESS 40)
        file(READ_SYMLINK "${path}" path)
        cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${parent}")
        math(EXPR links "${links} + 1")
      else()
        cmake_path(GET path FILENAME name)
        set(rest "${name}/${rest}")
        set(path "${parent}")
      endif()
    endwhile()
    file(REAL_PATH "${path}" path)
    vellmoor_normal_path("${path}/${rest}" path)
    set(${result} "${path}" PARENT_SCOPE)
  endfunction()

  # Why installing into PREFIX would put the saves in SAVES at risk, or nothing if it would not.
  function(vellmoor_install_risk prefix saves result)
    vellmoor_real_path("${saves}" real_saves)
    # What the rules below install, the data folder first.
    foreach(file share/games/vellmoor bin/vellmoor share/icons/hicolor/scalable/apps/vellmoor.svg
        share/applications/vellmoor.desktop)
      vellmoor_normal_path("${prefix}/${file}" installed)
      vellmoor_real_path("${installed}" real)
      if(NOT real STREQUAL installed)
        string(APPEND installed " (by a symbolic link, ${real})")
      endif()
      cmake_path(IS_PREFIX real_saves "${real}" inside)
      if(inside)
        set(${result} "${installed} would lie in the save folder ${saves}" PARENT_SCOPE)
        return()
      endif()
      if(file STREQUAL "share/games/vellmoor")
        cmake_path(IS_PREFIX real "${real_saves}" inside)
        if(inside)
          set(${result} "the save folder ${saves} would lie in the game's data folder ${installed}" PARENT_SCOPE)
          return()
        endif()
      endif()
    endforeach()
    set(${result} "" PARENT_SCOPE)
  endfunction()

  if("$ENV{DESTDIR}" STREQUAL "")
    if(IS_ABSOLUTE "$ENV{HOME}")
      set(home "$ENV{HOME}")
    else()
      # The home that the user database gives, as the game falls back on it too.
      execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
      execute_process(COMMAND getent passwd "${user}" OUTPUT_VARIABLE entry)
      if(entry MATCHES "^[^:]*:[^:]*:[^:]*:[^:]*:[^:]*:([^:\n]*)")
        set(home "${CMAKE_MATCH_1}")
      endif()
    endif()
    if(IS_ABSOLUTE "$ENV{XDG_DATA_HOME}")
      set(saves "$ENV{XDG_DATA_HOME}/vellmoor")
    elseif(IS_ABSOLUTE "${home}")
      set(saves "${home}/.local/share/vellmoor")
    endif()
    if(saves)
      vellmoor_normal_path("${saves}" saves)
      # With the slash that the files' paths add: the prefix / has become an empty one by now.
      get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}/" ABSOLUTE)
      vellmoor_install_risk("${prefix}" "${saves}" risk)
    endif()
    if(risk)
      # The usual prefix is offered only where it would do.
      set(advice "Choose another prefix.")
      if(IS_ABSOLUTE "${home}")
        vellmoor_real_path("${home}/.local" usual)
        vellmoor_install_risk("${usual}" "${saves}" usual_risk)
        if(NOT usual_risk)
          set(advice "Choose another prefix, such as ${usual}.")
        endif()
      endif()
      message(FATAL_ERROR "Not installing into ${prefix}: ${risk}, and removing the game would take the saves with it. "
        "${advice}")
    endif()
  endif()
]])
install(TARGETS vellmoor DESTINATION bin)
if(VELLMOOR_AUDIO_FROM)
  # The data's Audio folder is then a link to another build's, whose files are installed in its place.
  install(DIRECTORY ${VELLMOOR_DATA}/ DESTINATION share/games/vellmoor PATTERN Audio EXCLUDE)
  install(DIRECTORY ${VELLMOOR_AUDIO_FROM}/ DESTINATION share/games/vellmoor/Audio)
else()
  install(DIRECTORY ${VELLMOOR_DATA}/ DESTINATION share/games/vellmoor)
endif()
install(FILES content/art/images/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME vellmoor.svg)

# The desktop entry names the prefix, so it is written at install time, straight to where it goes, and listed with the
# installed files for their removal.
install(CODE "set(vellmoor_desktop_template [[${PROJECT_SOURCE_DIR}/cmake/vellmoor.desktop.in]])")
install(CODE [[
  get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}/" ABSOLUTE)
  cmake_path(NORMAL_PATH prefix)
  string(REGEX REPLACE "/$" "" prefix "${prefix}")
  file(READ "${vellmoor_desktop_template}" entry)
  string(CONFIGURE "${entry}" entry @ONLY)
  set(desktop "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/vellmoor.desktop")
  set(installed "")
  if(EXISTS "${desktop}")
    file(READ "${desktop}" installed)
  endif()
  if(installed STREQUAL entry)
    message(STATUS "Up-to-date: ${desktop}")
  else()
    message(STATUS "Installing: ${desktop}")
    file(WRITE "${desktop}" "${entry}")
  endif()
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${desktop}")
]])
