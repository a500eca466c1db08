// worksheet/editing/AddingUnitsWnd.cpp: the Adding Units window's controls and handlers.
#include "worksheet/editing/AddingUnitsWnd.h"

#include <cmath>
#include <memory>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "core/text_edits.h"
#include "core/window_placements.h"
#include "draw/drag_rect.h"
#include "draw/invalidate.h"
#include "model/suggest_filter.h"
#include "model/undo.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/choose_list.h"
#include "platform/drawing/fonts.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/application.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/screen.h"
#include "prefs/function_keys.h"
#include "state/adding_state.h"
#include "state/code_numbers.h"
#include "state/drag_state.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/adding_items.h"
#include "worksheet/editing/adding_rows.h"
#include "worksheet/refind.h"

namespace {

constexpr int EditTops[AddingFieldCount] = {210, 480, 765, 1035, 1320, 1590, 1875, 2145, 2430, 2700};
constexpr int FieldHeight = 300;
constexpr int16_t UndoAdd = 4;
// Where a dragged row label may go, twips.
constexpr int DragLeft = 270, DragRight = 1935, DragTop = 0, DragBottom = 3000;

bool InDragBounds(int x, int y) { return x >= DragLeft && x < DragRight && y >= DragTop && y < DragBottom; }

}  // namespace

AddingUnitsWnd::AddingUnitsWnd() : Form("AddingUnitsWnd", 7290, 3570) {
    SetCaption("Adding Units");
    SetBorderStyle(pf::BorderStyle::FixedToolWindow);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetKeyPreview(true);
    SetFont(pf::FontSpec{"Arial", 8.25});
    const pf::FontSpec big{"Arial", 9.75};
    // A label writes its line from its top, a field in its middle: each row
    // label stands so that its line is centred on its field.
    const int labelDrop = pf::CInt((FieldHeight - pf::LineHeightTwips(big)) / 2);
    for (int i = 0; i < AddingFieldCount; ++i) {
        pf::Label& cat = AddingCat[i];
        cat.Move(270, EditTops[i] + labelDrop, 1665, FieldHeight);
        cat.SetBackStyle(1);
        cat.SetBackColor(pf::vbWhite);
        cat.SetAlignment(pf::vbRightJustify);
        cat.SetFont(big);
        cat.SetUseMnemonic(false);
        AddingEdit[i].Move(2040, EditTops[i], 2820, FieldHeight);
        AddingEdit[i].SetFont(pf::FontSpec{"MS Sans Serif", 8.25});
    }
    AddingEdit.Wire([this](pf::TextBox& field, int i) {
        field.GotFocus = [this, i] { AddingEdit_GotFocus(i); };
        field.Click = [this, i] { AddingEdit_GotFocus(i); };
    });
    AddingCat.Wire([this](pf::Label& label, int i) {
        label.MouseDown = [this, i, &label](int button, int, float x, float y) {
            if (button == pf::vbLeftButton) AddingCat_MouseDown(i, x + float(label.Left()), y + float(label.Top()));
        };
        label.MouseMove = [this, i, &label](int, int, float x, float y) {
            AddingCat_MouseMove(i, x + float(label.Left()), y + float(label.Top()));
        };
        label.MouseUp = [this, i, &label](int button, int, float x, float y) {
            if (button == pf::vbLeftButton) AddingCat_MouseUp(i, x + float(label.Left()), y + float(label.Top()));
        };
    });
    AddScrollBar.Move(4830, 210, 240, 2770);
    AddScrollBar.SetMax(AddingLastTopRow);
    AddScrollBar.SetLargeChange(AddingFieldCount);
    AddScrollBar.Change = [this] { AddScrollBar_Change(); };
    AddingListBtn.Move(5355, 255, 1485, 330);
    AddingListBtn.SetCaption("List...");
    AddingListBtn.Click = [this] { AddingListBtn_Click(); };
    Label1.Move(5235, 735, 1170, 270);
    Label1.SetAlignment(pf::vbRightJustify);
    Label1.SetCaption("Multiplier:");
    AddQtyEF.Move(6495, 690, 435, 360);
    AddQtyEF.SetFont(big);
    AddingGoBtn.Move(5355, 1230, 1485, 330);
    AddingGoBtn.SetCaption("&Just Add");
    AddingGoBtn.SetDefault(true);
    AddingGoBtn.Click = [this] { AddingGoBtn_Click(); };
    AddingClearBtn.Move(5355, 1690, 1485, 330);
    AddingClearBtn.SetCaption("&Clear && Add");
    AddingClearBtn.Click = [this] { AddingClearBtn_Click(); };
    AddDisplayBtn.Move(5355, 2150, 1485, 330);
    AddDisplayBtn.SetCaption("Add && &Display");
    AddDisplayBtn.Click = [this] { AddDisplayBtn_Click(); };
    AddDoneBtn.Move(5370, 2610, 1485, 330);
    AddDoneBtn.SetCaption("Done");
    AddDoneBtn.Click = [this] { AddDoneBtn_Click(); };
    for (pf::CommandButton* b : {&AddingListBtn, &AddingGoBtn, &AddingClearBtn, &AddDisplayBtn, &AddDoneBtn})
        b->SetFont(big);
    LastAddedField.Move(2055, 3060, 3045, 270);
    LastAddedField.SetUseMnemonic(false);
    AddedQtyTxt.Move(5250, 3105, 1695, 255);
    AddedQtyTxt.SetAlignment(pf::vbCenter);
    AddedQtyTxt.SetUseMnemonic(false);
}

