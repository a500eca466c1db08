// state/main_window_state.h: what the main window's mouse handling and cell
// commit keep between calls: the mouse positions, what the last hover test
// found under the mouse, and the one-cell commit of a Ctrl+Shift click.
#pragma once
#include <cstdint>

// The position stored by every mouse event of the main window, twips.
extern int16_t LastMouseX;
extern int16_t LastMouseY;
// The position the hit tests work on; Display::FNBodyFind copies the above.
extern int16_t MouseX;
extern int16_t MouseY;
// Where the last press on the main window was, twips.
extern int16_t PressX;
extern int16_t PressY;
// What the hover test found under the mouse: the row (-1 none), the screen
// column 1..n and its category (-1 none), and -1 on a row's flag stripe.
extern int16_t HoverRow;
extern int16_t HoverCol;
extern int16_t HoverCat;
extern int16_t OnFlagStripe;
// 1 makes the next commit write the row HoverRow alone; every commit sets it
// back to 0.
extern int16_t EditOneRow;

// The category of the cell a Shift click extends from (beside AnchorRow and
// AnchorCol); the Mark or list category a double click opens an editor for,
// -1 none (every press resets it); -1 while the mouse action under way has
// done something with the selection, 0 lets its end clear the selection.
extern int16_t AnchorCat;
extern int16_t DoubleClickCat;
extern int16_t ClickHandled;
// Start values: nothing under the mouse, commits write the selection.
void ResetMainWindowState();
