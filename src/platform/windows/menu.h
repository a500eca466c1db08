// platform/windows/menu.h: menus of a window: the menu bar, submenus, items and
// item arrays, and pop-up menus.
//
//     pf::Menu FileMenu{this, "FileMenu", "&File"};
//     pf::Menu OpenItem{&FileMenu, "OpenItem", "&Open...", "Ctrl+O"};
//     pf::ControlArray<pf::Menu> RecentItem{&FileMenu, "RecentItem", 0, 4};
//
// A menu on the bar fires its Click before it drops down. A caption "-" is a
// separator; "&" marks the access key and "&&" shows one "&". A shortcut acts
// only while its item is enabled and visible. A menu whose Visible is false
// stays off the bar but can still be shown with Form::PopupMenu.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class Form;
struct MenuImpl;

class Menu {
public:
    // A menu of the window's menu bar.
    Menu(Form* form, std::string_view name, std::string_view caption = {});
    // An item or submenu of a menu; shortcut as "Ctrl+O", "F5", "Ctrl+Shift+X".
    Menu(Menu* parent, std::string_view name, std::string_view caption = {}, std::string_view shortcut = {});
    // An element of an item array (ControlArray<Menu>): a new element goes
    // after the array's last one.
    Menu(Menu* parent, std::string_view name, int index);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    const std::string& Name() const;
    int Index() const;
    Form& Owner() const;

    const std::string& Caption() const;
    void SetCaption(std::string_view caption);
    bool Checked() const;
    void SetChecked(bool on);
    bool Enabled() const;
    void SetEnabled(bool on);
    bool Visible() const;
    void SetVisible(bool on);
    void SetShortcut(std::string_view shortcut);
    // As it was given ("Ctrl+O"), "" for none.
    const std::string& Shortcut() const;
    // The items and submenus of this menu in their order, separators too.
    const std::vector<Menu*>& Items() const;

    // The item was chosen, or the menu is about to drop down.
    std::function<void()> Click;

    // Takes caption, checked, enabled and visible from another element.
    void CopyLook(const Menu& from);

    // Platform only.
    MenuImpl& Impl() const { return *d_; }

private:
    std::unique_ptr<MenuImpl> d_;
};

}  // namespace pf
