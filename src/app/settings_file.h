// app/settings_file.h: the settings file "QW3 Settings" in the Settings
// folder: the worksheet's column set-up and sort definitions, the import and
// export maps, options, flags, window fonts, toolbar, printing limits, window
// placements, chosen checks and reports, and the recent files.
#pragma once
#include <cstdint>
#include <string>

namespace Init {

inline constexpr const char* SettingsFileName = "QW3 Settings";
inline constexpr const char* SettingsFolderName = "SETTINGS\\";
// The first line this version writes, and the older ones it reads.
inline constexpr const char* SettingsLine9_1_01 = "Win3 Qwendolrake Options 9/1/01";
inline constexpr const char* SettingsLine9_1_99 = "Win3 Qwendolrake Options 9/1/99";
inline constexpr const char* SettingsLine7_10_99 = "Win3 Qwendolrake Options 7/10/99";
inline constexpr const char* SettingsLine7_16_98 = "Win3 Qwendolrake Options 7/16/98";
// Lines of a file written by this version.
constexpr int SettingsLineCount = 2862;

// Writes folder + name (the folder ends in a separator); -1 when written whole.
int16_t FNSaveOptions(const std::string& name, const std::string& folder);
// Reads folder + name into the tables; -1 when its first line is one of the
// four known ones and the reading reached the end. A file with another first
// line is read no further and moved aside (see UnreadableSettingsName), so
// that the next quit writes a fresh one and nothing of it is lost. A file that
// ends inside a block or has a text where a number stands is refused (a text
// with a message of its own) and leaves every table as it was. The name and
// folder the file gives for itself are passed over; those it gives for the
// layouts' and the preferences' files are taken as a bare name in the
// program's own folder for them, the layouts' also as a file elsewhere that
// already is a layout file (one opened there by File > Open Layout...), else
// the user is told and the slot kept.
int16_t FNGetOptions(const std::string& name, const std::string& folder);
// The quit road's settings step: the main window's placement stored, then the
// file written in the Settings folder ("QW3 Settings" unless another was opened).
void SaveSettingsAtQuit();
// The name an unreadable settings file is kept under: name + ".unreadable",
// or with " 2", " 3", ... added when that is taken.
std::string UnreadableSettingsName(const std::string& name, const std::string& folder);

}  // namespace Init

namespace Misc {

// Appends to every worksheet sort order's column sequence each category 0..20
// it lacks, not shown.
void CleanupDSQ();

}  // namespace Misc
