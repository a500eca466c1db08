// phrases/maint_mouse.h: List Maintenance's list under the mouse: the hit
// tests, the press that chooses an entry and its column or opens a menu, the
// drag that moves the selected entries with an outline, an insertion line and
// scrolling beyond the list's edges, and the release that ends it.
#pragma once
#include <cstdint>

namespace Lists {

// The display position under (HitTestX, HitTestY) in list gSC: 0 outside
// the list area, -2 below the last entry.
int16_t FNMaintRow();
// Inverts the insertion line standing before the display position, with an
// arrowhead at its left: a second call with the same position and scroll
// value takes it away. Positions above the first row shown draw nothing.
void DrawMaintDragline(int16_t position);
// The kind icon cell at (HitTestX, HitTestY) of the row placed at (top,
// left): the selection is cleared, the list grouped by kind and its first
// type of that kind scrolled to the top, or the beep sounds when no type has
// it. The kind, 0 also for no cell.
int16_t FNFindMaintCatIconClick(int16_t top, int16_t left);
// The release of a press on an entry at (HitTestX, HitTestY): its kind
// stepped, the selected entries moved before the release row or to the end,
// or the selection made; sets CurrentListPos and marks the show changed.
void FindMaintListClick();
// The detail of the current entry that MaintEditColumn names into the edit
// field, with the buttons that go with it.
void FillMaintEditField();

// The window's mouse, points in twips of its inside. A press on an entry
// starts a drag that the moves follow and the release ends; the timer
// scrolls the list while the pointer rests just above or below it.
void MaintMouseDown(int button, int16_t x, int16_t y);
void MaintMouseMove(int16_t x, int16_t y);
void MaintMouseUp(int16_t x, int16_t y);
void MaintDragScrollTick();

}  // namespace Lists
