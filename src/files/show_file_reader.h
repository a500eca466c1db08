// files/show_file_reader.h: reading a version-3 show file, current or older.
#pragma once
#include <cstdint>
#include <string_view>

namespace File {

// Reads folder + name (an empty folder takes the whole path in name) into
// the show tables: -1 when read through its last section. A file refused at
// any point, by any error, leaves the show in memory as it was. Sets
// ReadFileIdentifier and LastLayoutUsed; the opening road takes the
// identifier and checks the lists.
int16_t FNGetVer3File(std::string_view fileName, std::string_view folder);

// Turns the first degree sign of the platform an origin code names (0 and 1
// the PC's, 2 the Macintosh's, any other none) into this program's, in each
// function-key text and phrase; a text that held one is stored trimmed.
void ConvertDegreeSigns(int origin);

}  // namespace File
