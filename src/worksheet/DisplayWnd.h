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
    pf::Menu EditMenu{this, "EditMenu", "&Edit"};
    pf::Menu SelectAllItem{&EditMenu, "SelectAllItem", "Select All"};
    pf::Menu RaiseDivider{&EditMenu, "RaiseDivider", "-"};
    pf::Menu RaiseItem{&EditMenu, "RaiseItem", "Raise#"};
    pf::Menu LowerItem{&EditMenu, "LowerItem", "Lower#"};
    pf::Menu AddItemsItem{&EditMenu, "AddItemsItem", "Add &Items...", "Ctrl+I"};
    pf::Menu HelpMenu{this, "HelpMenu", "&Help"};
    pf::Menu AboutQWItem{&HelpMenu, "AboutQWItem", "&About Qwendolrake..."};
    // Page-layout mode's pop-up menu on a block, never on the menu bar; the
    // layout model sets the check marks of its Hug and Box entries.
    pf::Menu ContextLayoutMenu{this, "ContextLayoutMenu", "Context Layout"};
    pf::Menu LayoutAttributesItem{&ContextLayoutMenu, "LayoutAttributesItem", "Attributes"};
    pf::ControlArray<pf::Menu> HugItem{&LayoutAttributesItem, "HugItem", 0, 3};
    pf::Menu NoHug{&LayoutAttributesItem, "NoHug", "-"};
    pf::ControlArray<pf::Menu> BoxItem{&LayoutAttributesItem, "BoxItem", 0, 9};

    // Worksheet mode: the toolbar strip with "All" and the six view buttons,
    // the labels beside the View and Sorted by fields (which the painting
    // draws at 1035, 360 and 1035, 1100), the edit line with its helpers.
    pf::PictureBox DisplayToolPict{this, "DisplayToolPict"};
    pf::CommandButton WorksheetAllBtn{this, "WorksheetAllBtn"};
    pf::CommandButton ViewBtn11{this, "ViewBtn11"};
    pf::CommandButton ViewBtn12{this, "ViewBtn12"};
    pf::CommandButton ViewBtn13{this, "ViewBtn13"};
    pf::CommandButton ViewBtn14{this, "ViewBtn14"};
    pf::CommandButton ViewBtn15{this, "ViewBtn15"};
    pf::CommandButton ViewBtn16{this, "ViewBtn16"};
    pf::Label Label5{this, "Label5"};
    pf::Label DisplayWhat{this, "DisplayWhat"};
    pf::TextBox DisplayEditBox{this, "DisplayEditBox"};
    pf::CheckBox DisplayAppendBtn{this, "DisplayAppendBtn"};
    pf::CommandButton DisplayListBtn{this, "DisplayListBtn"};
    pf::CommandButton DisplayLibBtn{this, "DisplayLibBtn"};
    pf::Label Label7{this, "Label7"};
    pf::Label Label2{this, "Label2"};
    pf::Label HoldTxt{this, "HoldTxt"};
    pf::Label DisplayMouseOver{this, "DisplayMouseOver"};
    // The worksheet's rows (TopRow is its value); in page-layout mode both
    // bars scroll the page.
    pf::VScrollBar DisWndVScroll{this, "DisWndVScroll"};
    pf::HScrollBar DisWndHScroll{this, "DisWndHScroll"};
    // Page-layout mode's in-place editor of a block's fixed text.
    pf::TextBox LayoutTextEF{this, "LayoutTextEF"};

private:
    void PlaceControls();
    void PaintWorksheetMode();
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Form_MouseMove(int button, int shift, float x, float y) override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void DisplayListBtn_Click();
    void DisplayAppendBtn_Click();
    void DisplayEditBox_Click();
    void SelectAllItem_Click();
    void DisWndVScroll_Change();
    void DisWndHScroll_Change();
    void RaiseItem_Click();
    void LowerItem_Click();
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyUp(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;
};

// The one main window, made when first asked for.
DisplayWnd& TheDisplayWnd();
// Unloads the main window when it exists, without the quit road; it is made
// anew next time.
void UnloadDisplayWnd();
