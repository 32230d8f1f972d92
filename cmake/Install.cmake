# The program finds its data at ../share/games/vellmoor, so the prefix can be chosen at install time. The data stays
# out of share/vellmoor, which is where the saves go when the prefix is ~/.local.

install(TARGETS vellmoor DESTINATION bin)
install(DIRECTORY ${VELLMOOR_DATA}/ DESTINATION share/games/vellmoor)
install(FILES content/art/images/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME vellmoor.svg)
install(CODE "
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  configure_file(\"${PROJECT_SOURCE_DIR}/cmake/vellmoor.desktop.in\" \"${CMAKE_BINARY_DIR}/vellmoor.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/vellmoor.desktop DESTINATION share/applications)
