// print/PrintChoicesWnd.cpp: the Printouts window: its controls, its life
// cycle, its fields and its buttons.
#include "print/PrintChoicesWnd.h"

#include <cmath>
#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "core/text_edits.h"
#include "dimmers/dim_notes.h"
#include "files/file_kinds.h"
#include "layouts/layout_file_commands.h"
#include "layouts/show_title.h"
#include "layouts/worksheet_restore.h"
#include "model/ucase.h"
#include "platform/drawing/window_surface.h"
#include "platform/windows/screen.h"
#include "print/CheatSetupWnd.h"
#include "print/PageNumWnd.h"
#include "print/PrintingLimitsWnd.h"
#include "print/print_choices.h"
#include "print/print_job.h"
#include "state/file_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_choices_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/PopWnd.h"
#include "worksheet/editing/notes.h"
#include "worksheet/popup_fields.h"

namespace {

constexpr int PrintChoicesWindowNumber = 21;
constexpr int16_t BusyPrintRoad = 666;
constexpr int16_t LimitFieldTop = 4320, LimitFieldLeft = 1545, ChoicesFieldHeight = 300;

// PtInRect: the right and bottom edges lie outside.
bool InField(int x, int y, int left, int top) {
    return x >= left && x < left + ChoicesFieldWidth && y >= top && y < top + ChoicesFieldHeight;
}

}  // namespace

PrintChoicesWnd& ThePrintChoicesWnd() { return OneWindow<PrintChoicesWnd>(); }

PrintChoicesWnd::PrintChoicesWnd() : Form("PrintChoicesWnd", 8070, 4875) {
    SetCaption("Printouts");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 9.75});
    const pf::FontSpec small{"Arial", 8.25};

    Label1.Move(90, 120, 1275, 330);
    Label1.SetCaption("Layout:");
    Label1.SetAlignment(pf::vbRightJustify);
    Label3.Move(210, 615, 2400, 255);
    Label3.SetCaption("Paperwork Title");
    Label4.Move(2760, 615, 855, 255);
    Label4.SetCaption("All");
    Label5.Move(3660, 615, 855, 255);
    Label5.SetCaption("Partial");
    Label6.Move(4575, 615, 750, 255);
    Label6.SetCaption("Blank");
    PrintChoicesBar.Move(5385, 885, 270, 2265);
    PrintChoicesBar.Change = [this] { PrintChoicesBar_Change(); };
    Label7.Move(165, 3195, 5430, 255);
    Label7.SetCaption("Check \"All\", \"Partial\", or \"Blank\" for each kind of paperwork you want");
    Label7.SetAlignment(pf::vbCenter);
    Label7.SetFont(small);
    PCheatsBtn.Move(210, 3540, 2400, 315);
    PCheatsBtn.SetCaption("Cheat Sheet...");
    PCheatsBtn.Click = [this] { PCheatsBtn_Click(); };
    CWorkBtn.Move(210, 3900, 2400, 315);
    CWorkBtn.SetCaption("Current Worksheet");
    PDimPageBtn.Move(2850, 3540, 2700, 315);
    PDimPageBtn.SetCaption("Dimmer Information Page");
    PFootPageBtn.Move(2850, 3900, 2700, 315);
    PFootPageBtn.SetCaption("Footnotes Page");
    NoPageIndexBtn.Move(5970, 1665, 1950, 255);
    NoPageIndexBtn.SetCaption("NO Page Indexes");
    NoPageIndexBtn.SetFont(small);
    Label2.Move(210, 4320, 1245, 300);
    Label2.SetCaption("Limit:");
    Label2.SetAlignment(pf::vbRightJustify);
    PageNumBtn.Move(6255, 990, 1575, 375);
    PageNumBtn.SetCaption("Set Page#");
    PageNumBtn.SetFont(pf::FontSpec{"Arial", 9});
    PageNumBtn.Click = [this] { PageNumBtn_Click(); };
    PrintCancelBtn.Move(6255, 3330, 1575, 375);
    PrintCancelBtn.SetCaption("Cancel");
    PrintCancelBtn.SetCancel(true);
    PrintCancelBtn.Click = [this] { PrintCancelBtn_Click(); };
    PrintOKBtn.Move(6255, 3825, 1575, 375);
    PrintOKBtn.SetCaption("OK");
    PrintOKBtn.SetDefault(true);
    PrintOKBtn.Click = [this] { PrintOKBtn_Click(); };
    LayoutMenu.SetVisible(false);
    LayoutItem.ForEach([this](pf::Menu& item, int) { item.Click = [this, &item] { LayoutItem_Click(item); }; });
}

void PrintChoicesWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "PrintChoicesWnd");
    trap(1, [] {
        WindowOpen(PrintChoicesWindowNumber) = -1;
        gProgressType = BusyPrintRoad;
    });
    trap(2, [this] { Misc::CenterForm(*this); });
    trap(3, [this] {
        PrintChoicesBar.SetMin(1);
        PrintChoicesBar.SetMax(PrintChoices::LastListedKind);
        PrintChoicesBar.SetLargeChange(5);
    });
    trap(4, [] { Misc::WorksheetSave(); });
    trap(5, [] { File2::GetFileList(LayoutFiles); });
    // A window loaded again starts as a new one: boxes clear, no layout files yet.
    trap(6, [this] {
        for (pf::CheckBox* box : {&PCheatsBtn, &CWorkBtn, &PDimPageBtn, &PFootPageBtn, &NoPageIndexBtn})
            box->SetValue(0);
        LayoutItem.ForEach([](pf::Menu& item, int) { item.SetCaption("(None)"); });
    });
}

void PrintChoicesWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "PrintChoicesWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [] { PrintChoices::RefreshPrintChoices(); });
    trap(3, [this] {
        for (int i = 1; i <= 19; ++i) LayoutItem[i].SetVisible(false);
        for (int i = 1; i <= LayoutFileCount; ++i) {
            LayoutItem[i - 1].SetCaption(LayoutFileList(i));
            LayoutItem[i - 1].SetVisible(true);
        }
    });
    trap(4, [] {
        int16_t entry = 0;
        for (int i = 1; i <= LayoutFileCount; ++i)
            if (UCase(LayoutFileList(i)) == UCase(DocNames(DocLayouts))) {
                entry = int16_t(i - 1);
                break;
            }
        PrintChoices::DrawPrintLayoutMenu(entry);
    });
    trap(5, [this] { Pops::DrawLimitsPopUp(Surface(), LimitFieldTop, LimitFieldLeft, ChoicesFieldWidth); });
}

void PrintChoicesWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    ErrorTrap trap("Form_MouseDown", "PrintChoicesWnd");
    bool done = false;
    trap(1, [&] {
        gMouseX = pf::CInt(std::round(x));
        gMouseY = pf::CInt(std::round(y));
    });
    trap(2, [&] {
        if (!InField(gMouseX, gMouseY, LayoutFieldLeft, LayoutFieldTop)) return;
        PopupMenu(LayoutMenu, LayoutFieldLeft, LayoutFieldTop);
        done = true;
    });
    if (done) return;
    trap(3, [&] {
        if (!InField(gMouseX, gMouseY, LimitFieldLeft, LimitFieldTop)) return;
        done = true;
        PopupMenu(ThePopWnd().LimitsPop, LimitFieldLeft, LimitFieldTop);
        if (CurrentLimit != 0) PrintingLimitsWnd::ShowAgain();
    });
    if (done) return;
    trap(4, [] { PrintChoices::PrintChoiceClick(); });
}

void PrintChoicesWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(PrintChoicesWindowNumber) = 0;
}

void PrintChoicesWnd::LayoutItem_Click(const pf::Menu& item) {
    // A copy: a paint during the read sets the captions again.
    const std::string name = item.Caption();
    Layout::ReadChosenLayout(name);
    Refresh();
}

void PrintChoicesWnd::PrintChoicesBar_Change() { PrintChoices::RefreshPrintChoices(); }

void PrintChoicesWnd::PCheatsBtn_Click() {
    ErrorTrap trap("PCheatsBtn_Click", "PrintChoicesWnd");
    CheatSetupWnd& setup = TheCheatSetupWnd();
    if (PCheatsBtn.Value() != pf::vbChecked || setup.Loaded()) return;
    trap(1, [] { gPwork = KindCheatSheet; });
    trap(2, [&] { setup.Load(); });
    trap(3, [&] { setup.SingleColumnBtn[PageOpts(KindCheatSheet, OptSingleColumn) == -1 ? 0 : 1].SetValue(true); });
    trap(4, [&] { setup.Show(pf::vbModal); });
}

void PrintChoicesWnd::PageNumBtn_Click() {
    ErrorTrap trap("PageNumBtn_Click", "PrintChoicesWnd");
    trap(1, [] { ThePageNumWnd().Load(); });
    trap(2, [] { PrintChoices::SetPageNum(); });
    trap(3, [] { ThePageNumWnd().Show(pf::vbModal); });
}

void PrintChoicesWnd::PrintOKBtn_Click() {
    PrintChoices::GetWhatToPrint();
    Unload();
    MainCode4::AnythingToPrint();
    if (gSomethingToPrint != 0) {
        MainCode::SaveShowTitleWnd();
        MainCode::SaveControlWnd();
        DimNotes::NotesSync();
        PartialPageView = 0;
        gPrintItOut = -1;
        MainCode4::PrintoutInit();
        PrintChoices::DoPrinting();
    } else {
        gProgressType = 0;
        MainCode4::WorksheetRestore();
    }
}

void PrintChoicesWnd::PrintCancelBtn_Click() {
    ErrorTrap trap("PrintCancelBtn_Click", "PrintChoicesWnd");
    trap(1, [] { gProgressType = 1; });
    trap(2, [this] { Unload(); });
    trap(3, [] { gProgressType = 0; });
    trap(4, [] { MainCode4::WorksheetRestore(); });
}
