// files/save_version2.h: writing the open show as a version-2 show file.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace File {

// Writes the show to folder + name as a version-2 show file, replacing any
// file of that name once the new one is complete: -1 when written. Cuts what
// the format cannot hold; changes in the show only the highest slots of
// lists 0-5 (trailing blanks dropped), the show note, the date and time and
// the kept version-2 values. Callers hold SaveInProgress.
int16_t FNSaveVer2File(std::string_view fileName, std::string_view folder);

// The file's bytes for the show in memory, with the changes above.
std::string Ver2FileBytes();

}  // namespace File
