# Fails when a source file keeps a local copy of the code numbers that
# state/code_numbers.h holds: a constexpr in a .cpp whose name has Category in
# it or ends in Field, Requester or View, or named as one of that header's
# codes; the tests are held to it too.
#   cmake -DSRC=<src folder> [-DTESTS=<tests folder>] -P check_vocabulary.cmake
file(STRINGS "${SRC}/state/code_numbers.h" codes REGEX "^    [A-Z][A-Za-z0-9]* = ")
set(names "")
foreach(line IN LISTS codes)
  string(REGEX REPLACE "^    ([A-Za-z0-9]+) = .*" "\\1" name "${line}")
  list(APPEND names "${name}")
endforeach()
list(APPEND names LastKind IsListCategory)
list(JOIN names "|" known)

file(GLOB_RECURSE sources "${SRC}/*.cpp")
if(TESTS)
  file(GLOB_RECURSE tests "${TESTS}/*.cpp")
  list(APPEND sources ${tests})
endif()
set(faults 0)
foreach(path IN LISTS sources)
  file(READ "${path}" text)
  file(RELATIVE_PATH file "${SRC}/.." "${path}")
  # Whole statements, which may run over several lines ("constexpr int A = 1,\n B = 2;").
  string(REGEX MATCHALL "constexpr[^;{]*[;{]" statements "${text}")
  foreach(statement IN LISTS statements)
    string(REGEX MATCHALL "[A-Za-z0-9_]+(\\[[^]]*\\])? *= *[^=]" defined "${statement}")
    foreach(definition IN LISTS defined)
      string(REGEX REPLACE "^([A-Za-z0-9_]+).*" "\\1" name "${definition}")
      if(name MATCHES "Category|(Field|Requester|View)$" OR name MATCHES "^(${known})$")
        message(SEND_ERROR "${file}: defines ${name}; use state/code_numbers.h")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()
message(STATUS "Local copies of the code numbers: ${faults}")
