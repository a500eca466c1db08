// interchange/merge/PleaseMatchWnd.cpp: the Please Match window: its
// controls, its life cycle, the mouse and its three buttons.
#include "interchange/merge/PleaseMatchWnd.h"

#include <algorithm>
#include <cmath>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "draw/output_surface.h"
#include "interchange/merge/import_merge.h"
#include "interchange/merge/merge_step.h"
#include "interchange/merge/please_match.h"
#include "model/special_queue.h"
#include "platform/runtime/rt.h"
#include "platform/windows/sound.h"
#include "state/code_numbers.h"
#include "state/interchange_state.h"
#include "state/output_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"

namespace {

constexpr int32_t White = 0xFFFFFF;
constexpr int UseThisScrollBarLeft = 6765;

int Twips(float v) { return pf::CInt(std::round(v)); }

}  // namespace

PleaseMatchWnd& ThePleaseMatchWnd() { return OneWindow<PleaseMatchWnd>(); }

PleaseMatchWnd::PleaseMatchWnd() : Form("PleaseMatchWnd", 7275, 4620) {
    SetCaption("Please Match...");
    SetDialogStyle();
    SetBackColor(White);
    SetFont(pf::FontSpec{"Arial", 9});
    const pf::FontSpec bold{"Arial", 9.75, true};
    for (pf::Label* label : {&Label1, &Label2, &Label3}) label->SetBackColor(White);
    Label1.Move(105, 75, 7080, 495);
    Label1.SetFont(pf::FontSpec{"Arial", 8.25});
    Label1.SetCaption(
        "More than one item in the currently-loaded show has been identified as a possible match for a record in "
        "the file being imported. Please select one by clicking on it.");
    Label2.Move(75, 645, 2985, 285);
    Label2.SetFont(bold);
    Label2.SetCaption("Data being imported:");
    Label3.Move(75, 1365, 3750, 285);
    Label3.SetFont(bold);
    Label3.SetCaption("Possible matches in Qwendolrake:");
    UseThisScrollBar.Move(UseThisScrollBarLeft, 1770, 300, 1830);
    UseThisScrollBar.SetMin(1);
    UseThisScrollBar.Change = [] { PleaseMatch::PlsMatchRefresh(); };
    CancelImportBtn.Move(300, 3945, 2235, 375);
    CancelImportBtn.SetCaption("Cancel Import");
    CancelImportBtn.SetCancel(true);
    CancelImportBtn.Click = [this] { CancelImportBtn_Click(); };
    NoneOKBtn.Move(2835, 3930, 2400, 375);
    NoneOKBtn.SetCaption("None of the Above");
    NoneOKBtn.Click = [this] { NoneOKBtn_Click(); };
    UseThisBtn.Move(5550, 3930, 1440, 375);
    UseThisBtn.SetCaption("OK");
    UseThisBtn.SetDefault(true);
    UseThisBtn.Click = [this] { UseThisBtn_Click(); };
}

void PleaseMatchWnd::Open() {
    PleaseMatchWnd& window = ThePleaseMatchWnd();
    if (window.Visible()) return;
    window.Show(pf::vbModal);
}

void PleaseMatchWnd::Widen(int16_t twips) {
    SetWidth(Width() + twips - widening_);
    UseThisScrollBar.SetLeft(UseThisScrollBarLeft + twips);
    widening_ = twips;
}

void PleaseMatchWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "PleaseMatchWnd");
    trap(1, [this] {
        WindowOpen(WindowNumber) = -1;
        OutputForm = this;
        qw::SetTwips();
        magicBoxText_.clear();
    });
    // Laid out first: the columns may widen the window.
    trap(2, [] { PleaseMatch::PlsMatchInit(); });
    trap(3, [this] { Misc::CenterForm(*this); });
    trap(4, [this] {
        UseThisScrollBar.SetValue(1);
        UseThisScrollBar.SetMax(std::max(gNF + 1, 1));
        UseThisScrollBar.SetLargeChange(std::max<int>(PleaseMatch::VisibleRows(), 1));
    });
}

void PleaseMatchWnd::Form_Paint() {
    OutputForm = this;
    PleaseMatch::PlsMatchRefresh();
}

// The window has no close box; a close by the window manager is "Cancel Import".
void PleaseMatchWnd::Form_QueryUnload(int& cancel, int unloadMode) {
    (void)cancel;
    if (unloadMode == pf::vbFormControlMenu) Merge::CancelImportMerge();
}

void PleaseMatchWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowNumber) = 0;
    if (OutputForm == this) OutputForm = nullptr;
}

void PleaseMatchWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift, (void)x;
    PleaseMatch::PlsMatchClick(Twips(y));
}

void PleaseMatchWnd::Form_MouseMove(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    PleaseMatch::PlsMatchMagic(Twips(x), Twips(y), magicBoxText_);
}

void PleaseMatchWnd::UseThisBtn_Click() {
    ErrorTrap trap("UseThisBtn_Click", "PleaseMatchWnd");
    if (MatchChosenItem == -1) {
        pf::Beep();
        return;
    }
    trap(1, [] {
        gNF = 0;
        RowList(1, 0) = MatchChosenItem;
        Merge::FillMatchInfo(0);
    });
    trap(2, [this] {
        QW2::PushSpecial(ActionImportMergeStep);
        Unload();
    });
}

void PleaseMatchWnd::NoneOKBtn_Click() {
    ErrorTrap trap("NoneOKBtn_Click", "PleaseMatchWnd");
    trap(1, [] { Merge::AddRecordItem(); });
    trap(2, [this] {
        QW2::PushSpecial(ActionImportMergeStep);
        Unload();
    });
}

void PleaseMatchWnd::CancelImportBtn_Click() {
    ErrorTrap trap("CancelImportBtn_Click", "PleaseMatchWnd");
    trap(1, [this] { Unload(); });
    trap(2, [] { Merge::CancelImportMerge(); });
}
