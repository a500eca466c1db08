// dimmers/DimDetailsWnd.cpp: the Dimmer Details window's controls and
// handlers; the drawing and editing are DimNotes' (phase_loads, dim_picks).
#include "dimmers/DimDetailsWnd.h"

#include "core/common.h"
#include "core/error_trap.h"
#include "core/window_placements.h"
#include "dimmers/ControlWnd.h"
#include "dimmers/dim_notes.h"
#include "dimmers/dim_picks.h"
#include "dimmers/phase_loads.h"
#include "files/phase_templates.h"
#include "model/dimmer_storage.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "platform/windows/sound.h"
#include "state/dimmers_state.h"
#include "state/file_state.h"
#include "state/main_window_state.h"
#include "state/output_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/window_modes.h"

namespace {

// Builds the dimmer details form and turns its events into calls on DimNotes, QW2, File3 and the
// connected print function. The handlers keep little state of their own: the current range, the
// selection and the last mouse press are globals that the called code shares. Opening takes a
// pending edit, clears the selection, shows the form and then syncs it to the range. The two range
// buttons take the edit before they move, then check storage, bar, loads and the Dimmers window in
// that order. The print and template buttons first pass RangeReady.
const pf::FontSpec WindowFont{"Arial", 9.75};
const pf::FontSpec SmallFont{"Arial", 8.25};
const pf::FontSpec TitleFont{"Arial", 8.25, true};
const pf::FontSpec HeadingFont{"Arial", 9.75, false, false, true};

// The width is also the right end of the five divider lines.
constexpr int DetailsWidth = 7155, DetailsHeight = 3630;

// The attribute labels: number, caption, left, top, width.
struct LabelPlace {
    int n;
    const char* caption;
    int left, top, width;
};
// Each number is both the index in DetailLabel and the value its click hands to DimAttribClick, so
// captions may move about but numbers must stay with their meaning. Label 16 is placed apart
// because it takes the heading font.
constexpr LabelPlace AttributeLabels[] = {
    {1, "Dimmer", 1050, 525, 960},       {2, "Non-Dim", 2085, 525, 960},       {3, "Peripheral", 3105, 525, 960},
    {4, "Fluorescent", 4125, 525, 960},  {5, "Other", 5145, 525, 960},         {7, "Good", 1065, 795, 960},
    {8, "Bad", 2085, 795, 960},          {9, "Non-Existent", 3105, 795, 1140}, {14, "Regular", 5145, 795, 960},
    {15, "Multiplexed", 6165, 795, 960}, {10, "None", 1065, 1095, 960},        {11, "A", 2085, 1095, 960},
    {12, "B", 3105, 1095, 960},          {13, "C", 4125, 1095, 960},
};
constexpr int AttributeLabelHeight = 240;
// The constructor's loop pairs these five heights with Line1 to Line5, so all three must keep the
// same count.
constexpr int DividerY[] = {480, 765, 1050, 1335, 1620};

// An empty caption marks a label whose text is filled in later. The white back colour matches the
// form's own.
void Place(pf::Label& label, const char* caption, int left, int top, int width, int height, const pf::FontSpec& font,
           int alignment) {
    label.Move(left, top, width, height);
    label.SetCaption(caption);
    label.SetFont(font);
    label.SetAlignment(alignment);
    label.SetBackColor(pf::vbWhite);
}

// The three buttons' test: a current system and range whose dimmers have
// their entries. Refused with the button's message.
bool RangeReady(const char* refusalEnd, pf::BoxSite site = pf::Here()) {
    // The order matters: the dimmers are looked up only once the system and range numbers are
    // known not to be negative.
    if (gSysNum >= 0 && CurrentDimRange >= 0 && CurrentRangeHasDimmers()) return true;
    // A busy pointer left by the caller would otherwise stay over the message box.
    pf::SetScreenMousePointer(pf::vbDefault);
    pf::MsgBox({std::string(NeedRangeNumbersText) + refusalEnd, site}, pf::vbCritical);
    return false;
}

}  // namespace

