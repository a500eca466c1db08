// files/File4_save.h: writing the version-3 show file and the read-only lock.
#pragma once
#include <cstdint>
#include <string_view>

// -1 while a show file is being written; quitting is refused meanwhile.
extern int16_t SaveInProgress;

namespace File4 {

// Writes the version-3 show file at folder + name: -1 when written to its
// end, 0 when refused or stopped early. The third value is not read.
int16_t FNSaveVer3File(std::string_view fileName, std::string_view folder, int16_t unused);
// Clears the read-only attribute of folder + name: -1 when done, 0 when
// either part is empty or the file is missing.
int16_t FNClearReadOnly(std::string_view fileName, std::string_view folder);

}  // namespace File4
