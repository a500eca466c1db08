# Runs the program-end test alone and checks that the test program's end
# released its windows while the window system stood, and ended cleanly.
#   cmake -DTESTS=<app_tests> -P program_end_check.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          "${TESTS}" --gtest_filter=ProgramEnd.LeavesItsWindowsOpenForTheEnd
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "The test program ended with '${rc}'.\n${out}\n${err}")
endif()
if(NOT out MATCHES "Windows released before the window system: yes")
  message(FATAL_ERROR "The test program's end did not release its windows first.\n${out}\n${err}")
endif()
message(STATUS "Windows released before the window system")
