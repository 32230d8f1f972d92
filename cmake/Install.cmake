# The program finds its data at ../share/games/vellmoor, so the prefix can be chosen at install time. The data stays
# out of share/vellmoor, which is where the saves go when the prefix is ~/.local. Where each installed file goes is
# set in cmake/InstallPaths.cmake, which the rules here and the steps run at install time take it from; the install
# time steps also take from there the functions that follow a path.
include(cmake/InstallPaths.cmake)
install(CODE "include([[${PROJECT_SOURCE_DIR}/cmake/InstallPaths.cmake]])")

# Nothing goes into the installing user's save folder whatever the prefix, nor may the save folder lie in the data
# folder: cmake/InstallGuard.cmake refuses such a prefix before anything is installed.
install(CODE "set(vellmoor_data [[${VELLMOOR_DATA}]])")
install(SCRIPT cmake/InstallGuard.cmake)

# Installed files are 644 and the program 755 whatever the umask, and so are the folders that the installation makes,
# so that an installation for every user can be used by every user. CMake makes those folders by the umask, so they
# are noted here, where they lie in truth, and given their mode once everything is installed.
install(CODE [[
  set(vellmoor_new_folders "")
  set(destinations ${vellmoor_data_path})
  foreach(file IN LISTS vellmoor_installed_files)
    cmake_path(GET file PARENT_PATH destination)
    list(APPEND destinations "${destination}")
  endforeach()
  foreach(destination IN LISTS destinations)
    set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${destination}")
    cmake_path(ABSOLUTE_PATH folder)
    vellmoor_real_path("${folder}" folder)
    # Not EXISTS, which cannot see what this user may not read. A staged folder that leads through too many links is
    # left to CMake to refuse.
    while(NOT folder STREQUAL "" AND NOT IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
      list(APPEND vellmoor_new_folders "${folder}")
      cmake_path(GET folder PARENT_PATH folder)
    endwhile()
  endforeach()
]])
cmake_path(GET vellmoor_program_path PARENT_PATH vellmoor_program_folder)
install(TARGETS vellmoor DESTINATION ${vellmoor_program_folder})
if(VELLMOOR_AUDIO_FROM)
  # The data's Audio folder is then a link to another build's, whose files are installed in its place.
  install(DIRECTORY ${VELLMOOR_DATA}/ DESTINATION ${vellmoor_data_path} PATTERN Audio EXCLUDE)
  install(DIRECTORY ${VELLMOOR_AUDIO_FROM}/ DESTINATION ${vellmoor_data_path}/Audio)
else()
  install(DIRECTORY ${VELLMOOR_DATA}/ DESTINATION ${vellmoor_data_path})
endif()
cmake_path(GET vellmoor_icon_path PARENT_PATH vellmoor_icon_folder)
cmake_path(GET vellmoor_icon_path FILENAME vellmoor_icon_name)
install(FILES content/art/images/icon.svg DESTINATION ${vellmoor_icon_folder} RENAME ${vellmoor_icon_name})

# Installs TEXT as the file PATH under the prefix, listed with the installed files like any other. It is written to a
# temporary file first, since the build folder stays as it is.
install(CODE [[
  function(vellmoor_install_text text path)
    cmake_path(GET path PARENT_PATH destination)
    cmake_path(GET path FILENAME name)
    execute_process(COMMAND mktemp -d --tmpdir vellmoor-install.XXXXXXXX OUTPUT_VARIABLE folder
      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(file "${folder}/${name}")
    file(WRITE "${file}" "${text}")
    file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${destination}" TYPE FILE FILES "${file}"
      PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(REMOVE_RECURSE "${folder}")
    set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
  endfunction()
]])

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

# Each installation keeps the list of what it installed beside its data, where uninstalling reads it, so that it can
# be removed on its own, also once the build folder is gone. The build folder's own list is the last installation's.
# Where another user's installation left that list, it is replaced, so that the installation still ends well.
install(CODE "set(vellmoor_build_manifest [[${CMAKE_BINARY_DIR}/install_manifest.txt]])")
install(CODE [[
  set(list "${CMAKE_INSTALL_PREFIX}/${vellmoor_list_path}")
  # CMake lists each file where it will be, also when it is staged.
  set(installed ${CMAKE_INSTALL_MANIFEST_FILES} "${list}")
  list(REMOVE_DUPLICATES installed)
  list(JOIN installed "\n" installed)
  vellmoor_install_text("${installed}\n" ${vellmoor_list_path})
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
install(CODE [[
  foreach(folder IN LISTS vellmoor_new_folders)
    file(CHMOD "${folder}" PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endforeach()
]])
