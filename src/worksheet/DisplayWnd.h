// worksheet/DisplayWnd.h: the main window. For now it holds what the start-up
// and the quit need: its caption, the File menu with the recent files and
// Exit, the Help menu with the About box, its size and the quit road's
// settings step; the worksheet comes later.
#pragma once
#include <functional>
#include <string_view>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menu.h"

class DisplayWnd : public pf::Form {
public:
    DisplayWnd();
    ~DisplayWnd() override;

    // Shows the entries of RecentFiles in the File menu (hidden when empty).
    void AdjustRecentItems();
    // "Qwendolrake 3: " and the name; an empty name of a show or text file
    // (kind below 4) shows "Untitled.qw3". The name shown goes to DocNames(0).
    void SetDisplayCaption(std::string_view name, int kind);

    // What the windows above this layer do for it: the About box, and the
    // settings step of the quit road (placement stored, settings file written).
    static std::function<void()>& ShowAbout();
    static std::function<void()>& SaveSettingsAtQuit();

    pf::Menu FileMenu{this, "FileMenu", "&File"};
    pf::Menu RecentDivider{&FileMenu, "RecentDivider", "-"};
    pf::ControlArray<pf::Menu> RecentItem{&FileMenu, "RecentItem", 0, 4};
    pf::Menu ExitDivider{&FileMenu, "ExitDivider", "-"};
    pf::Menu ExitItem{&FileMenu, "ExitItem", "E&xit", "Ctrl+Q"};
    pf::Menu HelpMenu{this, "HelpMenu", "&Help"};
    pf::Menu AboutQWItem{&HelpMenu, "AboutQWItem", "&About Qwendolrake..."};
    // Page-layout mode's pop-up menu on a block, never on the menu bar; the
    // layout model sets the check marks of its Hug and Box entries.
    pf::Menu ContextLayoutMenu{this, "ContextLayoutMenu", "Context Layout"};
    pf::Menu LayoutAttributesItem{&ContextLayoutMenu, "LayoutAttributesItem", "Attributes"};
    pf::ControlArray<pf::Menu> HugItem{&LayoutAttributesItem, "HugItem", 0, 3};
    pf::Menu NoHug{&LayoutAttributesItem, "NoHug", "-"};
    pf::ControlArray<pf::Menu> BoxItem{&LayoutAttributesItem, "BoxItem", 0, 9};

private:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
};

// The one main window, made when first asked for.
DisplayWnd& TheDisplayWnd();
// Unloads the main window when it exists, without the quit road; it is made
// anew next time.
void UnloadDisplayWnd();
