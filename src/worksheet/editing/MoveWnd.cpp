// worksheet/editing/MoveWnd.cpp: the Rearrange Hookup window's controls and
// handlers. While it is open the worksheet's row list holds its range rows,
// so both ways out give the main window its worksheet back.
#include "worksheet/editing/MoveWnd.h"

#include <cmath>
#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "core/text_edits.h"
#include "core/window_placements.h"
#include "dimmers/dim_notes.h"
#include "layouts/worksheet_restore.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/application.h"
#include "platform/windows/screen.h"
#include "prefs/captions.h"
#include "state/dimmer_tables.h"
#include "state/main_window_state.h"
#include "state/output_state.h"
#include "state/phrases_state.h"
#include "state/rearrange_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/PopWnd.h"
#include "worksheet/editing/rearrange_hookup.h"
#include "worksheet/popup_fields.h"

namespace {

constexpr int MoveLineTops[MoveShownRows] = {885, 1275, 1665, 2055, 2445, 2835, 3225};
constexpr int MoveOptionTops[6] = {945, 1275, 1605, 1920, 2250, 2580};
constexpr int LineBoxWidth = 915, LineBoxHeight = 360;
constexpr int MoveButtonWidth = 1230, MoveButtonHeight = 360;

// The window to open: a fresh one unless one is loaded, so that every
// opening starts with empty lines, the first option and the top row.
MoveWnd& LoadFresh() {
    if (!LoadedWindow<MoveWnd>()) DropWindow<MoveWnd>();
    MoveWnd& window = TheMoveWnd();
    window.Load();
    return window;
}

void KeepSystemInRange() {
    if (gSysNum < 0 || gSysNum > LastSystem) gSysNum = 0;
}

}  // namespace

MoveWnd& TheMoveWnd() { return OneWindow<MoveWnd>(); }

MoveWnd::MoveWnd() : Form("MoveWnd", 7815, 3855) {
    SetCaption("Rearrange Hookup");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 9.75});
    const pf::FontSpec bold{"Arial", 9.75, true};

    Label4.Move(450, 255, 1710, 255);
    Label4.SetCaption("CURRENT");
    Label4.SetFont(bold);
    Label5.Move(2430, 255, 1245, 255);
    Label5.SetCaption("NEW");
    Label5.SetFont(bold);
    Label1.Move(330, 585, 1005, 255);
    Label1.SetCaption("Start#");
    Label2.Move(1320, 585, 1005, 255);
    Label2.SetCaption("End#");
    Label3.Move(2610, 600, 1005, 255);
    Label3.SetCaption("Start#");
    for (pf::Label* label : {&Label4, &Label5, &Label1, &Label2, &Label3}) label->SetAlignment(pf::vbCenter);

    for (int k = 0; k < MoveShownRows; ++k) {
        // The second line's start box stands a little lower, its end box a
        // little left of the others.
        MoveStart[k].Move(360, k == 1 ? 1290 : MoveLineTops[k], LineBoxWidth, LineBoxHeight);
        MoveEnd[k].Move(k == 1 ? 1335 : 1350, MoveLineTops[k], LineBoxWidth, LineBoxHeight);
        MoveNew[k].Move(2655, MoveLineTops[k], LineBoxWidth, LineBoxHeight);
        // Tab walks a line's three boxes before the next line's.
        MoveStart[k].SetTabIndex(3 * k);
        MoveEnd[k].SetTabIndex(3 * k + 1);
        MoveNew[k].SetTabIndex(3 * k + 2);
    }
    MoveScrollBar.Move(3675, 900, 285, 2685);
    MoveScrollBar.SetMin(1);
    MoveScrollBar.SetMax(MoveLastTypedRow - MoveShownRows + 1);
    MoveScrollBar.SetLargeChange(6);
    MoveScrollBar.SetValue(1);
    MoveScrollBar.Change = [this] { MoveScrollBar_Change(); };

    Label6.Move(4155, 375, 1065, 255);
    Label6.SetCaption("System:");
    Label6.SetAlignment(pf::vbRightJustify);
    MoveCatBtn.ForEach([](pf::OptionButton& option, int i) {
        option.Move(4335, MoveOptionTops[i], 1590, 270);
        option.SetCaption("Channel");
    });

    MoveSortBtn.Move(4350, 3135, MoveButtonWidth, MoveButtonHeight);
    MoveSortBtn.SetCaption("Sort");
    MoveSortBtn.Click = [this] { MoveSortBtn_Click(); };
    MoveOKBtn.Move(6240, 2490, MoveButtonWidth, MoveButtonHeight);
    MoveOKBtn.SetCaption("OK");
    MoveOKBtn.SetDefault(true);
    MoveOKBtn.Click = [this] { MoveOKBtn_Click(); };
    MoveCancelBtn.Move(6240, 3135, MoveButtonWidth, MoveButtonHeight);
    MoveCancelBtn.SetCaption("Cancel");
    MoveCancelBtn.SetCancel(true);
    MoveCancelBtn.Click = [this] { MoveCancelBtn_Click(); };

    SystemMenu.SetVisible(false);
    SysItem.ForEach([](pf::Menu& item, int i) { item.SetCaption(Pops::SystemLetter(i)); });
    SysItem.Wire([this](pf::Menu& item, int i) { item.Click = [this, i] { SysItem_Click(i); }; });
}

