// print/CheatSetupWnd.h: the Cheat Sheet Setup window: which categories the
// Cheat Sheet lists and in which order, dragged between two lists drawn on
// the window (print/cheat_setup.h), and whether it prints in one column or two.
#pragma once
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class CheatSetupWnd : public pf::Form {
public:
    CheatSetupWnd();

    pf::Label Label1{this, "Label1"};
    pf::Label Label4{this, "Label4"};
    pf::Label Label5{this, "Label5"};
    pf::VScrollBar ChtsScrollBar1{this, "ChtsScrollBar1"};
    pf::VScrollBar ChtsScrollBar2{this, "ChtsScrollBar2"};
    pf::ControlArray<pf::OptionButton> SingleColumnBtn{this, "SingleColumnBtn", 0, 1};
    pf::CommandButton CheatsCancelBtn{this, "CheatsCancelBtn"};
    pf::CommandButton CheatsOKBtn{this, "CheatsOKBtn"};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_MouseMove(int button, int shift, float x, float y) override;
    void Form_MouseUp(int button, int shift, float x, float y) override;
    void Form_Unload(int& cancel) override;
    void SingleColumnBtn_Click(int index);
    void CheatsOKBtn_Click();
    void CheatsCancelBtn_Click();
};

// The program's one Cheat Sheet Setup window, made when first asked for.
CheatSetupWnd& TheCheatSetupWnd();
