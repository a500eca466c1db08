# Fails when a source file includes a header of a higher layer. Layers, bottom
# up: platform, state, core, model, draw (the drawing primitives), the other
# subsystem folders, app. The subsystem folders above draw may include each
# other (the program's roads run between them), but none of them may include
# app/, draw/ includes none of them, and platform/ includes only platform/.
#   cmake -DSRC=<src folder> -P check_layers.cmake
set(rank_platform 0)
set(rank_state 1)
set(rank_core 2)
set(rank_model 3)
set(rank_draw 4)
foreach(sub files prefs worksheet phrases layouts print dimmers counting checks interchange)
  set(rank_${sub} 5)
endforeach()
set(rank_app 6)

file(GLOB_RECURSE sources RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
set(faults 0)
foreach(file IN LISTS sources)
  string(REGEX MATCH "^[^/]+" folder "${file}")
  if(NOT DEFINED rank_${folder})
    message(SEND_ERROR "${file}: folder '${folder}' has no layer")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS "${SRC}/${file}" includes REGEX "^#include \"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    string(REGEX MATCH "^[^/]+" target "${header}")
    if(NOT DEFINED rank_${target})
      continue()
    endif()
    if(rank_${target} GREATER rank_${folder})
      message(SEND_ERROR "${file}: includes ${header}, a higher layer")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()
message(STATUS "Includes against the layer order: ${faults}")
