// interchange/automation/action_files.h: automated-action files (".qwa" in
// the program's Auto folder): one file action's mode, every setting it used
// and its data file, written after the action and read back for a replay.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "state/interchange_state.h"

namespace Export {

inline constexpr const char* AutoActionFirstLine = "QW3 Automated Action Data File 11/24/98";
inline constexpr const char* AutoActionLastLine = "End of Automated Action";

// The file actions an automated action repeats (the file's second line).
enum AutoActionModes : int16_t {
    AutoModeImport = 1,
    AutoModeMerge = 2,
    AutoModeCompare = 3,
    AutoModeCommaExport = 4,
    AutoModeTabExport = 5,
};

// What an import-merge carries: "Add unmatched items", the categories copied
// into matched items (0..20) and the matching flags, all -1 or 0.
struct MergeChoices {
    int16_t addUnmatched = 0;
    std::array<int16_t, 21> categories{};
    int16_t byExternalId = 0, byItemId = 0, hasPosition = 0, hasUnit = 0, hasPurpose = 0, anyMethod = 0;
    bool operator==(const MergeChoices&) const = default;
};
// What a compare carries: the five reports (-1 wanted) and the compare
// choice of paperwork kinds 2 to 6 (1 print).
struct CompareChoices {
    std::array<int16_t, 5> reports{};
    std::array<int16_t, 5> kinds{};
    bool operator==(const CompareChoices&) const = default;
};

// Every setting a file of any mode holds; a mode uses its own part.
struct AutoActionSettings {
    int16_t mode = 0;
    int16_t skipFirst = 0, importOptions = 0;
    std::string ignoreText;
    char quote = '"';
    std::string mark;  // "" no mark
    int16_t importCount = 0;
    std::array<int16_t, MapFields + 1> importMap{}, importUse{};
    MergeChoices merge;
    CompareChoices compare;
    int16_t exportOptions = 0, selectedOnly = 0, noLabels = 0, exportCount = 0;
    std::array<int16_t, MapFields + 1> exportMap{}, exportUse{};
    int16_t limit = 0;
    std::string limitLabel;
    int16_t limitKinds = 0, limitCategory = 0, limitOperator = 0;
    std::string limitText;
    int16_t limitValue = 0;
    std::string dataPath;
    bool operator==(const AutoActionSettings&) const = default;
};

// The live settings of mode, with AutoDataPath.
AutoActionSettings TakeSettings(int16_t mode);
// The file's bytes for the settings, lines ended by CR LF.
std::string AutoActionText(const AutoActionSettings& settings);
// Reads the bytes into settings: true only when the first line, the mode,
// every value (in range, one number to a number line) and the closing line
// are all there; settings is then whole.
bool ParseAutoAction(const std::string& bytes, AutoActionSettings& settings);
// The settings of its mode made live, with AutoActionMode and AutoDataPath.
void GiveSettings(const AutoActionSettings& settings);

// Asks for a name in the Auto folder and writes the live settings of mode
// there, then shows how to replay it: -1 when written, 0 on Cancel, no name
// or a failure. The caller sets AutoDataPath first.
int16_t FNSaveAuto(int16_t mode);
// Reads folder + name: -1 when the whole file was sound and its settings
// are live; 0 changes nothing.
int16_t FNGetAuto(const std::string& name, const std::string& folder);
// The file read into settings without making them live: -1 when sound.
int16_t FNReadAuto(const std::string& name, const std::string& folder, AutoActionSettings& settings);

}  // namespace Export
