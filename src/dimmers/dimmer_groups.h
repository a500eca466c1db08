// dimmers/dimmer_groups.h: the dimmer groups window's list: its rows, their
// drawing and the presses that put names into the current group.
#pragma once
#include <cstdint>

class DimmerGroupsWnd;

namespace pf {
class Surface;
}

namespace Utilities {

// Twips from one row's top to the next: the height of "Testy" in the
// window's font and one screen pixel, each rounded.
int16_t FNGroupRowStep(pf::Surface& window);
// The rows that fit in the list, and the scroll bar's page, for a row step.
int16_t FNGroupRowsShown(int16_t step);
int16_t FNGroupPage(int16_t step);
// Draws the list on the window's surface (or the one given): a frame, then
// from the scroll bar's row each name's group letter and trimmed text over a
// light grey rule.
void GroupWndShow(DimmerGroupsWnd& w);
void GroupWndShow(DimmerGroupsWnd& w, pf::Surface& s);
// The press at MouseY with ShiftDown: the row under it gets the current
// group, or with Shift every row from the anchor to it; the anchor becomes
// that row (-1 below the last name).
void FindGroupClick(DimmerGroupsWnd& w);

}  // namespace Utilities
