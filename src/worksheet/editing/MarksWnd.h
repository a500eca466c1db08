// worksheet/editing/MarksWnd.h: the Marks Editor: the 15 marks turned on or
// off at once for every item whose Mark cell is selected on the worksheet.
// Modeless, without a close box: "&Change" or "&Cancel" end it. The mark
// columns are drawn on the window (worksheet/editing/marks.h).
#pragma once
#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class MarksWnd : public pf::Form {
public:
    MarksWnd();

    // Its entry in WindowOpen.
    static constexpr int WindowNumber = 48;

    // The worksheet's openers: both choices cleared, the window shown modeless
    // when not visible, then focused.
    static void Open();

    pf::Label Label2{this, "Label2"};
    pf::Label Label3{this, "Label3"};
    pf::Label Label4{this, "Label4"};
    pf::Label Label5{this, "Label5"};
    pf::Label MarksTxt{this, "MarksTxt"};
    pf::Label Label1{this, "Label1"};
    pf::Label Label6{this, "Label6"};
    pf::CommandButton MarksCancelBtn{this, "MarksCancelBtn"};
    pf::CommandButton MarksOKBtn{this, "MarksOKBtn"};

    void MarksOKBtn_Click();
    void MarksCancelBtn_Click();

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(int& cancel) override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_MouseMove(int button, int shift, float x, float y) override;
    void Form_MouseUp(int button, int shift, float x, float y) override;
};

// The program's one Marks Editor, made on first use.
MarksWnd& TheMarksWnd();
