# Fails when a source file includes a header of a higher layer. Layers, bottom
# up: platform, state, core, model, draw (the drawing primitives), the other
# subsystem folders, app. The subsystem folders above draw may include each
# other (the program's roads run between them), but none of them may include
# app/, draw/ includes none of them, and platform/ includes only platform/.
# Inside platform/ every file sits in a group, and the groups rank the same
# way: runtime/ includes no other group; windows/, drawing/ and scripting/
# include each other (the printer asks its dialogs, windows hold surfaces,
# the dialogs consult the test script).
# Beside the order, a shared window or service never includes its clients:
# they register, and app/ connects them. forbidden_pairs lists such pairs,
# each "source|include": a source file or folder (a path under src/, matched
# from its start) and the start of an include it may not have, though the
# order allows it.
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

set(group_rank_runtime 0)
foreach(group windows drawing scripting)
  set(group_rank_${group} 1)
endforeach()

set(forbidden_pairs)
# The name chooser hands its answers back by a road per requester.
foreach(chooser ChooseNameWnd choose_list hand_back kind_icons)
  foreach(client worksheet/ print/)
    list(APPEND forbidden_pairs "phrases/${chooser}.|${client}")
  endforeach()
endforeach()
# The open road reaches the main window by File4::Roads().
list(APPEND forbidden_pairs "files/|worksheet/")
# The main window's menu items are connected to their commands in app/; it
# keeps its own handlers and the page view's calls.
list(APPEND forbidden_pairs "worksheet/DisplayWnd.|print/")
foreach(command layout_menus layout_file_commands layout_dupe paperwork_menu show_title
        ShowTitleWnd LayoutDupeWnd LayoutOptionsWnd MarginsWnd)
  list(APPEND forbidden_pairs "worksheet/DisplayWnd.|layouts/${command}.")
endforeach()

get_filename_component(SRC "${SRC}" ABSOLUTE)
file(GLOB_RECURSE sources RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
if(NOT sources)
  message(FATAL_ERROR "No sources under ${SRC}")
endif()
set(faults 0)
foreach(file IN LISTS sources)
  string(REGEX MATCH "^[^/]+" folder "${file}")
  if(NOT DEFINED rank_${folder})
    message(SEND_ERROR "${file}: folder '${folder}' has no layer")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  if(folder STREQUAL "platform")
    string(REGEX MATCH "^platform/([^/]+)/" in_group "${file}")
    if(NOT in_group OR NOT DEFINED group_rank_${CMAKE_MATCH_1})
      message(SEND_ERROR "${file}: not in a platform group")
      math(EXPR faults "${faults} + 1")
      continue()
    endif()
    set(group "${CMAKE_MATCH_1}")
  endif()
  file(STRINGS "${SRC}/${file}" includes REGEX "^#include \"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    foreach(pair IN LISTS forbidden_pairs)
      string(REPLACE "|" ";" pair "${pair}")
      list(GET pair 0 source_prefix)
      list(GET pair 1 include_prefix)
      string(FIND "${file}" "${source_prefix}" at_source)
      string(FIND "${header}" "${include_prefix}" at_include)
      if(at_source EQUAL 0 AND at_include EQUAL 0)
        message(SEND_ERROR "${file}: includes ${header}, against the forbidden pair (\"${source_prefix}\" \"${include_prefix}\")")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
    string(REGEX MATCH "^[^/]+" target "${header}")
    if(NOT DEFINED rank_${target})
      continue()
    endif()
    if(rank_${target} GREATER rank_${folder})
      message(SEND_ERROR "${file}: includes ${header}, a higher layer")
      math(EXPR faults "${faults} + 1")
    elseif(folder STREQUAL "platform" AND target STREQUAL "platform")
      string(REGEX MATCH "^platform/([^/]+)/" in_group "${header}")
      if(NOT in_group OR NOT DEFINED group_rank_${CMAKE_MATCH_1})
        message(SEND_ERROR "${file}: includes ${header}, outside the platform groups")
        math(EXPR faults "${faults} + 1")
      elseif(group_rank_${CMAKE_MATCH_1} GREATER group_rank_${group})
        message(SEND_ERROR "${file}: includes ${header}, a higher platform group")
        math(EXPR faults "${faults} + 1")
      endif()
    endif()
  endforeach()
endforeach()
message(STATUS "Includes against the layer order or a forbidden pair: ${faults}")
