// dimmers/AutoAssignWnd.h: the Automatic Dimmer Assigning window, in which
// the user sets up one run of automatic dimmer assigning for one control
// system. Modal; its OK stores the choices, checks them and starts the run
// (or first the dimmer groups window); it assigns nothing itself.
#pragma once
#include <cstdint>

#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"

class AutoAssignWnd : public pf::Form {
public:
    AutoAssignWnd();

    // Its entry in WindowOpen.
    static constexpr int WindowNumber = 35;

    // The four drawn pop-up fields, twips: a press in one (left and top edges
    // inside, right and bottom outside) pops up its menu at its corner.
    struct PopUpField {
        int16_t left, top, right, bottom;
    };
    static constexpr PopUpField AssignField{1980, 495, 4980, 795};
    static constexpr PopUpField SystemField{6885, 495, 7885, 795};
    static constexpr PopUpField ToField{1980, 945, 3980, 1245};
    static constexpr PopUpField TwoferField{1050, 4200, 4050, 4500};

    // Utilities > Auto Dimmer Assigning...: the Dimmers window's pending
    // edits taken, every dimmer group 0, twofers Anywhere, then a fresh
    // window shown modally unless it is showing already.
    static void OpenFromUtilitiesMenu();

    pf::Label Label1{this, "Label1"};
    // The largest single load in the show, for information.
    pf::Label HighestTxt{this, "HighestTxt"};
    pf::Label Label2{this, "Label2"};
    pf::Label Label4{this, "Label4"};
    pf::Label Label6{this, "Label6"};
    pf::Label Label7{this, "Label7"};
    pf::Label Label9{this, "Label9"};
    pf::Line Line1{this, "Line1"};
    // 0 adds ranges of the capacities below, 1 works within the existing ranges.
    pf::ControlArray<pf::OptionButton> UseManyBtn{this, "UseManyBtn", 0, 1};
    // Capacities in kilowatts, each followed by its "kw".
    pf::TextBox ARange1{this, "ARange1"};
    pf::TextBox ARange2{this, "ARange2"};
    pf::TextBox ARange3{this, "ARange3"};
    pf::TextBox ARange4{this, "ARange4"};
    pf::ControlArray<pf::Label> KwLabel{this, "KwLabel", 0, 3};
    pf::Label Label3{this, "Label3"};
    pf::TextBox SparesPerEF{this, "SparesPerEF"};
    pf::Label SparesLabel{this, "SparesLabel"};
    pf::CheckBox AsnEraseDimBtn{this, "AsnEraseDimBtn"};
    pf::Line Line2{this, "Line2"};
    pf::Line Line3{this, "Line3"};
    // The bracket joining the two method options.
    pf::Line Line4{this, "Line4"};
    pf::Line Line5{this, "Line5"};
    pf::Line Line6{this, "Line6"};
    pf::CheckBox StripsFirstBtn{this, "StripsFirstBtn"};
    pf::Label Label15{this, "Label15"};
    pf::CheckBox MarkAssignedBtn{this, "MarkAssignedBtn"};
    pf::TextBox AsgnMarkEF{this, "AsgnMarkEF"};
    pf::CommandButton AutoCancelBtn{this, "AutoCancelBtn"};
    pf::CommandButton AutoOKBtn{this, "AutoOKBtn"};

    // The pop-up menus of the drawn fields; an item's index is the value stored.
    pf::Menu AssignWhatMenu{this, "AssignWhatMenu", "Assign"};
    pf::ControlArray<pf::Menu> AssignWhatItem{&AssignWhatMenu, "AssignWhatItem", 0, 5};
    pf::Menu SystemMenu{this, "SystemMenu", "System"};
    pf::ControlArray<pf::Menu> SystemItem{&SystemMenu, "SystemItem", 0, 5};
    pf::Menu AssignWhereMenu{this, "AssignWhereMenu", "To"};
    pf::ControlArray<pf::Menu> AssignWhereItem{&AssignWhereMenu, "AssignWhereItem", 0, 6};
    pf::Menu TwoferMenu{this, "TwoferMenu", "Twofer"};
    pf::ControlArray<pf::Menu> TwoferItem{&TwoferMenu, "TwoferItem", 0, 4};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_Unload(int& cancel) override;
    void AssignWhatItem_Click(int index);
    void SystemItem_Click(int index);
    void AssignWhereItem_Click(int index);
    void TwoferItem_Click(int index);
    void AutoOKBtn_Click();
    void AutoCancelBtn_Click();
    // The capacities (when adding ranges) and the spares as 16-bit values;
    // false after a message about the first field that cannot be held, with
    // that field chosen for retyping.
    bool TakeNumbers(int16_t (&watts)[5], int16_t& spares);
};

// The window loaded now; made anew at each opening.
AutoAssignWnd& TheAutoAssignWnd();
