// checks/ErrorChkWnd.cpp: the Error Checking window.
#include "checks/ErrorChkWnd.h"

#include <cmath>

#include "checks/error_check_lists.h"
#include "checks/error_checks.h"
#include "checks/reports_finish.h"
#include "core/common.h"
#include "core/error_trap.h"
#include "dimmers/dim_notes.h"
#include "files/file_kinds.h"
#include "layouts/show_title.h"
#include "model/special_queue.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "platform/windows/sound.h"
#include "platform/windows/wheel.h"
#include "state/checks_state.h"
#include "state/code_numbers.h"
#include "state/main_window_state.h"
#include "state/output_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/editing/notes.h"

namespace {

constexpr int16_t MissingRows = 22, OtherRows = 13;
// The opener clears the choices of both lists this far down.
constexpr int ClearedRows = 2000;

}  // namespace

ErrorChkWnd& TheErrorChkWnd() { return OneWindow<ErrorChkWnd>(); }

ErrorChkWnd::ErrorChkWnd() : Form("ErrorChkWnd", 8475, 4245) {
    SetCaption("Error Checking");
    SetDialogStyle();
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetFont(pf::FontSpec{"Arial", 9.75});
    const pf::FontSpec bold{"Arial", 9.75, true};
    const pf::FontSpec small{"Arial", 8.25};

    Label1.Move(135, 150, 1455, 300);
    Label1.SetAlignment(pf::vbRightJustify);
    Label1.SetCaption("Layout:");
    Label3.Move(135, 540, 6900, 315);
    Label3.SetCaption("Click on the error checks you want done, and select layout and report formats.");
    Label4.Move(360, 915, 2715, 255);
    Label4.SetCaption("Missing Information:");
    Label4.SetFont(bold);
    Label6.Move(4560, 915, 2715, 255);
    Label6.SetCaption("Other:");
    Label6.SetFont(bold);

    ErrChkLeftScroll.Move(3705, 1230, 270, 1725);
    pf::SetWheelArea(ErrChkLeftScroll, 315, 1230, 3660, 1725);
    ErrChkLeftScroll.SetMin(1);
    ErrChkLeftScroll.SetMax(MissingRows);
    ErrChkLeftScroll.Change = [] { ErrorChks::RefreshErrors(ErrorChks::MissingList); };
    ErrChkRightScroll.Move(7755, 1230, 270, 1725);
    pf::SetWheelArea(ErrChkRightScroll, 4380, 1230, 3645, 1725);
    ErrChkRightScroll.SetMin(1);
    ErrChkRightScroll.SetMax(OtherRows);
    ErrChkRightScroll.Change = [] { ErrorChks::RefreshErrors(ErrorChks::OtherList); };

    ErrLeftAllBtn.Move(345, 3030, 3045, 285);
    ErrLeftAllBtn.SetCaption("Do all of the above checks");
    ErrLeftAllBtn.Click = [this] { ErrLeftAllBtn_Click(); };
    ErrRightAllBtn.Move(4635, 3030, 3045, 285);
    ErrRightAllBtn.SetCaption("Do all of the above checks");
    ErrRightAllBtn.Click = [this] { ErrRightAllBtn_Click(); };
    LeftStatusTxt.Move(600, 3330, 2835, 285);
    LeftStatusTxt.SetFont(small);
    RightStatusTxt.Move(4860, 3330, 2835, 285);
    RightStatusTxt.SetFont(small);

    Label8.Move(120, 3765, 1755, 300);
    Label8.SetAlignment(pf::vbRightJustify);
    Label8.SetCaption("Report Format:");
    ErrorCnclBtn.Move(6030, 3750, 1050, 315);
    ErrorCnclBtn.SetCaption("Cancel");
    ErrorCnclBtn.SetCancel(true);
    ErrorCnclBtn.Click = [this] { ErrorCnclBtn_Click(); };
    ErrorOKBtn.Move(7215, 3750, 1050, 315);
    ErrorOKBtn.SetCaption("OK");
    ErrorOKBtn.SetDefault(true);
    ErrorOKBtn.Click = [this] { ErrorOKBtn_Click(); };
}

void ErrorChkWnd::OpenFromUtilitiesMenu() {
    ErrorTrap trap("ErrorCheckingItem_Click", "DisplayWnd");
    trap(1, [] { File2::GetFileList(LayoutFiles); });
    trap(2, [] {
        for (int r = 0; r <= ClearedRows; ++r) ScratchTable(r, 0) = ScratchTable(r, 1) = 0;
    });
    trap(3, [] {
        ErrorChkWnd& w = TheErrorChkWnd();
        if (!w.Visible()) w.Show(pf::vbModal);
    });
}

void ErrorChkWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "ErrorChkWnd");
    trap(1, [this] {
        WindowOpen(WindowNumber) = -1;
        Misc::CenterForm(*this);
    });
    // A window loaded again starts at the top of both lists with both boxes clear.
    trap(2, [this] {
        ErrChkLeftScroll.SetValue(1);
        ErrChkRightScroll.SetValue(1);
        ErrLeftAllBtn.SetValue(pf::vbUnchecked);
        ErrRightAllBtn.SetValue(pf::vbUnchecked);
    });
}

void ErrorChkWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "ErrorChkWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [] {
        ErrorChks::RefreshErrors(ErrorChks::MissingList);
        ErrorChks::RefreshErrors(ErrorChks::OtherList);
    });
    trap(3, [this] { Fields.Paint(); });
}

void ErrorChkWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    ErrorTrap trap("Form_MouseDown", "ErrorChkWnd");
    int16_t list = -1, row = -1;
    trap(1, [&] {
        MouseX = int16_t(pf::CInt(std::round(x)));
        MouseY = int16_t(pf::CInt(std::round(y)));
    });
    bool done = false;
    trap(2, [&] {
        if (Fields.MouseDown(MouseX, MouseY)) done = true;
        else if (ErrorChks::InList(ErrorChks::MissingList, MouseX, MouseY)) list = ErrorChks::MissingList;
        else if (ErrorChks::InList(ErrorChks::OtherList, MouseX, MouseY)) list = ErrorChks::OtherList;
    });
    if (done || list < 0) return;
    trap(3, [&] { row = ErrorChks::FNErrorCheckRow(list); });
    if (row < 0) return;
    trap(4, [&] {
        int16_t& entry = ScratchTable(row, list);
        entry = entry == -1 ? 0 : -1;
        // A row that does not apply to the show is refused whatever it held.
        if (!ErrorChks::ErrorCheckAllowed(list, row)) {
            entry = 0;
            pf::Beep();
        }
    });
    trap(5, [&] { ErrorChks::RefreshErrors(list); });
}

void ErrorChkWnd::ErrLeftAllBtn_Click() {
    ErrorTrap trap("ErrLeftAllBtn_Click", "ErrorChkWnd");
    trap(1, [this] {
        const int16_t value = ErrLeftAllBtn.Value() == pf::vbChecked ? -1 : 0;
        for (int r = 1; r <= MissingRows; ++r) ScratchTable(r, ErrorChks::MissingList) = value;
    });
    trap(2, [] { ErrorChks::RefreshErrors(ErrorChks::MissingList); });
}

void ErrorChkWnd::ErrRightAllBtn_Click() {
    ErrorTrap trap("ErrRightAllBtn_Click", "ErrorChkWnd");
    trap(1, [this] {
        const bool ticked = ErrRightAllBtn.Value() == pf::vbChecked;
        for (int r = 1; r <= OtherRows; ++r) ScratchTable(r, ErrorChks::OtherList) = ticked ? -1 : 0;
        if (!ticked) return;
        if (ErrorChks::NoDimmerRanges())
            ScratchTable(ErrorChks::OutsideRangesRow, ErrorChks::OtherList) =
                ScratchTable(ErrorChks::OverloadedRow, ErrorChks::OtherList) = 0;
        if (!ErrorChks::AnyBadDimmer()) {
            ScratchTable(ErrorChks::BadDimmerRow, ErrorChks::OtherList) = 0;
            pf::Beep();
        }
    });
    trap(2, [] { ErrorChks::RefreshErrors(ErrorChks::OtherList); });
}

void ErrorChkWnd::ErrorOKBtn_Click() {
    ErrorTrap trap("ErrorOKBtn_Click", "ErrorChkWnd");
    trap(1, [] {
        for (int i = 0; i <= ErrorChks::LastErrorCheck; ++i)
            for (int c = 0; c <= 1; ++c) ErrorCheckChoices(i, c) = ScratchTable(i, c);
        DocDirty(DocSettings) = -1;
    });
    trap(2, [this] { Unload(); });
    trap(3, [] {
        MainCode::SaveShowTitleWnd();
        MainCode::SaveControlWnd();
        DimNotes::NotesSync();
    });
    trap(4, [] {
        gProgressType = 1;
        Report::HoldInputForReportJob();
        QW2::PushSpecial(ActionErrorCheckStart);
    });
}

void ErrorChkWnd::ErrorCnclBtn_Click() { Unload(); }

void ErrorChkWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowNumber) = 0;
    if (OutputForm == this) OutputForm = nullptr;
}
