// core/ProgressWnd.cpp: the progress window.
#include "core/ProgressWnd.h"

#include <memory>

#include "core/common.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"

namespace {

constexpr int ProgressWindowNumber = 9;
// Painting the window takes longer than a quick step of a job.
constexpr int32_t RepaintMilliseconds = 100;

}  // namespace

ProgressWnd::ProgressWnd() : Form("ProgressWnd", 6330, 2070) {
    SetCaption("");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 8.25});

    ProgressTxt.Move(210, 105, 5880, 900);
    ProgressTxt.SetAlignment(pf::vbCenter);
    ProgressTxt.SetFont(pf::FontSpec{"Arial", 9.75});
    ProgressTxt.SetUseMnemonic(false);

    ProgressBar.Move(150, 1110, 5985, 330);

    CancelPrintingBtn.Move(2160, 1560, 2010, 375);
    CancelPrintingBtn.SetCaption("Cancel Printing");
    CancelPrintingBtn.SetFont(pf::FontSpec{"Arial", 9.75});
    CancelPrintingBtn.SetCancel(true);
    CancelPrintingBtn.Click = [this] { CancelPrintingBtn_Click(); };
}

void ProgressWnd::Form_Load() {
    WindowOpen(ProgressWindowNumber) = -1;
    Misc::CenterForm(*this);
    CancelPrintingBtn.SetVisible(gPrintItOut == -1);
}

void ProgressWnd::ShowStep(int32_t done, int32_t total, const std::string& caption, int32_t nowMs) {
    const bool opening = !Visible();
    if (opening) Show(pf::vbModeless);
    // A clock gone back (past midnight) paints at once.
    if (!opening && nowMs >= shownAtMs_ && nowMs - shownAtMs_ < RepaintMilliseconds) return;
    shownAtMs_ = nowMs;
    ProgressBar.SetMin(0);
    ProgressBar.SetMax(total);
    ProgressBar.SetValue(done);
    if (ProgressTxt.Caption() != caption) {
        ProgressTxt.SetCaption(caption);
        Refresh();
    }
}

// Only pages going to the printer can be cancelled from here.
void ProgressWnd::Form_Paint() { CancelPrintingBtn.SetVisible(gPrintItOut == -1); }

void ProgressWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(ProgressWindowNumber) = 0;
}

// The running job sees the flag after its current step.
void ProgressWnd::CancelPrintingBtn_Click() { PrintCancelled = -1; }

ProgressWnd& TheProgressWnd() { return OneWindow<ProgressWnd>(); }
