// worksheet/keyboard.h: the main window's keys: Enter and the arrows commit
// the edit line and move, Ctrl+Up and Ctrl+Down raise or lower and step down,
// the page keys scroll, F5 to F12 play back their texts; and the mouse
// pointer that tells what a press would do.
#pragma once

namespace Display2 {

// The main window's pointer for the place under the mouse: the brush over
// the cells while Ctrl and Shift are held, the down arrow over the column
// titles and the corner, the right arrow over the row markers.
void AutoCursor();

}  // namespace Display2

namespace WorksheetKeys {

// The main window's key preview. KeyDown: keyCode becomes 0 for the keys the
// edit line must not get. KeyPress: the typed character, 0 when type-ahead
// completed the text.
void KeyDown(int& keyCode);
void KeyUp();
int KeyPress(int keyAscii);

}  // namespace WorksheetKeys
