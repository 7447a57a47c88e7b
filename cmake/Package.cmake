# make deb: the game as a Debian package (CPack's DEB generator), installed under
# /usr; its library dependencies found by dpkg-shlibdeps, the fonts it draws its
# labels with named by hand (fontconfig finds them at run time).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plumtik-table)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Wexmoor)
set(CPACK_PACKAGE_CONTACT "Wexmoor <games@wexmoor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "relaxing collection game of sound figurines")
set(CPACK_PACKAGE_DESCRIPTION
    "Collect small sound figurines from themed packs and arrange six of them,\n"
    "a stage and a music on a table, so that the table becomes a soundscape of\n"
    "your own. A sleep timer, a wake-up alarm, presets and the desktop's media\n"
    "keys come with it.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://wexmoor.example/plumtik-table)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Everything is one component; naming it keeps the package's list of files in a
# manifest of its own, so build/install_manifest.txt stays that of make install.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
include(CPack)
