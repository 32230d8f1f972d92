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

# Where the absolute PATH leads, as the kernel would follow it, even where it does not exist yet: each name is looked up
# in the real folder reached so far, a symbolic link's target takes its place (whether or not it exists), a relative
# target read from the link's own folder, and ".." goes up from the real folder. A name that does not exist yet will be
# made as a folder of its own. Nothing, where the way leads through more than 40 links, as the kernel would refuse it.
# Given a third variable, it is set to how many links were followed.
function(vellmoor_real_path path result)
  set(${result} "" PARENT_SCOPE)
  if(ARGC GREATER 2)
    set(${ARGV2} 0 PARENT_SCOPE)
  endif()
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
    elseif(IS_SYMLINK "${reached}/${name}")
      math(EXPR links "${links} + 1")
      if(links GREATER 40)
        return()
      endif()
      file(READ_SYMLINK "${reached}/${name}" target)
      vellmoor_is_absolute("${target}" absolute)
      if(absolute)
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
  if(ARGC GREATER 2)
    set(${ARGV2} ${links} PARENT_SCOPE)
  endif()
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