AddingUnitsWnd& TheAddingUnitsWnd() { return OneWindow<AddingUnitsWnd>(); }

void AddingUnitsWnd::Open() {
    ErrorTrap trap("Open", "AddingUnitsWnd");
    AddingUnitsWnd& w = TheAddingUnitsWnd();
    trap(1, [&] { w.Load(); });
    trap(2, [&] {
        const int16_t row = Adding::FNWorkingHere();
        if (row < 0) return;
        // A group's text is no value to add units with; the row is shown all the same.
        if (ChosenIsGroup == 0) Adding::SetAddingRowText(row, ChosenText);
        Adding::SetAddingFields(row);
    });
    trap(3, [&] {
        if (!w.Visible()) w.Show(pf::vbModeless);
        w.SetFocus();
    });
}

void AddingUnitsWnd::AskChooser(bool preselect) {
    ErrorTrap trap("AskChooser", "AddingUnitsWnd");
    trap(1, [&] {
        ChooseRequester = RequesterAddingUnits;
        const int category = DefaultColumnOrder(AddingFocusRow);
        if (category < FirstListCategory) return;
        gSC = int16_t(category - FirstListCategory);
        if (gEX(gSC) < 1) return;
        ChooseNameWnd::ShowChooser();
        if (preselect) {
            Lists::SetChooseChoice(Adding::AddingRowText(AddingFocusRow));
            ArrowKeysNavigate = -1;
        }
        TheChooseNameWnd().SetFocus();
    });
}

void AddingUnitsWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "AddingUnitsWnd");
    trap(1, [this] {
        WindowOpen(WindowAddingUnits) = -1;
        // Never closed before: it opens over the worksheet, clear of the
        // main window's caption and menu bar.
        if (Init::WindowPlaceStored(WindowAddingUnits)) Init::RestoreWindowPlace(WindowAddingUnits, *this, false);
        else Misc::PlaceInside(*this, TheDisplayWnd());
        // Every opening starts from the first rows and an empty Multiplier.
        AddScrollBar.SetValue(0);
        AddQtyEF.SetText("");
        AddedQtyTxt.SetCaption("");
        LastAddedField.SetCaption("");
    });
    trap(2, [] {
        // A group's "(Group)" is no value to add units with, on loading either.
        const int16_t row = Adding::FNWorkingHere();
        if (row >= 0 && ChosenIsGroup == 0) Adding::SetAddingRowText(row, ChosenText);
    });
    trap(3, [] { Adding::SetAddingFields(-1); });
    trap(4, [] { Adding::AddingQuickSet(); });
}

void AddingUnitsWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "AddingUnitsWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
}

void AddingUnitsWnd::Form_Deactivate() { Adding::SaveAddingFields(); }

void AddingUnitsWnd::Form_Unload(int& cancel) {
    (void)cancel;
    ErrorTrap trap("Form_Unload", "AddingUnitsWnd");
    trap(1, [this] {
        Init::SaveWindowPlace(WindowAddingUnits, *this);
        Adding::SaveAddingFields();
    });
    trap(2, [] { WindowOpen(WindowAddingUnits) = 0; });
}

void AddingUnitsWnd::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    ErrorTrap trap("Form_KeyDown", "AddingUnitsWnd");
    bool played = false;
    trap(1, [&] { played = Display4::FNFKeyPlayback(keyCode); });
    if (played) return;
    trap(2, [&] {
        if (keyCode == pf::vbKeyDown) {
            Adding::AddingLookup();
            Adding::AddingPlus();
        } else if (keyCode == pf::vbKeyUp) {
            Adding::AddingLookup();
            Adding::AddingMinus();
        }
    });
}

void AddingUnitsWnd::Form_KeyPress(int& keyAscii) {
    ErrorTrap trap("Form_KeyPress", "AddingUnitsWnd");
    trap(1, [&] {
        if (keyAscii == pf::CtrlL) AskChooser(false);
        else keyAscii = SuggestFilter::FNSuggestWords(*this, keyAscii);
    });
}

void AddingUnitsWnd::AddingEdit_GotFocus(int index) {
    ErrorTrap trap("AddingEdit_GotFocus", "AddingUnitsWnd");
    trap(1, [index] {
        Adding::AddFieldClicked(int16_t(index));
        AddingEditIndex = int16_t(index);
    });
}

