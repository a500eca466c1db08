// worksheet/flag_windows.h: the Worksheet Flags & Colors window's filling,
// storing, tabs and fields, and the Choosing Flags window's color boxes and
// choice.
#pragma once
#include <cstdint>

namespace pf {
class Surface;
}

namespace Display4 {

// Fills the Worksheet Flags & Colors window from the flag tables for
// EditedFlag (taken as 1 outside 1 to 6); a negative kind is stored as 0
// (Lights) and a negative category as 12 (Position) first.
void SetColorConditions();
// Stores the window into the flag tables: the six "Active" boxes, and the
// current tab's category, text, relation and value (the text looked up, and
// a missing name added to its list, for "is" and "is not"); marks the
// settings changed.
void GetColorConditions();
// Makes tab t current, the old tab's condition stored first; nothing for
// the current tab.
void ColorCondClick(int16_t t);
// The tab 1..6 under the point pressed last on the tab strip, or 0.
int16_t FNFindColorTabClicked();
// Draws the tabs on the strip and the current flag's two bands on the window.
void DrawColorTabs();
// A color box: outlined white, filled with the color; the surface is left
// with a black pen and a solid black fill.
void displayColorValues(pf::Surface& window, int left, int top, int right, int bottom, int32_t color);
// The kind field for the flag's FlagKind and the category field for a
// category, each with its menu entry checked alone.
void DrawFlagsMenu121(int16_t flag);
void DrawFlagsMenu114(int16_t category);
// The color dialog for the flag, starting at its color; a choice is stored
// and shown at once, a Cancel changes nothing.
void PickFlagColor(int16_t flag);

// The Choosing Flags window's six color boxes.
void FlagChooseRefresh();
// The flag under the last mouse point's x (y does not count) switched on and
// made the Flagged view's; the view is applied by the idle run, and the
// window hides.
void FlagChooseClick();

}  // namespace Display4
