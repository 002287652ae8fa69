# A module that has QML files or QML_ELEMENT types is also a QML module, named after its folder:
# src/online/screens is Chess.Online.Screens and src/cpu_game is Chess.CpuGame. Its files see each other
# whatever subfolder they are in, and linking the library is all it takes to import it.

set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

function(_chess_qml_uri result)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^src/" "" folder ${folder})
    string(REGEX MATCHALL "[a-z0-9]+|/" words "/${folder}")
    set(uri Chess)
    foreach(word IN LISTS words)
        string(SUBSTRING ${word} 0 1 initial)
        string(SUBSTRING ${word} 1 -1 rest)
        string(TOUPPER ${initial} initial)
        string(APPEND uri ${initial}${rest})
    endforeach()
    string(REPLACE "/" "." uri ${uri})
    set(${result} ${uri} PARENT_SCOPE)
endfunction()

function(_chess_any_file_matches result pattern)
    set(${result} FALSE PARENT_SCOPE)
    foreach(file IN LISTS ARGN)
        file(STRINGS ${file} lines REGEX ${pattern} LIMIT_COUNT 1)
        if(lines)
            set(${result} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

# The generated registration of a module's C++ types includes their headers by bare name, and nothing
# refers to it, so the linker has to be told to keep it.
function(_chess_keep_qml_registration target uri headers)
    list(TRANSFORM headers REPLACE "/[^/]+$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    list(TRANSFORM folders PREPEND -idirafter)
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        APPEND PROPERTY COMPILE_OPTIONS ${folders})

    string(MAKE_C_IDENTIFIER qml_register_types_${uri} function)
    string(LENGTH ${function} length)
    target_link_options(${target} INTERFACE LINKER:-u,_Z${length}${function}v)
endfunction()

function(_chess_add_qml_module target)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml *.js)
    file(GLOB_RECURSE headers *.h)
    _chess_any_file_matches(has_types "^ *QML_(NAMED_)?ELEMENT" ${headers})
    if(NOT files AND NOT has_types)
        return()
    endif()

    foreach(file IN LISTS files)
        cmake_path(GET file FILENAME name)
        _chess_any_file_matches(is_singleton "^pragma Singleton" ${file})
        set_source_files_properties(${file} PROPERTIES
            QT_RESOURCE_ALIAS ${name} QT_QML_SINGLETON_TYPE ${is_singleton})
    endforeach()
    if(NOT CHESS_COMPILE_QML)
        set(cachegen NO_CACHEGEN)
    endif()

    _chess_qml_uri(uri)
    target_link_libraries(${target} PUBLIC Qt6::Quick)
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml
        NO_PLUGIN NO_LINT NO_IMPORT_SCAN ${cachegen} DEPENDENCIES QtQuick QML_FILES ${files})
    _chess_keep_qml_registration(${target} ${uri} "${headers}")
endfunction()
