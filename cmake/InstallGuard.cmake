# Run first by the installation: refuses a prefix that would put anything installed among the installing user's saves,
# or the saves in the game's data folder, since removing the game would take the saves with it. Every installed path
# is followed as the file system follows it, through symbolic links, and `..` after a link leads from where the link
# points. A staged installation (DESTDIR) is not checked: what is staged is installed elsewhere, by someone else.
#
# Reads CMAKE_INSTALL_PREFIX and vellmoor_data, the build's data folder, whose folders and files go to
# share/games/vellmoor; and from the environment DESTDIR, HOME, XDG_DATA_HOME and, under sudo, SUDO_UID. It can be run
# on its own too, changing nothing:
#
#   cmake -DCMAKE_INSTALL_PREFIX=PREFIX -Dvellmoor_data=BUILD/data -P cmake/InstallGuard.cmake

# The absolute PATH with its doubled slashes, "." and a slash at the end taken out. ".." stays, as what it means
# depends on the links before it.
function(vellmoor_tidy_path path result)
  string(REGEX REPLACE "/+" "/" path "/${path}/")
  string(REGEX REPLACE "/(\\./)+" "/" path "${path}")
  string(REGEX REPLACE "(.)/$" "\\1" path "${path}")
  set(${result} "${path}" PARENT_SCOPE)
endfunction()

# Where the absolute PATH leads, as the file system would follow it, even where it does not exist yet: each name is
# looked up in the real folder reached so far, a symbolic link's target takes its place (whether or not it exists),
# and ".." goes up from the real folder. A name that does not exist yet will be made as a folder of its own.
function(vellmoor_real_path path result)
  set(reached "")
  set(rest "${path}")
  set(links 0)
  while(NOT rest STREQUAL "")
    string(REGEX MATCH "^/*([^/]*)(.*)$" matched "${rest}")
    set(name "${CMAKE_MATCH_1}")
    set(rest "${CMAKE_MATCH_2}")
    if(name STREQUAL "" OR name STREQUAL ".")
      continue()
    elseif(name STREQUAL "..")
      string(REGEX REPLACE "/[^/]*$" "" reached "${reached}")
    elseif(IS_SYMLINK "${reached}/${name}" AND links LESS 40)
      file(READ_SYMLINK "${reached}/${name}" target)
      math(EXPR links "${links} + 1")
      if(IS_ABSOLUTE "${target}")
        set(reached "")
      endif()
      set(rest "${target}/${rest}")
    else()
      string(APPEND reached "/${name}")
    endif()
  endwhile()
  if(reached STREQUAL "")
    set(reached "/")
  endif()
  set(${result} "${reached}" PARENT_SCOPE)
endfunction()

# Whether the real PATH is the real FOLDER or lies in it.
function(vellmoor_is_in path folder result)
  string(REGEX REPLACE "/$" "" folder "${folder}")
  string(FIND "${path}/" "${folder}/" at)
  if(at EQUAL 0)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The home folder that the user database gives for the numeric USER.
function(vellmoor_home_of user result)
  set(home "")
  execute_process(COMMAND getent passwd "${user}" OUTPUT_VARIABLE entry RESULT_VARIABLE failed)
  if(NOT failed AND entry MATCHES "^[^:]*:[^:]*:[^:]*:[^:]*:[^:]*:([^:\n]*)")
    set(home "${CMAKE_MATCH_1}")
  endif()
  set(${result} "${home}" PARENT_SCOPE)
endfunction()

# Why installing into PREFIX would put the saves at risk, or nothing if it would not. SAVES lists the save folders
# to keep out of; FOLDERS and FILES what the installation makes and writes, relative to the prefix. A file that is
# already there as a link is replaced, not followed, so only the folder it goes into is followed.
function(vellmoor_install_risk prefix saves folders files result)
  set(${result} "" PARENT_SCOPE)
  set(real_saves "")
  foreach(save_folder IN LISTS saves)
    vellmoor_real_path("${save_folder}" real)
    list(APPEND real_saves "${real}")
  endforeach()
  list(LENGTH saves count)
  math(EXPR last "${count} - 1")
  set(kind folder)
  foreach(path IN LISTS folders "" files)
    if(path STREQUAL "")
      set(kind file)
      continue()
    endif()
    vellmoor_tidy_path("${prefix}/${path}" shown)
    if(kind STREQUAL "folder")
      vellmoor_real_path("${shown}" real)
    else()
      cmake_path(GET shown PARENT_PATH folder)
      cmake_path(GET shown FILENAME name)
      vellmoor_real_path("${folder}" real)
      vellmoor_tidy_path("${real}/${name}" real)
    endif()
    if(NOT real STREQUAL shown)
      string(APPEND shown " (by a symbolic link, ${real})")
    endif()
    foreach(index RANGE ${last})
      list(GET saves ${index} save_folder)
      list(GET real_saves ${index} real_save_folder)
      vellmoor_is_in("${real}" "${real_save_folder}" inside)
      if(inside)
        set(${result} "${shown} would lie in the save folder ${save_folder}" PARENT_SCOPE)
        return()
      endif()
      if(path STREQUAL "share/games/vellmoor")
        vellmoor_is_in("${real_save_folder}" "${real}" inside)
        if(inside)
          set(${result} "the save folder ${save_folder} would lie in the game's data folder ${shown}" PARENT_SCOPE)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()