// Positions are twips, like the list box limits in the header. The left part of the form below
// 2025 is left without controls, because the dimmer list is drawn on the form itself and its
// presses arrive in Form_MouseDown.
DimDetailsWnd::DimDetailsWnd() : Form("DimDetailsWnd", DetailsWidth, DetailsHeight) {
    SetCaption("Dimmer Details");
    SetDialogStyle(pf::BorderStyle::FixedSingle);
    SetControlBox(true);
    SetShowInTaskbar(true);
    SetBackColor(pf::vbWhite);
    SetFont(WindowFont);

    Place(Label1, "RANGE:", 165, 135, 750, 270, TitleFont, pf::vbRightJustify);
    Place(RackNameTxt, "", 1065, 120, 2880, 270, WindowFont, 0);
    LastRackBtn.Move(4050, 105, 1550, 300);
    LastRackBtn.SetCaption("< Last Range");
    LastRackBtn.Click = [this] { LastRackBtn_Click(); };
    NextRackBtn.Move(5595, 105, 1550, 300);
    NextRackBtn.SetCaption("Next Range >");
    NextRackBtn.Click = [this] { NextRackBtn_Click(); };
    Place(Label2, "TYPE", 165, 495, 735, 270, TitleFont, pf::vbRightJustify);
    Place(Label3, "STATUS", 165, 780, 735, 270, TitleFont, pf::vbRightJustify);
    Place(Label4, "PHASE", 165, 1065, 735, 270, TitleFont, pf::vbRightJustify);

    // The array is declared 1 to 16, so the unused 6 is removed before the rest are placed and
    // wired.
    DetailLabel.Unload(6);
    for (const LabelPlace& p : AttributeLabels)
        Place(DetailLabel[p.n], p.caption, p.left, p.top, p.width, AttributeLabelHeight, SmallFont, pf::vbCenter);
    Place(DetailLabel[16], "Dim#", 120, 1740, 600, AttributeLabelHeight, HeadingFont, pf::vbCenter);
    // The number is captured by value because the handler outlives this call; a click on
    // Fluorescent passes 4.
    DetailLabel.Wire([](pf::Label& label, int n) { label.Click = [n] { DimNotes::DimAttribClick(int16_t(n)); }; });

    Place(PhaseTotalTxt, "", 150, 1350, 1770, 270, SmallFont, 0);
    Place(PhaseATxt, "", 2085, 1365, 960, AttributeLabelHeight, SmallFont, pf::vbCenter);
    Place(PhaseBTxt, "", 3105, 1365, 960, AttributeLabelHeight, SmallFont, pf::vbCenter);
    Place(PhaseCTxt, "", 4125, 1365, 960, AttributeLabelHeight, SmallFont, pf::vbCenter);
    ShowLoadsBtn.Move(5295, 1350, 1815, 255);
    ShowLoadsBtn.SetCaption("Calc Loads");
    ShowLoadsBtn.SetBackColor(pf::vbWhite);
    ShowLoadsBtn.Click = [] { DimNotes::CalcPhaseLoads(); };

    Place(Label20, "Type", 870, 1740, 690, AttributeLabelHeight, HeadingFont, pf::vbCenter);
    Place(Label21, "Status", 2040, 1740, 600, AttributeLabelHeight, HeadingFont, pf::vbCenter);
    Place(Label22, "Phase", 3120, 1740, 645, AttributeLabelHeight, HeadingFont, pf::vbCenter);
    Place(Label23, "Select one or more dimmers, then click on Type, Status, and Phase attributes.", 4050, 1740, 3060,
          435, SmallFont, pf::vbCenter);

    // The bar stands just right of the list box, which ends at 3810. A change redraws the list,
    // whose top row is the bar's value.
    DimDetailBar.Move(3825, 2025, 240, 1560);
    DimDetailBar.SetSmallChange(1);
    DimDetailBar.Change = [] { DimNotes::DrawPhasesWnd(); };

    PrintRackBtn.Move(4200, 2280, 2775, 300);
    PrintRackBtn.SetCaption("Print Range Details");
    PrintRackBtn.Click = [this] { PrintRackBtn_Click(); };
    UseRackTBtn.Move(4200, 2580, 2775, 300);
    UseRackTBtn.SetCaption("Use Phase Template...");
    UseRackTBtn.Click = [this] { UseRackTBtn_Click(); };
    Place(RackTempTxt, "", 4200, 2930, 2775, 300, SmallFont, pf::vbCenter);
    SaveRackTBtn.Move(4200, 3255, 2775, 300);
    SaveRackTBtn.SetCaption("Save as Phase Template...");
    SaveRackTBtn.Click = [this] { SaveRackTBtn_Click(); };

    pf::Line* lines[] = {&Line1, &Line2, &Line3, &Line4, &Line5};
    for (int i = 0; i < 5; ++i) lines[i]->SetPoints(0, DividerY[i], DetailsWidth, DividerY[i]);
}

