// print/Focus2SetupWnd.cpp: the 2-Column Focus Charts Setup window: its
// controls, its life cycle, the drag between its areas and its buttons.
#include "print/Focus2SetupWnd.h"

#include <cmath>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "draw/drag_rect.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/wheel.h"
#include "print/focus2_setup.h"
#include "print/print_choices.h"
#include "state/code_numbers.h"
#include "state/drag_state.h"
#include "state/print_choices_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace {

constexpr int Focus2SetupWindowNumber = 26;

int16_t Twips(float v) { return pf::CInt(std::round(v)); }

}  // namespace

Focus2SetupWnd& TheFocus2SetupWnd() { return OneWindow<Focus2SetupWnd>(); }

Focus2SetupWnd::Focus2SetupWnd() : Form("Focus2SetupWnd", 7455, 4245) {
    SetCaption("2-Column Focus Charts Setup");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 9.75});
    Label4.Move(120, 60, 7230, 600);
    Label4.SetCaption(
        "Drag each position to the appropriate row and column. Click on \"(none)\" in the Right Column to enable "
        "tail wrap for positions in the Left Column.");
    int left = 150;
    for (auto [label, caption] :
         {std::pair{&Label5, "Left Column"}, std::pair{&Label6, "Right Column"}, std::pair{&Label7, "Do Not Print"}}) {
        label->Move(left, 840, 1905, 285);
        label->SetCaption(caption);
        label->SetAlignment(pf::vbCenter);
        left = left == 150 ? 2430 : 4965;
    }
    Focus2ScrollBar.Move(4470, 1140, 255, 2070);
    pf::SetWheelArea(Focus2ScrollBar, 75, 1140, 4650, 2070);  // both areas of pairs
    Focus2ScrollBar.SetMin(1);
    Focus2ScrollBar.SetValue(1);
    Focus2ScrollBar.Change = [] { PrintChoices::F2Refresh(); };
    Focus2NoScrollBar.Move(6990, 1125, 255, 2070);
    pf::SetWheelArea(Focus2NoScrollBar, 4815, 1125, 2430, 2070);
    Focus2NoScrollBar.SetMin(1);
    Focus2NoScrollBar.SetValue(1);
    Focus2NoScrollBar.Change = [] { PrintChoices::F2NoPrintRefresh(); };
    FocusLClearBtn.Move(495, 3255, 1155, 360);
    FocusLClearBtn.SetCaption("Clear");
    FocusLClearBtn.Click = [this] { FocusLClearBtn_Click(); };
    FocusRClearBtn.Move(2790, 3255, 1155, 360);
    FocusRClearBtn.SetCaption("Clear");
    FocusRClearBtn.Click = [this] { FocusRClearBtn_Click(); };
    Focus2CancelBtn.Move(4725, 3585, 1155, 360);
    Focus2CancelBtn.SetCaption("Cancel");
    Focus2CancelBtn.SetCancel(true);
    Focus2CancelBtn.Click = [this] { Focus2CancelBtn_Click(); };
    Focus2OKBtn.Move(5970, 3585, 1155, 360);
    Focus2OKBtn.SetCaption("OK");
    Focus2OKBtn.SetDefault(true);
    Focus2OKBtn.Click = [this] { Focus2OKBtn_Click(); };
}

void Focus2SetupWnd::ResetScrollBars() {
    const int16_t page = PrintChoices::F2PageStep();
    for (pf::VScrollBar* bar : {&Focus2ScrollBar, &Focus2NoScrollBar}) {
        bar->SetValue(1);
        bar->SetLargeChange(page);
    }
    Focus2ScrollBar.SetMax(RowList(0, 0));
    Focus2NoScrollBar.SetMax(ScratchList(0));
}

void Focus2SetupWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "Focus2SetupWnd");
    trap(1, [] { WindowOpen(Focus2SetupWindowNumber) = -1; });
    trap(2, [this] { Misc::CenterForm(*this); });
    trap(3, [] {
        gDragging = 0;
        PrePrint::F2Init();
    });
    trap(4, [] { PrintChoices::F2NoPrintBuild(); });
    trap(5, [this] { ResetScrollBars(); });
}

void Focus2SetupWnd::Form_Paint() {
    PrintChoices::F2Refresh();
    PrintChoices::F2NoPrintRefresh();
}

