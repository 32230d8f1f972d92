# The program finds its data in share/games/vellmoor under the prefix, as the path that it is started by names the
# prefix, so the prefix can be chosen at install time. The data stays out of share/vellmoor, which is where the saves
# go when the prefix is ~/.local. Where each installed file goes is set in cmake/InstallPaths.cmake, which the rules
# here and the steps run at install time take it from; the install time steps also take from there the functions that
# follow a path.
include(cmake/InstallPaths.cmake)
install(CODE "include([[${PROJECT_SOURCE_DIR}/cmake/InstallPaths.cmake]])")

# Nothing goes into the installing user's save folder whatever the prefix, nor may the save folder lie in the data
# folder: cmake/InstallGuard.cmake refuses such a prefix before anything is installed.
install(CODE "set(vellmoor_data [[${VELLMOOR_DATA}]])")
install(CODE "set(vellmoor_build_manifest [[${CMAKE_BINARY_DIR}/install_manifest.txt]])")
install(SCRIPT cmake/InstallGuard.cmake)

# Where the installed PATH, relative to the prefix, lies: in LISTED as CMake lists it, and in WRITTEN where it is
# written, under DESTDIR. CMake gives the prefix "/" as nothing, reads a relative prefix from the working folder, and
# puts DESTDIR before the prefix so made absolute.
install(CODE [[
  function(vellmoor_installed_path path listed written)
    set(prefix "${CMAKE_INSTALL_PREFIX}")
    vellmoor_is_absolute("${prefix}" absolute)
    if(NOT prefix STREQUAL "" AND NOT absolute)
      set(prefix "${CMAKE_CURRENT_BINARY_DIR}/${prefix}")
    endif()
    set(${listed} "${prefix}/${path}" PARENT_SCOPE)
    set(file "$ENV{DESTDIR}${prefix}/${path}")
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    set(${written} "${file}" PARENT_SCOPE)
  endfunction()
]])