void AddingUnitsWnd::AddScrollBar_Change() {
    ErrorTrap trap("AddScrollBar_Change", "AddingUnitsWnd");
    trap(1, [] { Adding::SaveAddingFields(); });
    trap(2, [] { Adding::SetAddingFields(-1); });
    trap(3, [] { Adding::AddingQuickSet(); });
}

void AddingUnitsWnd::AddingListBtn_Click() { AskChooser(true); }

void AddingUnitsWnd::AddingGoBtn_Click() {
    ErrorTrap trap("AddingGoBtn_Click", "AddingUnitsWnd");
    trap(1, [] { Undo::UndoSave(UndoAdd); });
    trap(2, [] { Adding::HandleAdd(); });
    trap(3, [this] { AddScrollBar.SetValue(0); });
}

void AddingUnitsWnd::AddingClearBtn_Click() {
    ErrorTrap trap("AddingClearBtn_Click", "AddingUnitsWnd");
    trap(1, [] { Adding::ClearAddingRows(); });
    trap(2, [] { Undo::UndoSave(UndoAdd); });
    trap(3, [] { Adding::HandleAdd(); });
}

void AddingUnitsWnd::TakeWorkingRowAsView() {
    const int16_t row = Adding::FNWorkingHere();
    if (row < 0) return;
    const std::string text = Adding::AddingRowText(row);
    if (text.empty()) return;
    ChosenText = text;
    ChosenName = text;
}

void AddingUnitsWnd::CloseAndShowWorksheet() {
    ErrorTrap trap("CloseAndShowWorksheet", "AddingUnitsWnd");
    trap(1, [this] {
        Hide();
        Unload();
    });
    trap(2, [] {
        if (!DisplayWndForm) return;
        if (!DisplayWndForm->Visible()) DisplayWndForm->Show(pf::vbModeless);
        DisplayWndForm->SetFocus();
    });
    trap(3, [] {
        Display::RefindAndSort();
        qw::RefreshWorksheet();
    });
    trap(4, [] {
        gProgressType = 0;
        qw::RefreshWorksheet();
    });
}

void AddingUnitsWnd::AddDisplayBtn_Click() {
    ErrorTrap trap("AddDisplayBtn_Click", "AddingUnitsWnd");
    trap(1, [] { Adding::SaveAddingFields(); });
    trap(2, [this] { TakeWorkingRowAsView(); });
    trap(3, [] { Undo::UndoSave(UndoAdd); });
    trap(4, [] { Adding::HandleAdd(); });
    trap(5, [] {
        ChooseRequester = RequesterView;
        gProgressType = BusyHandingBack;
    });
    trap(6, [this] {
        ChosenText = ChosenName;
        CloseAndShowWorksheet();
    });
}

void AddingUnitsWnd::AddDoneBtn_Click() {
    ErrorTrap trap("AddDoneBtn_Click", "AddingUnitsWnd");
    trap(1, [] { gProgressType = BusyHandingBack; });
    trap(2, [this] { TakeWorkingRowAsView(); });
    trap(3, [this] { CloseAndShowWorksheet(); });
}

void AddingUnitsWnd::AddingCat_MouseDown(int index, float x, float y) {
    ErrorTrap trap("AddingCat_MouseDown", "AddingUnitsWnd");
    trap(1, [&] {
        if (pf::ActiveForm() != this) return;
        dragIndex_ = index;
        dragLastX_ = int(std::lround(x));
        dragLastY_ = int(std::lround(y));
        const int32_t top = AddingRowRects(index, RectTop);
        DragRect = {DragLeft, top, DragRight, top + 300};
        Lists::DrawDragRect(Surface());
    });
    if (trap.Left()) dragIndex_ = -1;
}

void AddingUnitsWnd::AddingCat_MouseMove(int index, float x, float y) {
    if (dragIndex_ != index) return;
    IgnoreErrors([&] {
        const int nowX = int(std::lround(x)), nowY = int(std::lround(y));
        if (!InDragBounds(nowX, nowY)) return;
        Lists::MoveDragRect(Surface(), nowX - dragLastX_, nowY - dragLastY_);
        dragLastX_ = nowX;
        dragLastY_ = nowY;
    });
}

void AddingUnitsWnd::AddingCat_MouseUp(int index, float x, float y) {
    if (dragIndex_ != index) return;
    dragIndex_ = -1;
    ErrorTrap trap("AddingCat_MouseUp", "AddingUnitsWnd");
    trap(1, [this] { Lists::DrawDragRect(Surface()); });
    const int upX = int(std::lround(x)), upY = int(std::lround(y));
    if (!InDragBounds(upX, upY)) return;
    const int16_t found = Adding::FNAddingMouseFind(upX, upY);
    if (found < 0 || found == index) return;
    trap(2, [] { Adding::SaveAddingFields(); });
    trap(3, [&] { Adding::MoveAddingRow(index + AddingTopRow, found + AddingTopRow); });
    trap(4, [] { Adding::SetAddingFields(-1); });
}
