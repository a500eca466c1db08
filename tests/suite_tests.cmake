# Writes one CTest test per test suite of a test executable:
#   cmake -DEXE=<executable> -DOUT=<file> -P suite_tests.cmake
# A suite's tests run in one process: starting a test program costs far more
# than most of its tests, and the state reset before each test keeps them
# apart. The tests' own names stay in the output of a failing suite.
execute_process(COMMAND "${EXE}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result
                TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${result}):\n${errors}")
endif()
# Suite lines start at the line's start ("Suite." or "Prefix/Suite/0."); the
# tests under them are indented.
string(REGEX MATCHALL "(^|\n)[A-Za-z0-9_/]+\\." heads "${listing}")
set(script "")
foreach(head IN LISTS heads)
  string(STRIP "${head}" suite)
  string(REGEX REPLACE "\\.$" "" suite "${suite}")
  string(APPEND script
    "add_test([==[${suite}]==] [==[${EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${suite}]==] PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)\n")
endforeach()
file(WRITE "${OUT}" "${script}")
