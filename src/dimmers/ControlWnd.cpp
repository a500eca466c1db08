// dimmers/ControlWnd.cpp: the Dimmers window's controls and handlers.
#include "dimmers/ControlWnd.h"

#include <cmath>
#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/scoped_value.h"
#include "core/window_placements.h"
#include "dimmers/DimDetailsWnd.h"
#include "dimmers/dim_notes.h"
#include "dimmers/phase_loads.h"
#include "dimmers/range_drawing.h"
#include "dimmers/range_list.h"
#include "draw/invalidate.h"
#include "layouts/worksheet_restore.h"
#include "model/dimmer_storage.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "state/dimmer_tables.h"
#include "state/dimmers_state.h"
#include "state/main_window_state.h"
#include "state/output_state.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/window_modes.h"

namespace {

const pf::FontSpec WindowFont{"Arial", 8.25};
const pf::FontSpec FieldFont{"Arial", 9.75};
const pf::FontSpec HeadFont{"Arial", 8.25, false, false, true};
const pf::FontSpec WarningFont{"Arial", 9.75, true};
constexpr int32_t WarningRed = 0x0000FF;

// The edit row's boxes share one band.
constexpr int EditRowTop = 2640;
constexpr int EditRowHeight = 315;
constexpr int HeadTop = 1425;
constexpr int HeadHeight = 210;
// The buttons stand in two rows.
constexpr int ButtonTop1 = 4455;
constexpr int ButtonTop2 = 4845;
constexpr int DimButtonHeight = 300;
// The system fields: highest numbers on one line, ratings on the next.
constexpr int HighNumbersTop = 5325;
constexpr int RatingsTop = 5730;
constexpr int SystemBoxWidth = 600;
constexpr int SystemBoxHeight = 360;
constexpr int HighLabelTop = 5355;
constexpr int RatingLabelTop = 5760;
constexpr int RatingLabelHeight = 315;
// The strip's base line runs on to the window's edges left and right of it.
constexpr int BaseLineY = 810;

// Gives a label its place, text and alignment in one call, with a white background to match the
// window's own. Without a font argument the label's font is left as it was, which is how the
// rating labels at the bottom are made.
void PlaceLabel(pf::Label& label, std::string_view caption, int left, int top, int width, int height, int alignment,
                const pf::FontSpec* font = nullptr) {
    label.Move(left, top, width, height);
    label.SetCaption(caption);
    label.SetAlignment(alignment);
    label.SetBackColor(pf::vbWhite);
    if (font) label.SetFont(*font);
}

// An empty box gives a selection of length 0. Used both when a box gets the focus and after a key
// has moved the edit row.
void SelectAll(pf::TextBox& box) {
    box.SetSelStart(0);
    box.SetSelLength(int(box.Text().size()));
}

}  // namespace

