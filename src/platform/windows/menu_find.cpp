// platform/windows/menu_find.cpp: a depth-first walk of the window's menus.
#include "platform/windows/menu_find.h"

#include "platform/windows/form.h"
#include "platform/windows/form_internal.h"
#include "platform/windows/menu.h"

namespace pf {

namespace {

// Depth-first search in menu order: each menu is tested before its own children, and those before
// its next sibling, so the first match wins. Name and index must both agree; an empty list gives
// null.
Menu* FindIn(const std::vector<Menu*>& menus, std::string_view name, int index) {
    for (Menu* menu : menus) {
        if (menu->Name() == name && menu->Index() == index) return menu;
        if (Menu* found = FindIn(menu->Impl().children, name, index)) return found;
    }
    return nullptr;
}

}  // namespace

Menu* FindMenu(const Form& form, std::string_view name, int index) {
    return FindIn(FormEvents::Of(const_cast<Form&>(form)).barMenus, name, index);
}

}  // namespace pf
