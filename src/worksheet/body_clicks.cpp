// worksheet/body_clicks.cpp: what a press and a double click on the worksheet do.
#include "worksheet/body_clicks.h"

#include <algorithm>

#include "core/error_trap.h"
#include "model/selection.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/choose_list.h"
#include "state/code_numbers.h"
#include "state/keyboard_state.h"
#include "state/layout_tables.h"
#include "state/main_window_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/cell_commit.h"
#include "worksheet/cell_selection.h"
#include "worksheet/editing/MarksWnd.h"
#include "worksheet/editing/marks.h"
#include "worksheet/menu_enabling.h"
#include "worksheet/worksheet_extents.h"

namespace {

// Row gNF itself counts as listed; -1 and gNF + 1 do not.
bool IsListedRow(int16_t row) { return row >= 0 && row <= gNF; }

// Writes the edit line into the clicked cell alone.
void WriteIntoOneCell(DisplayWnd& w) {
    gCid = HoverCat;
    gCsc = HoverCol;
    gChosen = HoverRow;
    // Inverting a second time restores the picture, so the old highlight is taken off while the
    // selection still tells which cells carry it. Clearing first would leave them inverted on
    // screen.
    Display3::DoAllInverts();
    Display3::ClearAllSel();
    if (!IsListedRow(gChosen)) return;
    if (LastClickCat == 0) LastClickCat = gCid;
    const int16_t append = w.DisplayAppendBtn.Value() == pf::vbChecked ? -1 : 0;
    Display3::ToggleSel(0, gChosen, gCid);
    // Set before the edit is carried out; the next press without both keys sets it back to 0 in
    // SelectClickedCell.
    EditOneRow = 1;
    Display::FNEditGo(gCid, append, 0, -1);
    AnchorCol = gCsc;
    AnchorRow = gChosen;
    AnchorCat = gCid;
}

// Works in either direction: with the anchor in row 8 and a press in row 5, rows 5 to 8 are
// selected. Columns are positions on the worksheet, which WorkColumns turns into categories for
// the current sort order. Nothing is cleared, so the block adds to the selection.
void SelectBlockFromAnchor() {
    Display3::DoAllInverts();
    const int firstRow = std::min(AnchorRow, gChosen), lastRow = std::max(AnchorRow, gChosen);
    const int firstCol = std::min(AnchorCol, gCsc), lastCol = std::max(AnchorCol, gCsc);
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstCol; c <= lastCol; ++c) QW2::SetTheBit(int16_t(r), WorkColumns(gDIO, c));
    Display3::DoAllInverts();
}

void SelectClickedCell(DisplayWnd& w) {
    w.DisplayEditBox.SetFocus();
    EditOneRow = 0;
    gChosen = HoverRow;
    gCid = HoverCat;
    gCsc = HoverCol;
    // A press outside the listed rows leaves selection and anchor alone, though the chosen row and
    // category have already changed.
    if (!IsListedRow(gChosen)) return;
    if (CtrlDown && !ShiftDown) {
        Display3::ToggleSel(0, gChosen, gCid);
    } else if (ShiftDown && !CtrlDown) {
        // Without an anchor Shift selects nothing, but the anchor is set below, so the next Shift
        // press has one.
        if (AnchorRow != -1 && AnchorCol != -1) SelectBlockFromAnchor();
    } else {
        Display3::DoAllInverts();
        Display3::ClearAllSel();
        Display3::ToggleSel(0, gChosen, gCid);
    }
    LastClickCat = gCid;
    // The anchor follows each press, Shift included: after row 2, Shift presses in rows 5 and 7
    // add 2 to 5, then 5 to 7.
    AnchorCol = gCsc;
    AnchorRow = gChosen;
    AnchorCat = gCid;
    // For other categories DoubleClickCat keeps the -1 from BodyMouseDown, which makes
    // BodyDoubleClick do nothing on the worksheet.
    if (gCid == 0 || gCid >= FirstListCategory) DoubleClickCat = gCid;
    Adding::AdjustMenus();
}

void OpenFixedTextField(DisplayWnd& w) {
    // Where the block was last drawn on the page view.
    const int top = PInfo(gPwork, SlotFixedText, AttrDrawnTop), left = PInfo(gPwork, SlotFixedText, AttrDrawnLeft);
    const int bottom = PInfo(gPwork, SlotFixedText, AttrDrawnBottom);
    const int right = PInfo(gPwork, SlotFixedText, AttrDrawnRight);
    // Pressing outside the block, or while the field is already open, changes nothing, so text
    // being typed is not overwritten by BodyText.
    const bool inside = LastMouseX >= left && LastMouseX < right && LastMouseY >= top && LastMouseY < bottom;
    if (!inside || w.LayoutTextEF.Visible()) return;
    w.LayoutTextEF.Move(left, top, right - left, bottom - top);
    w.LayoutTextEF.SetText(BodyText(gPwork));
    w.LayoutTextEF.SetVisible(true);
    w.Refresh();
    FixedTextEditing = true;
}

}  // namespace

namespace DisplayMouseCode {

void BodyMouseDown() {
    ErrorTrap trap("BodyMouseDown", "DisplayMouseCode");
    DisplayWnd& w = TheDisplayWnd();
    // Reset on each press, so a double click cannot act on an earlier cell's category.
    // ClickHandled must be nonzero before EndofDisplayMouse, which otherwise clears the selection
    // just made.
    trap(1, [] {
        DoubleClickCat = -1;
        CellMode = -1;
        ClickHandled = -1;
    });
    trap(2, [&] {
        if (CtrlDown && ShiftDown) WriteIntoOneCell(w);
        else SelectClickedCell(w);
    });
    trap(3, [] { Display::ListBtnEnable(); });
    trap(4, [] { EndofDisplayMouse(); });
}

void EndofDisplayMouse() {
    ErrorTrap trap("EndofDisplayMouse", "DisplayMouseCode");
    trap(1, [] {
        // Leaves this step only; the dots, edit line and marks are still brought up to date. At 0
        // the press belonged to no cell, and selection and anchor are dropped.
        if (ClickHandled != 0) return;
        Display3::DoAllInverts();
        Display3::ClearAllSel();
        AnchorRow = -1;
        AnchorCol = -1;
        CellMode = 0;
    });
    trap(2, [] { Display3::DoAllDots(); });
    trap(3, [] { Display3::RefreshEditLine(); });
    trap(4, [] { Display2::MarksMakeNow(); });
}

void BodyDoubleClick() {
    ErrorTrap trap("Form_DblClick", "DisplayWnd");
    trap(1, [] {
        if (gWorkMode != 0) {
            OpenFixedTextField(TheDisplayWnd());
            return;
        }
        if (DoubleClickCat == MarkCategory && gCid == MarkCategory) {
            MarksWnd::Open();
            return;
        }
        // Both the category noted at the press and the current one must have a phrase list.
        if (DoubleClickCat < FirstListCategory || gCid < FirstListCategory) return;
        gSC = int16_t(gCid - FirstListCategory);
        if (gEX(gSC) < 1) return;
        ChooseRequester = RequesterCell;
        ChooseNameWnd::ShowChooser();
        TheChooseNameWnd().SetFocus();
        // The chooser starts from the text in DisplayMouseOver, set once its list is shown.
        Lists::SetChooseChoice(TheDisplayWnd().DisplayMouseOver.Caption());
    });
}

}  // namespace DisplayMouseCode
