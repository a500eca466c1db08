// app/main_menus.h: the main window's menu items connected to their commands.
#pragma once

class DisplayWnd;

namespace Init {

// Connects each item of the window's menus to its command, a subsystem's
// menus through its own Wire...Menus. The window runs it as it is built
// (Display::Roads().wireMenus, connected by ConnectMainMenus in app/wiring.h).
void WireMainMenus(DisplayWnd& w);

}  // namespace Init
