// platform/windows/menu_find.h: a window's menu item found by its name, for code that
// renews the captions of another window's menus.
#pragma once
#include <string_view>

namespace pf {

class Form;
class Menu;

// The menu of that name (and index in an item array, -1 for none) anywhere in
// the window's menus, or null.
Menu* FindMenu(const Form& form, std::string_view name, int index = -1);

}  // namespace pf
