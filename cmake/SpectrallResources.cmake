# The resource collection: qml/ flat at the resource root ("qrc:/main.qml"),
# resource/ under "qrc:/resource/", compiled translations under
# "qrc:/translation/", built-in data files (resource/data/) under "qrc:/data/",
# and the program's own start document under "qrc:/app/".
# The .qrc file is generated, so adding a document needs no CMake edit.

file(GLOB qml_documents CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/qml/*.qml ${CMAKE_SOURCE_DIR}/qml/*.js ${CMAKE_SOURCE_DIR}/qml/qmldir)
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
option(SPECTRALL_QML_AHEAD_OF_TIME "Compile the QML documents at build time" ON)
find_package(Qt5QuickCompiler QUIET)
if(SPECTRALL_QML_AHEAD_OF_TIME AND Qt5QuickCompiler_FOUND)
    qtquick_compiler_add_resources(spectrall_rcc_sources ${qrc_file})
else()
    qt5_add_resources(spectrall_rcc_sources ${qrc_file})
endif()
add_library(spectrall_resources OBJECT ${spectrall_rcc_sources})
target_link_libraries(spectrall_resources PUBLIC Qt5::Core Qt5::Qml)
set_target_properties(spectrall_resources PROPERTIES AUTOMOC OFF)

# Every QML document and JavaScript file of ours, for the lint test.
file(GLOB_RECURSE SPECTRALL_LINT_FILES CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/qml/*.qml ${CMAKE_SOURCE_DIR}/qml/*.js
    ${CMAKE_SOURCE_DIR}/app/*.qml ${CMAKE_SOURCE_DIR}/tests/*.qml)

# Stand-in documents for screens that are not built yet: every *.qml of
# folder whose name qml/ does not hold (yet) is packed at the resource root,
# beside the real documents, so "qrc:/" documents find it by name; it drops
# out by itself once the real document lands. Sets out_var to the generated
# resource sources.
function(spectrall_add_standin_documents out_var folder qrc_file)
    file(GLOB documents CONFIGURE_DEPENDS ${folder}/*.qml)
    set(body "")
    foreach(f ${documents})
        get_filename_component(alias ${f} NAME)
        if(NOT EXISTS ${CMAKE_SOURCE_DIR}/qml/${alias})
            string(APPEND body "    <file alias=\"${alias}\">${f}</file>\n")
        endif()
    endforeach()
    file(CONFIGURE OUTPUT ${qrc_file}
        CONTENT "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n${body}</qresource>\n</RCC>\n")
    qt5_add_resources(sources ${qrc_file})
    set(${out_var} ${sources} PARENT_SCOPE)
endfunction()

# The program's stand-ins (app/placeholders/); the Quick Tests have their own
# (tests/qml/stubs/).
spectrall_add_standin_documents(spectrall_placeholder_rcc_sources ${CMAKE_SOURCE_DIR}/app/placeholders
    ${CMAKE_BINARY_DIR}/spectrall_placeholders.qrc)
add_library(spectrall_placeholder_documents OBJECT ${spectrall_placeholder_rcc_sources})
target_link_libraries(spectrall_placeholder_documents PUBLIC Qt5::Core)
set_target_properties(spectrall_placeholder_documents PROPERTIES AUTOMOC OFF)
file(GLOB placeholder_documents CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/placeholders/*.qml)
list(APPEND SPECTRALL_LINT_FILES ${placeholder_documents})