// Lays out the controls and wires their handlers, but puts no dimmer data into them: Open does
// that through DimNotes once the window is shown. Positions are absolute and the window is 7965
// wide, so Line1 ends exactly at its right edge.
ControlWnd::ControlWnd() : Form("ControlWnd", 7965, 6210) {
    SetCaption("Dimmers");
    SetDialogStyle(pf::BorderStyle::FixedSingle);
    SetControlBox(true);
    SetShowInTaskbar(true);
    SetBackColor(pf::vbWhite);
    SetFont(WindowFont);

    PlaceLabel(DimWarningsTxt, "", 210, 75, 4485, 330, pf::vbLeftJustify, &WarningFont);
    DimWarningsTxt.SetForeColor(WarningRed);
    Line2.SetPoints(15, BaseLineY, 345, BaseLineY);
    Line1.SetPoints(7275, BaseLineY, 7965, BaseLineY);
    PlaceLabel(Label1, "General note for this system:", 225, 1005, 2775, 300, pf::vbRightJustify, &FieldFont);
    DimNoteEF.Move(3090, 945, 3330, 360);
    DimNoteEF.SetFont(FieldFont);

    PlaceLabel(Label3, "Rack Label", 480, HeadTop, 1170, HeadHeight, pf::vbLeftJustify, &HeadFont);
    PlaceLabel(Label4, "Rack Size", 2625, HeadTop, 855, HeadHeight, pf::vbCenter, &HeadFont);
    PlaceLabel(Label5, "Start#", 3495, HeadTop, 555, HeadHeight, pf::vbCenter, &HeadFont);
    PlaceLabel(Label6, "End#", 4065, HeadTop, 555, HeadHeight, pf::vbCenter, &HeadFont);
    PlaceLabel(Label7, "Type", 4965, HeadTop, 975, HeadHeight, pf::vbCenter, &HeadFont);
    PlaceLabel(Label8, "Capacity", 6390, HeadTop, 780, HeadHeight, pf::vbCenter, &HeadFont);

    LabelEF.Move(465, EditRowTop, 2130, EditRowHeight);
    RackSizeEF.Move(2640, EditRowTop, 810, EditRowHeight);
    StartEF.Move(3480, EditRowTop, 600, EditRowHeight);
    EndEF.Move(4110, EditRowTop, 600, EditRowHeight);
    CapEF.Move(6525, 2670, 990, EditRowHeight);
    // The five boxes share one handler, and the captured pointer tells it which box had the key.
    // The pointer is copied because the loop variable is gone when a key arrives; the boxes
    // themselves are members and live as long as the window.
    for (pf::TextBox* box : {&LabelEF, &RackSizeEF, &StartEF, &EndEF, &CapEF})
        box->KeyDown = [this, box](int& keyCode, int) { RowBox_KeyDown(*box, keyCode); };

    DimScrollBar.Move(7545, 1665, 285, 2655);
    DimScrollBar.SetMin(1);
    DimScrollBar.SetMax(MaxDimRanges);
    DimScrollBar.SetLargeChange(5);
    DimScrollBar.SetSmallChange(1);
    DimScrollBar.SetValue(1);
    // Wired after the range and the value are set, so setting up the bar here cannot run the
    // handler before there is a row to take.
    DimScrollBar.Change = [this] { DimScrollBar_Change(); };

    // One row of the button table: the button, its caption, its place and the member function its
    // click runs. The height and font are the same for the whole table and are set in the loop.
    struct ButtonPlace {
        pf::CommandButton& button;
        const char* caption;
        int left, top, width;
        void (ControlWnd::*click)();
    };
    for (const ButtonPlace& b :
         {ButtonPlace{MoveUpBtn, "Move Up", 735, ButtonTop1, 1665, &ControlWnd::MoveUpBtn_Click},
          {MoveDownBtn, "Move Down", 735, ButtonTop2, 1665, &ControlWnd::MoveDownBtn_Click},
          {DimsDeleteBtn, "Delete", 2550, ButtonTop1, 1665, &ControlWnd::DimsDeleteBtn_Click},
          {DimSortBtn, "Sort", 2550, ButtonTop2, 1665, &ControlWnd::DimSortBtn_Click},
          {AddDetailsBtn, "View Details...", 4380, ButtonTop1, 2880, &ControlWnd::AddDetailsBtn_Click},
          {DoneBtn, "Done", 4380, ButtonTop2, 2880, &ControlWnd::DoneBtn_Click}}) {
        b.button.Move(b.left, b.top, b.width, DimButtonHeight);
        b.button.SetCaption(b.caption);
        b.button.SetFont(FieldFont);
        // The member pointer is copied into the lambda. The table is a temporary that ends with
        // the loop, so capturing b by reference would leave the click reading a dead object.
        b.button.Click = [this, click = b.click] { (this->*click)(); };
    }

    PlaceLabel(Label9, "Highest Channel # is:", 375, HighLabelTop, 1845, 300, pf::vbRightJustify);
    HighChanEF.Move(2280, HighNumbersTop, SystemBoxWidth, SystemBoxHeight);
    PlaceLabel(Label10, "Highest Circuit # is:", 3285, HighLabelTop, 1845, 300, pf::vbRightJustify);
    HighCirEF.Move(5205, HighNumbersTop, SystemBoxWidth, SystemBoxHeight);
    PlaceLabel(Label11, "Voltage:", 105, RatingLabelTop, 810, RatingLabelHeight, pf::vbRightJustify);
    VoltageEF.Move(1005, RatingsTop, SystemBoxWidth, SystemBoxHeight);
    PlaceLabel(Label12, "volts", 1695, RatingLabelTop, 720, RatingLabelHeight, pf::vbLeftJustify);
    PlaceLabel(Label13, "Twofers rated:", 2490, RatingLabelTop, 1440, RatingLabelHeight, pf::vbRightJustify);
    TwoferCapEF.Move(3960, RatingsTop, SystemBoxWidth, SystemBoxHeight);
    PlaceLabel(Label14, "amps", 4620, RatingLabelTop, 675, RatingLabelHeight, pf::vbLeftJustify);
    PlaceLabel(Label15, "Ckts rated:", 5415, RatingLabelTop, 1080, RatingLabelHeight, pf::vbRightJustify);
    CktCapEF.Move(6555, RatingsTop, SystemBoxWidth, SystemBoxHeight);
    PlaceLabel(Label16, "amps", 7185, RatingLabelTop, 675, RatingLabelHeight, pf::vbLeftJustify);
    for (pf::TextBox* box : {&HighChanEF, &HighCirEF, &VoltageEF, &TwoferCapEF, &CktCapEF}) box->SetFont(FieldFont);

    // Entering any box but the note selects its whole text.
    for (pf::TextBox* box : {&LabelEF, &RackSizeEF, &StartEF, &EndEF, &CapEF, &VoltageEF, &TwoferCapEF, &CktCapEF,
                             &HighChanEF, &HighCirEF})
        box->GotFocus = [box] { SelectAll(*box); };

    // Kept off the window; Form_MouseDown pops it up at the drawn type field.
    ControlPopM117.SetVisible(false);
    // An item's index is what ControlMenu117Item_Click stores as the range type, so the order of
    // RangeTypeNames has to agree with the stored values.
    ControlMenu117Item.ForEach(
        [](pf::Menu& item, int i) { item.SetCaption(DimNotes::RangeTypeNames[std::size_t(i)]); });
    ControlMenu117Item.Wire([this](pf::Menu& item, int i) { item.Click = [this, i] { ControlMenu117Item_Click(i); }; });
}

