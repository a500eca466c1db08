// print/CheatSetupWnd.cpp: the Cheat Sheet Setup window: its controls, its
// life cycle, the drag between its lists and its buttons.
#include "print/CheatSetupWnd.h"

#include <cmath>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "draw/drag_rect.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/wheel.h"
#include "print/PrintChoicesWnd.h"
#include "print/cheat_setup.h"
#include "state/drag_state.h"
#include "state/layout_tables.h"
#include "state/print_choices_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"

namespace {

int16_t Twips(float v) { return pf::CInt(std::round(v)); }

}  // namespace

CheatSetupWnd& TheCheatSetupWnd() { return OneWindow<CheatSetupWnd>(); }

CheatSetupWnd::CheatSetupWnd() : Form("CheatSetupWnd", 5580, 4515) {
    SetCaption("Cheat Sheet Setup");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 9.75});
    Label1.Move(225, 195, 5130, 300);
    Label1.SetCaption("Drag each category into the appropriate box and row");
    Label1.SetAlignment(pf::vbCenter);
    Label4.Move(225, 855, 2145, 540);
    Label4.SetCaption("Include these categories, in this order:");
    Label5.Move(2910, 855, 2145, 540);
    Label5.SetCaption("Do not include these categories:");
    ChtsScrollBar1.Move(2415, 1440, 255, 2085);
    pf::SetWheelArea(ChtsScrollBar1, 225, 1440, 2445, 2085);
    ChtsScrollBar1.SetMin(1);
    ChtsScrollBar1.Change = [] { PrePrint::CheatRefresh(); };
    ChtsScrollBar2.Move(5100, 1440, 255, 2085);
    pf::SetWheelArea(ChtsScrollBar2, 2910, 1440, 2445, 2085);
    ChtsScrollBar2.SetMin(1);
    ChtsScrollBar2.Change = [] { PrePrint::CheatRefresh(); };
    SingleColumnBtn[0].Move(225, 3720, 2145, 300);
    SingleColumnBtn[0].SetCaption("Single column");
    SingleColumnBtn[1].Move(225, 4065, 2145, 300);
    SingleColumnBtn[1].SetCaption("Double column");
    SingleColumnBtn.ForEach([this](pf::OptionButton& button, int index) {
        button.Click = [this, index] { SingleColumnBtn_Click(index); };
    });
    CheatsCancelBtn.Move(2520, 3810, 1335, 420);
    CheatsCancelBtn.SetCaption("Cancel");
    CheatsCancelBtn.SetCancel(true);
    CheatsCancelBtn.Click = [this] { CheatsCancelBtn_Click(); };
    CheatsOKBtn.Move(4020, 3810, 1335, 420);
    CheatsOKBtn.SetCaption("OK");
    CheatsOKBtn.SetDefault(true);
    CheatsOKBtn.Click = [this] { CheatsOKBtn_Click(); };
}

void CheatSetupWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "CheatSetupWnd");
    trap(1, [] { WindowOpen(WindowCheatSetup) = -1; });
    trap(2, [this] { Misc::CenterForm(*this); });
    trap(3, [] { Print2::CheatInit(); });
    trap(4, [this] {
        CheatDrag.mouseDown = false;
        const int16_t rows = Print2::CheatRowsPerPage();
        for (pf::VScrollBar* bar : {&ChtsScrollBar1, &ChtsScrollBar2}) {
            bar->SetValue(1);
            bar->SetLargeChange(rows);
        }
        ChtsScrollBar1.SetMax(RowList(0, 0));
        ChtsScrollBar2.SetMax(RowList(1, 0));
    });
}

void CheatSetupWnd::Form_Paint() { PrePrint::CheatRefresh(); }

// The drag follows the window's mouse moves and ends at its mouse-up.
void CheatSetupWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    if (pf::ActiveForm() != this) return;
    IgnoreErrors([&] {
        gMouseX = Twips(x);
        gMouseY = Twips(y);
        const int16_t row = PrePrint::FNCheatMouseFind(-1);
        if (CheatDrag.mouseList == 0 || row < 1) return;
        CheatDrag.fromList = CheatDrag.mouseList;
        CheatDrag.fromRow = row;
        DragRect = {CheatDrag.rowLeft, CheatDrag.rowTop, CheatDrag.rowRight, CheatDrag.rowBottom};
        CheatDrag.lastX = gMouseX;
        CheatDrag.lastY = gMouseY;
        CheatDrag.mouseDown = true;
        Lists::DrawDragRect(Surface());
    });
}

void CheatSetupWnd::Form_MouseMove(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    if (!CheatDrag.mouseDown) return;
    IgnoreErrors([&] {
        const int16_t nowX = Twips(x), nowY = Twips(y);
        Lists::MoveDragRect(Surface(), nowX - CheatDrag.lastX, nowY - CheatDrag.lastY);
        CheatDrag.lastX = nowX;
        CheatDrag.lastY = nowY;
    });
}

void CheatSetupWnd::Form_MouseUp(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    if (!CheatDrag.mouseDown) return;
    CheatDrag.mouseDown = false;
    // A failed drop leaves the lists as they were, unreported.
    IgnoreErrors([&] {
        Lists::DrawDragRect(Surface());
        gMouseX = Twips(x);
        gMouseY = Twips(y);
        const int16_t row = PrePrint::FNCheatMouseFind(0);
        if (CheatDrag.mouseList == 0) return;
        Print2::MoveCheatCategory(CheatDrag.fromList, CheatDrag.fromRow, CheatDrag.mouseList, row);
        ChtsScrollBar1.SetMax(RowList(0, 0));
        ChtsScrollBar2.SetMax(RowList(1, 0));
        PrePrint::CheatRefresh();
    });
}

void CheatSetupWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowCheatSetup) = 0;
}

void CheatSetupWnd::SingleColumnBtn_Click(int index) {
    ErrorTrap trap("SingleColumnBtn_Click", "CheatSetupWnd");
    trap(1, [&] { PageOpts(KindCheatSheet, OptSingleColumn) = index == 0 ? -1 : 0; });
}

void CheatSetupWnd::CheatsOKBtn_Click() {
    ErrorTrap trap("CheatsOKBtn_Click", "CheatSetupWnd");
    // Ticked while this window is still up, so that the tick opens no setup.
    trap(1, [] { ThePrintChoicesWnd().PCheatsBtn.SetValue(pf::vbChecked); });
    trap(2, [this] { Unload(); });
    trap(3, [] { DocDirty(DocLayouts) = -1; });
    // The count and the codes only: a reader of the sequence goes by its count.
    trap(4, [] {
        for (int e = 0; e <= RowList(0, 0); ++e) PrintSeq(KindCheatSheet, e) = RowList(0, e);
    });
}

void CheatSetupWnd::CheatsCancelBtn_Click() {
    ErrorTrap trap("CheatsCancelBtn_Click", "CheatSetupWnd");
    trap(1, [this] { Unload(); });
    trap(2, [] { ThePrintChoicesWnd().PCheatsBtn.SetValue(pf::vbUnchecked); });
}
