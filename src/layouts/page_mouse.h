// layouts/page_mouse.h: the main window's press, move and release in
// page-layout mode: blocks selected, dragged on the page, sized by the
// fixed text's tag and dropped on the trash.
#pragma once
#include <cstdint>

class ErrorTrap;

namespace Layout {

// The page-layout half of the main window's mouse events, run as statements
// of the event's own trap once it has stored the last mouse position. x and y
// page twips; button 1 left, 2 right, 4 middle (the move gets the buttons held).
// The press: the page's own controls first, then the block under the mouse is
// selected and its drag armed, or its context menu opened.
void PagePress(ErrorTrap& trap, int button, float x, float y);
// The drag outline follows the mouse and the trash lights under it.
void PageMove(ErrorTrap& trap, int buttons, float x, float y);
// The drop: the block placed where it went or taken off on the trash, the
// layouts marked changed and the page drawn again.
void PageRelease(ErrorTrap& trap, float x, float y);

// The slot's rectangle on the current kind, as the page was last drawn,
// holds the point (page twips).
bool BlockHolds(int slot, int x, int y);
// The block (slots 0 to 21, the lowest first) whose drawn rectangle holds the
// point, page twips; -1 none.
int16_t FNHitBlock(int x, int y);

}  // namespace Layout
