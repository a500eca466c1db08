// checks/TechReportsWnd.cpp: the Technical Reports window.
#include "checks/TechReportsWnd.h"

#include <cmath>
#include <string>

#include "checks/reports_finish.h"
#include "checks/tech_reports.h"
#include "checks/tech_reports_list.h"
#include "core/common.h"
#include "core/error_trap.h"
#include "dimmers/dim_notes.h"
#include "draw/fonts_styles.h"
#include "files/file_kinds.h"
#include "layouts/show_title.h"
#include "model/dimmer_storage.h"
#include "model/special_queue.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/checks_state.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/main_window_state.h"
#include "state/output_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/PopWnd.h"
#include "worksheet/editing/notes.h"
#include "worksheet/popup_fields.h"

namespace {

constexpr int TechButtonLeft = 5655, TechButtonWidth = 1380, TechButtonHeight = 345;
constexpr int TechLabelLeft = 120, TechLabelWidth = 1800, TechLabelHeight = 330;

}  // namespace

TechReportsWnd::TechReportsWnd() : Form("TechReportsWnd", 7335, 4350) {
    SetCaption("Technical Reports");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 9.75});

    Label2.Move(60, 45, 7245, 270);
    Label2.SetFont(pf::FontSpec{"Arial", 8.25});
    Label2.SetCaption("Click on the reports you want to see and select a layout, format, and system.");
    CheckAllBtn.Move(855, 510, 420, 330);
    CheckAllBtn.SetFont(pf::FontSpec{CheckMarkFace, 9.75});
    CheckAllBtn.SetCaption(CheckMarkText);
    CheckAllBtn.Click = [this] { CheckAllBtn_Click(); };
    StatusTxt.Move(1365, 525, 4785, 285);
    StatusTxt.SetAlignment(pf::vbCenter);
    TechScrollBar.Move(6120, 855, 300, 1890);
    TechScrollBar.SetMin(Report::FirstTechReport);
    TechScrollBar.SetMax(Report::LastTechReport);
    TechScrollBar.SetValue(Report::FirstTechReport);
    TechScrollBar.Change = [this] { TechScrollBar_Change(); };

    Label6.Move(150, SystemField.top, 1770, TechLabelHeight);
    Label6.SetCaption("System:");
    Label7.Move(TechLabelLeft, 3255, TechLabelWidth, TechLabelHeight);
    Label7.SetCaption("Layout:");
    Label8.Move(TechLabelLeft, 3705, TechLabelWidth, TechLabelHeight);
    Label8.SetCaption("Report Format:");
    for (pf::Label* label : {&Label6, &Label7, &Label8}) label->SetAlignment(pf::vbRightJustify);

    TechCnclBtn.Move(TechButtonLeft, 3075, TechButtonWidth, TechButtonHeight);
    TechCnclBtn.SetCaption("Cancel");
    TechCnclBtn.SetCancel(true);
    TechCnclBtn.Click = [this] { TechCnclBtn_Click(); };
    TechOKBtn.Move(TechButtonLeft, 3660, TechButtonWidth, TechButtonHeight);
    TechOKBtn.SetCaption("OK");
    TechOKBtn.SetDefault(true);
    TechOKBtn.Click = [this] { TechOKBtn_Click(); };

    SystemMenu.SetVisible(false);
    SysItem.ForEach([](pf::Menu& item, int i) { item.SetCaption(Pops::SystemLetter(i)); });
    SysItem.Wire([this](pf::Menu& item, int i) { item.Click = [this, i] { SysItem_Click(i); }; });
}

TechReportsWnd& TheTechReportsWnd() { return OneWindow<TechReportsWnd>(); }

void TechReportsWnd::OpenFromUtilitiesMenu() {
    ErrorTrap trap("TechReportsItem_Click", "DisplayWnd");
    trap(1, [] { File2::GetFileList(LayoutFiles); });
    trap(2, [] {
        for (int i = 0; i <= LastChoice; ++i) ScratchList(i) = TechReportChoices(i);
    });
    trap(3, [] {
        TechReportsWnd& w = TheTechReportsWnd();
        if (!w.Visible()) w.Show(pf::vbModal);
    });
}

void TechReportsWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "TechReportsWnd");
    trap(1, [] { WindowOpen(WindowNumber) = -1; });
    trap(2, [this] { Misc::CenterForm(*this); });
}

void TechReportsWnd::Form_Unload(int& cancel) {
    (void)cancel;
    ErrorTrap trap("Form_Unload", "TechReportsWnd");
    trap(1, [] { WindowOpen(WindowNumber) = 0; });
}

void TechReportsWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "TechReportsWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = pf::ToInt16(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = pf::ToInt16(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [] { Report1::TechRefresh(); });
    trap(3, [this] { Fields.Paint(); });
    trap(4, [this] { DrawSystemField(); });
}

void TechReportsWnd::DrawSystemField() {
    ErrorTrap trap("Form_Paint", "TechReportsWnd");
    trap(1, [] { CurrentSystem(); });
    trap(2, [this] { CheckOneEntry(SysItem, gSysNum); });
    trap(3, [this] { Pops::DrawSystemPopUp(Surface(), SystemField, gSysNum); });
}

void TechReportsWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    ErrorTrap trap("Form_MouseDown", "TechReportsWnd");
    trap(1, [&] {
        MouseX = pf::ToInt16(pf::CInt(std::round(x)));
        MouseY = pf::ToInt16(pf::CInt(std::round(y)));
    });
    // The right and bottom edges lie outside each box.
    bool done = false;
    trap(2, [&] {
        if (!SystemField.Holds(MouseX, MouseY)) return;
        done = true;
        PopupMenu(SystemMenu, SystemField.left, SystemField.top);
    });
    if (done) return;
    trap(3, [&] { done = Fields.MouseDown(MouseX, MouseY); });
    if (done) return;
    trap(4, [] {
        if (MouseX < ListLeft || MouseX >= ListRight || MouseY < ListTop || MouseY >= ListBottom) return;
        const int16_t row = Report1::FNTechCheckRow();
        if (row == -1) return;
        ScratchList(row) = ScratchList(row) == Ticked ? 0 : Ticked;
        Report1::TechRefresh();
    });
}

void TechReportsWnd::TechScrollBar_Change() { Report1::TechRefresh(); }

void TechReportsWnd::CheckAllBtn_Click() {
    ErrorTrap trap("CheckAllBtn_Click", "TechReportsWnd");
    trap(1, [] {
        bool any = false;
        for (int report = Report::FirstTechReport; report <= Report::LastTechReport; ++report)
            if (ScratchList(report) == Ticked) any = true;
        for (int report = Report::FirstTechReport; report <= Report::LastTechReport; ++report)
            ScratchList(report) = any ? 0 : Ticked;
    });
    trap(2, [] { Report1::TechRefresh(); });
}

void TechReportsWnd::SysItem_Click(int index) {
    ErrorTrap trap("SysItem_Click", "TechReportsWnd");
    trap(1, [&] { gSysNum = pf::ToInt16(index >= 0 && index <= LastSystem ? index : 0); });
    trap(2, [this] { Refresh(); });
}

void TechReportsWnd::TechOKBtn_Click() {
    ErrorTrap trap("TechOKBtn_Click", "TechReportsWnd");
    trap(1, [] {
        gProgressType = -1;
        for (int i = 0; i <= LastChoice; ++i) TechReportChoices(i) = ScratchList(i);
        DocDirty(DocSettings) = -1;
    });
    trap(2, [this] { Unload(); });
    trap(3, [] {
        MainCode::SaveShowTitleWnd();
        MainCode::SaveControlWnd();
        DimNotes::NotesSync();
    });
    trap(4, [] {
        Report::HoldInputForReportJob();
        QW2::PushSpecial(ActionTechReportsStart);
    });
}

void TechReportsWnd::TechCnclBtn_Click() { Unload(); }
