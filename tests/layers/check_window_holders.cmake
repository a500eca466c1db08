# Fails when a window is held or reached other than through core/one_window.h:
# a std::unique_ptr to a window class (a name ending in Wnd, or frmError)
# outside that header, or a static Instance() accessor.
#   cmake -DSRC=<src folder> -P check_window_holders.cmake
file(GLOB_RECURSE sources "${SRC}/*.cpp" "${SRC}/*.h")
set(faults 0)
foreach(path IN LISTS sources)
  file(RELATIVE_PATH file "${SRC}" "${path}")
  if(file STREQUAL "core/one_window.h" OR file MATCHES "^platform/")
    continue()
  endif()
  file(READ "${path}" text)
  string(REGEX MATCHALL "unique_ptr<[A-Za-z0-9_]*(Wnd|frmError)>|static [A-Za-z0-9_]+& Instance\\(\\)" found "${text}")
  foreach(what IN LISTS found)
    message(SEND_ERROR "${file}: ${what}; hold the window with OneWindow and reach it as TheXWnd()")
    math(EXPR faults "${faults} + 1")
  endforeach()
endforeach()
message(STATUS "Windows held by hand: ${faults}")
