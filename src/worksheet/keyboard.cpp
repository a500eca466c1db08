// worksheet/keyboard.cpp: the main window's key handling and its pointer.
#include "worksheet/keyboard.h"

#include <string>

#include "core/error_trap.h"
#include "model/selection.h"
#include "model/suggest_filter.h"
#include "model/undo.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/msgbox.h"
#include "prefs/function_keys.h"
#include "state/keyboard_state.h"
#include "state/main_window_state.h"
#include "state/show_state.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/cell_commit.h"
#include "worksheet/cursor_moves.h"
#include "worksheet/raise_lower.h"
#include "worksheet/worksheet_extents.h"
#include "worksheet/worksheet_paint.h"

namespace {

constexpr int BrushCursor = 109;
constexpr int DownArrowCursor = 111;
constexpr int RightArrowCursor = 113;

bool Holds(const HotRect& r, int x, int y) { return r.left <= x && x < r.right && r.top <= y && y < r.bottom; }

void SelectAllOfEditLine() {
    pf::TextBox& editLine = TheDisplayWnd().DisplayEditBox;
    editLine.SetSelStart(0);
    editLine.SetSelLength(static_cast<int>(editLine.Text().size()));
}

// After a move: a scrolled worksheet is drawn again, else the new text is selected.
void AfterMove(int16_t scrolled) {
    if (scrolled == 1) Display::DisplayRefresh();
    else SelectAllOfEditLine();
}

// Enter writes what was typed, or with Ctrl the held text; an edit line
// that only shows the selection is written nowhere.
void EnterCommit() {
    DisplayWnd& w = TheDisplayWnd();
    if (CtrlDown || EditLineTyped) {
        Undo::UndoSave(CellEditUndo);
        pf::SetScreenMousePointer(pf::vbDefault);
        int16_t append = 0;
        if (w.DisplayAppendBtn.Value() == pf::vbChecked &&
            pf::MsgBox("Okay to Append?", pf::vbYesNo + pf::vbExclamation) == pf::vbYes)
            append = -1;
        if (CtrlDown) w.DisplayEditBox.SetText(w.HoldTxt.Caption());
        else w.HoldTxt.SetCaption(w.DisplayEditBox.Text());
        Display::FNEditGo(LastClickCat, append, -1, 0);
    }
    SelectAllOfEditLine();
    CellMode = -1;
}

// The arrows write the edit line only when it was typed into.
void CommitTyped() {
    if (EditLineTyped) Display::FNEditGo(gCid, 0, 0, -1);
}

void CommitAndMoveVertically(int16_t (*move)()) {
    CellMode = -1;
    CommitTyped();
    AfterMove(move());
    AnchorCol = gCsc;
    AnchorRow = gChosen;
}

void StepAndMoveDown(int16_t (*step)()) {
    DisplayWnd& w = TheDisplayWnd();
    CellMode = -1;
    w.DisplayEditBox.SetText(w.HoldTxt.Caption());
    const int16_t category = step();
    if (category == 0) return;
    // Held as stepped: the commit shows the cells' text after it.
    w.HoldTxt.SetCaption(w.DisplayEditBox.Text());
    Display::FNEditGo(category, 0, 0, -1);
    AfterMove(Display3::FNDownArrow());
    AnchorRow = gChosen;
}

void CommitAndMoveAcross(int16_t direction) {
    // Right keeps an undo copy of its own; Left leaves it to the commit.
    if (direction > 0) Undo::UndoSave(CellEditUndo);
    CommitTyped();
    Display3::FNLeftRightArrow(direction);
    LastClickCat = gCid;
    AnchorCol = gCsc;
    AnchorRow = gChosen;
    Display::ListBtnEnable();
}

}  // namespace

