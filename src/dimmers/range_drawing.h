// dimmers/range_drawing.h: what the Dimmers window draws itself: the tab strip
// of the six control systems, the range rows above and below the edit row,
// and the edit row's type field; and the tab strip's hit test.
#pragma once
#include <array>
#include <cstdint>

namespace pf {
class Surface;
}

namespace DimNotes {

// The range types 0 to 5 as the type field and the rows name them.
constexpr std::array<const char*, 6> RangeTypeNames = {"Dimmer",      "Non-Dim", "Peripheral",
                                                       "Fluorescent", "Other",   "Mixed"};
constexpr int16_t MixedType = 5;
constexpr const char* SequenceWarning = "Caution! Numbers are out of sequence";

// The tab strip, twips: where its picture stands and where a press is on it.
constexpr int16_t TabStripLeft = 360;
constexpr int16_t TabStripTop = 465;
constexpr int16_t TabStripRight = 7290;
constexpr int16_t TabStripBottom = 825;
// The edit row's type field; a press on it opens the type menu.
constexpr int16_t TypeFieldLeft = 4740;
constexpr int16_t TypeFieldTop = 2670;
constexpr int16_t TypeFieldRight = 6465;
constexpr int16_t TypeFieldBottom = 2985;

// True when a drawn row's first and last numbers run the wrong way: up for
// non-dims, down for dimmers, or only one of them set.
bool OutOfSequence(int start, int end);
// The rows of the system's list around the edit row `row` on the surface, in
// "Arial" 8, with the blank space above and below them; true when a drawn row
// is out of sequence. The surface's pixels are the screen's.
bool DrawRangeRows(pf::Surface& s, int16_t system, int row);

// Paints the current system's tab picture while the Dimmers window shows.
void DrawControlTabs();
// Checks that type in the type menu and paints the type field with its name.
void DrawControlMenu117(int16_t type);
// The type field and the rows around the edit row of the current system, and
// the sequence warning, while the window shows; the edit row becomes the
// scroll bar's.
void DrawControlWnd();
// The tab under MouseX becomes gSysNum; -1 when that changed the system (or
// gSysNum had to be put back into A to F), else 0.
int16_t FNControlTabFind();

}  // namespace DimNotes
