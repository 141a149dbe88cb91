# A Qt Test program as one test a test function, named PROGRAM.FUNCTION, so
# that its functions run side by side, each in a program of its own; a
# function named in ROWS gets one test a row of its data instead, named
# PROGRAM.FUNCTION:ROW. After each build the program lists its functions
# (-functions) and rows (-datatags) into a file that ctest reads, as
# gtest_discover_tests does for GoogleTest. Run as a script (cmake -P),
# this file writes that list.
if(CMAKE_SCRIPT_MODE_FILE)
    # What the program lists given the option, into the variable named.
    function(program_listing option variable)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${PROGRAM} ${option}
                        OUTPUT_VARIABLE listed RESULT_VARIABLE status ERROR_QUIET)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${PROGRAM} ${option} ended with ${status}")
        endif()
        set(${variable} "${listed}" PARENT_SCOPE)
    endfunction()
    program_listing(-functions listed)
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${listed}")
    if(ROWS)
        program_listing(-datatags rowLines)
        string(REPLACE "\n" ";" rowLines "${rowLines}") # a line each: CLASS FUNCTION ROW
    endif()
    list(JOIN PROPERTIES " " properties)
    set(tests "")
    foreach(function IN LISTS functions)
        string(REPLACE "()" "" function ${function})
        set(arguments ${function})
        list(FIND ROWS ${function} byRows)
        if(byRows GREATER -1)
            set(arguments "")
            foreach(line IN LISTS rowLines)
                if(line MATCHES "^[^ ]+ ${function} (.+)$")
                    list(APPEND arguments "${function}:${CMAKE_MATCH_1}")
                endif()
            endforeach()
            if(NOT arguments)
                message(FATAL_ERROR "${PROGRAM} lists no rows of ${function}")
            endif()
        endif()
        foreach(argument IN LISTS arguments)
            string(APPEND tests "add_test([==[${NAME}.${argument}]==] [==[${PROGRAM}]==] [==[${argument}]==])\n"
                                "set_tests_properties([==[${NAME}.${argument}]==] PROPERTIES ${properties})\n")
        endforeach()
    endforeach()
    file(WRITE ${LIST} "${tests}")
    return()
endif()

#   add_qt_test_functions(TARGET [ROWS function ...] [PROPERTIES name value ...])
# Each test gets the properties given.
function(add_qt_test_functions target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ROWS;PROPERTIES")
    set(list ${CMAKE_CURRENT_BINARY_DIR}/${target}-functions.cmake)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${target}> -D NAME=${target} -D LIST=${list}
                "-D ROWS=${arg_ROWS}" "-D PROPERTIES=${arg_PROPERTIES}" -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
        BYPRODUCTS ${list}
        VERBATIM)
    # Before the first build there is no list yet: a test says so.
    set(include ${CMAKE_CURRENT_BINARY_DIR}/${target}-include.cmake)
    file(WRITE ${include} "if(EXISTS [==[${list}]==])\n    include([==[${list}]==])\n"
                          "else()\n    add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()
