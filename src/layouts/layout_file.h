// layouts/layout_file.h: the layout file (".qwl"): all page layouts, the
// worksheet's sort orders and the printer's orientation, read and written.
#pragma once
#include <cstdint>
#include <string>

namespace Layout {

// Reads folder + name into the layout tables, all sections or none: -1 when
// read through its last section, 0 for a missing file (no message), a refused
// first line, version or date or a margin no paper can hold (with a message),
// a file cut short (through the error trap), a misplaced section or a value
// outside its table (silently); a refused file leaves every table as it was.
// Files of the older dates get kinds 0 and 23 from the Channel Hookup. After
// a read every kind 2 to 23 is repaired; fonts not installed become "Arial"
// and are listed in the "Missing Fonts" warning, missing pictures are
// dropped with a warning. Slot 5 is the caller's to record.
int16_t FNLayoutGet(const std::string& fileName, const std::string& folder);
// Writes every layout table to folder + name (an empty folder: the Layouts
// folder; an empty name: "Untitled Layout.qwl") through a temporary file, so
// that a failed write leaves the old file whole: -1 when written, which
// clears the layouts' changed flag. Slot 5 is the caller's to record.
int16_t FNLayoutSave(std::string fileName, std::string folder);
// "Sorry!", the path in quotes, "is not a valid layout file", with the stop icon.
void ReportNotALayoutFile(const std::string& path);

}  // namespace Layout
