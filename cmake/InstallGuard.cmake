# Run first by the installation: refuses a prefix that would put anything installed among the installing user's saves,
# or the saves in the game's data folder, since removing the game would take the saves with it; under sudo, also one
# in the home of the user who ran it, who could not remove what root left there. Every installed path is followed as
# the kernel follows it, through symbolic links, and `..` after a link leads from where the link points. A staged
# installation (DESTDIR) is checked only where DESTDIR leads to the root folder: anywhere else, what is staged is
# installed elsewhere, by someone else. Whatever the installation, a prefix is refused that CMake and the list of
# installed files would read otherwise than the user meant.
#
# Reads CMAKE_INSTALL_PREFIX and vellmoor_data, the build's data folder; and from the environment DESTDIR, HOME,
# XDG_DATA_HOME and, under sudo, SUDO_UID. What is installed where is in cmake/InstallPaths.cmake. It can be run on its
# own too, changing nothing, and with -Dvellmoor_show_paths=ON it also prints every path that it checks:
#
#   cmake -DCMAKE_INSTALL_PREFIX=PREFIX -Dvellmoor_data=BUILD/data -P cmake/InstallGuard.cmake

include(${CMAKE_CURRENT_LIST_DIR}/InstallPaths.cmake)

# The home folder that the user database gives for the numeric USER.
function(vellmoor_home_of user result)
  set(home "")
  execute_process(COMMAND getent passwd "${user}" OUTPUT_VARIABLE entry RESULT_VARIABLE failed)
  if(NOT failed AND entry MATCHES "^[^:]*:[^:]*:[^:]*:[^:]*:[^:]*:([^:\n]*)")
    set(home "${CMAKE_MATCH_1}")
  endif()
  set(${result} "${home}" PARENT_SCOPE)
endfunction()