// A function's static is made at the first call and belongs to no window, so the owner can connect
// printRange before the form exists.
DimDetailsWnd::DetailsRoads& DimDetailsWnd::Roads() {
    static DetailsRoads roads;
    return roads;
}

DimDetailsWnd& TheDimDetailsWnd() { return OneWindow<DimDetailsWnd>(); }

// A window that is loaded but hidden counts as not shown, so callers must test for null before
// each use.
DimDetailsWnd* ShownDimDetailsWnd() {
    DimDetailsWnd* w = LoadedWindow<DimDetailsWnd>();
    return w && w->Visible() ? w : nullptr;
}

// The selection and the Shift anchor are cleared before Show, so the rows never appear with an
// earlier selection.
void DimDetailsWnd::Open() {
    ErrorTrap trap("DoDimDetailsBtn", "DimNotes");
    trap(1, [] { DimNotes::GetDimEF(); });
    trap(2, [] {
        DimSelection.Fill(0);
        DimClickAnchor = 0;
    });
    trap(3, [] { TheDimDetailsWnd().Show(pf::vbModeless); });
    // Shown already, it too comes to the range with its list at the top.
    trap(4, [] { DimNotes::PhaseSync(); });
}

void DimDetailsWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "DimDetailsWnd");
    // These flags use -1 for true; Form_Unload puts back 0.
    trap(1, [this] { WindowOpen(WindowNumber) = -1; });
    // The same number is the slot in which Form_Unload saves the window's place.
    trap(2, [this] { Display4::PlaceSecondaryWnd(*this, WindowNumber); });
    // Each opening starts with the sum off and no template named.
    trap(3, [this] {
        ShowLoadsBtn.SetValue(pf::vbUnchecked);
        RackTempTxt.SetCaption("");
        DimDetailBar.SetMin(0);
        DimDetailBar.SetMax(0);
    });
}

// Quiet, because a message box here would take the focus, and closing it would activate the window
// and run this again.
void DimDetailsWnd::Form_Activate() { DimNotes::CalcPhaseLoads(DimNotes::RatingsWarning::Quiet); }

void DimDetailsWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "DimDetailsWnd");
    // The output globals are set before the loads are worked out, so that drawing done through
    // them goes to this form at the screen's present scale.
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = pf::CInt(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = pf::CInt(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [] { DimNotes::CalcPhaseLoads(DimNotes::RatingsWarning::Quiet); });
}

// DoPhaseClick takes no arguments, so the position and keys must be in the globals before it is
// called. The button is ignored: a right press picks a row just as a left one does.
void DimDetailsWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button;
    ErrorTrap trap("Form_MouseDown", "DimDetailsWnd");
    trap(1, [&] {
        MouseX = pf::CInt(x);
        MouseY = pf::CInt(y);
        // The keys held at the press, as the press reports them.
        ShiftDown = (shift & pf::vbShiftMask) ? -1 : 0;
        CtrlDown = (shift & pf::vbCtrlMask) ? -1 : 0;
    });
    // Left and top edges count, right and bottom do not: x 90 is inside and 3810 outside. A press
    // at y 3700 still counts, though the box ends at 3570.
    if (MouseX >= ListLeft && MouseX < ListRight && MouseY >= ListTop && MouseY < PressBottom)
        trap(2, [] { DimNotes::DoPhaseClick(); });
}

