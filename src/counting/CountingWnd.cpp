// counting/CountingWnd.cpp: the Counting window's controls, its fields and its
// OK and Cancel.
#include "counting/CountingWnd.h"

#include <cmath>
#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/text_edits.h"
#include "counting/count_road.h"
#include "files/file_kinds.h"
#include "layouts/worksheet_restore.h"
#include "model/print_limits.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "print/PrintingLimitsWnd.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/main_window_state.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/PopWnd.h"
#include "worksheet/editing/notes.h"
#include "worksheet/popup_fields.h"

namespace {

constexpr int CountingWindowNumber = 5;
constexpr int16_t CountLimitTop = 3465, CountLimitMenuTop = 3570, CountFieldLeft = 2085, CountFieldWidth = 3000;
constexpr int16_t CountFieldHeight = 300;

bool InLimitField(int x, int y) {
    return x >= CountFieldLeft && x < CountFieldLeft + CountFieldWidth && y >= CountLimitTop &&
           y < CountLimitTop + CountFieldHeight;
}

}  // namespace

CountingWnd& TheCountingWnd() { return OneWindow<CountingWnd>(); }

CountingWnd::CountingWnd() : Form("CountingWnd", 7095, 4260) {
    SetCaption("Counting");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 9.75});
    CountCatEF.Move(135, 75, 2850, 360);
    CountCatEF.SetFont(pf::FontSpec{"Arial", 12, true});
    const char* methods[3] = {"Count", "Count Broken Down by Hanging Position", "n/a"};
    CountAllBtn.ForEach([&](pf::OptionButton& button, int i) {
        button.Move(1125, 720 + 345 * i, 4605, 330);
        button.SetCaption(methods[i]);
    });
    PrintColorInfoBtn.Move(1140, 1980, 4080, 330);
    PrintColorInfoBtn.SetCaption("Print Color Frame Info Page");
    Label1.Move(75, 2595, 1860, 330);
    Label1.SetCaption("Report Format:");
    Label2.Move(75, 3060, 1860, 330);
    Label2.SetCaption("Layout:");
    Label3.Move(75, 3525, 1860, 330);
    Label3.SetCaption("Limit:");
    for (pf::Label* label : {&Label1, &Label2, &Label3}) label->SetAlignment(pf::vbRightJustify);
    CntCancelBtn.Move(5475, 3105, 1425, 375);
    CntCancelBtn.SetCaption("Cancel");
    CntCancelBtn.SetCancel(true);
    CntCancelBtn.Click = [this] { CntCancelBtn_Click(); };
    CntOKBtn.Move(5460, 3630, 1425, 375);
    CntOKBtn.SetCaption("OK");
    CntOKBtn.SetDefault(true);
    CntOKBtn.Click = [this] { CntOKBtn_Click(); };
}

void CountingWnd::Open(int16_t category) {
    ErrorTrap trap("CountingItem_Click", "DisplayWnd");
    trap(1, [] { Misc::WorksheetSave(); });
    trap(2, [] { File2::GetFileList(LayoutFiles); });
    trap(3, [category] { gCountCat = category; });
    CountingWnd& window = TheCountingWnd();
    trap(4, [&] { window.Load(); });
    trap(6, [&] {
        pf::OptionButton& third = window.CountAllBtn[2];
        const bool offered = category == TypeCategory || category == ColorCategory;
        third.SetCaption(category == TypeCategory ? "Count Stock vs. Non-Stock"
                                                  : (category == ColorCategory ? "Count Sheets" : "n/a"));
        third.SetEnabled(offered);
        third.SetVisible(offered);
    });
    trap(8, [&] {
        if (!window.Visible()) window.Show(pf::vbModal);
    });
}

void CountingWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "CountingWnd");
    trap(1, [] { WindowOpen(CountingWindowNumber) = -1; });
    trap(2, [this] { Misc::CenterForm(*this); });
    trap(3, [] { MainCode::RefreshCountChoices(); });
}

void CountingWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(CountingWindowNumber) = 0;
}

void CountingWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "CountingWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [this] { Fields.Paint(); });
    trap(3, [this] { DrawLimitField(); });
}

void CountingWnd::DrawLimitField() {
    for (int n = 1; n <= LimitCount; ++n)
        if (LimitLabel(n).empty()) LimitLabel(n) = qw::DefaultLimitLabel(n);
    Pops::DrawLimitsPopUp(Surface(), CountLimitTop, CountFieldLeft, CountFieldWidth);
}

void CountingWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    ErrorTrap trap("Form_MouseDown", "CountingWnd");
    bool done = false;
    trap(1, [&] {
        MouseX = pf::ToInt16(pf::CInt(std::round(x)));
        MouseY = pf::ToInt16(pf::CInt(std::round(y)));
    });
    trap(2, [&] { done = Fields.MouseDown(MouseX, MouseY); });
    if (done) return;
    trap(3, [&] {
        if (!InLimitField(MouseX, MouseY)) return;
        PopupMenu(ThePopWnd().LimitsPop, CountFieldLeft, CountLimitMenuTop);
        if (CurrentLimit != 0) PrintingLimitsWnd::ShowAgain();
        Refresh();
    });
}

void CountingWnd::CntOKBtn_Click() {
    ErrorTrap trap("CntOKBtn_Click", "CountingWnd");
    trap(1, [this] {
        for (int i = 0; i <= 2; ++i)
            if (CountAllBtn[i].Value()) gCountHow = int16_t(i + 1);
    });
    trap(2, [this] { PrintColorFrameInfo = PrintColorInfoBtn.Value() == pf::vbChecked ? -1 : 0; });
    trap(3, [this] { Unload(); });
    trap(4, [] { DimNotes::NotesSync(); });
    trap(5, [] { gPrintItOut = gReportWhere == ReportToPrinter ? -1 : 0; });
    if (gTN == 0) return;
    trap(6, [] { Count::StartCount(); });
}

void CountingWnd::CntCancelBtn_Click() {
    ErrorTrap trap("CntCancelBtn_Click", "CountingWnd");
    trap(1, [this] { Unload(); });
    trap(2, [] { MainCode4::WorksheetRestore(); });
}

namespace MainCode {

void RefreshCountChoices() {
    ErrorTrap trap("RefreshCountChoices", "MainCode");
    CountingWnd& window = TheCountingWnd();
    trap(1, [] {
        if (gCountHow < 1) gCountHow = 1;
        if (gCountCat != TypeCategory && gCountCat != ColorCategory && gCountHow >= 2) gCountHow = 1;
    });
    trap(2, [&] { window.CountCatEF.SetCaption(QW2::TrimAll(CategoryNames(gCountCat, LongName))); });
    trap(3, [&] {
        window.CountAllBtn.ForEach([](pf::OptionButton& button, int) { button.SetValue(false); });
        window.CountAllBtn[gCountHow - 1].SetValue(true);
    });
    trap(4, [&] {
        const bool colors = gCountCat == ColorCategory;
        if (!colors) PrintColorFrameInfo = 0;
        window.PrintColorInfoBtn.SetVisible(colors);
        window.PrintColorInfoBtn.SetValue(colors && PrintColorFrameInfo == -1 ? pf::vbChecked : pf::vbUnchecked);
    });
}

}  // namespace MainCode
