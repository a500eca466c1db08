// layouts/page_mode.cpp: the two mode tabs and the page view's own controls.
#include "layouts/page_mode.h"

#include <algorithm>
#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/file_checks.h"
#include "draw/lines_boxes.h"
#include "draw/widest_texts.h"
#include "files/file_kinds.h"
#include "files/open_save.h"
#include "layouts/fixed_text.h"
#include "layouts/layout_flags.h"
#include "layouts/page_view.h"
#include "layouts/paperwork_menu.h"
#include "layouts/worksheet_restore.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "platform/windows/sound.h"
#include "print/column_widths.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/layout_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/toolbar_buttons.h"
#include "worksheet/window_modes.h"

namespace {

// Moves the main window between worksheet mode and page-layout mode, and handles presses on the
// page view's own controls. Both switches keep one order: the view being left is saved, gWorkMode
// flips, the old controls go, the window is erased, the new buttons are built, and
// WorksheetRestore brings the other view up. The work runs as numbered ErrorTrap steps, and
// results that steer the flow leave the lambdas through captured locals. PageModePress hands a
// press on the worksheet tab to LeavePageLayout.
constexpr int WorksheetHelpContext = 4680, LayoutHelpContext = 4710;

// Only the upper end is capped, enough for sizes that are not negative: 40000 twips become 32767,
// where a bare cast would wrap to -25536.
int16_t Clamped(int twips) { return static_cast<int16_t>(std::min(twips, 32767)); }

// An empty show gives no page to design on: the sample show is offered when
// there is one. True when a show with items is open afterwards.
bool ShowForLayouts() {
    if (gTN != 0) return true;
    const std::string folder = pf::ProgramFolder();
    const std::string head = "The current show file is not\r\nsuitable for designing layouts.\r\n";
    if (!qw::FileExists(folder + LayoutSampleShow)) {
        pf::MsgBox({head + "Please open or create one\r\nbefore switching to layouts.", pf::Here()}, pf::vbCritical);
        return false;
    }
    const int answer =
        pf::MsgBox({head + "Do you want to open\r\n\"Layout Sample Show\"?", pf::Here()}, pf::vbQuestion | pf::vbYesNo);
    if (answer != pf::vbYes) return false;
    // FNOpenFile takes no arguments, so name and folder go into the globals first.
    OpenFileName = LayoutSampleShow;
    OpenFileFolder = folder;
    if (!File4::FNOpenFile()) {
        pf::Beep();
        return false;
    }
    TheDisplayWnd().SetDisplayCaption(OpenFileName, CurrentDoc);
    return true;
}

}  // namespace

namespace Display4 {

void SwitchToPageLayout() {
    ErrorTrap trap("DisplayMouseDown", "Display4");
    // Stays false when step 1 fails before assigning it, so a failed check leaves the window in
    // worksheet mode.
    bool go = false;
    trap(1, [&] { go = ShowForLayouts(); });
    if (!go) return;
    DisplayWnd& w = TheDisplayWnd();
    // Must come before step 3, while gWorkMode still names the mode being left.
    trap(2, [] { Misc::WorksheetSave(); });
    trap(3, [&] {
        gWorkMode = 1;
        w.SetHelpContextID(LayoutHelpContext);
        Display2::HideWorksheetControls();
        QW2::EraseRect(w.Surface(), 0, 0, Clamped(w.Height()), Clamped(w.Width()));
    });
    trap(4, [] {
        if (!LastLayoutUsed.empty()) File2::GetFileList(LayoutFiles);
    });
    trap(5, [] {
        gPwork = KindChannel;
        Display2::LayoutBtnBuild();
        QW1::CheckHighs();
        Layout2::SetPageViewMenu();
        Display3::GetFigwidInfo();
        pf::SetScreenMousePointer(pf::vbDefault);
    });
    trap(6, [] { MainCode4::WorksheetRestore(); });
}

}  // namespace Display4

namespace Layout {

void LeavePageLayout() {
    ErrorTrap trap("LeavePageLayout", "Layout");
    DisplayWnd& w = TheDisplayWnd();
    trap(1, [] { Misc::WorksheetSave(); });
    trap(2, [&] {
        gWorkMode = 0;
        w.SetHelpContextID(WorksheetHelpContext);
    });
    trap(3, [] { Display2::HideLayoutMenus(); });
    trap(4, [&] {
        // The erase reaches 16 pixels past the window's size each way; at 15 twips a pixel that
        // adds 240 twips, still capped by Clamped.
        const int extra = 16;
        QW2::EraseRect(w.Surface(), 0, 0, Clamped(w.Height() + extra * pf::ScreenTwipsPerPixelY()),
                       Clamped(w.Width() + extra * pf::ScreenTwipsPerPixelX()));
    });
    trap(5, [] { Display2::DisplayBtnBuild(); });
    trap(6, [] { MainCode4::WorksheetRestore(); });
    trap(7, [&] { w.SetDisplayCaption(DocNames(DocShow), 1); });
}

// Four tests in a fixed order, and the first that fits ends the search. Each sets handled before
// it acts, so a press whose action then fails still counts as taken and does not go on to select a
// block.
bool PageModePress(float x, float y) {
    ErrorTrap trap("PageModePress", "Layout");
    bool handled = false;
    trap(1, [&] {
        if (!FixedTextEditing) return;
        handled = true;
        // Cleared before the save: if it stayed set after a failure, the next press would be
        // swallowed here as well.
        FixedTextEditing = false;
        Layout2::SaveField();
        MainCode4::ImageFigwid();
        MainCode4::ImagePrint();
        MainCode4::ImageRedraw();
    });
    if (handled) return true;
    trap(2, [&] {
        if (!Display3::FNOnModeTab(Display3::WorksheetTabs, x, y)) return;
        handled = true;
        LeavePageLayout();
    });
    if (handled) return true;
    trap(3, [&] {
        if (CurrentLimit == 0 || !Layout2::FNOnLayoutLimit(pf::CInt(x), pf::CInt(y))) return;
        handled = true;
        // Takes the selection's inversion off while the drawn rectangles still match the screen;
        // ImagePrint inverts afresh near its end.
        InvertLayout();
        // Goes to 0 before the find and the page run, so that both see no limit.
        CurrentLimit = 0;
        MainCode4::ImageFind();
        MainCode4::ImagePrint();
        MainCode4::ImageRedraw();
    });
    if (handled) return true;
    trap(4, [&] {
        if (gPwork == KindCheatSheet || !Layout2::FNCheckLayLockClick()) return;
        handled = true;
        Layout2::ToggleLayLock();
        MainCode4::ImageFigwid();
        MainCode4::ImagePrint();
        MainCode4::ImageRedraw();
    });
    return handled;
}

}  // namespace Layout
