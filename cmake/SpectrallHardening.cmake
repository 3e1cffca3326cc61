# The distribution's hardening flags for a Release build, as its packages are
# built: fortified C library calls, a strong stack protector, format checks,
# a read-only relocation table resolved at start (relro, now) and a
# position-independent executable. They come from dpkg-buildflags (all of its
# hardening features) where it is installed, else the same set written out;
# its -g, -O and -ffile-prefix-map are left to the build type. The sanitized
# builds (RelWithDebInfo) do without them: fortified calls hide what
# AddressSanitizer checks.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    find_program(DPKG_BUILDFLAGS dpkg-buildflags)
    set(spectrall_hardening_compile "")
    set(spectrall_hardening_link "")
    if(DPKG_BUILDFLAGS)
        foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
            execute_process(
                COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                        ${DPKG_BUILDFLAGS} --get ${kind}
                OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
            if(NOT status EQUAL 0)
                continue()
            endif()
            separate_arguments(flags UNIX_COMMAND "${flags}")
            list(FILTER flags EXCLUDE REGEX "^-g$|^-O|^-ffile-prefix-map=|^-fdebug-prefix-map=")
            if(kind STREQUAL "LDFLAGS")
                list(APPEND spectrall_hardening_link ${flags})
            else()
                list(APPEND spectrall_hardening_compile ${flags})
            endif()
        endforeach()
    endif()
    if(NOT spectrall_hardening_compile)
        set(spectrall_hardening_compile -D_FORTIFY_SOURCE=2 -fstack-protector-strong
            -Wformat -Werror=format-security)
    endif()
    if(NOT spectrall_hardening_link)
        set(spectrall_hardening_link -Wl,-z,relro -Wl,-z,now)
    endif()
    add_compile_options(${spectrall_hardening_compile})
    add_link_options(${spectrall_hardening_link})
    # Qt's libraries ask for position-independent code; the executables are
    # linked as PIE too.
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
    message(STATUS "Hardening: ${spectrall_hardening_compile} ${spectrall_hardening_link}")
endif()
