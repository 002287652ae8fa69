# How modules, programs and tests are declared. Sources are found, not listed: a target is made of
# everything below the folder of its CMakeLists.txt. NO_QT marks a target of standard C++ only.

include(GoogleTest)
include(${CMAKE_CURRENT_LIST_DIR}/QmlModule.cmake)

function(_chess_add_precompiled_header name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Core QCoro6::Coro fmt::fmt nlohmann_json::nlohmann_json)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <chrono> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
        <random> <ranges> <set> <span> <stop_token> <string> <unordered_map> <variant> <vector>
        <QCoreApplication> <QDateTime> <QDebug> <QDir> <QObject> <QPointer> <QRectF> <QString> <QTimer>
        <QUrl> <QVariant> <qcoro/qcorotask.h> <fmt/format.h> <nlohmann/json.hpp> ${ARGN})
    # The compiled header holds this checkout's path: it is never cached, and ccache hashes its list instead.
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    get_target_property(headers ${name} PRECOMPILE_HEADERS)
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT "${headers}")
endfunction()

_chess_add_precompiled_header(game_headers)
_chess_add_precompiled_header(test_headers <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(test_headers PRIVATE GTest::gmock)

function(_chess_set_up target no_qt precompiled_header)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    # A module's program, in its "program" folder, is a target of its own.
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/program/")
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARGN})
    if(NOT no_qt)
        target_link_libraries(${target} PUBLIC Qt6::Core QCoro6::Coro fmt::fmt nlohmann_json::nlohmann_json)
        target_precompile_headers(${target} REUSE_FROM ${precompiled_header})
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        # By itself, moc overlooks new headers until an older file changes too.
        if(NOT "${sources}" STREQUAL "${CHESS_SOURCES_OF_${target}}")
            file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
            set(CHESS_SOURCES_OF_${target} "${sources}" CACHE INTERNAL "")
        endif()
    endif()
endfunction()

# chess_add_module(NAME [NO_QT] [DEPENDS target...])
function(chess_add_module name)
    cmake_parse_arguments(arg "NO_QT" "" "DEPENDS" ${ARGN})
    add_library(${name} STATIC)
    _chess_set_up(${name} ${arg_NO_QT} game_headers ${arg_DEPENDS})
    _chess_add_qml_module(${name})
endfunction()

# chess_add_program(NAME [NO_QT] [DEPENDS target...])
function(chess_add_program name)
    cmake_parse_arguments(arg "NO_QT" "" "DEPENDS" ${ARGN})
    add_executable(${name})
    _chess_set_up(${name} ${arg_NO_QT} game_headers ${arg_DEPENDS})
endfunction()

# chess_add_tests([NO_QT] [DEPENDS target...])
# In tests/online/match this makes the program online_match_tests, labelled "online/match".
function(chess_add_tests)
    cmake_parse_arguments(arg "NO_QT" "" "DEPENDS" ${ARGN})
    file(RELATIVE_PATH label ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER ${label}_tests name)
    add_executable(${name})
    _chess_set_up(${name} ${arg_NO_QT} test_headers ${arg_DEPENDS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    if(arg_NO_QT)
        target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
    else()
        target_link_libraries(${name} PRIVATE test_support)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${label})
endfunction()
