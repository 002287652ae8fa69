# cmake -DBUILD=DIR -DPREFIX=DIR -P check_install.cmake: installs the build into PREFIX and checks the result.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} COMMAND_ERROR_IS_FATAL ANY
    OUTPUT_QUIET)
foreach(file bin/chess bin/chess-backend share/applications/chess.desktop share/icons/hicolor/scalable/apps/chess.svg)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "The installation lacks ${file}")
    endif()
endforeach()
foreach(program chess chess-backend)
    execute_process(COMMAND ${PREFIX}/bin/${program} --help RESULT_VARIABLE result OUTPUT_VARIABLE usage
        ERROR_VARIABLE usage)
    if(NOT result EQUAL 0 OR NOT usage MATCHES "Usage: [^\n]*${program}")
        message(FATAL_ERROR "The installed ${program} does not start: ${result} ${usage}")
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
