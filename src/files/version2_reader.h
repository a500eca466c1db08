// files/version2_reader.h: reading a version-1 or version-2 show file.
#pragma once
#include <cstdint>
#include <string_view>

namespace File {

// Empties the show and reads folder + name into it: -1 when read to its end.
// Posts the version-2 dimmer conversion (deferred action 52) once the first
// line is known. A file refused at any point (a value past a table's limit,
// a damaged line, a file cut short) leaves the show in memory as it was.
// Merge and compare read another show with it too.
int16_t FNGetVer2File(std::string_view fileName, std::string_view folder);

// A version-1 unit code as the packed unit code: 121 is 12A, 120 is 12,
// 6512 is A12 (codes from 10000 up lose 10000 first).
int16_t FNConvertOld(int16_t code);

}  // namespace File
