# `cmake --install` and the Debian package. The program finds its resources in ../share/brickmoor beside its own
# folder, so the installed tree runs from wherever it is put.

include(GNUInstallDirs)

install(TARGETS brickmoor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${RESOURCE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/brickmoor)
install(FILES packaging/brickmoor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${RESOURCE_DIR}/sprites/window_icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps
        RENAME brickmoor.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brickmoor)
set(CPACK_PACKAGE_VENDOR "The Brickmoor developers")
set(CPACK_PACKAGE_CONTACT "The Brickmoor developers <brickmoor@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Block-building game with an arena brawler and an endless runner")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries that the program links come from its own dependencies; these are what it opens by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libegl1, libegl-mesa0, libgl1-mesa-dri, fonts-quicksand, fonts-noto-core, fonts-noto-color-emoji, fonts-wqy-microhei, tzdata")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
