// worksheet/editing/BalanceWnd.h: the Balance window: Mirror or Repeat, the
// count of passes, the flip of the copies' purposes and which rows to copy.
// Modal; OK and Cancel unload it, so every opening starts afresh.
#pragma once
#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class BalanceWnd : public pf::Form {
public:
    BalanceWnd();

    // Edit > Balance...: shown modally unless it shows already.
    static void Open();

    pf::Frame MethodFrame{this, "MethodFrame"};
    pf::ControlArray<pf::OptionButton> BalanceMirrorBtn{&MethodFrame, "BalanceMirrorBtn", 0, 1};
    pf::TextBox RepeatQty{&MethodFrame, "RepeatQty"};
    pf::Label Label2{&MethodFrame, "Label2"};
    pf::Frame OptionsFrame{this, "OptionsFrame"};
    pf::CheckBox BalanceFlipBtn{&OptionsFrame, "BalanceFlipBtn"};
    pf::ControlArray<pf::OptionButton> AllUnitsBtn{&OptionsFrame, "AllUnitsBtn", 0, 1};
    pf::CommandButton BalanceCancelBtn{this, "BalanceCancelBtn"};
    pf::CommandButton BalanceOKBtn{this, "BalanceOKBtn"};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void BalanceOKBtn_Click();
    void BalanceCancelBtn_Click();
};

// The program's one Balance window, made when first asked for.
BalanceWnd& TheBalanceWnd();
