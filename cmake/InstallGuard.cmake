# Run first by the installation: refuses, before anything is written, a prefix that would put anything installed
# among the installing user's saves, or the saves in the game's data folder, since removing the game would take the
# saves with it; under sudo, doas or pkexec, also one in the home of the user who ran it, who could not remove what
# root left there. Every installed path is followed as the kernel follows it, through symbolic links, and `..` after a
# link leads from where the link points. The saves of a staged installation (DESTDIR) are looked for only where DESTDIR
# leads to the root folder: anywhere else, what is staged is installed elsewhere, by someone else. Whatever the
# installation, it refuses a prefix that CMake, the list of installed files or a desktop would read otherwise than the
# user meant, any path on the way that CMake would split, anything standing where a file or a folder is to go that
# CMake would write through or fail at or that is another user's, a folder on the way or a build folder that the user
# cannot write, so that what begins also ends, and a bin folder that PATH reaches first by another name, from which the
# game would not find its data.
#
# Reads CMAKE_INSTALL_PREFIX and vellmoor_data, the build's data folder, and if it is set vellmoor_build_manifest, the
# build folder's list of what it installed; and from the environment DESTDIR, HOME, XDG_DATA_HOME, PATH and SUDO_UID,
# DOAS_USER or PKEXEC_UID. What is installed where is in cmake/InstallPaths.cmake. It can be run on its own too,
# changing nothing, and with -Dvellmoor_show_paths=ON it also prints every path that it checks:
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

# A character in UTF-8, which desktops read their entries in, as a regular expression over bytes, written first with
# their codes.
set(vellmoor_utf8 "([01-7f]|[c2-df]N|e0[a0-bf]N|[e1-ec]NN|ed[80-9f]N|[ee-ef]NN|f0[90-bf]NN|[f1-f3]NNN|f4[80-8f]NN)")
string(REPLACE N "[80-bf]" vellmoor_utf8 "${vellmoor_utf8}")
string(REGEX MATCHALL "[0-9a-f][0-9a-f]" vellmoor_codes "${vellmoor_utf8}")
list(REMOVE_DUPLICATES vellmoor_codes)
foreach(vellmoor_code IN LISTS vellmoor_codes)
  math(EXPR vellmoor_number "0x${vellmoor_code}")
  string(ASCII ${vellmoor_number} vellmoor_character)
  string(REPLACE "${vellmoor_code}" "${vellmoor_character}" vellmoor_utf8 "${vellmoor_utf8}")
endforeach()

# TEXT with its control characters written out, as \n, \t or \xHH, and so each byte that is not part of UTF-8, so that
# a message shows where they are; a backslash is doubled, to tell it from those.
function(vellmoor_shown text result)
  string(REPLACE "\\" "\\\\" text "${text}")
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
  if(NOT text MATCHES "^${vellmoor_utf8}*$")
    set(rest "${text}")
    set(text "")
    while(NOT rest STREQUAL "")
      if(rest MATCHES "^${vellmoor_utf8}+")
        string(APPEND text "${CMAKE_MATCH_0}")
        string(LENGTH "${CMAKE_MATCH_0}" length)
      else()
        string(SUBSTRING "${rest}" 0 1 byte)
        string(HEX "${byte}" hex)
        string(APPEND text "\\x${hex}")
        set(length 1)
      endif()
      string(SUBSTRING "${rest}" ${length} -1 rest)
    endwhile()
  endif()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# Stops the installation before anything is written, saying why: "Not installing into PREFIX: WHY", with every path
# in it shown as vellmoor_shown shows it. CMake would break the message at spaces to fit 80 columns, paths with a space
# too, but it keeps as it is one that begins with a space.
function(vellmoor_refuse prefix why)
  vellmoor_shown("Not installing into ${prefix}: ${why}" text)
  message(FATAL_ERROR " ${text}")
endfunction()

