// worksheet/editing/BalanceWnd.cpp: the Balance window.
#include "worksheet/editing/BalanceWnd.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "model/special_queue.h"
#include "model/undo.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/output_state.h"
#include "state/phrases_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/editing/balance.h"

BalanceWnd& TheBalanceWnd() { return OneWindow<BalanceWnd>(); }

BalanceWnd::BalanceWnd() : Form("BalanceWnd", 4515, 3960) {
    SetCaption("Balance");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 8.25});
    const pf::FontSpec controls{"Arial", 9.75};
    MethodFrame.Move(270, 240, 3870, 1185);
    MethodFrame.SetCaption("Method");
    BalanceMirrorBtn[0].Move(330, 300, 1305, 240);
    BalanceMirrorBtn[0].SetCaption("Mirror");
    BalanceMirrorBtn[1].Move(330, 630, 1305, 240);
    BalanceMirrorBtn[1].SetCaption("Repeat");
    RepeatQty.Move(1755, 600, 480, 360);
    RepeatQty.SetAlignment(pf::vbCenter);
    Label2.Move(2430, 630, 1230, 255);
    Label2.SetCaption("time(s)");
    OptionsFrame.Move(270, 1530, 3870, 1545);
    OptionsFrame.SetCaption("Options");
    BalanceFlipBtn.Move(345, 405, 3015, 240);
    BalanceFlipBtn.SetCaption("Flip SR/SL Purposes");
    AllUnitsBtn[0].Move(330, 750, 2100, 300);
    AllUnitsBtn[0].SetCaption("All items");
    AllUnitsBtn[1].Move(330, 1080, 2100, 300);
    AllUnitsBtn[1].SetCaption("Only selected items");
    BalanceCancelBtn.Move(450, 3345, 1440, 300);
    BalanceCancelBtn.SetCaption("&Cancel");
    BalanceCancelBtn.SetCancel(true);
    BalanceCancelBtn.Click = [this] { BalanceCancelBtn_Click(); };
    BalanceOKBtn.Move(2565, 3345, 1440, 300);
    BalanceOKBtn.SetCaption("&OK");
    BalanceOKBtn.SetDefault(true);
    BalanceOKBtn.Click = [this] { BalanceOKBtn_Click(); };
    for (pf::Control* c : std::initializer_list<pf::Control*>{
             &MethodFrame, &BalanceMirrorBtn[0], &BalanceMirrorBtn[1], &RepeatQty, &Label2, &OptionsFrame,
             &BalanceFlipBtn, &AllUnitsBtn[0], &AllUnitsBtn[1], &BalanceCancelBtn, &BalanceOKBtn})
        c->SetFont(controls);
}

void BalanceWnd::Open() {
    BalanceWnd& window = TheBalanceWnd();
    if (!window.Visible()) window.Show(pf::vbModal);
}

// Every opening: Mirror, All items, no count, no flip.
void BalanceWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "BalanceWnd");
    trap(1, [this] { Misc::CenterForm(*this); });
    trap(2, [this] {
        BalanceMirrorBtn[0].SetValue(true);
        AllUnitsBtn[0].SetValue(true);
        RepeatQty.SetText("");
        BalanceFlipBtn.SetValue(pf::vbUnchecked);
    });
}

void BalanceWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "BalanceWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
}

void BalanceWnd::BalanceOKBtn_Click() {
    ErrorTrap trap("BalanceOKBtn_Click", "BalanceWnd");
    const int16_t mirror = BalanceMirrorBtn[0].Value() ? -1 : 0;
    // The count is a 16-bit number: a Repeat count outside 0 to 32767 is
    // refused before anything is written, and the window stays for another.
    double count = 0;
    trap(1, [&] { count = std::nearbyint(pf::ValUnbounded(RepeatQty.Text())); });
    if (mirror == 0 && (count < 0 || count > INT16_MAX)) {
        pf::MsgBox("Sorry!\r\nThe count must be from 0 to 32767", pf::vbExclamation);
        return;
    }
    // Mirror takes no count, whatever the box holds.
    if (mirror != 0) count = 0;
    const int16_t flip = BalanceFlipBtn.Value() == pf::vbChecked ? -1 : 0;
    const int16_t allItems = AllUnitsBtn[0].Value() ? -1 : 0;
    trap(2, [this] { Unload(); });
    trap(3, [] { Undo::UndoSave(BalanceUndo); });
    trap(4, [&] { Adding::Balance(mirror, flip, allItems, int16_t(count)); });
    // The worksheet is rebuilt at the next idle run for the View's own value
    // with the new units.
    trap(5, [] {
        ChosenName = ChosenText;
        ChooseRequester = RequesterView;
        gProgressType = BusyHandingBack;
        QW2::PushSpecial(ActionHandBackChosenName);
    });
}

void BalanceWnd::BalanceCancelBtn_Click() { Unload(); }
