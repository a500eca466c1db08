// worksheet/editing/IfWnd.h: the Search & Replace window. Modeless; every way
// out unloads it, so each opening starts from the remembered settings. Its
// two categories are chosen on fields drawn on the window itself, each with a
// pop-up menu of the categories 0 to 20.
#pragma once
#include <cstdint>

#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"

class IfWnd : public pf::Form {
public:
    IfWnd();

    // Its entry in WindowOpen.
    static constexpr int WindowNumber = 16;
    // The two category fields: left, tops and the box a press opens the menu in, twips.
    static constexpr int16_t PickerLeft = 1530;
    static constexpr int16_t SearchPickerTop = 180;
    static constexpr int16_t ReplacePickerTop = 1890;
    static constexpr int16_t PickerWidth = 2500;
    static constexpr int16_t PickerClickHeight = 315;

    // Edit > Search & Replace: shown modeless when not visible, then focused.
    static void Open();

    pf::Label Label2{this, "Label2"};
    pf::CommandButton SearchListBtn{this, "SearchListBtn"};
    pf::ControlArray<pf::OptionButton> ContainsBtn{this, "ContainsBtn", 0, 1};
    pf::TextBox SearchText{this, "SearchText"};
    pf::Line Line1{this, "Line1"};
    pf::Label Label3{this, "Label3"};
    pf::CommandButton ReplaceListBtn{this, "ReplaceListBtn"};
    pf::Label Label1{this, "Label1"};
    pf::TextBox ReplaceText{this, "ReplaceText"};
    pf::CheckBox SRAppendBtn{this, "SRAppendBtn"};
    pf::CheckBox WattsAlsoBtn{this, "WattsAlsoBtn"};
    pf::Line Line2{this, "Line2"};
    pf::Label Label4{this, "Label4"};
    pf::Frame WhatFrame{this, "WhatFrame"};
    pf::ControlArray<pf::OptionButton> WhatBtn{&WhatFrame, "WhatBtn", 0, 2};
    pf::Line Line3{this, "Line3"};
    pf::CommandButton SRCancelBtn{this, "SRCancelBtn"};
    pf::CommandButton SearchReplaceBtn{this, "SearchReplaceBtn"};
    pf::CommandButton SearchOnlyBtn{this, "SearchOnlyBtn"};

    pf::Menu SearchForMenu102{this, "SearchForMenu102", "Search for"};
    pf::ControlArray<pf::Menu> SearchItem{&SearchForMenu102, "SearchItem", 0, 20};
    pf::Menu ReplaceMenu103{this, "ReplaceMenu103", "Replace"};
    pf::ControlArray<pf::Menu> ReplaceItem{&ReplaceMenu103, "ReplaceItem", 0, 20};

    void SearchItem_Click(int n);
    void ReplaceItem_Click(int n);
    void SearchOnlyBtn_Click();
    void SearchReplaceBtn_Click();
    void SRCancelBtn_Click();
    // "List..." beside either field.
    void SearchListBtn_Click();
    void ReplaceListBtn_Click();
    // The category-dependent states of the options and "List..." buttons.
    void IfUpdate();

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(int& cancel) override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;

    // "Change wattage also": live only for Instrument Type.
    void SetWattsAlso();
    // The window's choices into the remembered settings.
    void KeepSettings(int16_t replaceCategory);
    void Run(bool doReplace);
    void DrawSearchForMenu102(int16_t category);
    void DrawReplaceMenu103(int16_t category);
    // The chooser for the list of category, for requester 4 or 5.
    void ListButton(int16_t category, int requester, const pf::TextBox& field);
};

// The program's one Search & Replace window, made on first use.
IfWnd& TheIfWnd();
