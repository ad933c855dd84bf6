# The Debian package: the app, its content as tools/build-content left it in build/content, a launcher in the
# desktop's menu with the mascot as its icon, and the handler of kuvo:// links. `./run --package` makes it.

install(TARGETS kuvo RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/build/content/ DESTINATION share/kuvo/content)
install(FILES dist/kuvo.desktop dist/kuvo-links.desktop DESTINATION share/applications)

# The icon is the mascot standing on a round square of sky.
file(READ ${PROJECT_SOURCE_DIR}/content/mascot/pictures/kuvo.svg mascot)
string(REGEX REPLACE "^[^>]*<svg[^>]*>" "" mascot "${mascot}")
string(REGEX REPLACE "</svg>[ \t\r\n]*$" "" mascot "${mascot}")
file(WRITE ${PROJECT_BINARY_DIR}/kuvo.svg
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 400 400\">\n"
    "<rect x=\"8\" y=\"8\" width=\"384\" height=\"384\" rx=\"84\" fill=\"#BFE6FF\"/>\n"
    "<g transform=\"translate(62 14) scale(0.93)\">${mascot}</g>\n</svg>\n")
install(FILES ${PROJECT_BINARY_DIR}/kuvo.svg DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kuvo)
set(CPACK_PACKAGE_VENDOR Kuvo)
set(CPACK_PACKAGE_CONTACT "Kuvo <hello@kuvo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Learning games for children of three to eight")
set(CPACK_PACKAGE_DESCRIPTION
    "A talking mascot leads children through short games about letters, numbers, logic, the world and art, on four levels and in fifteen languages. Parents get a profile for each child, with what was played and what was hard.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_FILE_NAME kuvo_${PROJECT_VERSION}_amd64)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the app opens only when it needs it (the network, the key ring, videos, the desktop's links), so that
# dpkg-shlibdeps can't see it. These are Debian 12's names.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4, libsecret-1-0, libavformat59, libavcodec59, libswscale6, xdg-utils")
include(CPack)
