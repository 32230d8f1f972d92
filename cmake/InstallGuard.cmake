# Run first by the installation: refuses, before anything is written, a prefix that would put anything installed
# among the installing user's saves, or the saves in the game's data folder, since removing the game would take the
# saves with it; under sudo, also one in the home of the user who ran it, who could not remove what root left there.
# Every installed path is followed as the kernel follows it, through symbolic links, and `..` after a link leads from
# where the link points. The saves of a staged installation (DESTDIR) are looked for only where DESTDIR leads to the
# root folder: anywhere else, what is staged is installed elsewhere, by someone else. Whatever the installation, it
# refuses a prefix that CMake, the list of installed files or a desktop would read otherwise than the user meant, a
# folder where a file is to go, which CMake would write into, any path on the way that CMake would split, and a prefix
# that the user cannot write.
#
# Reads CMAKE_INSTALL_PREFIX and vellmoor_data, the build's data folder; and from the environment DESTDIR, HOME,
# XDG_DATA_HOME and, under sudo, SUDO_UID. What is installed where is in cmake/InstallPaths.cmake. It can be run on its
# own too, changing nothing, and with -Dvellmoor_show_paths=ON it also prints every path that it checks:
#
#   cmake -DCMAKE_INSTALL_PREFIX=PREFIX -Dvellmoor_data=BUILD/data -P cmake/InstallGuard.cmake

include(${CMAKE_CURRENT_LIST_DIR}/InstallPaths.cmake)

# The control characters by their codes, and as a regular expression's class.
set(vellmoor_control_codes "")
set(vellmoor_controls "")
foreach(vellmoor_code RANGE 1 127)
  if(vellmoor_code LESS 32 OR vellmoor_code EQUAL 127)
    list(APPEND vellmoor_control_codes ${vellmoor_code})
    string(ASCII ${vellmoor_code} vellmoor_character)
    string(APPEND vellmoor_controls "${vellmoor_character}")
  endif()
endforeach()
set(vellmoor_controls "[${vellmoor_controls}]")

# TEXT with its control characters written out, as \n, \t or \xHH, so that a message shows where they are.
function(vellmoor_shown text result)
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  foreach(code IN LISTS vellmoor_control_codes)
    string(ASCII ${code} character)
    if(text MATCHES "${character}")
      math(EXPR hex "${code}" OUTPUT_FORMAT HEXADECIMAL)
      string(REGEX REPLACE "^0x(.)$" "0x0\\1" hex "${hex}")
      string(REPLACE "0x" "\\x" hex "${hex}")
      string(REPLACE "${character}" "${hex}" text "${text}")
    endif()
  endforeach()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# What CMake splits a list of paths at, and the list of installed files its lines.
set(vellmoor_splitting "[;\n]")
set(vellmoor_split_text "holds a \";\" or a line break, which CMake cannot install through or check")

# The home folder that the user database gives for the numeric USER.
function(vellmoor_home_of user result)
  set(home "")
  execute_process(COMMAND getent passwd "${user}" OUTPUT_VARIABLE entry RESULT_VARIABLE failed)
  if(NOT failed AND entry MATCHES "^[^:]*:[^:]*:[^:]*:[^:]*:[^:]*:([^:\n]*)")
    set(home "${CMAKE_MATCH_1}")
  endif()
  set(${result} "${home}" PARENT_SCOPE)
endfunction()

# SHOWN, the path as the user gave it, followed by where it really leads, REAL, if a link was followed on the way.
function(vellmoor_with_real shown real links result)
  if(links GREATER 0)
    string(APPEND shown " (by a symbolic link, ${real})")
  endif()
  set(${result} "${shown}" PARENT_SCOPE)
endfunction()