ControlWnd& TheControlWnd() { return OneWindow<ControlWnd>(); }

void ControlWnd::Open() {
    ErrorTrap trap("DimCtrlItem_Click", "DisplayWnd");
    ControlWnd& w = TheControlWnd();
    // Read before Show, which would make the answer useless. A window already visible is only
    // focused, so its row and whatever is typed in its boxes stay as they are.
    bool opening = false;
    trap(1, [&] { opening = !w.Visible(); });
    if (opening) {
        // Show comes before the fill. Form_Load leaves RowRange at 0, so an activate or paint
        // arriving during Show finds nothing to follow and takes nothing from boxes not yet
        // filled.
        trap(2, [&] { w.Show(pf::vbModeless); });
        trap(3, [] { CurrentDimRange = 1; });
        trap(4, [] { DimNotes::SetDimMiscEFs(); });
        trap(5, [] { DimNotes::SetDimEF(); });
    }
    trap(6, [&] { w.SetFocus(); });
}

void ControlWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "ControlWnd");
    // -1 marks the window as open and 0 as closed; Form_Unload puts the 0 back.
    trap(1, [this] { WindowOpen(WindowNumber) = -1; });
    trap(2, [this] { Display4::PlaceSecondaryWnd(*this, WindowNumber); });
    trap(3, [] { CurrentDimRange = 1; });
    // A window opened again starts on row 1; nothing is taken on the way.
    trap(4, [this] {
        // Holds loading_ true to the end of this block. If the bar was left on row 7, moving it to
        // 1 can run DimScrollBar_Change, which would otherwise take the old boxes as an edit.
        const ScopedValue loading(loading_, true);
        DimScrollBar.SetValue(1);
        RowRange = 0;
    });
}

void ControlWnd::Form_Activate() {
    ErrorTrap trap("Form_Activate", "ControlWnd");
    trap(1, [this] { FollowCurrentSystem(); });
}

void ControlWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "ControlWnd");
    // The drawing target and its twips per pixel are set before the drawing steps below.
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
    // Comes before the drawing so that the tabs and rows are drawn for the system the boxes now
    // show.
    trap(2, [this] { FollowCurrentSystem(); });
    trap(3, [] { DimNotes::DrawControlTabs(); });
    trap(4, [] { DimNotes::DrawControlWnd(); });
}

