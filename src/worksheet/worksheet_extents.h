// worksheet/worksheet_extents.h: the body's bottom and right edges in step
// with the main window's size, the two scroll bars along them, and the
// "&List" button's state.
#pragma once
#include <cstdint>

namespace Display {

// The window's inner height: its outer height less the caption, menu bar and
// frame, twips.
int32_t InnerHeight(int outerHeight);
// The body's bottom and right edges for a window of that outer size, twips.
int16_t BodyBottomFor(int outerHeight);
int16_t BodyRightFor(int outerWidth);

// Worksheet mode: the body's edges and the scroll bars from the window's size;
// a minimized window, or one too short for a body, keeps the bars and the right edge.
void SizeWorksheetArea();
// Page-layout mode: the same edges, and the bars kept at the window's right
// and bottom edges with the page scrolled.
void SizeLayoutArea();
// Enables "&List" on the Mark column and the columns of category 11 and
// above while a row is listed; disables it otherwise.
void ListBtnEnable();

}  // namespace Display
