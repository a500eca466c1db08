# Starts the program headless on a fresh program folder, lets it save its own
# screenshot (which ends it the normal way) and checks that it started and
# ended cleanly.
#   cmake -DPROGRAM=<qwendolrake> -DWORK=<scratch folder> -P startup_check.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env
          QWENDOLRAKE_HOME=${WORK}/home QT_QPA_PLATFORM=offscreen
          QW_SCREENSHOT=${WORK}/start.png QW_SCREENSHOT_DELAY_MS=7000
          "${PROGRAM}"
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 90)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "The program ended with '${rc}'.\n${out}\n${err}")
endif()
if(NOT EXISTS "${WORK}/start.png")
  message(FATAL_ERROR "The program saved no screenshot.\n${out}\n${err}")
endif()
foreach(folder Auto Layouts Library Phases Settings)
  if(NOT IS_DIRECTORY "${WORK}/home/${folder}")
    message(FATAL_ERROR "The first start made no '${folder}' folder.")
  endif()
endforeach()
message(STATUS "Started and ended cleanly")
