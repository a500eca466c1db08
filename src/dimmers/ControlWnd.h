// dimmers/ControlWnd.h: the Dimmers window: the dimmer ranges of one control
// system, chosen on a strip of tabs, edited one row at a time in the edit
// row's boxes (the scroll bar chooses the row) with the rows around it drawn,
// and the system's own fields. Modeless; the rest of the program takes its
// pending edits through MainCode::SaveControlWnd.
#pragma once
#include <cstdint>

#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"

class ControlWnd : public pf::Form {
public:
    ControlWnd();

    // Its entry in WindowOpen and its placement slot.
    static constexpr int WindowNumber = 11;

    // Setup > Dimmers...: when not visible, shown modeless on range row 1 of
    // the current system and filled from the tables; then focused.
    static void Open();

    pf::Label DimWarningsTxt{this, "DimWarningsTxt"};
    pf::Line Line2{this, "Line2"};
    pf::Line Line1{this, "Line1"};
    pf::Label Label1{this, "Label1"};
    pf::TextBox DimNoteEF{this, "DimNoteEF"};
    pf::Label Label3{this, "Label3"};
    pf::Label Label4{this, "Label4"};
    pf::Label Label5{this, "Label5"};
    pf::Label Label6{this, "Label6"};
    pf::Label Label7{this, "Label7"};
    pf::Label Label8{this, "Label8"};
    pf::TextBox LabelEF{this, "LabelEF"};
    pf::TextBox RackSizeEF{this, "RackSizeEF"};
    pf::TextBox StartEF{this, "StartEF"};
    pf::TextBox EndEF{this, "EndEF"};
    pf::TextBox CapEF{this, "CapEF"};
    // Its value is the edit row's range, 1 to 60.
    pf::VScrollBar DimScrollBar{this, "DimScrollBar"};
    pf::CommandButton MoveUpBtn{this, "MoveUpBtn"};
    pf::CommandButton MoveDownBtn{this, "MoveDownBtn"};
    pf::CommandButton DimsDeleteBtn{this, "DimsDeleteBtn"};
    pf::CommandButton DimSortBtn{this, "DimSortBtn"};
    pf::CommandButton AddDetailsBtn{this, "AddDetailsBtn"};
    pf::CommandButton DoneBtn{this, "DoneBtn"};
    pf::Label Label9{this, "Label9"};
    pf::TextBox HighChanEF{this, "HighChanEF"};
    pf::Label Label10{this, "Label10"};
    pf::TextBox HighCirEF{this, "HighCirEF"};
    pf::Label Label11{this, "Label11"};
    pf::TextBox VoltageEF{this, "VoltageEF"};
    pf::Label Label12{this, "Label12"};
    pf::Label Label13{this, "Label13"};
    pf::TextBox TwoferCapEF{this, "TwoferCapEF"};
    pf::Label Label14{this, "Label14"};
    pf::Label Label15{this, "Label15"};
    pf::TextBox CktCapEF{this, "CktCapEF"};
    pf::Label Label16{this, "Label16"};

    // The edit row's type, opened from the type field.
    pf::Menu ControlPopM117{this, "ControlPopM117", "Dimmer Type"};
    pf::ControlArray<pf::Menu> ControlMenu117Item{&ControlPopM117, "ControlMenu117Item", 0, 5};

    // The system and range row the edit row's boxes were filled for, and the
    // system the system fields were filled for: every take goes there, even
    // after another window changed gSysNum or CurrentDimRange. RowRange 0:
    // not filled yet.
    int16_t RowSystem = 0;
    int16_t RowRange = 0;
    int16_t FieldsSystem = 0;

private:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_Unload(int& cancel) override;

    void ControlMenu117Item_Click(int index);
    void MoveUpBtn_Click();
    void MoveDownBtn_Click();
    void DimsDeleteBtn_Click();
    void DimSortBtn_Click();
    void AddDetailsBtn_Click();
    void DoneBtn_Click();

    void DimScrollBar_Change();
    // The edit row's boxes: the arrow, Home and End keys move the row.
    void RowBox_KeyDown(pf::TextBox& box, int& keyCode);
    // Another window changed the current system or range row while this one
    // was open: the boxes go to what they were filled for, then the window
    // shows the current system on its own row.
    void FollowCurrentSystem();

    // While the load puts the scroll bar on row 1, its change takes nothing.
    bool loading_ = false;
};

// The program's one Dimmers window, made on first use.
ControlWnd& TheControlWnd();
