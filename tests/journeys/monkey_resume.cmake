# Plays one seeded run of the monkey in three processes, each going on from where the last one stopped.
# cmake -DJOURNEYS=path/to/journeys_tests -DSTATE=dir -P monkey_resume.cmake
file(REMOVE_RECURSE ${STATE})
set(previous 0)
foreach(until 100 200 250)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env CHESS_MONKEY_STATE=${STATE} CHESS_MONKEY_SEED=3 CHESS_MONKEY_ACTIONS=${until}
                ${JOURNEYS} --gtest_filter=MonkeyJourney.PlaysAtRandomWithoutBreakingAnything
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The run to ${until} failed:\n${output}")
    endif()
    if(previous GREATER 0 AND NOT output MATCHES "monkey continues after ${previous} actions")
        message(FATAL_ERROR "The run to ${until} did not go on from ${previous}:\n${output}")
    endif()
    if(NOT output MATCHES "monkey has done ${until} actions")
        message(FATAL_ERROR "The run to ${until} did not end there:\n${output}")
    endif()
    set(previous ${until})
endforeach()
file(REMOVE_RECURSE ${STATE})
