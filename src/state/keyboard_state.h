// state/keyboard_state.h: what the main window's keys remember between two
// key strokes: whether the arrows move between cells, the column Enter
// writes into, and the corner a Shift click extends from.
#pragma once
#include <cstdint>

// -1 while Left and Right move between cells, 0 while they move the caret
// of the edit line (after a click into it).
extern int16_t CellMode;
// The category Enter commits into; 0 (Mark) until a cell click, Left, Right
// or a raise or lower sets it.
extern int16_t LastClickCat;
// The cell a Shift click extends a block selection from: row, screen column.
extern int16_t AnchorRow;
extern int16_t AnchorCol;
// True once the edit line's text was changed since it last showed the
// selection: only then do Enter and the arrows write it into cells.
extern bool EditLineTyped;

// Start values: arrows between cells, no anchor, nothing typed.
void ResetKeyboardState();
