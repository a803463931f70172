include(GoogleTest)

# The moc of Qt 6.4 cannot parse the standard library's C++20 headers, and has no need of them.
list(FILTER CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES EXCLUDE REGEX "/c\\+\\+/")

# Every QML plugin here is static, and the precompiled headers must know it.
add_compile_definitions(QT_STATICPLUGIN)

# Two precompiled headers serve the whole build: one for the modules and one for their tests.
function(_pavira_precompiled target)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/${target}.cpp)
    target_link_libraries(${target} PRIVATE Qt6::Quick)
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h ${ARGN})
endfunction()
_pavira_precompiled(precompiled)
_pavira_precompiled(precompiled_tests <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(precompiled_tests PRIVATE GTest::gmock)

# "video_resolution" gives "Pavira.VideoResolution".
function(_pavira_uri name result)
    string(REPLACE "_" ";" words ${name})
    set(uri "Pavira.")
    foreach(word IN LISTS words)
        string(SUBSTRING ${word} 0 1 initial)
        string(SUBSTRING ${word} 1 -1 rest)
        string(TOUPPER ${initial} initial)
        string(APPEND uri ${initial}${rest})
    endforeach()
    set(${result} ${uri} PARENT_SCOPE)
endfunction()

# pavira_module(<name> [USES <modules>] [LIBRARIES <targets>] [TEST_USES <modules>] [TEST_LIBRARIES <targets>])
#
# Makes the current folder the static library pavira_<name> and the QML module Pavira.<Name>, from
#   *.h, *.cpp       here and in sub-folders, except main.cpp and on_demand/, which holds what the module's
#                    own CMakeLists.txt builds into a library that the program opens at first use
#   qml/             QML types; a file that starts with "pragma Singleton" is a singleton
#   shaders/         compiled to "qrc:/qt/qml/Pavira/<Name>/shaders/<file>.qsb"
#   tests/           the binary <name>_tests, with the ctest label <name>
function(pavira_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LIBRARIES;TEST_USES;TEST_LIBRARIES")
    set(target pavira_${name})
    _pavira_uri(${name} uri)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.h *.cpp)
    list(FILTER sources EXCLUDE REGEX "^(tests/|on_demand/|main\\.cpp)")
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    target_precompile_headers(${target} REUSE_FROM precompiled)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt6::Quick ${arg_LIBRARIES})

    # CMake's moc step overlooks a new header unless one that it already watches changes too.
    file(CONFIGURE OUTPUT SourceList.h CONTENT "// ${sources}")
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/SourceList.h)

    # The generated type registration includes each header by its bare name.
    foreach(source IN LISTS sources)
        get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR}/${source} DIRECTORY)
        target_include_directories(${target} PRIVATE ${folder})
    endforeach()

    set(dependencies QtQuick)
    foreach(used IN LISTS arg_USES)
        _pavira_uri(${used} used_uri)
        list(APPEND dependencies ${used_uri})
        target_link_libraries(${target} PUBLIC pavira_${used} pavira_${used}plugin)
    endforeach()

    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} qml/*.qml)
    foreach(file IN LISTS qml_files)
        get_filename_component(alias ${file} NAME)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        file(STRINGS ${file} singleton REGEX "^pragma Singleton" LIMIT_COUNT 1)
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_LINT
                      DEPENDENCIES ${dependencies} QML_FILES ${qml_files})
    target_precompile_headers(${target}plugin REUSE_FROM precompiled)
    foreach(generated ${target}plugin_init ${target}_qmlcache)
        if(TARGET ${generated})
            target_precompile_headers(${generated} REUSE_FROM precompiled)
        endif()
    endforeach()

    file(GLOB shaders CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} shaders/*)
    if(shaders)
        string(REPLACE "." "/" folder ${uri})
        qt_add_shaders(${target} ${name}_shaders PREFIX /qt/qml/${folder} FILES ${shaders})
    endif()

    pavira_tests(${name} FOLDER tests USES ${name} ${arg_TEST_USES} LIBRARIES ${arg_TEST_LIBRARIES})
endfunction()

# pavira_tests(<label> FOLDER <folder> [USES <modules>] [LIBRARIES <targets>])
#
# Each case runs in a process of its own. TEST_FOLDER names the folder, for its QML and data files.
function(pavira_tests label)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "USES;LIBRARIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDER}/*.h ${arg_FOLDER}/*.cpp)
    if(NOT sources)
        return()
    endif()
    set(target ${label}_tests)
    add_executable(${target} ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_precompile_headers(${target} REUSE_FROM precompiled_tests)
    target_compile_definitions(${target} PRIVATE TEST_FOLDER="${CMAKE_CURRENT_SOURCE_DIR}/${arg_FOLDER}")
    target_link_libraries(${target} PRIVATE test_main ${arg_LIBRARIES})
    foreach(used IN LISTS arg_USES)
        target_link_libraries(${target} PRIVATE pavira_${used} pavira_${used}plugin)
    endforeach()
    add_dependencies(${target} resources)
    gtest_discover_tests(${target} TEST_PREFIX ${label}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS ${label} TIMEOUT 300)
endfunction()