// The drag follows the window's mouse moves and ends at its mouse-up. A
// press on a "(none)" row drags nothing: its release switches the row.
void Focus2SetupWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    if (pf::ActiveForm() != this) return;
    IgnoreErrors(
        [&] {
            gMouseX = Twips(x);
            gMouseY = Twips(y);
            gPickRow = PrintChoices::FNF2MouseFind(-1);
            if (gHitArea == F2AreaNone || gPickRow == 0) return;
            RowList(1, 0) = RowList(0, 0);
            gPickArea = gHitArea;
            gDragging = -1;
            gDragLastX = gMouseX;
            gDragLastY = gMouseY;
            if (gPickRow < 1) return;
            DragRect = {gHitLeft, gHitTop, gHitRight, gHitBottom};
            Lists::DrawDragRect(Surface());
        },
        [] { gDragging = 0; });
}

void Focus2SetupWnd::Form_MouseMove(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    if (gDragging != -1 || gPickRow < 1) return;
    IgnoreErrors([&] {
        const int16_t nowX = Twips(x), nowY = Twips(y);
        Lists::MoveDragRect(Surface(), nowX - gDragLastX, nowY - gDragLastY);
        gDragLastX = nowX;
        gDragLastY = nowY;
    });
}

void Focus2SetupWnd::Form_MouseUp(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    if (gDragging != -1) return;
    gDragging = 0;
    // A failed drop leaves the chart as it was, unreported.
    IgnoreErrors([&] {
        if (gPickRow > 0) Lists::DrawDragRect(Surface());
        QW2::PenNormal();
        gMouseX = Twips(x);
        gMouseY = Twips(y);
        gDropRow = PrintChoices::FNF2MouseFind(0);
        if (gHitArea == F2AreaNone) return;
        FocusChartChanged = -1;
        gDropArea = gHitArea;
        PrintChoices::F2Drop(gPickArea, gPickRow, gDropArea, gDropRow);
        Focus2ScrollBar.SetMax(RowList(0, 0));
        PrintChoices::F2Refresh();
        Focus2NoScrollBar.SetMax(ScratchList(0));
        PrintChoices::F2NoPrintRefresh();
    });
}

void Focus2SetupWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(Focus2SetupWindowNumber) = 0;
}

void Focus2SetupWnd::FocusLClearBtn_Click() {
    ErrorTrap trap("FocusLClearBtn_Click", "Focus2SetupWnd");
    trap(1, [] { PrintChoices::F2ClearLeft(); });
    trap(2, [this] { ResetScrollBars(); });
    trap(3, [] { PrintChoices::F2Refresh(); });
    trap(4, [] { PrintChoices::F2NoPrintRefresh(); });
}

void Focus2SetupWnd::FocusRClearBtn_Click() {
    ErrorTrap trap("FocusRClearBtn_Click", "Focus2SetupWnd");
    trap(1, [] { PrintChoices::F2ClearRight(); });
    trap(2, [this] { ResetScrollBars(); });
    trap(3, [] { PrintChoices::F2Refresh(); });
    trap(4, [] { PrintChoices::F2NoPrintRefresh(); });
}

void Focus2SetupWnd::Focus2OKBtn_Click() {
    ErrorTrap trap("Focus2OKBtn_Click", "Focus2SetupWnd");
    trap(1, [this] { Unload(); });
    // Rows past the count keep what they held.
    trap(2, [] {
        for (int r = 0; r <= RowList(0, 0); ++r) {
            FocusChartSetup(0, r) = RowList(0, r);
            FocusChartSetup(1, r) = RowList(1, r);
        }
    });
    trap(3, [] {
        if (FocusChartChanged == 0) return;
        DocDirty(DocShow) = -1;
        FocusChartChanged = 0;
    });
}

void Focus2SetupWnd::Focus2CancelBtn_Click() {
    ErrorTrap trap("Focus2CancelBtn_Click", "Focus2SetupWnd");
    trap(1, [] {
        WhatToPrint(KindFocus, WhatChoice) = 0;
        WhatToPrint(KindFocus2, WhatChoice) = 0;
    });
    trap(2, [] { PrintChoices::RefreshPrintChoices(); });
    trap(3, [this] { Unload(); });
}