void ControlWnd::FollowCurrentSystem() {
    // A hidden window, or one whose boxes are not filled yet, has no edits to take and nothing to
    // bring up to date.
    if (!Visible() || RowRange < 1) return;
    CurrentSystem();
    // Same system in both the row boxes and the system fields: only the row may have been changed
    // elsewhere. With the bar on 7 and CurrentDimRange set to 12 by another window, it goes back
    // to 7, and the typed text is untouched.
    if (gSysNum == RowSystem && gSysNum == FieldsSystem) {
        CurrentDimRange = int16_t(DimScrollBar.Value());
        return;
    }
    // Both takes must precede both fills. With the boxes filled for system 1 and gSysNum now 2,
    // the edits are stored in system 1 first, and only then do system 2's values replace them; the
    // other order would lose them.
    DimNotes::GetDimEF();
    DimNotes::GetDimMiscEFs();
    CurrentDimRange = int16_t(DimScrollBar.Value());
    DimNotes::SetDimEF();
    DimNotes::SetDimMiscEFs();
    QW2::InvalidateWindow(*this);
}

void ControlWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    ErrorTrap trap("Form_MouseDown", "ControlWnd");
    trap(1, [&] {
        // std::round takes halves away from zero, so 100.5 is already 101 when CInt gets it.
        MouseX = HitTestX = pf::ToInt16(pf::CInt(std::round(x)));
        MouseY = HitTestY = pf::ToInt16(pf::CInt(std::round(y)));
    });
    // Left and top edges belong to an area, right and bottom ones not.
    auto inside = [](int left, int top, int right, int bottom) {
        return MouseX >= left && MouseX < right && MouseY >= top && MouseY < bottom;
    };
    if (inside(DimNotes::TabStripLeft, DimNotes::TabStripTop, DimNotes::TabStripRight, DimNotes::TabStripBottom)) {
        // Edits are taken before the tab search, since that search may change the current system
        // and the boxes are about to be refilled.
        trap(2, [] { DimNotes::GetDimEF(); });
        trap(3, [] { DimNotes::GetDimMiscEFs(); });
        int16_t changed = 0;
        trap(4, [&] { changed = DimNotes::FNControlTabFind(); });
        // Only -1 means another tab was chosen. After any other result the boxes and drawing stay
        // as they are, though the edits have been taken.
        if (changed != -1) return;
        trap(5, [] { DimNotes::SetDimEF(); });
        trap(6, [] { DimNotes::DrawControlTabs(); });
        trap(7, [] { DimNotes::SetDimMiscEFs(); });
        trap(8, [] { DimNotes::DrawControlWnd(); });
        return;
    }
    if (inside(DimNotes::TypeFieldLeft, DimNotes::TypeFieldTop, DimNotes::TypeFieldRight, DimNotes::TypeFieldBottom)) {
        trap(9, [this] { PopupMenu(ControlPopM117, DimNotes::TypeFieldLeft, DimNotes::TypeFieldTop); });
        trap(10, [this] { QW2::InvalidateWindow(*this); });
    }
}

void ControlWnd::ControlMenu117Item_Click(int index) {
    ErrorTrap trap("ControlMenu117Item_Click", "ControlWnd");
    trap(1, [] {
        CurrentSystem();
        // Keeps a negative row from being used as an index into the ranges below.
        if (CurrentDimRange < 0) CurrentDimRange = 0;
    });
    trap(2, [&] { ControlMenu117Item.ForEach([index](pf::Menu& item, int i) { item.SetChecked(i == index); }); });
    trap(3, [&] {
        auto& range = DimmerRanges(gSysNum);
        // The range's own type is stored whatever follows; the return below only skips the
        // dimmers.
        range(CurrentDimRange, RangeType) = int16_t(index);
        // "Mixed" leaves each dimmer's own type.
        const int first = range(CurrentDimRange, RangeFirstSlot), last = range(CurrentDimRange, RangeLastSlot);
        if (index >= DimNotes::MixedType || first <= 0 || last <= 0) return;
        // Both ends are included: first 13 and last 24 give twelve dimmers the new type, replacing
        // types set one by one. A first above last changes none.
        for (int slot = first; slot <= last; ++slot) DimmerDetails(slot, DetailType) = int16_t(index);
    });
    trap(4, [] { DimNotes::PhaseSync(); });
    trap(5, [this] { QW2::InvalidateWindow(*this); });
}

