// prefs/prefs_file.h: the preferences file "QW3 Prefs" in the Settings folder:
// the vocabulary, interpretations, flip pairs, function keys, mark letters and
// notes, special words, ratings and the option words, one value to a line.
#pragma once
#include <cstdint>
#include <string>

namespace Preferences {

// The file's name in the Settings folder, and its first and last lines.
inline constexpr const char* PrefsFileName = "QW3 Prefs";
inline constexpr const char* PrefsFirstLine = "Win3 Qwendolrake Prefs 8/18/98";
inline constexpr const char* PrefsLastLine = "End of Preferences";
// Lines of a complete file.
constexpr int PrefsLineCount = 240;

// Reads folder + name (the folder ends with a separator) into the live values.
// -1 when the first line was right and the last line read is the closing one,
// else 0; a wrong first line reads nothing more and marks the preferences
// changed, a wrong last line keeps what was read and says so.
int16_t FNGetPrefs(const std::string& name, const std::string& folder);
// Writes the live values to folder + name, replacing it; -1 when written whole.
int16_t FNSavePrefs(const std::string& name, const std::string& folder);

}  // namespace Preferences
