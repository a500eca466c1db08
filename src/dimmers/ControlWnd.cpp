// dimmers/ControlWnd.cpp: the Dimmers window's controls and handlers.
#include "dimmers/ControlWnd.h"

#include "core/common.h"
#include "core/error_trap.h"
#include "core/scoped_value.h"
#include "core/window_placements.h"
#include "dimmers/dim_notes.h"
#include "dimmers/range_list.h"
#include "layouts/worksheet_restore.h"
#include "platform/drawing/surface.h"
#include "state/dimmer_tables.h"
#include "state/dimmers_state.h"
#include "state/settings_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"

namespace {

const pf::FontSpec WindowFont{"Arial", 8.25};
const pf::FontSpec FieldFont{"Arial", 9.75};

// The edit row's boxes share one band.
constexpr int EditRowTop = 2640;
constexpr int EditRowHeight = 315;
// The system fields: highest numbers on one line, ratings on the next.
constexpr int HighNumbersTop = 5325;
constexpr int RatingsTop = 5730;
constexpr int SystemBoxWidth = 600;
constexpr int SystemBoxHeight = 360;

}  // namespace

ControlWnd::ControlWnd() : Form("ControlWnd", 7965, 6210) {
    SetCaption("Dimmers");
    SetDialogStyle(pf::BorderStyle::FixedSingle);
    SetControlBox(true);
    SetShowInTaskbar(true);
    SetBackColor(pf::vbWhite);
    SetFont(WindowFont);

    DimNoteEF.Move(3090, 945, 3330, 360);
    DimNoteEF.SetFont(FieldFont);
    LabelEF.Move(465, EditRowTop, 2130, EditRowHeight);
    RackSizeEF.Move(2640, EditRowTop, 810, EditRowHeight);
    StartEF.Move(3480, EditRowTop, 600, EditRowHeight);
    EndEF.Move(4110, EditRowTop, 600, EditRowHeight);
    CapEF.Move(6525, 2670, 990, EditRowHeight);
    for (pf::TextBox* box : {&LabelEF, &RackSizeEF, &StartEF, &EndEF, &CapEF})
        box->KeyDown = [this, box](int& keyCode, int) { RowBox_KeyDown(*box, keyCode); };

    DimScrollBar.Move(7545, 1665, 285, 2655);
    DimScrollBar.SetMin(1);
    DimScrollBar.SetMax(MaxDimRanges);
    DimScrollBar.SetLargeChange(5);
    DimScrollBar.SetSmallChange(1);
    DimScrollBar.SetValue(1);
    DimScrollBar.Change = [this] { DimScrollBar_Change(); };

    HighChanEF.Move(2280, HighNumbersTop, SystemBoxWidth, SystemBoxHeight);
    HighCirEF.Move(5205, HighNumbersTop, SystemBoxWidth, SystemBoxHeight);
    VoltageEF.Move(1005, RatingsTop, SystemBoxWidth, SystemBoxHeight);
    TwoferCapEF.Move(3960, RatingsTop, SystemBoxWidth, SystemBoxHeight);
    CktCapEF.Move(6555, RatingsTop, SystemBoxWidth, SystemBoxHeight);
    for (pf::TextBox* box : {&HighChanEF, &HighCirEF, &VoltageEF, &TwoferCapEF, &CktCapEF}) box->SetFont(FieldFont);
}

ControlWnd& TheControlWnd() { return OneWindow<ControlWnd>(); }

void ControlWnd::Open() {
    ErrorTrap trap("DimCtrlItem_Click", "DisplayWnd");
    ControlWnd& w = TheControlWnd();
    bool opening = false;
    trap(1, [&] { opening = !w.Visible(); });
    if (opening) {
        trap(2, [&] { w.Show(pf::vbModeless); });
        trap(3, [] { CurrentDimRange = 1; });
        trap(4, [] { DimNotes::SetDimMiscEFs(); });
        trap(5, [] { DimNotes::SetDimEF(); });
    }
    trap(6, [&] { w.SetFocus(); });
}

void ControlWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "ControlWnd");
    trap(1, [this] { WindowOpen(WindowNumber) = -1; });
    trap(2, [this] {
        // Never closed before: it opens over the worksheet, clear of the main
        // window's menu bar.
        const DisplayWnd* main = LoadedWindow<DisplayWnd>();
        if (Init::WindowPlaceStored(WindowNumber)) Init::RestoreWindowPlace(WindowNumber, *this, false);
        else if (main && main->Visible()) Misc::PlaceInside(*this, *main);
        else Misc::CenterForm(*this);
    });
    trap(3, [] { CurrentDimRange = 1; });
    // A window opened again starts on row 1; nothing is taken on the way.
    trap(4, [this] {
        const ScopedValue loading(loading_, true);
        DimScrollBar.SetValue(1);
    });
}

void ControlWnd::Form_Unload(int& cancel) {
    (void)cancel;
    ErrorTrap trap("Form_Unload", "ControlWnd");
    trap(1, [this] { Init::SaveWindowPlace(WindowNumber, *this); });
    // Still visible here, so the pending edits are taken.
    trap(2, [] { MainCode::SaveControlWnd(); });
    trap(3, [] {
        if (gWorkMode == 1) MainCode4::WorksheetRestore();
    });
    trap(4, [] { WindowOpen(WindowNumber) = 0; });
}

void ControlWnd::DimScrollBar_Change() {
    if (loading_) return;
    ErrorTrap trap("DimScrollBar_Change", "ControlWnd");
    // The boxes still show the row being left; while Dimmer Details moves
    // this window they are filled afresh instead.
    trap(1, [] {
        if (DimSyncFlag == 0) DimNotes::GetDimEF();
    });
    trap(2, [this] { CurrentDimRange = int16_t(DimScrollBar.Value()); });
    trap(3, [] { DimNotes::SetDimEF(); });
}

void ControlWnd::RowBox_KeyDown(pf::TextBox& box, int& keyCode) {
    ErrorTrap trap("RowBox_KeyDown", "ControlWnd");
    trap(1, [&] {
        if (DimNotes::FNCheckDimArrows(keyCode) != -1) return;
        box.SetSelStart(0);
        box.SetSelLength(int(box.Text().size()));
    });
}
