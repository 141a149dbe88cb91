# A Qt Test program as one test a test function, named PROGRAM.FUNCTION, so
# that its functions run side by side, each in a program of its own. After
# each build the program lists its functions (-functions) into a file that
# ctest reads, as gtest_discover_tests does for GoogleTest. Run as a script
# (cmake -P), this file writes that list.
if(CMAKE_SCRIPT_MODE_FILE)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${PROGRAM} -functions
                    OUTPUT_VARIABLE listed RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${PROGRAM} -functions ended with ${status}")
    endif()
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${listed}")
    list(JOIN PROPERTIES " " properties)
    set(tests "")
    foreach(function IN LISTS functions)
        string(REPLACE "()" "" function ${function})
        string(APPEND tests "add_test([==[${NAME}.${function}]==] [==[${PROGRAM}]==] ${function})\n"
                            "set_tests_properties([==[${NAME}.${function}]==] PROPERTIES ${properties})\n")
    endforeach()
    file(WRITE ${LIST} "${tests}")
    return()
endif()

#   add_qt_test_functions(TARGET [PROPERTIES name value ...])
# Each function's test gets the properties given.
function(add_qt_test_functions target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROPERTIES")
    set(list ${CMAKE_CURRENT_BINARY_DIR}/${target}-functions.cmake)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${target}> -D NAME=${target} -D LIST=${list}
                "-D PROPERTIES=${arg_PROPERTIES}" -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
        BYPRODUCTS ${list}
        VERBATIM)
    # Before the first build there is no list yet: a test says so.
    set(include ${CMAKE_CURRENT_BINARY_DIR}/${target}-include.cmake)
    file(WRITE ${include} "if(EXISTS [==[${list}]==])\n    include([==[${list}]==])\n"
                          "else()\n    add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()
