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
set(packaging_build ${CMAKE_BINARY_DIR}/packaging)
set(doc_build ${packaging_build}/doc)

# The date of the sources (cmake/SpectrallSourceDate.cmake: SOURCE_DATE_EPOCH,
# else the last commit's time, else the version's date) goes into the manual
# page, the changelog and the metainfo, and is every file time of the package.
# Worked out at each build, so that a commit needs no new configuration.
add_custom_target(spectrall_source_date ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUT_DIR=${packaging_build}
        -DPACKAGING=${packaging} -DVERSION=${PROJECT_VERSION} -DVERSION_DATE=${SPECTRALL_VERSION_DATE}
        -DSCREENSHOT_BASE_URL=${SPECTRALL_SCREENSHOT_BASE_URL} -DAPP_ID=${SPECTRALL_APP_ID}
        -P ${CMAKE_SOURCE_DIR}/cmake/SpectrallSourceDate.cmake
    BYPRODUCTS ${packaging_build}/source-date-epoch ${doc_build}/spectrall.1 ${doc_build}/changelog
        ${packaging_build}/${SPECTRALL_APP_ID}.metainfo.xml
    VERBATIM)

install(TARGETS spectrall RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A Release build is installed stripped, by `cmake --install` as by the package
# (`--strip` does it for any build type): the symbol table goes, and so do the
# compiler's .comment and .note sections, as dh_strip removes them.
set(strip_code [[
    if(CMAKE_INSTALL_DO_STRIP OR "@CMAKE_BUILD_TYPE@" STREQUAL "Release")
        set(program "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_BINDIR@/spectrall")
        execute_process(COMMAND "@CMAKE_STRIP@" --remove-section=.comment --remove-section=.note "${program}"
            RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "could not strip ${program}")
        endif()
    endif()
]])
string(CONFIGURE "${strip_code}" strip_code @ONLY)
install(CODE "${strip_code}")
install(FILES ${packaging}/${SPECTRALL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${SPECTRALL_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
    RENAME ${SPECTRALL_APP_ID}.xml)
install(FILES ${packaging_build}/${SPECTRALL_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256 512)
    install(FILES ${packaging}/icons/spectrall-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${SPECTRALL_APP_ID}.png)
endforeach()
install(DIRECTORY ${packaging}/screenshots/ DESTINATION ${CMAKE_INSTALL_DATADIR}/spectrall/screenshots
    FILES_MATCHING PATTERN "*.png")

# The manual page and the changelog carry the project's version and the
# sources' date; both are compressed as Debian installs them (gzip -9, no name
# or time stamp in the header, so a rebuild gives the same bytes). The
# copyright file lies beside the changelog, uncompressed.
find_program(GZIP_PROGRAM gzip REQUIRED)
foreach(doc spectrall.1 changelog)
    add_custom_command(OUTPUT ${doc_build}/${doc}.gz
        COMMAND ${GZIP_PROGRAM} -9 -n -c ${doc_build}/${doc} > ${doc_build}/${doc}.gz
        DEPENDS ${doc_build}/${doc} spectrall_source_date VERBATIM)
endforeach()
add_custom_target(spectrall_docs ALL DEPENDS ${doc_build}/spectrall.1.gz ${doc_build}/changelog.gz)
install(FILES ${doc_build}/spectrall.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${doc_build}/changelog.gz ${packaging}/doc/copyright
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/spectrall)

# ---- Debian package ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME spectrall)
set(CPACK_PACKAGE_VENDOR "Brennick")
# The project publishes no contact address and no web site (README.md,
# "The package"): Debian asks a maintainer's name and address, so the address
# is one under the reserved domain .invalid, which no one can mistake for a
# working one, and the package has no Homepage field.
set(CPACK_PACKAGE_CONTACT "Spectrall developers <spectrall@spectrall.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Plan, set up and watch wireless microphones")
# The long description as Debian writes it: lines of at most 80 characters.
# CPack puts the summary above it as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Spectrall is the desktop program with which a sound engineer plans, sets up
and watches the wireless microphones of a site: their receivers,
transmitters and battery chargers.
.
 * Device List: the units found on the network or added by hand, and all of
   their settings.
 * Frequency Coordination: a channel list and an engine that computes
   frequencies free of intermodulation, avoiding TV channels and excluded
   ranges.
 * Monitor: live levels, battery, mute and alerts, on pages of tiles.
.
Projects are saved as .splproj files; profiles, tags and preferences are
kept in a database of the user's own.
.
The Japanese windows need a font with Japanese letters: fonts-ipafont-gothic
is recommended. Without it any other Japanese font installed is used; with
none, Japanese texts show as empty boxes. The English windows need none.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries the program links decide most dependencies; the QML
# modules, the database driver and Qt's own translations are loaded at run
# time, so they are named here. The Japanese font is only recommended: the
# program runs without it (the description says what is then seen).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt5sql5-sqlite, qml-module-qtqml, qml-module-qtquick2, qml-module-qtquick-window2, qml-module-qtquick-layouts, qml-module-qtquick-controls, qml-module-qtquick-controls2, qml-module-qtquick-templates2, qml-module-qtgraphicaleffects, qml-module-qtcharts, qml-module-qt-labs-platform, qttranslations5-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic")
set(CPACK_STRIP_FILES ON)
# Every file time of the package (the files, the archives' members) is the
# sources' date, not the time of the build: CPack takes SOURCE_DATE_EPOCH,
# which this script sets from the build's own date once the files are staged.
set(CPACK_SPECTRALL_SOURCE_DATE_FILE ${packaging_build}/source-date-epoch)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/SpectrallPackageTimes.cmake)
# Nothing but what the rules above install: the test programs, benches and
# the emulator of the build folder have no install rules.
include(CPack)