# What CMake splits a list of paths at, and the list of installed files its lines.
set(vellmoor_splitting "[;\n]")
set(vellmoor_split_text "holds a \";\" or a line break, which CMake cannot install through or check")

# The field numbered FIELD, from 0, of the user database's entry for the numeric USER; nothing if it has none.
function(vellmoor_user_field user field result)
  set(${result} "" PARENT_SCOPE)
  execute_process(COMMAND getent passwd "${user}" OUTPUT_VARIABLE entry RESULT_VARIABLE failed)
  string(REPEAT "[^:\n]*:" ${field} before)
  if(NOT failed AND entry MATCHES "^${before}([^:\n]*)")
    set(${result} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  endif()
endfunction()

# The home folder that the user database gives for the numeric USER.
function(vellmoor_home_of user result)
  vellmoor_user_field("${user}" 5 home)
  set(${result} "${home}" PARENT_SCOPE)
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
      set(${result} "${named} would lie in ${home}, the home of the user who ran ${vellmoor_sudo_tool}, who could not \
remove what root installs there" PARENT_SCOPE)
      set(${cause} home PARENT_SCOPE)
      return()
    endif()
  endif()
endfunction()

# The name of the user with the number USER, or "user USER" where there is none.
function(vellmoor_user_called user result)
  vellmoor_user_field("${user}" 0 name)
  if(name STREQUAL "")
    set(name "user ${user}")
  endif()
  set(${result} "${name}" PARENT_SCOPE)
endfunction()

# What stands at a place, as find's %y gives its kind.
set(vellmoor_kind_f "a file")
set(vellmoor_kind_d "a folder")
set(vellmoor_kind_p "a named pipe")
set(vellmoor_kind_s "a socket")
set(vellmoor_kind_b "a device")
set(vellmoor_kind_c "a device")
set(vellmoor_kind_D "a door")
set(vellmoor_kind_U "something of a kind that find does not know")
set(vellmoor_kind_? "something that find cannot tell")

# The first of PLACES, where each really lies, that something stands in for which find's TEST holds, a list of its
# arguments: its KIND, as find's %y gives it, its OWNER's number, how many NAMES it has, and the PLACE. Nothing in KIND
# if there is none.
function(vellmoor_first_found places test kind owner names place)
  set(found "")
  if(NOT places STREQUAL "")
    execute_process(COMMAND find -P ${places} -maxdepth 0 ${test} -printf "%y %U %n %p" -quit
      OUTPUT_VARIABLE found ERROR_QUIET)
  endif()
  string(REGEX MATCH "^(.) ([0-9]+) ([0-9]+) (.*)$" found "${found}")
  set(${kind} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(${owner} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  set(${names} "${CMAKE_MATCH_3}" PARENT_SCOPE)
  set(${place} "${CMAKE_MATCH_4}" PARENT_SCOPE)
endfunction()

# Why installing into PREFIX would be harmful, or would fail once it had begun, or nothing if neither, and in CAUSE
# which: "loop", "split", "saves", "home", "place" or "unwritable". SAVES lists the save folders to keep out of and
# REAL_SAVES where they really are, HOME the home folder of the user who ran sudo, if any, and REAL_HOME where that
# really is; FOLDERS and FILES what the installation makes and writes, relative to the prefix, the data folder and its
# folders first, each file's folder among the folders. With SHOW, every installed path is printed as it is checked.
#
# Each path is followed to where it really lies. Each place on the way where a folder goes must hold nothing, a folder,
# or a link that leads to a folder, and each place where a file goes nothing or a plain file that the installing user
# may replace: CMake writes through a link there or skips it as up to date, and then gives what it leads to the file's
# mode, and the game installs no links. A folder of the data that is there is given its mode too. Then the nearest
# folder that is there on the way to each path, the prefix's first, must be one that the user can write.
function(vellmoor_install_risk prefix saves real_saves home real_home folders files show result cause)
  set(${result} "" PARENT_SCOPE)
  set(reals "")
  set(link_counts "")
  set(new "")
  set(new_named "")
  set(data_reals "")
  set(data_named "")
  set(is_data TRUE)
  foreach(path IN LISTS folders)
    vellmoor_tidy_path("${prefix}/${path}" shown)
    if(show)
      message("${shown}")
    endif()
    vellmoor_real_path("${shown}" real LINKS links NEW places NAMED named)
    if(real STREQUAL "")
      set(${result} "${shown} leads through more than 40 symbolic links" PARENT_SCOPE)
      set(${cause} loop PARENT_SCOPE)
      return()
    endif()
    vellmoor_path_risk("${shown}" "${real}" ${links} ${is_data} "${saves}" "${real_saves}" "${home}" "${real_home}"
      risk kind)
    if(risk)
      set(${result} "${risk}" PARENT_SCOPE)
      set(${cause} ${kind} PARENT_SCOPE)
      return()
    endif()
    set(is_data FALSE)
    list(APPEND reals "${real}")
    list(APPEND link_counts ${links})
    foreach(place place_named IN ZIP_LISTS places named)
      list(FIND new "${place}" at)
      if(at EQUAL -1)
        list(APPEND new "${place}")
        list(APPEND new_named "${place_named}")
      endif()
    endforeach()
    if("${path}/" MATCHES "^${vellmoor_data_path}/" AND IS_DIRECTORY "${real}")
      vellmoor_with_real("${shown}" "${real}" ${links} named)
      list(APPEND data_reals "${real}")
      list(APPEND data_named "${named}")
    endif()
  endforeach()
  # A file lies in a save folder, or in the home of the user who ran sudo, only where its folder does, which would have
  # been refused, or where it is the save folder.
  set(places "")
  set(places_named "")
  string(REGEX REPLACE "/$" "" top "${prefix}")
  foreach(path IN LISTS files)
    set(shown "${top}/${path}")
    if(show)
      message("${shown}")
    endif()
    string(REGEX MATCH "^(.*)/([^/]*)$" matched "${path}")
    set(name "${CMAKE_MATCH_2}")
    list(FIND folders "${CMAKE_MATCH_1}" at)
    list(GET reals ${at} real)
    list(GET link_counts ${at} links)
    string(REGEX REPLACE "/$" "" real "${real}")
    string(APPEND real "/${name}")
    list(FIND real_saves "${real}" at)
    if(at GREATER -1)
      vellmoor_path_risk("${shown}" "${real}" ${links} FALSE "${saves}" "${real_saves}" "" "" risk kind)
      set(${result} "${risk}" PARENT_SCOPE)
      set(${cause} ${kind} PARENT_SCOPE)
      return()
    endif()
    list(APPEND places "${real}")
    vellmoor_with_real("${shown}" "${real}" ${links} named)
    list(APPEND places_named "${named}")
  endforeach()

  # What stands in the places, as find sees it, which sees also what this user may not read: the first place where
  # anything stands that its rule does not let stand there. A link where a folder goes leads to none.
  set(risk "")
  vellmoor_first_found("${new}" "" type owner names place)
  if(type)
    list(FIND new "${place}" at)
    list(GET new_named ${at} named)
    if(type STREQUAL "l")
      file(READ_SYMLINK "${place}" target)
      set(leads "leads nowhere")
      if(EXISTS "${place}")
        set(leads "leads to no folder")
      endif()
      set(risk "${named} is a symbolic link to ${target}, which ${leads}, where the installation would make a folder")
    else()
      set(risk "${named} is ${vellmoor_kind_${type}}, where the installation would make a folder")
    endif()
  endif()
  if(NOT risk)
    vellmoor_first_found("${places}" "(;!;-type;f;-o;-links;+1;-o;!;-user;${vellmoor_user};)" type owner names place)
  endif()
  if(NOT risk AND type)
    list(FIND places "${place}" at)
    list(GET places_named ${at} named)
    if(type STREQUAL "l")
      file(READ_SYMLINK "${place}" target)
      set(risk "${named} is a symbolic link to ${target}, where the installation would put a file")
    elseif(NOT type STREQUAL "f")
      set(risk "${named} is ${vellmoor_kind_${type}}, where the installation would put a file")
    elseif(names GREATER 1)
      set(risk "${named} is a file with other names, by hard links, which the installation could give its mode")
    else()
      vellmoor_user_called(${owner} owner)
      set(risk "${named} is a file of ${owner}'s, and the installation replaces no file of another user's")
    endif()
  endif()
  if(NOT risk)
    vellmoor_first_found("${data_reals}" "!;-user;${vellmoor_user}" type owner names place)
    if(type)
      list(FIND data_reals "${place}" at)
      list(GET data_named ${at} named)
      vellmoor_user_called(${owner} owner)
      set(risk "${named} is a folder of ${owner}'s, and the installation writes into no folder of another user's, \
nor sets its mode")
    endif()
  endif()
  if(risk)
    set(${result} "${risk}" PARENT_SCOPE)
    set(${cause} place PARENT_SCOPE)
    return()
  endif()

  # Not EXISTS, which cannot see what this user may not read. A folder to be made is not there, so find passes it by.
  vellmoor_real_path("${prefix}" nearest)
  while(NOT IS_DIRECTORY "${nearest}")
    cmake_path(GET nearest PARENT_PATH nearest)
  endwhile()
  set(written "${nearest}")
  foreach(place IN LISTS new)
    cmake_path(GET place PARENT_PATH folder)
    list(APPEND written "${folder}")
  endforeach()
  list(APPEND written ${reals})
  list(REMOVE_DUPLICATES written)
  execute_process(COMMAND find -P ${written} -maxdepth 0 "(" ! -writable -o ! -executable ")" -print -quit
    OUTPUT_VARIABLE unwritable OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT unwritable STREQUAL "")
    vellmoor_user_called(${vellmoor_user} user)
    set(${result} "${user} cannot write ${unwritable}" PARENT_SCOPE)
    set(${cause} unwritable PARENT_SCOPE)
  endif()
endfunction()

# The PATH that sessions start with, as a desktop has it when it starts programs by name.
set(vellmoor_usual_path /usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:/usr/local/games:/usr/games)

# Why the game installed into PREFIX, absolute and tidy, staged under STAGE if that is not empty, would not find its
# data when started by its name from the PATH of WHOSE (see below), or nothing if it would. The game looks for its data
# beside the path that it was started by, as that path is written, and a shell started it as the first folder of PATH
# that holds the name. Where the prefix's bin folder is also reached by another name, such as /usr/bin for /bin where
# /bin is a link to usr/bin, and PATH holds that name first, the game would be started by it and look for its data
# beside it, where this installation puts none. WHOSE is a list of pairs, each a PATH and who it is whose.
function(vellmoor_name_risk stage prefix whose result)
  set(${result} "" PARENT_SCOPE)
  vellmoor_tidy_path("${prefix}/bin" own)
  vellmoor_tidy_path("${stage}/${own}" bin)
  vellmoor_real_path("${bin}" real_bin)
  vellmoor_tidy_path("${stage}/${prefix}/${vellmoor_data_path}" data)
  vellmoor_real_path("${data}" real_data)
  while(NOT whose STREQUAL "")
    list(POP_FRONT whose path who)
    string(REPLACE ":" ";" given "${path}")
    set(entries "")
    foreach(entry IN LISTS given)
      vellmoor_is_absolute("${entry}" absolute)
      if(absolute)
        vellmoor_tidy_path("${entry}" entry)
        list(APPEND entries "${entry}")
      endif()
    endforeach()
    list(FIND entries "${own}" own_at)
    foreach(entry IN LISTS entries)
      if(entry STREQUAL own)
        break()
      endif()
      vellmoor_tidy_path("${stage}/${entry}" staged)
      vellmoor_real_path("${staged}" real)
      if(NOT real STREQUAL real_bin)
        continue()
      endif()
      # The game takes the bin folder off as text, so that a ".." before it leads where the kernel takes it.
      cmake_path(GET staged PARENT_PATH looks)
      vellmoor_tidy_path("${looks}/${vellmoor_data_path}" looks)
      vellmoor_real_path("${looks}" real_looks)
      if(real_looks STREQUAL real_data)
        break()
      endif()
      if(real STREQUAL staged)
        set(same "as ${bin} leads to ${staged}")
      else()
        set(same "as ${staged} and ${bin} are the one folder ${real_bin}")
      endif()
      set(before "")
      if(own_at GREATER -1)
        set(before " before ${own}")
      endif()
      set(${result} "${staged}/vellmoor would be the game too, ${same}, and started by its name from a PATH that \
holds ${entry}${before}, as ${who} does, it would look for its data in ${looks}, not in ${data}, where this \
installation puts it" PARENT_SCOPE)
      return()
    endforeach()
  endwhile()
endfunction()

# A prefix that the list of installed files would split at a line break, or a desktop could not take; that CMake would
# split into a list at a ";" or into more folders at a backslash; or whose "~" CMake would take for a home that the
# guard and the shell do not. An empty one, which is what CMake makes of "/", is the root folder.
set(vellmoor_prefix "${CMAKE_INSTALL_PREFIX}")
if(vellmoor_prefix STREQUAL "")
  set(vellmoor_prefix /)
endif()
# The desktop entry names it as vellmoor_entry_prefix gives it, which a desktop must read as it is: in UTF-8, with no
# control character, and with no "%", as desktops look for the program before they read one.
vellmoor_entry_prefix("${CMAKE_INSTALL_PREFIX}" vellmoor_entry)
set(vellmoor_as_written "${vellmoor_prefix}")
cmake_path(ABSOLUTE_PATH vellmoor_as_written)
vellmoor_tidy_path("${vellmoor_as_written}" vellmoor_as_written)
set(vellmoor_in_entry "")
if(NOT vellmoor_entry STREQUAL vellmoor_as_written)
  set(vellmoor_in_entry ", and the desktop entry would name it ${vellmoor_entry}")
endif()
if("${vellmoor_prefix}${vellmoor_entry}" MATCHES "${vellmoor_controls}")
  vellmoor_refuse("${vellmoor_prefix}" "a prefix may hold no line break, tab or other control character, which the \
list of installed files and the desktop entry cannot hold${vellmoor_in_entry}. Choose another prefix.")
endif()
if(vellmoor_prefix MATCHES "[;\\]")
  vellmoor_refuse("${vellmoor_prefix}" "a prefix may hold no \";\" or backslash, at which CMake would split it. \
Choose another prefix.")
endif()
if(vellmoor_prefix MATCHES "^~")
  set(vellmoor_advice "Write it as an absolute path")
  vellmoor_is_absolute("$ENV{HOME}" vellmoor_absolute)
  if(vellmoor_absolute AND vellmoor_prefix MATCHES "^~(/.*)?$")
    vellmoor_tidy_path("$ENV{HOME}/${CMAKE_MATCH_1}" vellmoor_expanded)
    string(APPEND vellmoor_advice ", such as ${vellmoor_expanded}")
  endif()
  vellmoor_refuse("${vellmoor_prefix}" "the shell did not expand its \"~\", as it was quoted or followed an \"=\". \
${vellmoor_advice}.")
endif()
if(vellmoor_entry MATCHES "%")
  vellmoor_refuse("${vellmoor_prefix}" "a prefix may hold no \"%\", as desktops would not start the game from its \
desktop entry${vellmoor_in_entry}. Choose another prefix.")
endif()
if(NOT "${vellmoor_prefix}${vellmoor_entry}" MATCHES "^${vellmoor_utf8}*$")
  vellmoor_refuse("${vellmoor_prefix}" "a prefix must be UTF-8 text, as the desktop entry that names it must be, for \
desktops to read it${vellmoor_in_entry}. Choose another prefix.")
endif()

# Refuses, before anything is installed, where PATH, which WHAT names, holds what CMake would split it at; ADVICE, if
# given, says what to do instead.
function(vellmoor_refuse_split what path advice)
  if("${path}" MATCHES "${vellmoor_splitting}")
    if(advice)
      set(advice " ${advice}.")
    endif()
    vellmoor_refuse("${vellmoor_prefix}" "${what} ${path} ${vellmoor_split_text}.${advice}")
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
  vellmoor_shown("${vellmoor_data}" vellmoor_data)
  message(FATAL_ERROR " vellmoor_data must name the build's data folder, not \"${vellmoor_data}\"")
endif()
cmake_path(ABSOLUTE_PATH vellmoor_data)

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
# The user on whose behalf root installs, by number, and the command that says so: sudo and pkexec give the number,
# doas the name. The first of them that names another user than the installing one counts.
set(vellmoor_sudo_user "")
set(vellmoor_sudo_tool "")
set(vellmoor_doas_user "")
if(NOT "$ENV{DOAS_USER}" STREQUAL "")
  execute_process(COMMAND id -u -- "$ENV{DOAS_USER}" OUTPUT_VARIABLE vellmoor_doas_user
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
macro(vellmoor_on_behalf tool user)
  if(vellmoor_sudo_user STREQUAL "" AND "${user}" MATCHES "^[0-9]+$" AND NOT "${user}" STREQUAL vellmoor_user)
    set(vellmoor_sudo_user "${user}")
    set(vellmoor_sudo_tool ${tool})
  endif()
endmacro()
vellmoor_on_behalf(sudo "$ENV{SUDO_UID}")
vellmoor_on_behalf(doas "${vellmoor_doas_user}")
vellmoor_on_behalf(pkexec "$ENV{PKEXEC_UID}")
set(vellmoor_saves "")
set(vellmoor_real_saves "")
set(vellmoor_sudo_home "")
set(vellmoor_real_sudo_home "")
set(vellmoor_usual "")
macro(vellmoor_add_saves folder)
  vellmoor_real_path("${folder}" vellmoor_real LINKS vellmoor_links)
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
  if(NOT vellmoor_sudo_user STREQUAL "")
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
    # Whoever installs so installs for every user.
    set(vellmoor_usual /usr/local)
  elseif(vellmoor_has_home)
    vellmoor_real_path("${vellmoor_home}/.local" vellmoor_usual)
  endif()
endif()

# The PATHs that the game may be started by its name from: the installing user's, unless the installation is staged
# for elsewhere, and the usual one.
set(vellmoor_paths "${vellmoor_usual_path}" "the usual one")
if(NOT vellmoor_staged_elsewhere AND NOT "$ENV{PATH}" STREQUAL "")
  list(PREPEND vellmoor_paths "$ENV{PATH}" "yours")
endif()

# Appends ", such as INSTEAD" to the variable ADVICE where the prefix INSTEAD, unless it is empty, would do but for who
# may write it: nothing there would be refused, and started by its name the game would find its data.
function(vellmoor_offer instead advice)
  if(instead STREQUAL "")
    return()
  endif()
  vellmoor_tidy_path("${vellmoor_destination}/${instead}" staged)
  vellmoor_install_risk("${staged}" "${vellmoor_saves}" "${vellmoor_real_saves}" "${vellmoor_sudo_home}"
    "${vellmoor_real_sudo_home}" "${vellmoor_folders}" "${vellmoor_files}" OFF risk cause)
  vellmoor_name_risk("${vellmoor_destination}" "${instead}" "${vellmoor_paths}" name_risk)
  if((NOT risk OR cause STREQUAL "unwritable") AND NOT name_risk)
    set(${advice} "${${advice}}, such as ${instead}" PARENT_SCOPE)
  endif()
endfunction()

# Every file has its folder among the folders.
list(APPEND vellmoor_folders ${vellmoor_installed_folders})
list(REMOVE_DUPLICATES vellmoor_folders)
vellmoor_tidy_path("${vellmoor_destination}/${vellmoor_as_written}" vellmoor_prefix)
vellmoor_install_risk("${vellmoor_prefix}" "${vellmoor_saves}" "${vellmoor_real_saves}" "${vellmoor_sudo_home}"
  "${vellmoor_real_sudo_home}" "${vellmoor_folders}" "${vellmoor_files}" "${vellmoor_show_paths}" vellmoor_risk
  vellmoor_cause)
if(vellmoor_risk)
  if(vellmoor_cause STREQUAL "unwritable")
    if(vellmoor_user EQUAL 0 OR vellmoor_staged_elsewhere)
      vellmoor_refuse("${vellmoor_prefix}" "${vellmoor_risk}. Choose a place that you can write.")
    endif()
    vellmoor_refuse("${vellmoor_prefix}" "${vellmoor_risk}. Install it for yourself with --prefix ~/.local, or for \
every user with sudo.")
  elseif(vellmoor_cause STREQUAL "home")
    set(vellmoor_advice "Install it there without ${vellmoor_sudo_tool}, or choose another prefix")
  elseif(vellmoor_cause STREQUAL "place")
    set(vellmoor_advice "Remove it, or choose another prefix")
  else()
    set(vellmoor_advice "Choose another prefix")
  endif()
  # The usual prefix is offered only where it would do, but for who may write it: under sudo that is root.
  vellmoor_offer("${vellmoor_usual}" vellmoor_advice)
  vellmoor_refuse("${vellmoor_prefix}" "${vellmoor_risk}. ${vellmoor_advice}.")
endif()

# Started by its name, the game must find the data installed here. Where that fails, a prefix is offered whose bin
# folder has no other name: the usual one, or /usr/local for root and for a staged installation.
vellmoor_name_risk("${vellmoor_destination}" "${vellmoor_as_written}" "${vellmoor_paths}" vellmoor_risk)
if(vellmoor_risk)
  set(vellmoor_advice "Choose another prefix")
  set(vellmoor_instead "${vellmoor_usual}")
  if(vellmoor_user EQUAL 0 OR vellmoor_staged_elsewhere)
    set(vellmoor_instead /usr/local)
  endif()
  vellmoor_offer("${vellmoor_instead}" vellmoor_advice)
  vellmoor_refuse("${vellmoor_prefix}" "${vellmoor_risk}. ${vellmoor_advice}.")
endif()

# CMake lists what it installed in the build folder once it has installed everything else, so a build folder that the
# user cannot write would fail the installation at its end. The list is replaced where it is there and cannot be
# written, which its folder must then allow.
if(DEFINED vellmoor_build_manifest)
  cmake_path(GET vellmoor_build_manifest PARENT_PATH vellmoor_build_folder)
  execute_process(COMMAND sh -c [=[test -f "$1" -a -w "$1" -a ! -L "$1" || test -w "$2" -a -x "$2"]=] -
    "${vellmoor_build_manifest}" "${vellmoor_build_folder}" RESULT_VARIABLE vellmoor_unwritable)
  if(NOT vellmoor_unwritable EQUAL 0)
    vellmoor_user_called(${vellmoor_user} vellmoor_name)
    vellmoor_refuse("${vellmoor_prefix}" "${vellmoor_name} cannot write the build folder ${vellmoor_build_folder}, \
where CMake lists what it installed once it is done. Install from a build folder that you can write, such as one \
that ./play makes in a checkout of yours.")
  endif()
endif()
