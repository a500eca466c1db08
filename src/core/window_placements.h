// core/window_placements.h: windows that reopen where they were last closed.
#pragma once

namespace pf {
class Form;
}

namespace Init {

// Puts the window where slot number says (withSize: its size too, unless the
// slot holds none), kept on the screen; a window already minimized or
// maximized is left alone.
void RestoreWindowPlace(int number, pf::Form& window, bool withSize);
// True once the slot holds a placement SaveWindowPlace stored (it has a size).
bool WindowPlaceStored(int number);
// Puts a window where new windows go: inside the shown main window, a little
// below its menu bar and right of its left edge; false (the window left
// alone) when no main window is shown.
bool PlaceNewWindow(pf::Form& window);
// Puts a window that stands over the shown main window where it covers none
// of the main window's controls and fields: just below the main window, else
// just above it, where the screen has room; else over its last rows, above
// any control there. False (the window left alone) when no main window is
// shown.
bool PlaceClearOfMainWindow(pf::Form& window);
// Stores the window's placement and state in slot number; a minimized window
// leaves the slot as it was.
void SaveWindowPlace(int number, pf::Form& window);

}  // namespace Init