void DimDetailsWnd::Form_Unload(int& cancel) {
    (void)cancel;
    ErrorTrap trap("Form_Unload", "DimDetailsWnd");
    trap(1, [this] { Init::SaveWindowPlace(WindowNumber, *this); });
    trap(2, [] { WindowOpen(WindowNumber) = 0; });
}

void DimDetailsWnd::LastRackBtn_Click() {
    ErrorTrap trap("LastRackBtn_Click", "DimDetailsWnd");
    // An edit typed in the Dimmers window's row is taken before it shows
    // another range.
    trap(1, [] { DimNotes::GetDimEF(); });
    trap(2, [] {
        CurrentDimRange = pf::ToInt16(CurrentDimRange - 1);
        // The step down is made first and then corrected: from range 1 it reaches 0, is set back
        // to 1 and beeps, while from 2 it goes to 1 silently. The refresh steps below run in
        // either case.
        if (CurrentDimRange <= 0) {
            CurrentDimRange = 1;
            pf::Beep();
        }
    });
    // The range has changed by now, so its storage is checked before the bar and the loads use it.
    trap(3, [] { QW2::CheckDimStorage(); });
    trap(4, [this] { DimNotes::ShowRangeInBar(*this); });
    trap(5, [] { DimNotes::CalcPhaseLoads(); });
    trap(6, [] { DimNotes::ControlSync(); });
}

void DimDetailsWnd::NextRackBtn_Click() {
    ErrorTrap trap("NextRackBtn_Click", "DimDetailsWnd");
    trap(1, [] { DimNotes::GetDimEF(); });
    const int16_t s = CurrentSystem();
    // On the last range nothing moves and there is no beep: with gHD at 3, range 2 goes to 3 and
    // range 3 returns here. The edit has already been taken by then.
    if (gHD(s) < 1 || CurrentDimRange >= gHD(s)) return;
    trap(2, [] { CurrentDimRange = pf::ToInt16(CurrentDimRange + 1); });
    trap(3, [] { QW2::CheckDimStorage(); });
    // A range without dimmer entries leaves the bar as it was, but the loads and the Dimmers
    // window are still brought up to date.
    trap(4, [this] {
        if (CurrentRangeHasDimmers()) DimNotes::ShowRangeInBar(*this);
    });
    trap(5, [] { DimNotes::CalcPhaseLoads(); });
    trap(6, [] { DimNotes::ControlSync(); });
}

void DimDetailsWnd::PrintRackBtn_Click() {
    ErrorTrap trap("PrintRackBtn_Click", "DimDetailsWnd");
    if (!RangeReady("for this range before you can print.")) return;
    trap(1, [] {
        // With no print function connected this step does nothing, and the focus steps still run.
        if (Roads().printRange) Roads().printRange();
    });
    // The focus goes to the Dimmers window first and then here, so this window ends up with it
    // when both are showing.
    trap(2, [] {
        if (ControlWndVisible()) TheControlWnd().SetFocus();
    });
    trap(3, [this] {
        if (Visible()) SetFocus();
    });
}

void DimDetailsWnd::UseRackTBtn_Click() {
    ErrorTrap trap("UseRackTBtn_Click", "DimDetailsWnd");
    if (!RangeReady("for this range before you can use a phase template.")) return;
    // The returned text becomes the template caption. The loads and the lower part are refreshed
    // only afterwards, so they follow whatever the template set.
    trap(1, [this] { RackTempTxt.SetCaption(File3::FNGetPhaseTStr()); });
    trap(2, [] { DimNotes::CalcPhaseLoads(); });
    trap(3, [] { DimNotes::DrawPhasesBottom(); });
}

void DimDetailsWnd::SaveRackTBtn_Click() {
    ErrorTrap trap("SaveRackTBtn_Click", "DimDetailsWnd");
    if (!RangeReady("for this range before you can make a phase template.")) return;
    std::string written;
    trap(1, [&] {
        // The flag is -1 only while the template is being saved; the guard puts the old value back
        // when this step's scope ends, even through an exception.
        const ScopedValue saving(SaveInProgress, int16_t(-1));
        written = File3::FNSavePhaseTStr();
    });
    // The text is held outside the steps so that the caption is set after SaveInProgress has been
    // put back.
    trap(2, [&] { RackTempTxt.SetCaption(written); });
}
