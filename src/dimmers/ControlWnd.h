// dimmers/ControlWnd.h: the Dimmers window: the dimmer ranges of one control
// system, edited one row at a time in the edit row's boxes (the scroll bar
// chooses the row), and the system's own fields. Modeless; the rest of the
// program takes its pending edits through MainCode::SaveControlWnd.
#pragma once
#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class ControlWnd : public pf::Form {
public:
    ControlWnd();

    // Its entry in WindowOpen and its placement slot.
    static constexpr int WindowNumber = 11;

    // Setup > Dimmers...: when not visible, shown modeless on range row 1 of
    // the current system and filled from the tables; then focused.
    static void Open();

    pf::TextBox DimNoteEF{this, "DimNoteEF"};
    pf::TextBox LabelEF{this, "LabelEF"};
    pf::TextBox RackSizeEF{this, "RackSizeEF"};
    pf::TextBox StartEF{this, "StartEF"};
    pf::TextBox EndEF{this, "EndEF"};
    pf::TextBox CapEF{this, "CapEF"};
    // Its value is the edit row's range, 1 to 60.
    pf::VScrollBar DimScrollBar{this, "DimScrollBar"};
    pf::TextBox HighChanEF{this, "HighChanEF"};
    pf::TextBox HighCirEF{this, "HighCirEF"};
    pf::TextBox VoltageEF{this, "VoltageEF"};
    pf::TextBox TwoferCapEF{this, "TwoferCapEF"};
    pf::TextBox CktCapEF{this, "CktCapEF"};

private:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void DimScrollBar_Change();
    // The edit row's boxes: the arrow, Home and End keys move the row.
    void RowBox_KeyDown(pf::TextBox& box, int& keyCode);

    // While the load puts the scroll bar on row 1, its change takes nothing.
    bool loading_ = false;
};

// The program's one Dimmers window, made on first use.
ControlWnd& TheControlWnd();
