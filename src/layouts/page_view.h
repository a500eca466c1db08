// layouts/page_view.h: page-layout mode's page: the first page of the current
// paperwork kind (gPwork) drawn on the main window by the same find step and
// page routine that print it, in page twips with the window's drawing origin
// at its two scroll bars' values.
#pragma once

namespace MainCode4 {

// The printer's page and the current kind's print area, which kinds print
// per control system, the highest numbers; control system 0, plain pen.
void ImagePageSetup();
// The current kind's rows as its finder makes them, without printing: a
// numbered kind over its whole range of the current control system, a list
// kind over every name. A kind outside 0 to 23 becomes 0.
void ImageFind();
// Draws page 1 of the current kind on the main window, with the dotted
// margins, the column-width lock and the selected blocks inverted.
void ImagePrint();
// The caption from the layout file's name and a repaint of the main window
// that has run when this returns.
void ImageRedraw();
// The page part of the main window's paint: the window white, then the page.
void CopyToLayoutWnd();

}  // namespace MainCode4

namespace Layout {

// Inverts the selected blocks of the current kind (with the body rows their
// major title too) in window pixels; a second call restores the window.
void InvertLayout();
// Frames the slot's block when it is selected and puts the 8 by 8 pixel
// sizing tag at its bottom-right corner, recorded as slot + 1's rectangle.
void MakeTag(int slot);
// MakeTag for the fixed-text block.
void TagFixedText();

}  // namespace Layout

namespace Layout2 {

// Where the column-width lock stands: 20 pixels left of the print area at the
// column headers' top, 16 by 16 pixels (top, left, bottom, right, twips).
struct LockSquare {
    int top, left, bottom, right;
};
LockSquare LayLockSquare();
// The closed padlock when the kind's widths are locked, else the open one;
// for kinds 0, 20 and 23 the square is left white.
void DrawLayLock();
// True when the last mouse position on the main window lies on the lock's
// square, whatever the kind.
bool FNCheckLayLockClick();
// The LIMITED label below the body while a printout limit is active; it
// keeps its place in the window whatever the page's scroll.
void DrawLayoutLimit();
// True when (x, y), page twips, lies on the LIMITED label's place.
bool FNOnLayoutLimit(int x, int y);

}  // namespace Layout2
