// files/LoseThingsWnd.cpp: the Version 2 Export Warnings window's controls
// and handlers.
#include "files/LoseThingsWnd.h"

#include "core/common.h"
#include "core/error_trap.h"
#include "draw/invalidate.h"
#include "files/version2_export.h"
#include "platform/drawing/resources_pictures.h"
#include "platform/windows/screen.h"
#include "state/output_state.h"
#include "state/settings_state.h"

LoseThingsWnd& TheLoseThingsWnd() { return OneWindow<LoseThingsWnd>(); }

LoseThingsWnd::LoseThingsWnd() : Form("LoseThingsWnd", 8130, 5130) {
    SetCaption("Version 2 Export Warnings");
    SetDialogStyle(pf::BorderStyle::FixedSingle);
    SetFont(pf::FontSpec{"Arial", 9.75});

    Picture1.Move(210, 135, 1620, 450);
    Picture1.SetBorderStyle(0);
    Picture1.SetPicture(pf::SmallLogoPicture());
    Label1.Move(210, 705, 7395, 1125);
    Label1.SetCaption(
        "Qwendolrake Version 3 has much greater capacities and many more features than were available in version 2. "
        "You can go ahead and export your current show in Version 2 format, but some things you are using will NOT "
        "be included in it, specifically:");
    LoseThingsTxt.Move(195, 1965, 7515, 2160);
    LoseThingsTxt.SetMultiLine(true);
    LoseThingsTxt.SetScrollBars(2);
    LoseThingsTxt.SetText("Text1");
    Label2.Move(2310, 4185, 3270, 345);
    Label2.SetAlignment(pf::vbCenter);
    Label2.SetCaption("(Use the scroll bar to view more)");
    Ver2NOSaveBtn.Move(210, 4560, 3660, 345);
    Ver2NOSaveBtn.SetCaption("Do Not Save as Version 2");
    Ver2NOSaveBtn.SetCancel(true);
    Ver2NOSaveBtn.Click = [this] { Ver2NOSaveBtn_Click(); };
    Ver2SaveBtn.Move(4020, 4560, 3660, 345);
    Ver2SaveBtn.SetCaption("Go Ahead and Save as Version 2");
    Ver2SaveBtn.SetDefault(true);
    Ver2SaveBtn.Click = [this] { Ver2SaveBtn_Click(); };
}

void LoseThingsWnd::Form_Load() {
    WindowOpen(WindowNumber) = -1;
    Misc::CenterForm(*this);
}

void LoseThingsWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "LoseThingsWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
}

// Closed by the window manager: nothing is written, as by "Do Not Save".
void LoseThingsWnd::Form_QueryUnload(int& cancel, int unloadMode) {
    (void)cancel;
    if (unloadMode == pf::vbFormControlMenu) IgnoreErrors([] { qw::RefreshWorksheet(); });
}

void LoseThingsWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowNumber) = 0;
}

void LoseThingsWnd::Ver2NOSaveBtn_Click() {
    ErrorTrap trap("Ver2NOSaveBtn_Click", "LoseThingsWnd");
    trap(1, [this] { Unload(); });
    trap(2, [] { qw::RefreshWorksheet(); });
}

void LoseThingsWnd::Ver2SaveBtn_Click() {
    ErrorTrap trap("Ver2SaveBtn_Click", "LoseThingsWnd");
    trap(1, [this] { Unload(); });
    trap(2, [] { Export::SaveVer2Export(); });
}
