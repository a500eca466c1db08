// worksheet/editing/DupeWnd.h: the Clone window: the value to clone the
// listed units to (typed, or picked with the name chooser), whether to copy
// only the selected cells and whether to flip the copies' purposes.
// Modeless; OK and Cancel unload it, so every opening starts afresh.
#pragma once
#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class DupeWnd : public pf::Form {
public:
    DupeWnd();

    // Its entry in WindowOpen.
    static constexpr int WindowNumber = 8;

    // Edit > Clone... in worksheet mode: unless it shows already, the View's
    // category named, "Only selected information" enabled only while a row
    // has a selected cell, the window shown modeless.
    static void Open();

    pf::Label DupeCatTxt{this, "DupeCatTxt"};
    pf::TextBox DupeWhereBox{this, "DupeWhereBox"};
    pf::CommandButton DupeListBtn{this, "DupeListBtn"};
    pf::CheckBox DupeSelBtn{this, "DupeSelBtn"};
    pf::CheckBox DupeFlipBtn{this, "DupeFlipBtn"};
    pf::CommandButton DupeCancelBtn{this, "DupeCancelBtn"};
    pf::CommandButton DupeOKBtn{this, "DupeOKBtn"};
    pf::Line Line1{this, "Line1"};
    pf::Line Line2{this, "Line2"};
    pf::Line Line3{this, "Line3"};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void DupeOKBtn_Click();
    void DupeListBtn_Click();
    void DupeCancelBtn_Click();
};

// The program's one Clone window, made when first asked for.
DupeWnd& TheDupeWnd();

namespace Lists {

// The chooser's answer for the Clone window: the chosen name, or "(Group)"
// when more than one name is chosen, into the target box.
void CloneTakesName(bool deferred);

}  // namespace Lists
