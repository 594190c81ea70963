# Installing the game and packing it as a .deb:
#
#   cmake --install build --prefix /usr/local     # bin/breezeway, share/breezeway/{assets,baked}
#   (cd build && cpack)                           # build/breezeway_<version>_<arch>.deb
#
# The program finds its assets beside itself (../share/breezeway/assets), so an installed or
# moved tree plays without the source tree.
include(GNUInstallDirs)

if(TARGET breezeway)
  install(TARGETS breezeway RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The course descriptions are the authoring tool's sources; the game reads the built courses.
install(DIRECTORY ${BW_ASSETS_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/breezeway/assets
  PATTERN descriptions EXCLUDE)
# What the build made ahead of time (the baked sounds); a program that finds none makes them.
if(TARGET bw_baked_sounds)
  install(FILES ${BW_BAKED_DIR}/sounds.bake DESTINATION ${CMAKE_INSTALL_DATADIR}/breezeway/baked)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME breezeway)
set(CPACK_PACKAGE_VENDOR "Breezeway")
set(CPACK_PACKAGE_CONTACT "Breezeway developers <breezeway@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Casual racing game of blobs that run on road and fly over water")
set(CPACK_PACKAGE_INSTALL_DIRECTORY breezeway)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES ON)
# The shared libraries the program links (SDL2, OpenAL, Bullet, SQLite, GL) come from
# dpkg-shlibdeps; the font is read from its file.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
