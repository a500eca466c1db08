// print/ProgressWnd.cpp: the progress window.
#include "print/ProgressWnd.h"

#include <memory>

#include "app/settings.h"
#include "core/Misc_common.h"
#include "draw/report_state.h"
#include "print/page_area.h"

namespace {

// Keeps a single progress window with a message, a bar and a cancel button, made on first request
// and destroyed by UnloadProgressWnd. The button shows only while gPrintItOut is -1, and pressing
// it merely sets PrintCancelled, so the job must look at that flag itself. A reference got from
// TheProgressWnd must not be used after UnloadProgressWnd.
constexpr int ProgressWindowNumber = 9;
std::unique_ptr<ProgressWnd> theWindow;

}  // namespace

ProgressWnd::ProgressWnd() : Form("ProgressWnd") {
    SetCaption("");
    SetBorderStyle(pf::BorderStyle::FixedDialog);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(0, 0, 6330, 2070);
    SetFont(pf::FontSpec{"Arial", 8.25});

    ProgressTxt.Move(210, 105, 5880, 900);
    ProgressTxt.SetAlignment(pf::vbCenter);
    ProgressTxt.SetFont(pf::FontSpec{"Arial", 9.75});
    // An ampersand in the message is drawn as it stands, not taken as an access key.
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

// Only pages going to the printer can be cancelled from here.
void ProgressWnd::Form_Paint() { CancelPrintingBtn.SetVisible(gPrintItOut == -1); }

void ProgressWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(ProgressWindowNumber) = 0;
}

// The running job sees the flag after its current step.
void ProgressWnd::CancelPrintingBtn_Click() { PrintCancelled = -1; }

ProgressWnd& TheProgressWnd() {
    if (!theWindow) theWindow = std::make_unique<ProgressWnd>();
    return *theWindow;
}

// Asks without making the window, which a call to TheProgressWnd would do.
bool ProgressWndLoaded() { return theWindow && theWindow->Loaded(); }

void UnloadProgressWnd() {
    if (!theWindow) return;
    if (theWindow->Loaded()) {
        theWindow->Hide();
        theWindow->Unload();
    }
    // Comes after the unload, so that Form_Unload has run and cleared the WindowOpen mark.
    theWindow.reset();
}