// The order matters: the place is saved and the edits taken while the window still exists, and the
// open mark is cleared last. cancel is left alone, so closing is not refused here.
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
    // The boxes still show the row being left.
    trap(1, [] {
        if (DimSyncFlag == 0) DimNotes::GetDimEF();
    });
    // The row moves only after the take. Going from 4 to 5, the boxes are stored for row 4, then
    // CurrentDimRange becomes 5 and SetDimEF fills them from row 5.
    trap(2, [this] { CurrentDimRange = int16_t(DimScrollBar.Value()); });
    trap(3, [] { DimNotes::SetDimEF(); });
    trap(4, [] { DimNotes::DrawControlWnd(); });
    trap(5, [] { DimNotes::PhaseSync(); });
}

void ControlWnd::RowBox_KeyDown(pf::TextBox& box, int& keyCode) {
    ErrorTrap trap("RowBox_KeyDown", "ControlWnd");
    trap(1, [&] {
        // -1 means the key moved the row. The box then holds another row's text but never lost the
        // focus, so GotFocus does not run and the text has to be selected here.
        if (DimNotes::FNCheckDimArrows(keyCode) == -1) SelectAll(box);
    });
}

void ControlWnd::MoveUpBtn_Click() {
    ErrorTrap trap("MoveUpBtn_Click", "ControlWnd");
    // Taken first, so that what was just typed moves along with its range.
    trap(1, [] { DimNotes::GetDimEF(); });
    trap(2, [] { DimNotes::MoveRangeUp(); });
    trap(3, [] { DimNotes::PhaseSync(); });
}

void ControlWnd::MoveDownBtn_Click() {
    ErrorTrap trap("MoveDownBtn_Click", "ControlWnd");
    trap(1, [] { DimNotes::GetDimEF(); });
    trap(2, [] { DimNotes::MoveRangeDown(); });
    trap(3, [] { DimNotes::PhaseSync(); });
}

void ControlWnd::DimsDeleteBtn_Click() {
    ErrorTrap trap("DimsDeleteBtn_Click", "ControlWnd");
    if (CurrentDimRange < 1) return;
    // Starts as No, and No is also the default button, so only a deliberate Yes deletes. The boxes
    // are not taken beforehand, unlike in the move and sort handlers.
    int answer = pf::vbNo;
    trap(1, [&] {
        answer = pf::MsgBox("Are you sure you want to delete this range?", pf::vbYesNo | pf::vbDefaultButton2);
    });
    if (answer != pf::vbYes) return;
    trap(2, [] { DimNotes::DelDimRange(); });
    trap(3, [] {
        // Brings a row past the end back to the last one, for example 61 to 60.
        if (CurrentDimRange > MaxDimRanges) CurrentDimRange = MaxDimRanges;
    });
    trap(4, [] { DimNotes::DrawControlWnd(); });
    // An untaken edit of the note gives way to the stored one.
    trap(5, [this] { DimNoteEF.SetText(SystemNotes(CurrentSystem())); });
    trap(6, [] { DimNotes::PhaseSync(); });
}

void ControlWnd::DimSortBtn_Click() {
    ErrorTrap trap("DimSortBtn_Click", "ControlWnd");
    // Stored first so the typed values count in the sort. The boxes are filled again afterwards
    // because the row may now hold a different range.
    trap(1, [] { DimNotes::GetDimEF(); });
    trap(2, [] { DimNotes::DimsRangeSort(); });
    trap(3, [] { DimNotes::SetDimEF(); });
    trap(4, [] { DimNotes::PhaseSync(); });
    trap(5, [] { DimNotes::DrawControlWnd(); });
}

void ControlWnd::AddDetailsBtn_Click() { DimDetailsWnd::Open(); }

void ControlWnd::DoneBtn_Click() {
    ErrorTrap trap("DoneBtn_Click", "ControlWnd");
    trap(1, [] { DimNotes::GetDimEF(); });
    // Unloading runs Form_Unload, which takes the remaining edits through SaveControlWnd. The step
    // after it uses no member of this window.
    trap(2, [this] { Unload(); });
    trap(3, [] {
        // The details window closes along with this one, but is touched only if it is marked open.
        if (WindowOpen(DimDetailsWnd::WindowNumber) == -1) TheDimDetailsWnd().Unload();
    });
}
