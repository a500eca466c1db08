// model/qw_file_tests.h: does a folder or a file exist, a free name for a
// temporary show copy, and the worksheet's repaint request.
#pragma once
#include <string>
#include <string_view>

namespace qw {

// Asks for a repaint of the whole main window.
void RefreshWorksheet();
// True when the path names an existing folder.
bool FolderExists(std::string_view path);
// True when the path names an existing ordinary file (not a folder, not a
// hidden file); a wildcard path is true when any ordinary file matches.
bool FileExists(std::string_view path);
// "QW Temp" plus the first number whose file is not in the program folder.
std::string MakeTempFileName();

}  // namespace qw