if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
if(NOT IS_DIRECTORY "${vellmoor_data}")
  message(FATAL_ERROR "vellmoor_data must name the build's data folder, not \"${vellmoor_data}\"")
endif()

# The save folders: the installing user's, found as the game finds it, and under sudo also that of the user who ran
# sudo, whose home is the one the user database gives, since sudo gives HOME as root's.
execute_process(COMMAND id -u OUTPUT_VARIABLE vellmoor_user OUTPUT_STRIP_TRAILING_WHITESPACE)
set(vellmoor_home "$ENV{HOME}")
if(NOT IS_ABSOLUTE "${vellmoor_home}")
  vellmoor_home_of("${vellmoor_user}" vellmoor_home)
endif()
set(vellmoor_saves "")
if(IS_ABSOLUTE "$ENV{XDG_DATA_HOME}")
  vellmoor_tidy_path("$ENV{XDG_DATA_HOME}/vellmoor" vellmoor_saves)
elseif(IS_ABSOLUTE "${vellmoor_home}")
  vellmoor_tidy_path("${vellmoor_home}/.local/share/vellmoor" vellmoor_saves)
endif()
set(vellmoor_sudo_user "$ENV{SUDO_UID}")
set(vellmoor_usual "")
if(vellmoor_sudo_user MATCHES "^[0-9]+$" AND NOT vellmoor_sudo_user STREQUAL vellmoor_user)
  vellmoor_home_of("${vellmoor_sudo_user}" vellmoor_sudo_home)
  if(IS_ABSOLUTE "${vellmoor_sudo_home}")
    vellmoor_tidy_path("${vellmoor_sudo_home}/.local/share/vellmoor" vellmoor_sudo_saves)
    list(APPEND vellmoor_saves "${vellmoor_sudo_saves}")
  endif()
  # Whoever installs with sudo installs for every user.
  set(vellmoor_usual /usr/local)
elseif(IS_ABSOLUTE "${vellmoor_home}")
  vellmoor_real_path("${vellmoor_home}/.local" vellmoor_usual)
endif()

if(vellmoor_saves)
  # What the installation makes and writes, the data folder first.
  set(vellmoor_folders share/games/vellmoor)
  set(vellmoor_files share/games/vellmoor/installed.txt bin/vellmoor share/icons/hicolor/scalable/apps/vellmoor.svg
    share/applications/vellmoor.desktop)
  file(GLOB_RECURSE vellmoor_data_paths LIST_DIRECTORIES true FOLLOW_SYMLINKS RELATIVE "${vellmoor_data}"
    "${vellmoor_data}/*")
  foreach(path IN LISTS vellmoor_data_paths)
    if(IS_DIRECTORY "${vellmoor_data}/${path}")
      list(APPEND vellmoor_folders "share/games/vellmoor/${path}")
    else()
      list(APPEND vellmoor_files "share/games/vellmoor/${path}")
    endif()
  endforeach()

  set(vellmoor_prefix "${CMAKE_INSTALL_PREFIX}")
  cmake_path(ABSOLUTE_PATH vellmoor_prefix)
  vellmoor_tidy_path("${vellmoor_prefix}" vellmoor_prefix)
  vellmoor_install_risk("${vellmoor_prefix}" "${vellmoor_saves}" "${vellmoor_folders}" "${vellmoor_files}"
    vellmoor_risk)
  if(vellmoor_risk)
    # The usual prefix is offered only where it would do.
    set(vellmoor_advice "Choose another prefix.")
    if(vellmoor_usual)
      vellmoor_install_risk("${vellmoor_usual}" "${vellmoor_saves}" "${vellmoor_folders}" "${vellmoor_files}"
        vellmoor_usual_risk)
      if(NOT vellmoor_usual_risk)
        set(vellmoor_advice "Choose another prefix, such as ${vellmoor_usual}.")
      endif()
    endif()
    message(FATAL_ERROR "Not installing into ${vellmoor_prefix}: ${vellmoor_risk}, and removing the game would take "
      "the saves with it. ${vellmoor_advice}")
  endif()
endif()