namespace Display2 {

void AutoCursor() {
    ErrorTrap trap("AutoCursor", "Display2");
    trap(1, [] {
        if (gProgressType != 0) return;
        DisplayWnd& w = TheDisplayWnd();
        // Tested in this order, a later hit replacing an earlier one.
        int region = 0;
        if (Holds(RowsHotRect, LastMouseX, LastMouseY)) region = 1;
        if (Holds(CornerHotRect, LastMouseX, LastMouseY)) region = 2;
        if (Holds(MarkerHotRect, LastMouseX, LastMouseY)) region = 3;
        if (Holds(HeaderHotRect, LastMouseX, LastMouseY)) region = 4;
        if (region == 0) {
            if (w.MousePointer() != pf::vbDefault) {
                w.SetMousePointer(pf::vbDefault);
                MouseIconId = 0;
            }
            return;
        }
        QW2::ReadModifierKeys();
        int wanted = 0;  // the default pointer
        if (region == 1 && CtrlDown && ShiftDown) wanted = BrushCursor;
        if (region == 2 || region == 4) wanted = DownArrowCursor;
        if (region == 3) wanted = RightArrowCursor;
        // A custom pointer stays whichever custom one is wanted.
        const bool isCustom = w.MousePointer() == pf::vbCustom;
        if (isCustom == (wanted != 0)) return;
        if (wanted == 0) {
            w.SetMousePointer(pf::vbDefault);
            MouseIconId = 0;
            return;
        }
        if (MouseIconId != wanted) {
            w.SetMouseIcon(wanted);
            MouseIconId = wanted;
        }
        w.SetMousePointer(pf::vbCustom);
    });
}

}  // namespace Display2

namespace WorksheetKeys {

void KeyDown(int& keyCode) {
    ErrorTrap trap("Form_KeyDown", "DisplayWnd");
    trap(1, [] {
        QW2::ReadModifierKeys();
        Display2::AutoCursor();
    });
    if (gWorkMode != 0) return;
    bool played = false;
    trap(2, [&] { played = Display4::FNFKeyPlayback(keyCode); });
    // A played key is taken: F10 selects no menu title under its text.
    if (played) {
        keyCode = 0;
        return;
    }
    trap(3, [&] {
        DisplayWnd& w = TheDisplayWnd();
        // Each row of the table in turn; none turns the key into a later row's key.
        if (keyCode == pf::vbKeyReturn) EnterCommit();
        if (keyCode == pf::vbKeyUp && CtrlDown) StepAndMoveDown(Display2::FNRaiseNumber);
        if (keyCode == pf::vbKeyUp && !CtrlDown) {
            CommitAndMoveVertically(Display3::FNUpArrow);
            keyCode = 0;
        }
        if (keyCode == pf::vbKeyDown && CtrlDown) StepAndMoveDown(Display2::FNLowerNumber);
        if (keyCode == pf::vbKeyDown && !CtrlDown) {
            CommitAndMoveVertically(Display3::FNDownArrow);
            keyCode = 0;
        }
        if (keyCode == pf::vbKeyLeft && CellMode == -1) {
            CommitAndMoveAcross(-1);
            keyCode = 0;
        }
        if (keyCode == pf::vbKeyRight && CellMode == -1) {
            CommitAndMoveAcross(1);
            keyCode = 0;
        }
        if (keyCode == pf::vbKeyPageUp) Display2::PageMove(w, w.DisWndVScroll, int16_t(-VisibleRows), gNF, 0);
        if (keyCode == pf::vbKeyPageDown) Display2::PageMove(w, w.DisWndVScroll, VisibleRows, gNF, 0);
        if (keyCode == pf::vbKeyHome) Display2::GoHomeEnd(w.DisWndVScroll, 0);
        if (keyCode == pf::vbKeyEnd) Display2::GoHomeEnd(w.DisWndVScroll, gNF);
    });
}

void KeyUp() {
    ErrorTrap trap("Form_KeyUp", "DisplayWnd");
    trap(1, [] { QW2::ReadModifierKeys(); });
    trap(2, [] { Display2::AutoCursor(); });
}

int KeyPress(int keyAscii) { return SuggestFilter::FNSuggestWords(TheDisplayWnd(), keyAscii); }

}  // namespace WorksheetKeys
