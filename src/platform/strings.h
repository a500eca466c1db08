// platform/strings.h: the program's numbered string table.
#pragma once
#include <string>

namespace pf {

// The text of string-table entry id; error 326 for an id the table lacks.
std::string LoadResString(int id);

}  // namespace pf