# Why writing the installed path SHOWN, which really lies at REAL, would be harmful, or nothing if it would not, and in
# CAUSE which harm: "split", "saves" or "home". For what that is, see vellmoor_install_risk.
function(vellmoor_path_risk shown real links is_data saves real_saves home real_home result cause)
  set(${result} "" PARENT_SCOPE)
  vellmoor_with_real("${shown}" "${real}" "${links}" named)
  if("${real}" MATCHES "${vellmoor_splitting}")
    set(${result} "${named} ${vellmoor_split_text}" PARENT_SCOPE)
    set(${cause} split PARENT_SCOPE)
    return()
  endif()
  foreach(save_folder real_save_folder IN ZIP_LISTS saves real_saves)
    # Uninstalling removes the data folder whole.
    if(is_data)
      vellmoor_is_in("${real_save_folder}" "${real}" inside)
      if(inside)
        set(${result} "the save folder ${save_folder} would lie in the game's data folder ${named}, and removing \
the game would take the saves with it" PARENT_SCOPE)
        set(${cause} saves PARENT_SCOPE)
        return()
      endif()
    endif()
    vellmoor_is_in("${real}" "${real_save_folder}" inside)
    if(inside)
      set(${result} "${named} would lie in the save folder ${save_folder}, and the installation would write its \
files among the saves" PARENT_SCOPE)
      set(${cause} saves PARENT_SCOPE)
      return()
    endif()
  endforeach()
  if(NOT real_home STREQUAL "")
    vellmoor_is_in("${real}" "${real_home}" inside)
    if(inside)
      set(${result} "${named} would lie in ${home}, the home of the user who ran sudo, who could not remove what \
root installs there" PARENT_SCOPE)
      set(${cause} home PARENT_SCOPE)
      return()
    endif()
  endif()
endfunction()

# Why installing into PREFIX would be harmful, or nothing if it would not, and in CAUSE which harm: "loop", "split",
# "folder", "saves" or "home". SAVES lists the save folders to keep out of and REAL_SAVES where they really are, HOME
# the home folder of the user who ran sudo, if any, and REAL_HOME where that really is; FOLDERS and FILES what the
# installation makes and writes, relative to the prefix, the data folder first. With SHOW, every installed path is
# printed as it is checked.
function(vellmoor_install_risk prefix saves real_saves home real_home folders files show result cause)
  set(${result} "" PARENT_SCOPE)
  set(risk "")
  set(is_data TRUE)
  # A folder that is already there as a link is written through, so it is followed to its end.
  foreach(path IN LISTS folders)
    vellmoor_tidy_path("${prefix}/${path}" shown)
    if(show)
      message("${shown}")
    endif()
    vellmoor_real_path("${shown}" real links)
    if(real STREQUAL "")
      set(risk "${shown} leads through more than 40 symbolic links")
      set(kind loop)
      break()
    endif()
    vellmoor_path_risk("${shown}" "${real}" ${links} ${is_data} "${saves}" "${real_saves}" "${home}" "${real_home}"
      risk kind)
    if(risk)
      break()
    endif()
    set(is_data FALSE)
  endforeach()
  # A file that is already there as a link to a file, or to nothing, is replaced, so only the folder it goes into is
  # followed. But CMake writes into a folder that stands in a file's place, or that a link there leads to, under the
  # file's name, and then gives that folder the file's mode.
  if(NOT risk)
    foreach(path IN LISTS files)
      vellmoor_tidy_path("${prefix}/${path}" shown)
      if(show)
        message("${shown}")
      endif()
      cmake_path(GET shown PARENT_PATH folder)
      cmake_path(GET shown FILENAME name)
      vellmoor_real_path("${folder}" real links)
      if(real STREQUAL "")
        set(risk "${shown} leads through more than 40 symbolic links")
        set(kind loop)
        break()
      endif()
      vellmoor_tidy_path("${real}/${name}" real)
      if(IS_DIRECTORY "${real}")
        vellmoor_real_path("${real}" target more_links)
        math(EXPR links "${links} + ${more_links}")
        vellmoor_with_real("${shown}" "${target}" ${links} named)
        set(risk "${named} is a folder, where the installation would put a file: CMake would write into that folder \
and change its mode")
        set(kind folder)
        break()
      endif()
      vellmoor_path_risk("${shown}" "${real}" ${links} FALSE "${saves}" "${real_saves}" "${home}" "${real_home}"
        risk kind)
      if(risk)
        break()
      endif()
    endforeach()
  endif()
  if(risk)
    set(${result} "${risk}" PARENT_SCOPE)
    set(${cause} ${kind} PARENT_SCOPE)
  endif()
endfunction()

# A prefix that the list of installed files would split at a line break, or a desktop could not take; that CMake would
# split into a list at a ";" or into more folders at a backslash; that no desktop would start the game from, as it
# looks for the program before it reads a "%"; or whose "~" CMake would take for a home that the guard and the shell
# do not.
set(vellmoor_prefix "${CMAKE_INSTALL_PREFIX}")
vellmoor_shown("${vellmoor_prefix}" vellmoor_prefix_shown)
if(vellmoor_prefix MATCHES "${vellmoor_controls}")
  message(FATAL_ERROR "Not installing into ${vellmoor_prefix_shown}: a prefix may hold no line break, tab or other "
    "control character, which the list of installed files and the desktop entry cannot hold. Choose another prefix.")
