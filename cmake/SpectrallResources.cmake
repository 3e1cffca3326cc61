# The resource collection: the documents of qml/ and its folders flat at the
# resource root ("qrc:/main.qml", "qrc:/DLDeviceSetting.qml"),
# resource/ under "qrc:/resource/", compiled translations under
# "qrc:/translation/", built-in data files (resource/data/) under "qrc:/data/",
# and the program's own start document under "qrc:/app/".
# The .qrc file is generated, so adding a document needs no CMake edit.

# The folders under qml/ only sort the documents by screen; every document is
# reached by its bare file name, so no two may share one.
file(GLOB_RECURSE qml_documents CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/qml/*.qml ${CMAKE_SOURCE_DIR}/qml/*.js)
set(qml_aliases_seen)
foreach(f ${qml_documents})
    get_filename_component(alias ${f} NAME)
    list(FIND qml_aliases_seen ${alias} seen_at)
    if(NOT seen_at EQUAL -1)
        message(FATAL_ERROR "Two QML documents are named ${alias}; names under qml/ must be unique (${f})")
    endif()
    list(APPEND qml_aliases_seen ${alias})
endforeach()
file(GLOB app_documents CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.qml)
file(GLOB_RECURSE resource_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resource/*)
list(FILTER resource_files EXCLUDE REGEX "/(README[^/]*|\\.gitkeep)$")
file(GLOB translation_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translation/*.ts)

set(qm_files)
if(translation_sources)
    set_source_files_properties(${translation_sources}
        PROPERTIES OUTPUT_LOCATION ${CMAKE_BINARY_DIR}/translation)
    qt5_add_translation(qm_files ${translation_sources})
endif()

set(qrc_body "")
foreach(f ${qml_documents})
    get_filename_component(alias ${f} NAME)
    string(APPEND qrc_body "    <file alias=\"${alias}\">${f}</file>\n")
endforeach()
# The documents' shared directory file (the kit's theme singleton).
string(APPEND qrc_body "    <file alias=\"qmldir\">${CMAKE_SOURCE_DIR}/qml/qmldir</file>\n")
foreach(f ${app_documents})
    get_filename_component(alias ${f} NAME)
    string(APPEND qrc_body "    <file alias=\"app/${alias}\">${f}</file>\n")
endforeach()
foreach(f ${resource_files})
    file(RELATIVE_PATH alias ${CMAKE_SOURCE_DIR} ${f})
    string(REGEX REPLACE "^resource/data/" "data/" alias "${alias}")
    string(APPEND qrc_body "    <file alias=\"${alias}\">${f}</file>\n")
endforeach()
foreach(f ${qm_files})
    get_filename_component(alias ${f} NAME)
    string(APPEND qrc_body "    <file alias=\"translation/${alias}\">${f}</file>\n")
endforeach()

set(qrc_file ${CMAKE_BINARY_DIR}/spectrall.qrc)
file(CONFIGURE OUTPUT ${qrc_file}
    CONTENT "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n${qrc_body}</qresource>\n</RCC>\n")

# Compiled straight into every executable that links it (an object library),
# so no Q_INIT_RESOURCE is needed.
# (qt5_add_resources makes rcc depend on every listed file, the .qm outputs included.)
# The QML documents and scripts are compiled ahead of time (the Qt Quick
# compiler): the program starts without compiling them, and a document with
# a syntax error fails the build.
# The collection is written in rcc's first format, which keeps no file times:
# the later ones record each file's modification time, which differs from one
# checkout to the next, so two builds of one commit would differ. (Qt takes
# the program's own time instead where it wants one, for its QML disk cache.)
option(SPECTRALL_QML_AHEAD_OF_TIME "Compile the QML documents at build time" ON)
find_package(Qt5QuickCompiler QUIET)
if(SPECTRALL_QML_AHEAD_OF_TIME AND Qt5QuickCompiler_FOUND)
    qtquick_compiler_add_resources(spectrall_rcc_sources ${qrc_file} OPTIONS --format-version 1)
else()
    qt5_add_resources(spectrall_rcc_sources ${qrc_file} OPTIONS --format-version 1)
endif()
if(SPECTRALL_SHARED_LIBS)
    # Registered when the library is loaded; tools/sanitize.sh links with
    # --no-as-needed so that every executable naming it loads it.
    add_library(spectrall_resources SHARED ${spectrall_rcc_sources})
else()
    add_library(spectrall_resources OBJECT ${spectrall_rcc_sources})
endif()
target_link_libraries(spectrall_resources PUBLIC Qt5::Core Qt5::Qml)
set_target_properties(spectrall_resources PROPERTIES AUTOMOC OFF)

# Every QML document and JavaScript file of ours, for the lint test.
file(GLOB_RECURSE SPECTRALL_LINT_FILES CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/qml/*.qml ${CMAKE_SOURCE_DIR}/qml/*.js
    ${CMAKE_SOURCE_DIR}/app/*.qml ${CMAKE_SOURCE_DIR}/tests/*.qml)
