# The Debian packages, which `./run --package` makes: kuvo, the app for this architecture, with a launcher in
# the desktop's menu, the mascot as its icon and the handler of kuvo:// links; and kuvo-data, its content as
# tools/build-content left it in build/content, the same on every architecture.

set(KUVO_CONTENT ${PROJECT_SOURCE_DIR}/build/content)
set(KUVO_CONTENT_DESTINATION share/kuvo/content)

install(TARGETS kuvo RUNTIME DESTINATION bin COMPONENT app)
install(FILES dist/kuvo.desktop dist/kuvo-links.desktop DESTINATION share/applications COMPONENT app)

# The fonts and every other file that the system has already come as links to the system's copies, from
# the packages that kuvo depends on. The build's own records stay out.
install(DIRECTORY ${KUVO_CONTENT}/ DESTINATION ${KUVO_CONTENT_DESTINATION} COMPONENT data
    PATTERN fonts EXCLUDE REGEX "/[.][^/]*$" EXCLUDE PATTERN system-files.tsv EXCLUDE)
install(CODE "include(${PROJECT_SOURCE_DIR}/cmake/SystemFiles.cmake)
kuvo_link_system_files(${KUVO_CONTENT} \${CMAKE_INSTALL_PREFIX}/${KUVO_CONTENT_DESTINATION})" COMPONENT data)
# The packages that the files of build/content/system-files.tsv come from.
set(KUVO_SYSTEM_PACKAGES "fonts-sil-andika, fonts-noto-core")

# The manual and the change log, compressed as Debian's tools do it.
foreach(document kuvo.6 changelog)
    execute_process(COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/dist/${document}
        OUTPUT_FILE ${PROJECT_BINARY_DIR}/${document}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/kuvo.6.gz DESTINATION share/man/man6 COMPONENT app)
foreach(component app data)
    set(documents share/doc/kuvo)
    if(component STREQUAL data)
        set(documents share/doc/kuvo-data)
    endif()
    install(FILES dist/copyright ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${documents} COMPONENT ${component})
endforeach()

# The icon is the mascot standing on a round square of sky.
file(READ ${PROJECT_SOURCE_DIR}/content/mascot/pictures/kuvo.svg mascot)
string(REGEX REPLACE "^[^>]*<svg[^>]*>" "" mascot "${mascot}")
string(REGEX REPLACE "</svg>[ \t\r\n]*$" "" mascot "${mascot}")
file(WRITE ${PROJECT_BINARY_DIR}/kuvo.svg
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 400 400\">\n"
    "<rect x=\"8\" y=\"8\" width=\"384\" height=\"384\" rx=\"84\" fill=\"#BFE6FF\"/>\n"
    "<g transform=\"translate(62 14) scale(0.93)\">${mascot}</g>\n</svg>\n")
install(FILES ${PROJECT_BINARY_DIR}/kuvo.svg DESTINATION share/icons/hicolor/scalable/apps COMPONENT app)

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL app data)
set(CPACK_PACKAGE_NAME kuvo)
set(CPACK_PACKAGE_VENDOR Kuvo)
set(CPACK_PACKAGE_CONTACT "Kuvo <hello@kuvo.example>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_THREADS 0)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_APP_PACKAGE_NAME kuvo)
set(CPACK_DEBIAN_APP_PACKAGE_SHLIBDEPS ON)
# What the app opens only when it needs it (the network, the key ring, videos, the desktop's links), so that
# dpkg-shlibdeps can't see it. These are Debian 12's names.
set(CPACK_DEBIAN_APP_PACKAGE_DEPENDS
    "kuvo-data (= ${PROJECT_VERSION}), libcurl4, libsecret-1-0, libavformat59, libavcodec59, libswscale6, xdg-utils")
set(CPACK_COMPONENT_APP_DESCRIPTION "Learning games for children of three to eight
A talking mascot leads children through short games about letters, numbers,
logic, the world and art, on four levels and in fifteen languages. Parents get
a profile for each child, with what was played and what was hard.")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME kuvo-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_PACKAGE_DEPENDS ${KUVO_SYSTEM_PACKAGES})
set(CPACK_COMPONENT_DATA_DESCRIPTION "Learning games for children of three to eight (content)
The pictures, sounds, speech and texts of every edition of Kuvo, in every
language.")
include(CPack)
