// platform/runtime/new_file.h: a file made only where none stands yet, the
// test and the making one step of the system, so that two jobs never take
// the same name.
#pragma once
#include <string_view>

namespace pf {

// Makes an empty file at path: true when made, false when a file of that
// name exists; other failures raise RtError with the file error numbers.
bool CreateNewFile(std::string_view path);

}  // namespace pf
