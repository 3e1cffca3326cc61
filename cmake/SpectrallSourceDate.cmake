# The date of the sources, and the package's documents that carry it. Run at
# every build (cmake -P), so that a new commit reaches them without a new
# configuration; a file is written only when its text changes.
#
#   cmake -DSOURCE_DIR=... -DOUT_DIR=... -DPACKAGING=... -DVERSION=... -DVERSION_DATE=YYYY-MM-DD
#         -DSCREENSHOT_BASE_URL=... -DAPP_ID=... -P SpectrallSourceDate.cmake
#
# The date is SOURCE_DATE_EPOCH when the environment gives it, else the time
# of the sources' last commit, else the version's date (a tree without git):
# never the clock of the build. It is written as a number to
# OUT_DIR/source-date-epoch (the package's file times, SpectrallPackageTimes.cmake)
# and as text into the manual page, the changelog and the metainfo.
foreach(var SOURCE_DIR OUT_DIR PACKAGING VERSION VERSION_DATE APP_ID)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "SpectrallSourceDate.cmake: ${var} is not given")
    endif()
endforeach()

set(epoch "")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: '$ENV{SOURCE_DATE_EPOCH}'")
    endif()
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
endif()
if(epoch STREQUAL "")
    find_program(GIT_PROGRAM git)
    if(GIT_PROGRAM AND EXISTS "${SOURCE_DIR}/.git")
        execute_process(COMMAND ${GIT_PROGRAM} -C "${SOURCE_DIR}" log -1 --format=%ct
            OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
        if(status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
            set(epoch "${commit_time}")
        endif()
    endif()
endif()
if(epoch STREQUAL "")
    # Noon (UTC) of the version's date, as days since 1970-01-01 (the civil
    # calendar's day count, shifted to years that begin in March).
    if(NOT VERSION_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "the version's date is not YYYY-MM-DD: '${VERSION_DATE}'")
    endif()
    set(y "${CMAKE_MATCH_1}")
    set(m "${CMAKE_MATCH_2}")
    set(d "${CMAKE_MATCH_3}")
    # Without their leading zeros, which math() would read as octal.
    string(REGEX REPLACE "^0" "" m "${m}")
    string(REGEX REPLACE "^0" "" d "${d}")
    if(m LESS_EQUAL 2)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR yoe "${y} - ${era} * 400")
    math(EXPR mp "(${m} + 9) % 12")
    math(EXPR doy "(153 * ${mp} + 2) / 5 + ${d} - 1")
    math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
    math(EXPR days "${era} * 146097 + ${doe} - 719468")
    math(EXPR epoch "${days} * 86400 + 43200")
endif()

set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
string(TIMESTAMP SPECTRALL_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP SPECTRALL_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(SPECTRALL_VERSION "${VERSION}")
set(PROJECT_VERSION "${VERSION}")
set(SPECTRALL_SCREENSHOT_BASE_URL "${SCREENSHOT_BASE_URL}")

file(CONFIGURE OUTPUT "${OUT_DIR}/source-date-epoch" CONTENT "${epoch}\n")
configure_file("${PACKAGING}/doc/spectrall.1" "${OUT_DIR}/doc/spectrall.1" @ONLY)
configure_file("${PACKAGING}/doc/changelog.in" "${OUT_DIR}/doc/changelog" @ONLY)
configure_file("${PACKAGING}/${APP_ID}.metainfo.xml.in" "${OUT_DIR}/${APP_ID}.metainfo.xml" @ONLY)
