// core/file_checks.h: does a folder or a file exist, a free name for a
// temporary show copy, and lifting the read-only lock of a show file.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace qw {

// True when the path names an existing folder.
bool FolderExists(std::string_view path);
// True when the path names an existing ordinary file (not a folder, not a
// hidden file); a wildcard path is true when any ordinary file matches.
bool FileExists(std::string_view path);
// "QW Temp" plus the first number whose file is not in the program folder.
std::string MakeTempFileName();
// "QW Temp" plus the first number whose file could be made new, empty, in the
// program folder: made at once, so that no other job takes the name before
// its write.
std::string ReserveTempFileName();

}  // namespace qw

namespace File4 {

// Clears the read-only attribute of folder + name: -1 when done, 0 when
// either part is empty or the file is missing.
int16_t FNClearReadOnly(std::string_view fileName, std::string_view folder);

}  // namespace File4
