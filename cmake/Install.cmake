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
install(DIRECTORY ${VELLMOOR_DATA}/ DESTINATION share/games/vellmoor)
install(FILES content/art/images/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME vellmoor.svg)
install(CODE "
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  configure_file(\"${PROJECT_SOURCE_DIR}/cmake/vellmoor.desktop.in\" \"${CMAKE_BINARY_DIR}/vellmoor.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/vellmoor.desktop DESTINATION share/applications)
