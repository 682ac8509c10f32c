# The few shapes that every target of the project has.

include(GoogleTest)

set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "// For targets that have no source of their own.\n")

set(precompiled_headers
    <QDateTime> <QDir> <QFile> <QImage> <QPointer> <QQmlComponent> <QQmlEngine> <QQuickItem> <QTimer> <QUrl>
    <nlohmann/json.hpp> <algorithm> <chrono> <coroutine> <deque> <functional> <map> <memory> <optional> <random>
    <ranges> <set> <span> <typeindex> <unordered_map> <variant>)

# What all client code compiles with, and the header that it precompiles.
add_library(ludo_client_base STATIC ${PROJECT_BINARY_DIR}/empty.cpp)
target_include_directories(ludo_client_base PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(ludo_client_base PUBLIC Qt6::Quick nlohmann_json::nlohmann_json)
target_precompile_headers(ludo_client_base PRIVATE ${precompiled_headers})

add_library(ludo_test_base STATIC ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(ludo_test_base PUBLIC ludo_client_base GTest::gmock)
target_compile_options(ludo_test_base PRIVATE -O0)
target_precompile_headers(ludo_test_base PRIVATE ${precompiled_headers} <gmock/gmock.h>)

function(ludo_use_client_base target)
    target_link_libraries(${target} PUBLIC ludo_client_base)
    target_precompile_headers(${target} REUSE_FROM ludo_client_base)
endfunction()

# Compiles the target's sources a folder at a time, since most of a small file's time would go on the templates of
# Qt and JSON. So names in unnamed namespaces must differ within a folder.
function(ludo_join_sources target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${LUDO_JOIN_SOURCES} UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(FILTER sources EXCLUDE REGEX "_qmltyperegistrations|_qmlcache_loader|/qrc_")
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source NORMALIZE)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder)
        string(REGEX REPLACE ".*/qmlcache.*" qml folder ${folder})
        string(MAKE_C_IDENTIFIER ${folder} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# ludo_glob(<variable> <extensions> <folder>...): the files below the folders.
function(ludo_glob variable extensions)
    set(patterns "")
    foreach(folder IN LISTS ARGN)
        foreach(extension IN LISTS extensions)
            list(APPEND patterns ${folder}/*.${extension})
        endforeach()
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    list(TRANSFORM files REPLACE "/\\./" /)
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# ludo_add_module(<target> URI <uri> FOLDERS <folder>... [EXCLUDE <regex>] [IMPORTS <uri>...] [LINK <library>...])
#
# A static library and QML module made of all C++ and QML below the folders. The QML files of a module share
# one name space, whatever folder they lie in. Link <target>plugin to use the module.
function(ludo_add_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI;EXCLUDE" "FOLDERS;IMPORTS;LINK")
    ludo_glob(sources "cpp;hpp" ${arg_FOLDERS})
    ludo_glob(qml_files qml ${arg_FOLDERS})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()

    foreach(file IN LISTS qml_files)
        cmake_path(GET file FILENAME name)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
        file(STRINGS ${file} singleton REGEX "^pragma Singleton" LIMIT_COUNT 1)
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    ludo_use_client_base(${target})
    target_link_libraries(${target} PUBLIC ${arg_LINK})

    if(CMAKE_BUILD_TYPE STREQUAL Debug)
        set(cache_option NO_CACHEGEN)
    endif()
    string(REPLACE . / uri_path ${arg_URI})
    # With the other modules on its import path, the cache generator knows their types and compiles most
    # bindings to C++.
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qml ${cache_option}
        IMPORT_PATH ${QT_QML_OUTPUT_DIRECTORY}
        OUTPUT_DIRECTORY ${QT_QML_OUTPUT_DIRECTORY}/${uri_path} DEPENDENCIES QtQuick ${arg_IMPORTS}
        QML_FILES ${qml_files})
    ludo_join_sources(${target})
    ludo_use_client_base(${target}plugin)
    target_link_libraries(${target}plugin PUBLIC ${target})

    # The generated type registration includes each header by its bare name.
    list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${folders}")
endfunction()

# ludo_add_tests(<target> FOLDERS <folder>... [EXCLUDE <regex>] [PLAIN] LINK <library>...)
#
# One test program of all sources below the folders. PLAIN tests do not use Qt.
function(ludo_add_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "PLAIN" "EXCLUDE" "FOLDERS;LINK")
    ludo_glob(sources "cpp;hpp" ${arg_FOLDERS})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_executable(${target} ${sources})
    ludo_join_sources(${target})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${target} PRIVATE LUDO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PRIVATE ${arg_LINK})
    # Tests spend their time in the code under test; optimising them would only slow the build.
    target_compile_options(${target} PRIVATE -O0)
    if(arg_PLAIN)
        target_link_libraries(${target} PRIVATE GTest::gmock_main)
    else()
        target_link_libraries(${target} PRIVATE ludo_test_main)
        target_precompile_headers(${target} REUSE_FROM ludo_test_base)
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# ludo_add_fuzzer(<name> LINK <library>...)
#
# The fuzz target <name>_fuzz.cpp. The fuzz preset links it with libFuzzer; every other build replays its seeds and
# past findings, corpus/<name>/, as a test.
function(ludo_add_fuzzer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" LINK)
    set(target ${name}_fuzz)
    add_executable(${target} ${target}.cpp)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${target} PRIVATE ${arg_LINK})
    if(LUDO_FUZZ)
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    else()
        target_link_libraries(${target} PRIVATE ludo_fuzz_replay)
        add_test(NAME Fuzz.${name} COMMAND ${target} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    endif()
    add_dependencies(fuzzers ${target})
endfunction()

# ludo_check_headers(<target>...): adds to the target `headers`, which no other builds, a unit for each header below
# src/, tools/ and tests/ that includes that header alone, so that a header that leans on what its includer brought
# fails to compile. Each header compiles as part of the first named target that lists it among its sources, or else of
# the one whose folder holds it most closely. A header that no named target holds stops the configuration.
add_custom_target(headers)
function(ludo_check_headers)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.hpp ${PROJECT_SOURCE_DIR}/tools/*.hpp
        ${PROJECT_SOURCE_DIR}/tests/*.hpp)
    foreach(target IN LISTS ARGN)
        set(units_${target} "")
    endforeach()
    foreach(target IN LISTS ARGN)
        get_target_property(sources ${target} SOURCES)
        get_target_property(folder ${target} SOURCE_DIR)
        list(FILTER sources INCLUDE REGEX "\\.hpp$")
        list(TRANSFORM sources PREPEND ${folder}/ REGEX "^[^/]")
        list(TRANSFORM sources REPLACE "/\\./" /)
        set(sources_${target} ${sources})
    endforeach()
    foreach(header IN LISTS headers)
        set(owner "")
        set(closest 0)
        foreach(target IN LISTS ARGN)
            get_target_property(folder ${target} SOURCE_DIR)
            string(LENGTH "${folder}/" length)
            string(SUBSTRING "${header}" 0 ${length} start)
            if(closest LESS 100000 AND header IN_LIST sources_${target})
                set(owner ${target})
                set(closest 100000)
            elseif(start STREQUAL "${folder}/" AND length GREATER closest)
                set(owner ${target})
                set(closest ${length})
            endif()
        endforeach()
        if(NOT owner)
            message(FATAL_ERROR "No target compiles ${header} alone: name one for its folder in ludo_check_headers")
        endif()
        cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
        string(MAKE_C_IDENTIFIER ${relative} name)
        set(unit ${PROJECT_BINARY_DIR}/headers/${name}.cpp)
        file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n")
        list(APPEND units_${owner} ${unit})
    endforeach()
    foreach(target IN LISTS ARGN)
        if(NOT units_${target})
            continue()
        endif()
        add_library(${target}_headers OBJECT EXCLUDE_FROM_ALL ${units_${target}})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL EXECUTABLE)
            get_target_property(libraries ${target} LINK_LIBRARIES)
            target_link_libraries(${target}_headers PRIVATE ${libraries})
        else()
            target_link_libraries(${target}_headers PRIVATE ${target})
        endif()
        target_include_directories(${target}_headers PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
        target_compile_definitions(${target}_headers PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
        add_dependencies(${target}_headers ${target})
        add_dependencies(headers ${target}_headers)
    endforeach()
endfunction()

# ludo_check_no_qt(<target>...): stops the configuration if one of the targets links Qt, itself or through any
# library that it links.
function(ludo_check_no_qt)
    set(pending ${ARGN})
    set(seen "")
    while(pending)
        list(POP_FRONT pending library)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
        if(library IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${library})
        if(library MATCHES "^Qt6?::|^Qt6?[A-Z]")
            list(JOIN ARGN ", " targets)
            message(FATAL_ERROR "${library} is Qt, and one of ${targets} links it, which must not see Qt")
        endif()
        if(NOT TARGET ${library})
            continue()
        endif()
        foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(libraries ${library} ${property})
            if(libraries)
                list(APPEND pending ${libraries})
            endif()
        endforeach()
    endwhile()
endfunction()
