# The program finds its data at ../share/games/vellmoor, so the prefix can be chosen at install time. The data stays
# out of share/vellmoor, which is where the saves go when the prefix is ~/.local.

# Nor does anything go into the installing user's save folder whatever the prefix, as removing the game would take the
# saves with it.
install(CODE [[
  if("$ENV{DESTDIR}" STREQUAL "")
    if(IS_ABSOLUTE "$ENV{XDG_DATA_HOME}")
      set(saves "$ENV{XDG_DATA_HOME}/vellmoor")
    elseif(IS_ABSOLUTE "$ENV{HOME}")
      set(saves "$ENV{HOME}/.local/share/vellmoor")
    endif()
    get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
    if(saves)
      cmake_path(IS_PREFIX saves "${prefix}/share/games/vellmoor" NORMALIZE inside)
    endif()
    if(inside)
      message(FATAL_ERROR "Not installing into ${prefix}: the game's data would lie in ${saves}, where the saves are. "
        "Choose another prefix, such as ~/.local.")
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