endif()
if(vellmoor_prefix MATCHES "[;\\]")
  message(FATAL_ERROR "Not installing into ${vellmoor_prefix}: a prefix may hold no \";\" or backslash, at which CMake "
    "would split it. Choose another prefix.")
endif()
if(vellmoor_prefix MATCHES "%")
  message(FATAL_ERROR "Not installing into ${vellmoor_prefix}: a prefix may hold no \"%\", as desktops would not "
    "start the game from its desktop entry. Choose another prefix.")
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

# Refuses, before anything is installed, where PATH, which WHAT names, holds what CMake would split it at; ADVICE, if
# given, says what to do instead.
function(vellmoor_refuse_split what path advice)
  if("${path}" MATCHES "${vellmoor_splitting}")
    vellmoor_shown("${path}" shown)
    if(advice)
      set(advice " ${advice}.")
    endif()
    message(FATAL_ERROR "Not installing into ${vellmoor_prefix}: ${what} ${shown} ${vellmoor_split_text}.${advice}")
  endif()
endfunction()

# Staged, it is checked where it is written, and for the saves only if that is where it will be.
set(vellmoor_destination "$ENV{DESTDIR}")
set(vellmoor_staged_elsewhere FALSE)
if(NOT vellmoor_destination STREQUAL "")
  vellmoor_refuse_split(DESTDIR "${vellmoor_destination}" "Stage it elsewhere")
  cmake_path(ABSOLUTE_PATH vellmoor_destination)
  vellmoor_real_path("${vellmoor_destination}" vellmoor_real_destination)
  if(NOT vellmoor_real_destination STREQUAL "/")
    set(vellmoor_staged_elsewhere TRUE)
  endif()
endif()
if(NOT IS_DIRECTORY "${vellmoor_data}")
  message(FATAL_ERROR "vellmoor_data must name the build's data folder, not \"${vellmoor_data}\"")
endif()

# What the installation makes and writes, the data folder first. The names in the data folder come in a list, which a
# ";" in one would split, so they are looked for first.
execute_process(COMMAND find -L "${vellmoor_data}" -mindepth 1 -name "*[;\n]*" -print -quit
  OUTPUT_VARIABLE vellmoor_split_name OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT vellmoor_split_name STREQUAL "")
  vellmoor_refuse_split("in the build's data," "${vellmoor_split_name}" "")
endif()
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

# The save folders: the installing user's, found as the game finds it, and also ~/.local/share/vellmoor, where a game
# started without the shell's variables saves; and under sudo that of the user who ran sudo, whose home is the one the
# user database gives, since sudo gives HOME as root's. Each is kept with where it really is, unless it leads through
# too many links, when it can hold no saves, nor anything installed. Both come in lists, which a ";" would split.
execute_process(COMMAND id -u OUTPUT_VARIABLE vellmoor_user OUTPUT_STRIP_TRAILING_WHITESPACE)
set(vellmoor_saves "")
set(vellmoor_real_saves "")
set(vellmoor_sudo_home "")
set(vellmoor_real_sudo_home "")
set(vellmoor_usual "")
macro(vellmoor_add_saves folder)
  vellmoor_real_path("${folder}" vellmoor_real vellmoor_links)
  vellmoor_with_real("${folder}" "${vellmoor_real}" ${vellmoor_links} vellmoor_named)
  vellmoor_refuse_split("the save folder" "${vellmoor_named}" "")
  list(FIND vellmoor_saves "${folder}" vellmoor_found)
  if(vellmoor_found EQUAL -1 AND NOT vellmoor_real STREQUAL "")
    list(APPEND vellmoor_saves "${folder}")
    list(APPEND vellmoor_real_saves "${vellmoor_real}")
  endif()