# Installed files are 644 and the program 755 whatever the umask, and so are the folders that the installation makes,
# so that an installation for every user can be used by every user. CMake would make those folders by the umask, so
# they are made here first, where they lie in truth, and given their mode at once, so that an installation cut short
# leaves none that other users cannot enter.
install(CODE [[
  set(vellmoor_new_folders "")
  foreach(destination IN LISTS vellmoor_installed_folders)
    vellmoor_installed_path("${destination}" listed folder)
    vellmoor_real_path("${folder}" folder)
    # Not EXISTS, which cannot see what this user may not read. A staged folder that leads through too many links is
    # left to CMake to refuse.
    while(NOT folder STREQUAL "" AND NOT IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
      list(APPEND vellmoor_new_folders "${folder}")
      cmake_path(GET folder PARENT_PATH folder)
    endwhile()
  endforeach()
  if(NOT vellmoor_new_folders STREQUAL "")
    file(MAKE_DIRECTORY ${vellmoor_new_folders})
    file(CHMOD ${vellmoor_new_folders} PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
]])

# Installs TEXT as the file PATH under the prefix, listed with the installed files like any other. It is written
# where it goes, as a new file in place of whatever was there, so that nothing is written through it, and nothing is
# left elsewhere when the installation stops halfway.
install(CODE [[
  function(vellmoor_install_text text path)
    vellmoor_installed_path("${path}" listed file)
    message(STATUS "Installing: ${file}")
    file(REMOVE "${file}")
    file(WRITE "${file}" "${text}")
    file(CHMOD "${file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} "${listed}" PARENT_SCOPE)
  endfunction()
]])

# Each installation keeps the list of what it installs beside its data, where uninstalling reads it, so that it can be
# removed on its own, also once the build folder is gone. It is written whole before any other file, from what the
# guard checked, so that uninstalling removes whatever part of the installation was made, however it ended. The files
# outside the data folder come first, as uninstalling removes the data folder whole.
install(CODE [[
  vellmoor_installed_path("" listed written)
  set(vellmoor_listed ${vellmoor_files})
  list(TRANSFORM vellmoor_listed PREPEND "${listed}")
  list(JOIN vellmoor_listed "\n" vellmoor_list_text)
  vellmoor_install_text("${vellmoor_list_text}\n" ${vellmoor_list_path})
]])
cmake_path(GET vellmoor_program_path PARENT_PATH vellmoor_program_folder)
install(TARGETS vellmoor DESTINATION ${vellmoor_program_folder})
# The data folder is there already, made above, so what is in it is installed rather than the folder itself, which
# CMake would call up to date even on a first installation. Where the data's Audio folder is a link to another build's,
# that build's files are installed in its place.
install(CODE "set(vellmoor_audio_from [[${VELLMOOR_AUDIO_FROM}]])")
install(CODE [[
  file(GLOB vellmoor_data_entries LIST_DIRECTORIES true "${vellmoor_data}/*")
  if(NOT vellmoor_audio_from STREQUAL "")
    list(REMOVE_ITEM vellmoor_data_entries "${vellmoor_data}/Audio")
  endif()
  # As a directory's, the files among them are installed as files, and the folders with all in them.
  set(destination "${CMAKE_INSTALL_PREFIX}/${vellmoor_data_path}")
  if(NOT vellmoor_data_entries STREQUAL "")
    file(INSTALL DESTINATION "${destination}" TYPE DIRECTORY FILES ${vellmoor_data_entries})
  endif()
  if(NOT vellmoor_audio_from STREQUAL "")
    file(INSTALL DESTINATION "${destination}/Audio" TYPE DIRECTORY FILES "${vellmoor_audio_from}/")
  endif()
]])
cmake_path(GET vellmoor_icon_path PARENT_PATH vellmoor_icon_folder)
cmake_path(GET vellmoor_icon_path FILENAME vellmoor_icon_name)
install(FILES content/art/images/icon.svg DESTINATION ${vellmoor_icon_folder} RENAME ${vellmoor_icon_name})

# The desktop entry names the prefix, so it is made at install time, naming it as vellmoor_entry_prefix gives it, which
# the guard checks. Exec quotes the program's path, and both it and Icon are escaped as desktop entries ask, so that any
# prefix reads back as it is.
install(CODE "set(vellmoor_desktop_template [[${PROJECT_SOURCE_DIR}/cmake/vellmoor.desktop.in]])")
install(CODE [[
  vellmoor_entry_prefix("${CMAKE_INSTALL_PREFIX}" prefix)
  string(REGEX REPLACE "^/$" "" prefix "${prefix}")
  # Within the quotes, what the shell would read takes a backslash, and a "%" would start a field code. Then every
  # backslash is doubled, as in any of the entry's strings.
  string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" vellmoor_exec "${prefix}/${vellmoor_program_path}")
  string(REPLACE "%" "%%" vellmoor_exec "\"${vellmoor_exec}\"")
  string(REPLACE "\\" "\\\\" vellmoor_exec "${vellmoor_exec}")
  string(REPLACE "\\" "\\\\" vellmoor_icon "${prefix}/${vellmoor_icon_path}")
  file(READ "${vellmoor_desktop_template}" entry)
  string(CONFIGURE "${entry}" entry @ONLY)
  vellmoor_install_text("${entry}" ${vellmoor_entry_path})
]])

# The build folder's own list is the last installation's. Where another user's installation left it, it is replaced,
# so that the installation still ends well.
install(CODE [[
  if(NOT CMAKE_INSTALL_COMPONENT)
    # Not EXISTS, which cannot see a file that this user may not read.
    execute_process(COMMAND sh -c [=[test -e "$1" && ! test -w "$1"]=] - "${vellmoor_build_manifest}"
      RESULT_VARIABLE unwritable_status)
    if(unwritable_status EQUAL 0)
      message(STATUS "Replacing ${vellmoor_build_manifest}, which another user's installation left")
      file(REMOVE "${vellmoor_build_manifest}")
    endif()
  endif()
]])

# The list written first names what CMake installed, no more and no less, or uninstalling would not remove the
# installation as it is. Each path is shown on a line of its own, which CMake does not wrap.
install(CODE [[
  set(unlisted ${CMAKE_INSTALL_MANIFEST_FILES})
  list(REMOVE_ITEM unlisted ${vellmoor_listed})
  set(uninstalled ${vellmoor_listed})
  list(REMOVE_ITEM uninstalled ${CMAKE_INSTALL_MANIFEST_FILES})
  if(NOT unlisted STREQUAL "" OR NOT uninstalled STREQUAL "")
    vellmoor_installed_path(${vellmoor_list_path} listed list)
    set(differences "")
    set(headings "Installed but not listed" "Listed but not installed")
    set(kinds unlisted uninstalled)
    foreach(heading kind IN ZIP_LISTS headings kinds)
      if(NOT ${kind} STREQUAL "")
        list(JOIN ${kind} "\n  " shown)
        string(APPEND differences "\n${heading}:\n  ${shown}")
      endif()
    endforeach()
    message(FATAL_ERROR "The list that uninstalling reads does not name what was installed:\n  ${list}${differences}")
  endif()
]])
