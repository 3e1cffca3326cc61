# spectrall_set_warnings(target): our own code builds without warnings.
function(spectrall_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_BYTEARRAY QT_DEPRECATED_WARNINGS)
endfunction()

# spectrall_automoc_follows_sources(target sources...): for a target whose
# sources are found by glob, a file added to (or dropped from) that list reaches
# moc on the next incremental build. With Qt 5.15 the automoc step is a command
# whose depfile names only the files it scanned last time, and its other
# dependencies are order-only, so a new source (say one that includes its own
# .moc) would be compiled before moc ever saw it. When the list differs from the
# one recorded at the last configure, the step's timestamp is removed, which
# makes it run again.
function(spectrall_automoc_follows_sources target)
    string(REPLACE ";" "\n" source_lines "${ARGN}")
    set(list_file ${CMAKE_BINARY_DIR}/source-lists/${target}.txt)
    set(previous_lines "")
    if(EXISTS ${list_file})
        file(READ ${list_file} previous_lines)
    endif()
    if(NOT previous_lines STREQUAL "${source_lines}")
        file(WRITE ${list_file} "${source_lines}")
        get_target_property(binary_dir ${target} BINARY_DIR)
        file(REMOVE ${binary_dir}/${target}_autogen/timestamp)
    endif()
endfunction()

# spectrall_add_library(name dir [RECURSE] [EXCLUDE files...] LIBS libs...)
# One static library per backend folder (shared with SPECTRALL_SHARED_LIBS), its
# sources found by glob so that new classes need no CMake edit. A folder without sources yet gives an INTERFACE
# library that carries the link list, so the layering holds from the start.
# Headers are included with the folder as prefix root: #include "model/channel.h"
# as well as plain "channel.h" inside the folder.
function(spectrall_add_library name dir)
    cmake_parse_arguments(ARG "RECURSE" "" "EXCLUDE;LIBS" ${ARGN})
    set(abs ${CMAKE_SOURCE_DIR}/${dir})
    # Recorded for the layering test (spectrall_add_layering_test).
    set_property(GLOBAL APPEND PROPERTY SPECTRALL_LIBRARIES ${name})
    set_property(GLOBAL PROPERTY SPECTRALL_LIBRARY_DIR_${name} ${dir})
    set_property(GLOBAL PROPERTY SPECTRALL_LIBRARY_RECURSE_${name} ${ARG_RECURSE})
    set_property(GLOBAL PROPERTY SPECTRALL_LIBRARY_LIBS_${name} ${ARG_LIBS})
    if(ARG_RECURSE)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${abs}/*.cpp ${abs}/*.h)
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${abs}/*.cpp ${abs}/*.h)
    endif()
    foreach(ex ${ARG_EXCLUDE})
        list(REMOVE_ITEM sources ${abs}/${ex})
    endforeach()
    set(cpp_sources ${sources})
    list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
    if(cpp_sources)
        if(SPECTRALL_SHARED_LIBS)
            add_library(${name} SHARED ${sources})
        else()
            add_library(${name} STATIC ${sources})
        endif()
        spectrall_automoc_follows_sources(${name} ${sources})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${abs})
        target_link_libraries(${name} PUBLIC ${ARG_LIBS})
        spectrall_set_warnings(${name})
        # The library's trace category: "spectrall.<name without prefix>".
        string(REGEX REPLACE "^spectrall_" "" trace_area ${name})
        target_compile_definitions(${name} PRIVATE SPL_TRACE_AREA=\"${trace_area}\")
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR} ${abs})
        target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    endif()
endfunction()

# spectrall_add_layering_test(): a CTest test that reads every #include of the
# library folders and fails on one that reaches a folder outside the library's
# link list (direct or through the libraries it links). The link lists of
# spectrall_add_library are the only statement of what is allowed.
function(spectrall_add_layering_test)
    get_property(libraries GLOBAL PROPERTY SPECTRALL_LIBRARIES)
    set(manifest "set(LAYER_ROOT \"${CMAKE_SOURCE_DIR}\")\nset(LAYER_LIBRARIES ${libraries})\n")
    foreach(lib ${libraries})
        get_property(dir GLOBAL PROPERTY SPECTRALL_LIBRARY_DIR_${lib})
        get_property(recurse GLOBAL PROPERTY SPECTRALL_LIBRARY_RECURSE_${lib})
        # Transitive closure over our own libraries.
        set(allowed "")
        set(pending ${lib})
        while(pending)
            list(POP_FRONT pending current)
            get_property(links GLOBAL PROPERTY SPECTRALL_LIBRARY_LIBS_${current})
            foreach(link ${links})
                if(link IN_LIST libraries AND NOT link IN_LIST allowed)
                    list(APPEND allowed ${link})
                    list(APPEND pending ${link})
                endif()
            endforeach()
        endwhile()
        string(APPEND manifest "set(LAYER_${lib}_DIR \"${dir}\")\n")
        string(APPEND manifest "set(LAYER_${lib}_RECURSE \"${recurse}\")\n")
        string(APPEND manifest "set(LAYER_${lib}_ALLOWED ${allowed})\n")
    endforeach()
    set(manifest_file ${CMAKE_BINARY_DIR}/layering-manifest.cmake)
    file(WRITE ${manifest_file} "${manifest}")
    add_test(NAME layering
        COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest_file} -P ${CMAKE_SOURCE_DIR}/tools/check-layering.cmake)
endfunction()
