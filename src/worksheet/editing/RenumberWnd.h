// worksheet/editing/RenumberWnd.h: the Renumber window. Modal; OK and Cancel
// both unload it, so every opening starts afresh from the current cell's
// category and the selection.
#pragma once
#include <cstdint>

#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class RenumberWnd : public pf::Form {
public:
    RenumberWnd();

    // Its entry in WindowOpen.
    static constexpr int WindowNumber = 3;

    // Edit > Renumber...: shown modally when not visible.
    static void Open();

    pf::Label RenumberCat{this, "RenumberCat"};
    pf::Frame TypeFrame{this, "TypeFrame"};
    pf::ControlArray<pf::OptionButton> PlainBtn{&TypeFrame, "PlainBtn", 0, 1};
    pf::Frame WhatFrame{this, "WhatFrame"};
    pf::ControlArray<pf::OptionButton> AllUnitsBtn1{&WhatFrame, "AllUnitsBtn1", 0, 1};
    pf::Label QtyToRenum{&WhatFrame, "QtyToRenum"};
    pf::Label Label1{&WhatFrame, "Label1"};
    pf::Label Label2{this, "Label2"};
    pf::TextBox Renumb1stNum{this, "Renumb1stNum"};
    pf::CommandButton RenumberCancelBtn{this, "RenumberCancelBtn"};
    pf::CommandButton RenumberOKBtn{this, "RenumberOKBtn"};

    void AllUnitsBtn1_Click(int index);
    void RenumberOKBtn_Click();
    void RenumberCancelBtn_Click();
    // The count shown beside the two options.
    void ShowRenumQty(int16_t count);

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(int& cancel) override;
};

// The program's one Renumber window, made on first use.
RenumberWnd& TheRenumberWnd();
