# Installation as a desktop program of a Linux system: `cmake --install`
# (relocatable under any prefix, DESTDIR honoured) and a Debian package made
# by CPack (`cpack -G DEB` in the build folder).
#
#   bin/spectrall                                   the program (its QML, pictures, built-in
#                                                   data and translations are compiled in)
#   share/applications/<id>.desktop                 the menu entry, opening .splproj files
#   share/mime/packages/<id>.xml                    the .splproj file type
#   share/metainfo/<id>.metainfo.xml                the software centre's description
#   share/icons/hicolor/NxN/apps/<id>.png           the icon at the theme's sizes
#   share/spectrall/screenshots/                    the pictures the description shows
#
# An installed copy keeps its data in the per-user data folder, whatever the
# rights on bin/ (common/runtimeenvironment.cpp looks for share/spectrall/).
include(GNUInstallDirs)

set(SPECTRALL_APP_ID com.brennick.spectrall)
set(SPECTRALL_SCREENSHOT_BASE_URL "https://spectrall.invalid/screenshots" CACHE STRING
    "Web address under which the screenshots of the software centre's description are published")

set(packaging ${CMAKE_SOURCE_DIR}/packaging/linux)
configure_file(${packaging}/${SPECTRALL_APP_ID}.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/packaging/${SPECTRALL_APP_ID}.metainfo.xml @ONLY)

install(TARGETS spectrall RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${packaging}/${SPECTRALL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${SPECTRALL_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
    RENAME ${SPECTRALL_APP_ID}.xml)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${SPECTRALL_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256 512)
    install(FILES ${packaging}/icons/spectrall-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${SPECTRALL_APP_ID}.png)
endforeach()
install(DIRECTORY ${packaging}/screenshots/ DESTINATION ${CMAKE_INSTALL_DATADIR}/spectrall/screenshots
    FILES_MATCHING PATTERN "*.png")

# ---- Debian package ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME spectrall)
set(CPACK_PACKAGE_VENDOR "Brennick")
set(CPACK_PACKAGE_CONTACT "Spectrall developers <spectrall@spectrall.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Plan, set up and watch wireless microphones")
set(CPACK_PACKAGE_DESCRIPTION
    "Spectrall plans, sets up and watches a site's wireless microphone receivers, transmitters and battery chargers: a device list, frequency coordination free of intermodulation and live monitoring.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries the program links decide most dependencies; the QML
# modules, the database driver, Qt's own translations and the Japanese font
# are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt5sql5-sqlite, qml-module-qtqml, qml-module-qtquick2, qml-module-qtquick-window2, qml-module-qtquick-layouts, qml-module-qtquick-controls, qml-module-qtquick-controls2, qml-module-qtquick-templates2, qml-module-qtgraphicaleffects, qml-module-qtcharts, qml-module-qt-labs-platform, qttranslations5-l10n, fonts-ipafont-gothic")
set(CPACK_STRIP_FILES ON)
# Nothing but what the rules above install: the test programs, benches and
# the emulator of the build folder have no install rules.
include(CPack)
