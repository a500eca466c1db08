// files/version2_export.h: File > Export > "Qwendolrake 2...": the open show
// written as a version-2 show file, after the Version 2 Export Warnings when
// the file would lose something. The open show is left exactly as it was.
#pragma once
#include <string>
#include <string_view>

namespace Export {

inline constexpr const char* Ver2Filter = "Qwendolrake 2|*.qw2";
// Ask before replacing a file, no read-only box, the folder must exist.
constexpr int Ver2DialogFlags = 2054;

// The name offered for the export of a show file of this name: "Show.qw3"
// (".QW3", ".Qw3" too) gives "Show (Ver2) .qw2", anything else gets " Ver 2".
std::string ProposedVer2Name(std::string_view showName);
// The menu item: the file asked for (document slot 10), the open windows'
// pending edits taken, then the file written, or the warnings shown first.
void Qwendolrake2Item_Click();
// Writes the version-2 file of document slot 10 from a copy of the show with
// its lists compacted, unused names dropped and each template joined into its
// Color; nothing is written when the Color list has no room for the joined
// names. The show in memory is not changed; the main window is repainted.
void SaveVer2Export();

}  // namespace Export
