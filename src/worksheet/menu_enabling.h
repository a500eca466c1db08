// worksheet/menu_enabling.h: the main window's menu items brought up to date
// with the program's state. The items keep what the last pass left between
// passes, and a shortcut acts only while its item is enabled.
#pragma once

namespace Adding {

// Enables, checks, captions and shows the main window's menu items by the
// mode, the rows and selection, the View, undo, the show's size, the limits
// and the automated-action files; marks the show changed when an open
// document is. Does nothing before the main window is loaded.
void AdjustMenus();

}  // namespace Adding
