// platform/windows/menu_internal.h: menu services inside the platform.
#pragma once
#include <QFont>
#include <string>

namespace pf {

class Menu;

// What choosing an item of a dropped-down menu does: the menu's Click (it is
// about to drop down), then the named item's Click when it is enabled and
// visible, looked for in the menu and its submenus. "" chooses nothing.
// False when the menu has no such item.
bool ChoosePopupItem(Menu& menu, const std::string& item, int index);

// The font of every menu bar: the system's menu font, whatever font the
// window has, as menus are the window system's.
QFont MenuFont();
// The height of a one-line menu bar in that font, pixels.
int MenuBarHeight();

}  // namespace pf
