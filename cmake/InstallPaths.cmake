# What an installation puts under its prefix, and how a path is followed there. Included by cmake/Install.cmake, whose
# install rules and install-time steps take their places from here, and by cmake/InstallGuard.cmake, which checks each
# of them before anything is installed, so that nothing is installed that the guard has not checked.

# Every file installed but the data, relative to the prefix. The program's name is its target's.
set(vellmoor_program_path bin/vellmoor)
set(vellmoor_icon_path share/icons/hicolor/scalable/apps/vellmoor.svg)
set(vellmoor_entry_path share/applications/vellmoor.desktop)
set(vellmoor_list_path share/games/vellmoor/installed.txt)
set(vellmoor_installed_files
  ${vellmoor_program_path} ${vellmoor_icon_path} ${vellmoor_entry_path} ${vellmoor_list_path})
# The folder that takes the build's data folder, whose folders and files are installed as they are there.
set(vellmoor_data_path share/games/vellmoor)
# The folders that the files above go into, the data folder first.
set(vellmoor_installed_folders ${vellmoor_data_path})
foreach(vellmoor_file IN LISTS vellmoor_installed_files)
  cmake_path(GET vellmoor_file PARENT_PATH vellmoor_folder)
  list(APPEND vellmoor_installed_folders "${vellmoor_folder}")
endforeach()
list(REMOVE_DUPLICATES vellmoor_installed_folders)

# Whether PATH is absolute as the game and the kernel take it: it begins with a slash. A "~" is no home to either.
function(vellmoor_is_absolute path result)
  if("${path}" MATCHES "^/")
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The absolute PATH with its doubled slashes, "." and a slash at the end taken out. ".." stays, as what it means
# depends on the links before it.
function(vellmoor_tidy_path path result)
  string(REGEX REPLACE "/+" "/" path "/${path}/")
  string(REGEX REPLACE "/(\\./)+" "/" path "${path}")
  string(REGEX REPLACE "(.)/$" "\\1" path "${path}")
  set(${result} "${path}" PARENT_SCOPE)
endfunction()

# SHOWN, a path as the user gave it, followed by where it really leads, REAL, if a link was followed on the way.
function(vellmoor_with_real shown real links result)
  if(links GREATER 0)
    string(APPEND shown " (by a symbolic link, ${real})")
  endif()
  set(${result} "${shown}" PARENT_SCOPE)
endfunction()

# Where the absolute PATH leads, as the kernel would follow it, even where it does not exist yet: each name is looked up
# in the real folder reached so far, a symbolic link's target takes its place (whether or not it exists), a relative
# target read from the link's own folder, and ".." goes up from the real folder. A name that does not exist yet will be
# made as a folder of its own. Nothing, where the way leads through more than 40 links, as the kernel would refuse it.
# Given LINKS, that variable is set to how many links were followed. Given NEW and NAMED, they list the places on the
# way where a folder is to go and none is, each in a folder that is there: where nothing is yet, or something else
# stands, a link that leads to no folder among them. NEW gives where each really lies, NAMED each as PATH names it,
# with where it lies if a link was followed before it.
function(vellmoor_real_path path result)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "LINKS;NEW;NAMED" "")
  set(reached "")
  string(REGEX REPLACE "^/+" "" rest "${path}")
  # How much of PATH itself is left, to tell its names from those of a link's target.
  string(LENGTH "${rest}" own)
  set(shown "")
  set(links 0)
  set(new "")
  set(named "")
  while(NOT rest STREQUAL "")
    string(LENGTH "${rest}" left)
    string(REGEX MATCH "^([^/]*)/*(.*)$" matched "${rest}")
    set(name "${CMAKE_MATCH_1}")
    set(rest "${CMAKE_MATCH_2}")
    if(left LESS_EQUAL own)
      string(LENGTH "${rest}" own)
      string(APPEND shown "/${name}")
    endif()
    set(place "${reached}/${name}")
    set(links_before ${links})
    if(name STREQUAL ".")
      continue()
    elseif(name STREQUAL "..")
      string(REGEX REPLACE "/[^/]*$" "" reached "${reached}")
      continue()
    elseif(IS_SYMLINK "${place}")
      math(EXPR links "${links} + 1")
      if(links GREATER 40)
        break()
      endif()
      set(is_new TRUE)
      if(IS_DIRECTORY "${place}")
        set(is_new FALSE)
      endif()
      file(READ_SYMLINK "${place}" target)
      vellmoor_is_absolute("${target}" absolute)
      if(absolute)
        set(reached "")
      endif()
      string(REGEX REPLACE "^/+" "" rest "${target}/${rest}")
    elseif(IS_DIRECTORY "${place}")
      set(reached "${place}")
      continue()
    else()
      # Only the first of the folders to be made lies in one that is there.
      set(is_new TRUE)
      if(NOT reached STREQUAL "" AND NOT IS_DIRECTORY "${reached}")
        set(is_new FALSE)
      endif()
      set(reached "${place}")
    endif()
    if(is_new)
      list(APPEND new "${place}")
      vellmoor_with_real("${shown}" "${place}" ${links_before} place_named)
      list(APPEND named "${place_named}")
    endif()
  endwhile()
  if(links GREATER 40)
    set(reached "")
  elseif(reached STREQUAL "")
    set(reached "/")
  endif()
  set(${result} "${reached}" PARENT_SCOPE)
  foreach(output LINKS NEW NAMED)
    if(DEFINED arg_${output})
      string(TOLOWER ${output} variable)
      set(${arg_${output}} "${${variable}}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# The prefix as the desktop entry names it, from CMAKE_INSTALL_PREFIX as given, PREFIX, which is empty for the root
# folder as CMake takes a slash off the end: made absolute, and tidied as text, except that where the installation is
# not staged, and so is where it is used, a ".." after a symbolic link leads where the file system takes it. "/" for
# the root folder.
function(vellmoor_entry_prefix prefix result)
  if(prefix STREQUAL "")
    set(prefix /)
  endif()
  cmake_path(ABSOLUTE_PATH prefix)
  if("$ENV{DESTDIR}" STREQUAL "" AND "${prefix}/" MATCHES "/\\.\\./")
    vellmoor_real_path("${prefix}" real)
    # One that leads through too many links, which the guard refuses, stays as it is written.
    if(NOT real STREQUAL "")
      set(prefix "${real}")
    endif()
  endif()
  vellmoor_tidy_path("${prefix}" prefix)
  set(${result} "${prefix}" PARENT_SCOPE)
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