void MoveWnd::OpenFromUtilitiesMenu() {
    ErrorTrap trap("RearrangeHookupItem_Click", "DisplayWnd");
    if (LoadedWindow<MoveWnd>() && TheMoveWnd().Visible()) return;
    trap(1, [] { Misc::WorksheetSave(); });
    trap(2, [] { gProgressType = 1; });
    trap(3, [] { LoadFresh().Show(pf::vbModal); });
}

void MoveWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "MoveWnd");
    trap(1, [this] {
        WindowOpen(WindowRearrangeHookup) = -1;
        Init::PlaceNewWindow(*this);
    });
    trap(2, [] {
        for (int i = 0; i <= 7000; ++i) {
            RowList(0, i) = 0;
            RowList(1, i) = 0;
            ScratchList(i) = 0;
        }
    });
    trap(3, [this] {
        MoveCatBtn[0].SetValue(true);
        MoveCatBtn.ForEach([](pf::OptionButton& option, int i) {
            option.SetCaption(QW2::PlainCaption(QW2::TrimAll(CategoryNames(Utilities::MoveCategoryOf(i), LongName))));
        });
    });
    trap(4, [] { KeepSystemInRange(); });
    trap(5, [] { MoveScrollPos = 1; });
}

void MoveWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "MoveWnd");
    trap(1, [] { gProgressType = 1; });
    trap(2, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
    trap(3, [] { KeepSystemInRange(); });
    trap(4, [this] { CheckOneEntry(SysItem, gSysNum); });
    trap(5, [this] { Pops::DrawSystemPopUp(Surface(), MoveSystemField, gSysNum); });
}

void MoveWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    ErrorTrap trap("Form_MouseDown", "MoveWnd");
    trap(1, [&] {
        MouseX = HitTestX = pf::ToInt16(pf::CInt(std::round(x)));
        MouseY = HitTestY = pf::ToInt16(pf::CInt(std::round(y)));
    });
    trap(2, [&] {
        if (MoveSystemField.Holds(HitTestX, HitTestY)) PopupMenu(SystemMenu, MoveSystemField.left, MoveSystemField.top);
    });
}

void MoveWnd::SysItem_Click(int index) {
    ErrorTrap trap("SysItem_Click", "MoveWnd");
    trap(1, [&] { gSysNum = int16_t(index >= 0 && index <= LastSystem ? index : 0); });
    trap(2, [this] {
        Surface().Clear();
        Refresh();
    });
}

void MoveWnd::MoveScrollBar_Change() {
    Utilities::MoveGet();
    Utilities::MoveRefresh();
}

void MoveWnd::MoveSortBtn_Click() {
    Utilities::MoveGet();
    Utilities::MoveSort();
    Utilities::MoveRefresh();
}

void MoveWnd::MoveOKBtn_Click() {
    ErrorTrap trap("MoveOKBtn_Click", "MoveWnd");
    trap(1, [] { MainCode::SaveControlWnd(); });
    trap(2, [] { Utilities::MoveGet(); });
    trap(3, [] { Utilities::MoveGo(); });
    trap(4, [] { gProgressType = 1; });
    trap(5, [this] { Unload(); });
    trap(6, [] { gProgressType = 0; });
    trap(7, [] { MainCode4::WorksheetRestore(); });
}

void MoveWnd::MoveCancelBtn_Click() {
    Unload();
    gProgressType = 0;
    MainCode4::WorksheetRestore();
}

void MoveWnd::Form_QueryUnload(int& cancel, int unloadMode) {
    (void)cancel;
    closedByBox_ = unloadMode == pf::vbFormControlMenu;
}

void MoveWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowRearrangeHookup) = 0;
    if (closedByBox_) {
        closedByBox_ = false;
        gProgressType = 0;
        MainCode4::WorksheetRestore();
    }
    // The drawing primitives go on with the window in front, never this one.
    if (OutputForm == this) {
        pf::Form* active = pf::ActiveForm();
        OutputForm = active == this ? nullptr : active;
    }
}
