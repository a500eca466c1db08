// print/Focus2SetupWnd.h: the 2-Column Focus Charts Setup window: which
// positions print side by side, alone or wrapped, dragged between three
// areas drawn on the window (print/focus2_setup.h).
#pragma once
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class Focus2SetupWnd : public pf::Form {
public:
    Focus2SetupWnd();

    pf::Label Label4{this, "Label4"};
    pf::Label Label5{this, "Label5"};
    pf::Label Label6{this, "Label6"};
    pf::Label Label7{this, "Label7"};
    pf::VScrollBar Focus2ScrollBar{this, "Focus2ScrollBar"};
    pf::VScrollBar Focus2NoScrollBar{this, "Focus2NoScrollBar"};
    pf::CommandButton FocusLClearBtn{this, "FocusLClearBtn"};
    pf::CommandButton FocusRClearBtn{this, "FocusRClearBtn"};
    pf::CommandButton Focus2CancelBtn{this, "Focus2CancelBtn"};
    pf::CommandButton Focus2OKBtn{this, "Focus2OKBtn"};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_MouseMove(int button, int shift, float x, float y) override;
    void Form_MouseUp(int button, int shift, float x, float y) override;
    void Form_Unload(int& cancel) override;
    void FocusLClearBtn_Click();
    void FocusRClearBtn_Click();
    void Focus2OKBtn_Click();
    void Focus2CancelBtn_Click();
    // Both scroll bars back to the first row, with the page step and the lengths.
    void ResetScrollBars();
};

// The program's one 2-Column Focus Charts Setup window, made when first asked for.
Focus2SetupWnd& TheFocus2SetupWnd();
