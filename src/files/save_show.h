// files/save_show.h: writing the version-3 show file.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace File4 {

// Writes the version-3 show file at folder + name (an empty folder takes the
// whole path in name), replacing it only once the new file is complete:
// -1 when written, 0 after a refusal or an error. quiet (-1) ends the write
// silently at the first error. Callers hold SaveInProgress and own the
// document slots; the writer gives items without an ID their IDs first.
int16_t FNSaveVer3File(std::string_view fileName, std::string_view folder, int16_t quiet);

// A new File Identifier: date, time, two chance numbers 0-32000 and "PC".
std::string FNMakeIDStr();

// The file's bytes for the show in memory, as FNSaveVer3File writes them.
std::string ShowFileBytes();

}  // namespace File4