endmacro()
if(NOT vellmoor_staged_elsewhere)
  set(vellmoor_home "$ENV{HOME}")
  vellmoor_is_absolute("${vellmoor_home}" vellmoor_absolute)
  if(NOT vellmoor_absolute)
    vellmoor_home_of("${vellmoor_user}" vellmoor_home)
  endif()
  vellmoor_is_absolute("$ENV{XDG_DATA_HOME}" vellmoor_absolute)
  if(vellmoor_absolute)
    vellmoor_refuse_split(XDG_DATA_HOME "$ENV{XDG_DATA_HOME}" "")
    vellmoor_tidy_path("$ENV{XDG_DATA_HOME}/vellmoor" vellmoor_folder)
    vellmoor_add_saves("${vellmoor_folder}")
  endif()
  vellmoor_is_absolute("${vellmoor_home}" vellmoor_has_home)
  if(vellmoor_has_home)
    vellmoor_refuse_split("the home folder" "${vellmoor_home}" "")
    vellmoor_tidy_path("${vellmoor_home}/.local/share/vellmoor" vellmoor_folder)
    vellmoor_add_saves("${vellmoor_folder}")
  endif()
  set(vellmoor_sudo_user "$ENV{SUDO_UID}")
  if(vellmoor_sudo_user MATCHES "^[0-9]+$" AND NOT vellmoor_sudo_user STREQUAL vellmoor_user)
    vellmoor_home_of("${vellmoor_sudo_user}" vellmoor_sudo_home)
    vellmoor_is_absolute("${vellmoor_sudo_home}" vellmoor_absolute)
    if(vellmoor_absolute)
      vellmoor_tidy_path("${vellmoor_sudo_home}/.local/share/vellmoor" vellmoor_folder)
      vellmoor_add_saves("${vellmoor_folder}")
      # A home that is the root folder would keep every prefix out.
      vellmoor_tidy_path("${vellmoor_sudo_home}" vellmoor_sudo_home)
      vellmoor_real_path("${vellmoor_sudo_home}" vellmoor_real_sudo_home)
      if(vellmoor_real_sudo_home STREQUAL "/")
        set(vellmoor_sudo_home "")
        set(vellmoor_real_sudo_home "")
      endif()
    else()
      set(vellmoor_sudo_home "")
    endif()
    # Whoever installs with sudo installs for every user.
    set(vellmoor_usual /usr/local)
  elseif(vellmoor_has_home)
    vellmoor_real_path("${vellmoor_home}/.local" vellmoor_usual)
  endif()
endif()

cmake_path(ABSOLUTE_PATH vellmoor_prefix)
vellmoor_tidy_path("${vellmoor_destination}/${vellmoor_prefix}" vellmoor_prefix)
vellmoor_install_risk("${vellmoor_prefix}" "${vellmoor_saves}" "${vellmoor_real_saves}" "${vellmoor_sudo_home}"
  "${vellmoor_real_sudo_home}" "${vellmoor_folders}" "${vellmoor_files}" "${vellmoor_show_paths}" vellmoor_risk
  vellmoor_cause)
if(vellmoor_risk)
  if(vellmoor_cause STREQUAL "home")
    set(vellmoor_advice "Install it there without sudo, or choose another prefix")
  else()
    set(vellmoor_advice "Choose another prefix")
  endif()
  # The usual prefix is offered only where it would do.
  if(vellmoor_usual)
    vellmoor_install_risk("${vellmoor_usual}" "${vellmoor_saves}" "${vellmoor_real_saves}" "${vellmoor_sudo_home}"
      "${vellmoor_real_sudo_home}" "${vellmoor_folders}" "${vellmoor_files}" OFF vellmoor_usual_risk
      vellmoor_usual_cause)
    if(NOT vellmoor_usual_risk)
      string(APPEND vellmoor_advice ", such as ${vellmoor_usual}")
    endif()
  endif()
  message(FATAL_ERROR "Not installing into ${vellmoor_prefix}: ${vellmoor_risk}. ${vellmoor_advice}.")
endif()

# The nearest folder of the prefix that is already there is where the installation first writes. Not EXISTS, which
# cannot see what this user may not read.
vellmoor_real_path("${vellmoor_prefix}" vellmoor_nearest)
while(NOT IS_DIRECTORY "${vellmoor_nearest}" AND NOT vellmoor_nearest STREQUAL "")
  cmake_path(GET vellmoor_nearest PARENT_PATH vellmoor_nearest)
endwhile()
execute_process(COMMAND test -w "${vellmoor_nearest}" RESULT_VARIABLE vellmoor_unwritable)
if(vellmoor_unwritable)
  execute_process(COMMAND id -un OUTPUT_VARIABLE vellmoor_name OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE vellmoor_nameless)
  if(vellmoor_nameless)
    set(vellmoor_name "user ${vellmoor_user}")
  endif()
  if(vellmoor_user EQUAL 0 OR vellmoor_staged_elsewhere)
    set(vellmoor_advice "Choose a place that you can write")
  else()
    set(vellmoor_advice "Install it for yourself with --prefix ~/.local, or for every user with sudo")
  endif()
  message(FATAL_ERROR "Not installing into ${vellmoor_prefix}: ${vellmoor_name} cannot write ${vellmoor_nearest}. "
    "${vellmoor_advice}.")
endif()
