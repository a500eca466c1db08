// files/library_files.h: library files: the selected cells of some worksheet
// rows saved to a file, and read back as new units or into selected cells.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace File3 {

// A library's first line, by which File > Open knows (and refuses) one.
inline constexpr const char* LibraryHeader = "Qwendolrake 3 for Windows Library File";
inline constexpr const char* LibraryFilter = "Qwendolrake Library File|*.qwb";
// Where libraries are offered, beside the program.
inline constexpr const char* LibraryFolder = "Library/";

// The worksheet's side of a library read, which app/ connects.
struct LibraryRoads {
    // A new unit gets a worksheet row, fully selected; the first unit of a
    // reading (first true) comes to the top at the next full redraw.
    std::function<void(int item, bool first)> listNewUnit;
    // The main window repainted.
    std::function<void()> refreshWorksheet;
};
LibraryRoads& Roads();

// Writes the selected cells of the selected worksheet rows to folder + name:
// true only when the file was written. A read-only file or no selection is
// refused with its message.
bool FNLibrarySave(const std::string& name, const std::string& folder);
// Reads folder + name into the show: appended as new units, as often as the
// user asks, when no row is selected; else pasted into the selected cells of
// the selected rows in turn. False when nothing could be read, the quantity
// was 0 or the show would exceed its capacity.
bool FNLibraryGet(const std::string& name, const std::string& folder);
// How many times to add the library: the number typed, 0 for Cancel or no
// number.
int16_t FNAskLibraryQty();
// Edit > Use Library... and the main window's "L&ib": a library chosen and
// read; the one used is remembered.
void UseLibrary();
// File > Save As Library...: a file chosen and written; the one saved is
// remembered, a failure reported.
void SaveAsLibraryItem_Click();

}  // namespace File3
