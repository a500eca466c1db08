// platform/windows/menu_internal.h: menu services inside the platform.
#pragma once
#include <QChar>
#include <QFont>
#include <string>

class QMenuBar;
class QWidget;

namespace pf {

class Menu;

// What choosing an item of a dropped-down menu does: the menu's Click (it is
// about to drop down), then the named item's Click when it is enabled and
// visible, looked for in the menu and its submenus. "" chooses nothing.
// False when the menu has no such item.
bool ChoosePopupItem(Menu& menu, const std::string& item, int index);

// A window's menu bar, reached from the keyboard as the window system's own:
// a lone Alt selects its first title (highlighted, not dropped down), the
// arrows walk the titles, Down or Enter drops one down, Escape leaves; while
// a title is selected a letter drops down the menu it names.
QMenuBar* MakeMenuBar(QWidget* window);
// Drops down the bar's menu a letter names, its first item selected: the
// title whose access key it is, else the first title without an access key
// that starts with it. False when no shown, enabled title answers it.
bool OpenMenuByLetter(QMenuBar* bar, QChar letter);

// The font of every menu bar: the system's menu font, whatever font the
// window has, as menus are the window system's.
QFont MenuFont();
// The height of a one-line menu bar in that font, pixels.
int MenuBarHeight();

}  // namespace pf