# Why installing into PREFIX would be harmful, or nothing if it would not, and in CAUSE which harm: "saves", "home" or
# "loop". SAVES lists the save folders to keep out of, HOME the home folder of the user who ran sudo, if any; FOLDERS
# and FILES what the installation makes and writes, relative to the prefix. A folder that is already there as a link
# is written through, so it is followed to its end; a file that is already there as a link is replaced, so only the
# folder it goes into is followed. With SHOW, every installed path is printed as it is checked.
function(vellmoor_install_risk prefix saves home folders files show result cause)
  set(${result} "" PARENT_SCOPE)
  # A save folder that leads through too many links can hold no saves, nor anything installed.
  set(kept_saves "")
  set(real_saves "")
  foreach(save_folder IN LISTS saves)
    vellmoor_real_path("${save_folder}" real)
    if(NOT real STREQUAL "")
      list(APPEND kept_saves "${save_folder}")
      list(APPEND real_saves "${real}")
    endif()
  endforeach()
  set(real_home "")
  if(home)
    vellmoor_real_path("${home}" real_home)
  endif()
  list(LENGTH folders folder_count)
  set(index 0)
  foreach(path IN LISTS folders files)
    vellmoor_tidy_path("${prefix}/${path}" shown)
    if(show)
      message("${shown}")
    endif()
    math(EXPR index "${index} + 1")
    if(index LESS_EQUAL folder_count)
      vellmoor_real_path("${shown}" real)
    else()
      cmake_path(GET shown PARENT_PATH folder)
      cmake_path(GET shown FILENAME name)
      vellmoor_real_path("${folder}" real)
      if(NOT real STREQUAL "")
        vellmoor_tidy_path("${real}/${name}" real)
      endif()
    endif()
    if(real STREQUAL "")
      set(${result} "${shown} leads through more than 40 symbolic links" PARENT_SCOPE)
      set(${cause} loop PARENT_SCOPE)
      return()
    endif()
    if(NOT real STREQUAL shown)
      string(APPEND shown " (by a symbolic link, ${real})")
    endif()
    set(at_risk ", and removing the game would take the saves with it")
    foreach(save_folder real_save_folder IN ZIP_LISTS kept_saves real_saves)
      vellmoor_is_in("${real}" "${real_save_folder}" inside)
      if(inside)
        set(${result} "${shown} would lie in the save folder ${save_folder}${at_risk}" PARENT_SCOPE)
        set(${cause} saves PARENT_SCOPE)
        return()
      endif()
      if(path STREQUAL vellmoor_data_path)
        vellmoor_is_in("${real_save_folder}" "${real}" inside)
        if(inside)
          set(${result} "the save folder ${save_folder} would lie in the game's data folder ${shown}${at_risk}"
            PARENT_SCOPE)
          set(${cause} saves PARENT_SCOPE)
          return()
        endif()
      endif()
    endforeach()
    if(NOT real_home STREQUAL "")
      vellmoor_is_in("${real}" "${real_home}" inside)
      if(inside)
        set(${result} "${shown} would lie in ${home}, the home of the user who ran sudo, who could not remove what \
root installs there" PARENT_SCOPE)
        set(${cause} home PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
endfunction()

# A prefix that CMake would split into a list at a ";" or into more folders at a backslash, and the list of installed
# files at a line break; or whose "~" CMake would take for a home that the guard and the shell do not.
set(vellmoor_prefix "${CMAKE_INSTALL_PREFIX}")
if(vellmoor_prefix MATCHES "[\n;\\]")
  string(REPLACE "\n" "\\n" vellmoor_shown "${vellmoor_prefix}")
  message(FATAL_ERROR "Not installing into ${vellmoor_shown}: a prefix may hold no line break, \";\" or backslash, "
    "which would split it. Choose another prefix.")
endif()
if(vellmoor_prefix MATCHES "^~")
  set(vellmoor_advice "Write it as an absolute path")
  vellmoor_is_absolute("$ENV{HOME}" vellmoor_absolute)
  if(vellmoor_absolute AND vellmoor_prefix MATCHES "^~(/.*)?$")
    vellmoor_tidy_path("$ENV{HOME}/${CMAKE_MATCH_1}" vellmoor_expanded)
    string(APPEND vellmoor_advice ", such as ${vellmoor_expanded}")
  endif()
  message(FATAL_ERROR "Not installing into ${vellmoor_prefix}: the shell did not expand its \"~\", as it was quoted "
    "or followed an \"=\". ${vellmoor_advice}.")
endif()

# Staged, it is checked where it is written, if that is where it will be.
set(vellmoor_destination "$ENV{DESTDIR}")
if(NOT vellmoor_destination STREQUAL "")
  cmake_path(ABSOLUTE_PATH vellmoor_destination)
  vellmoor_real_path("${vellmoor_destination}" vellmoor_real_destination)
  if(NOT vellmoor_real_destination STREQUAL "/")
    return()
  endif()
endif()
if(NOT IS_DIRECTORY "${vellmoor_data}")
  message(FATAL_ERROR "vellmoor_data must name the build's data folder, not \"${vellmoor_data}\"")
endif()

# The save folders: the installing user's, found as the game finds it, and also ~/.local/share/vellmoor, where a game
# started without the shell's variables saves; and under sudo that of the user who ran sudo, whose home is the one the
# user database gives, since sudo gives HOME as root's.
execute_process(COMMAND id -u OUTPUT_VARIABLE vellmoor_user OUTPUT_STRIP_TRAILING_WHITESPACE)
set(vellmoor_home "$ENV{HOME}")
vellmoor_is_absolute("${vellmoor_home}" vellmoor_absolute)
if(NOT vellmoor_absolute)
  vellmoor_home_of("${vellmoor_user}" vellmoor_home)
endif()
set(vellmoor_saves "")
vellmoor_is_absolute("$ENV{XDG_DATA_HOME}" vellmoor_absolute)
if(vellmoor_absolute)
  vellmoor_tidy_path("$ENV{XDG_DATA_HOME}/vellmoor" vellmoor_saves)
endif()
vellmoor_is_absolute("${vellmoor_home}" vellmoor_has_home)
if(vellmoor_has_home)
  vellmoor_tidy_path("${vellmoor_home}/.local/share/vellmoor" vellmoor_usual_saves)
  list(APPEND vellmoor_saves "${vellmoor_usual_saves}")
  list(REMOVE_DUPLICATES vellmoor_saves)
endif()
set(vellmoor_sudo_user "$ENV{SUDO_UID}")
set(vellmoor_sudo_home "")
set(vellmoor_usual "")
if(vellmoor_sudo_user MATCHES "^[0-9]+$" AND NOT vellmoor_sudo_user STREQUAL vellmoor_user)
  vellmoor_home_of("${vellmoor_sudo_user}" vellmoor_sudo_home)
  vellmoor_is_absolute("${vellmoor_sudo_home}" vellmoor_absolute)
  if(vellmoor_absolute)
    vellmoor_tidy_path("${vellmoor_sudo_home}/.local/share/vellmoor" vellmoor_sudo_saves)
    list(APPEND vellmoor_saves "${vellmoor_sudo_saves}")
    # A home that is the root folder would keep every prefix out.
    vellmoor_tidy_path("${vellmoor_sudo_home}" vellmoor_sudo_home)
    vellmoor_real_path("${vellmoor_sudo_home}" vellmoor_real_sudo_home)
    if(vellmoor_real_sudo_home STREQUAL "/")
      set(vellmoor_sudo_home "")
    endif()
  else()
    set(vellmoor_sudo_home "")
  endif()
  # Whoever installs with sudo installs for every user.
  set(vellmoor_usual /usr/local)
elseif(vellmoor_has_home)
  vellmoor_real_path("${vellmoor_home}/.local" vellmoor_usual)
endif()

if(vellmoor_saves)
  # What the installation makes and writes, the data folder first.
  set(vellmoor_folders ${vellmoor_data_path})
  set(vellmoor_files ${vellmoor_installed_files})
  file(GLOB_RECURSE vellmoor_data_paths LIST_DIRECTORIES true FOLLOW_SYMLINKS RELATIVE "${vellmoor_data}"
    "${vellmoor_data}/*")
  foreach(path IN LISTS vellmoor_data_paths)
    if(IS_DIRECTORY "${vellmoor_data}/${path}")
      list(APPEND vellmoor_folders "${vellmoor_data_path}/${path}")
    else()
      list(APPEND vellmoor_files "${vellmoor_data_path}/${path}")
    endif()
  endforeach()

  cmake_path(ABSOLUTE_PATH vellmoor_prefix)
  vellmoor_tidy_path("${vellmoor_destination}/${vellmoor_prefix}" vellmoor_prefix)
  vellmoor_install_risk("${vellmoor_prefix}" "${vellmoor_saves}" "${vellmoor_sudo_home}" "${vellmoor_folders}"
    "${vellmoor_files}" "${vellmoor_show_paths}" vellmoor_risk vellmoor_cause)
  if(vellmoor_risk)
    if(vellmoor_cause STREQUAL "home")
      set(vellmoor_advice "Install it there without sudo, or choose another prefix")
    else()
      set(vellmoor_advice "Choose another prefix")
    endif()
    # The usual prefix is offered only where it would do.
    if(vellmoor_usual)
      vellmoor_install_risk("${vellmoor_usual}" "${vellmoor_saves}" "${vellmoor_sudo_home}" "${vellmoor_folders}"
        "${vellmoor_files}" OFF vellmoor_usual_risk vellmoor_usual_cause)
      if(NOT vellmoor_usual_risk)
        string(APPEND vellmoor_advice ", such as ${vellmoor_usual}")
      endif()
    endif()
    message(FATAL_ERROR "Not installing into ${vellmoor_prefix}: ${vellmoor_risk}. ${vellmoor_advice}.")
  endif()
endif()
