// counting/CountingListWnd.cpp: the Counting List window's controls and handlers.
#include "counting/CountingListWnd.h"

#include "core/common.h"
#include "core/error_trap.h"
#include "counting/count_list.h"
#include "counting/count_road.h"
#include "draw/drag_rect.h"
#include "model/phrase_lists.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"

namespace {

constexpr int CountingListWindowNumber = 13;

}  // namespace

CountingListWnd& TheCountingListWnd() { return OneWindow<CountingListWnd>(); }

CountingListWnd::CountingListWnd() : Form("CountingListWnd", 7080, 4740) {
    SetCaption("Counting List");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 9.75});
    Label1.Move(210, 315, 4830, 570);
    Label1.SetCaption("Please mark the items you want to count, and drag them into order if necessary.");
    CheckAllBtnC.Move(195, 990, 420, 330);
    CheckAllBtnC.SetFont(pf::FontSpec{"Marlett", 9.75});
    CheckAllBtnC.SetCaption("a");
    CheckAllBtnC.Click = [this] { CheckAllBtnC_Click(); };
    CntListScrollBar.Move(4545, 1335, 300, 3015);
    CntListScrollBar.Change = [] { Count2::RefreshCntList(gSC); };
    CntListSortBtn.Move(5175, 1905, 1680, 405);
    CntListSortBtn.SetCaption("Sort");
    CntListSortBtn.Click = [this] { CntListSortBtn_Click(); };
    CntListCnclBtn.Move(5175, 3225, 1680, 405);
    CntListCnclBtn.SetCaption("Cancel");
    CntListCnclBtn.SetCancel(true);
    CntListCnclBtn.Click = [this] { CntListCnclBtn_Click(); };
    CntLstOKBtn.Move(5175, 3870, 1680, 405);
    CntLstOKBtn.SetCaption("OK");
    CntLstOKBtn.SetDefault(true);
    CntLstOKBtn.Click = [this] { CntLstOKBtn_Click(); };
    DragScrollTimer.SetInterval(Lists::DragScrollMilliseconds);
    DragScrollTimer.SetEnabled(false);
    DragScrollTimer.Tick = [] { Count2::CountListScrollTick(); };
}

void CountingListWnd::SetScrollFor(int list) {
    if (list < 0) return;
    const int rows = Count2::VisibleRows();
    CntListScrollBar.SetMax(gEX(list) - 1 < 0 ? 0 : gEX(list) - 1);
    CntListScrollBar.SetLargeChange(rows - 1 < 1 ? 1 : rows - 1);
}

void CountingListWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "CountingListWnd");
    trap(1, [] { WindowOpen(CountingListWindowNumber) = -1; });
    trap(2, [this] { Misc::CenterForm(*this); });
    // Loaded again, the list starts at its top.
    trap(3, [this] {
        CntListScrollBar.SetValue(0);
        SetScrollFor(gCountCat - FirstListCategory);
    });
}

// The close box ends the count as Cancel does, which unloads the window:
// closed alone, it would leave the count holding the show's list and the
// Utilities menu.
void CountingListWnd::Form_QueryUnload(int& cancel, int unloadMode) {
    if (unloadMode != pf::vbFormControlMenu) return;
    cancel = 1;
    Count::CountListCancel();
}

void CountingListWnd::Form_Unload(int& cancel) {
    (void)cancel;
    DragScrollTimer.SetEnabled(false);
    MouseButtonDown = 0;
    WindowOpen(CountingListWindowNumber) = 0;
}

void CountingListWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "CountingListWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [] { Count2::RefreshCntList(gSC); });
}

void CountingListWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    Count2::CountListMouseDown(pf::ToInt16(pf::CInt(x)), pf::ToInt16(pf::CInt(y)));
}

void CountingListWnd::Form_MouseMove(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    Count2::CountListMouseMove(pf::ToInt16(pf::CInt(x)), pf::ToInt16(pf::CInt(y)));
}

void CountingListWnd::Form_MouseUp(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    Count2::CountListMouseUp(pf::ToInt16(pf::CInt(x)), pf::ToInt16(pf::CInt(y)));
}

void CountingListWnd::CheckAllBtnC_Click() { Count2::CheckAllNames(); }

void CountingListWnd::CntListSortBtn_Click() {
    ErrorTrap trap("CntListSortBtn_Click", "CountingListWnd");
    trap(1, [] { QW1::Asortex(gSC, 0); });
    trap(2, [] { Count2::RefreshCntList(gSC); });
}

void CountingListWnd::CntLstOKBtn_Click() { Count::CountListOK(); }

void CountingListWnd::CntListCnclBtn_Click() { Count::CountListCancel(); }
