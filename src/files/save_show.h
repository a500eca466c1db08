// files/save_show.h: writing the version-3 show file.
#pragma once
#include <cstdint>
#include <string_view>

namespace File4 {

// Writes the version-3 show file at folder + name: -1 when written to its
// end, 0 when refused or stopped early. The third value is not read.
int16_t FNSaveVer3File(std::string_view fileName, std::string_view folder, int16_t unused);

}  // namespace File4
