# Run by CPack after it has staged the files and before it packs them
# (CPACK_PRE_BUILD_SCRIPTS): the package's file times are the sources' date
# that the build wrote (cmake/SpectrallSourceDate.cmake), whatever the
# environment of `cpack` says, so that the package matches its documents.
if(NOT EXISTS "${CPACK_SPECTRALL_SOURCE_DATE_FILE}")
    message(FATAL_ERROR "${CPACK_SPECTRALL_SOURCE_DATE_FILE} is missing: build the project before packaging it")
endif()
file(READ "${CPACK_SPECTRALL_SOURCE_DATE_FILE}" epoch)
string(STRIP "${epoch}" epoch)
if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${CPACK_SPECTRALL_SOURCE_DATE_FILE} holds no date: '${epoch}'")
endif()
set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
