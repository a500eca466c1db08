// dimmers/DimmerGroupsWnd.cpp: the dimmer groups window's controls and handlers.
#include "dimmers/DimmerGroupsWnd.h"

#include <cmath>
#include <string>

#include "core/error_trap.h"
#include "dimmers/auto_assign_options.h"
#include "dimmers/dimmer_groups.h"
#include "layouts/worksheet_restore.h"
#include "model/selection.h"
#include "model/special_queue.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/auto_assign_state.h"
#include "state/code_numbers.h"
#include "state/main_window_state.h"
#include "state/output_state.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/worksheet_state.h"

namespace {

// Shows the names in use as a drawn list beside twenty group buttons and lets presses put them
// into groups. Form_Load selects Group A, gathers the names in Shown and sizes the scroll bar from
// them; painting, scrolling and presses all redraw through GroupWndShow. OK closes the window and
// queues the assigning run, leaving gProgressType alone. Cancel and a close by the window manager
// instead set it to 0 and restore the worksheet.
constexpr int GroupTops[DimmerGroupsWnd::GroupCount / 2] = {960, 1286, 1612, 1938, 2264, 2590, 2916, 3242, 3568, 3900};
constexpr int GroupButtonWidth = 1335, GroupButtonHeight = 285;
constexpr int GroupsButtonWidth = 1500, GroupsButtonHeight = 420;

}  // namespace

DimmerGroupsWnd& TheDimmerGroupsWnd() { return OneWindow<DimmerGroupsWnd>(); }

DimmerGroupsWnd::DimmerGroupsWnd() : Form("DimmerGroupsWnd", 7560, 4485) {
    SetCaption("Making Groups for Automatic Dimmer Assigning");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 9.75});

    Label2.Move(150, 270, 7200, 285);
    Label2.SetCaption("Select a group, then click on the items you want in it.");
    // The first ten buttons form the left column and the rest the right, sharing the same tops.
    // Button 12 is Group M, at left 1515 and top GroupTops[2], which is 1612.
    GrpBtn.ForEach([](pf::OptionButton& button, int i) {
        const int half = GroupCount / 2;
        button.Move(i < half ? 90 : 1515, GroupTops[i % half], GroupButtonWidth, GroupButtonHeight);
        button.SetCaption(std::string("Group ") + char('A' + i));
    });
    GroupScrollBar.Move(7185, 960, 270, 2640);
    GroupScrollBar.Change = [this] { Utilities::GroupWndShow(*this); };
    GrpCancelBtn.Move(3645, 3870, GroupsButtonWidth, GroupsButtonHeight);
    GrpCancelBtn.SetCaption("Cancel");
    GrpCancelBtn.SetCancel(true);
    GrpCancelBtn.Click = [this] { GrpCancelBtn_Click(); };
    GrpOKBtn.Move(5430, 3870, GroupsButtonWidth, GroupsButtonHeight);
    GrpOKBtn.SetCaption("OK");
    GrpOKBtn.SetDefault(true);
    GrpOKBtn.Click = [this] { GrpOKBtn_Click(); };
}

void DimmerGroupsWnd::Open() {
    ErrorTrap trap("Open", "DimmerGroupsWnd");
    trap(1, [] {
        // A window object left from an earlier opening is dropped, so the next line makes a new
        // one. One that is still loaded is kept and merely shown.
        if (!LoadedWindow<DimmerGroupsWnd>()) DropWindow<DimmerGroupsWnd>();
        TheDimmerGroupsWnd().Show();
    });
}

void DimmerGroupsWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "DimmerGroupsWnd");
    trap(1, [this] {
        WindowOpen(WindowNumber) = -1;
        // No row has been pressed yet, so a first Shift-press has nothing to run from.
        GroupAnchor = -1;
    });
    trap(2, [this] {
        GrpBtn.ForEach([](pf::OptionButton& button, int) { button.SetValue(false); });
        GrpBtn[0].SetValue(true);
    });
    // Only the names units use: a name no unit holds takes no part in the run.
    trap(3, [this] { Shown = Utilities::FNNamesInUse(AutoAssignGroupList); });
    trap(4, [this] {
        GroupScrollBar.SetMin(0);
        // The size is made signed before the subtraction, so an empty list gives -1. Twelve names
        // give 0 to 11, one value for each possible top row.
        GroupScrollBar.SetMax(int(Shown.size()) - 1);
        // A page depends on the row height, which is measured on this window's own surface.
        GroupScrollBar.SetLargeChange(Utilities::FNGroupPage(Utilities::FNGroupRowStep(Surface())));
        GroupScrollBar.SetValue(0);
    });
}

void DimmerGroupsWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "DimmerGroupsWnd");
    trap(1, [this] {
        // The output globals must point at this form before GroupWndShow draws.
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [this] { Utilities::GroupWndShow(*this); });
}

void DimmerGroupsWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    ErrorTrap trap("Form_MouseDown", "DimmerGroupsWnd");
    trap(1, [&] {
        // Halves are rounded away from zero before the conversion, so 100.5 becomes 101.
        MouseX = HitTestX = pf::ToInt16(pf::CInt(std::round(x)));
        MouseY = HitTestY = pf::ToInt16(pf::CInt(std::round(y)));
        // The keys are read here afresh; the shift argument is not used.
        QW2::ReadModifierKeys();
    });
    trap(2, [this] {
        // Presses count from 3225, a little inside the list's left edge at 3210; the right and
        // bottom limits themselves are outside.
        if (MouseX < PressLeft || MouseX >= ListRight || MouseY < ListTop || MouseY >= ListBottom) return;
        Utilities::FindGroupClick(*this);
        Utilities::GroupWndShow(*this);
    });
}

void DimmerGroupsWnd::GrpOKBtn_Click() {
    ErrorTrap trap("GrpOKBtn_Click", "DimmerGroupsWnd");
    // The window is gone before the run is queued, so the run does not start with it still open.
    trap(1, [this] { Unload(); });
    trap(2, [] { QW2::PushSpecial(int16_t(ActionAutoAssignDimmers)); });
}

void DimmerGroupsWnd::GrpCancelBtn_Click() {
    ErrorTrap trap("GrpCancelBtn_Click", "DimmerGroupsWnd");
    trap(1, [this] { Unload(); });
    // Idle again in either mode; the worksheet as the options' OK kept it.
    trap(2, [] { gProgressType = 0; });
    trap(3, [] { MainCode4::WorksheetRestore(); });
}

// A close by the window manager abandons the run as Cancel does.
void DimmerGroupsWnd::Form_QueryUnload(int& cancel, int unloadMode) {
    (void)cancel;
    // The OK and Cancel handlers unload the window from code, which gives another mode. Without
    // this test, OK would mark the program idle just before its run.
    if (unloadMode != pf::vbFormControlMenu) return;
    gProgressType = 0;
    MainCode4::WorksheetRestore();
}

void DimmerGroupsWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowNumber) = 0;
    // The global must not keep pointing at a closing form. It passes to the active form, or to
    // null when that is this one; if another form has taken it since, it is left alone.
    if (OutputForm == this) {
        pf::Form* active = pf::ActiveForm();
        OutputForm = active == this ? nullptr : active;
    }
}
