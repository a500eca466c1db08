// worksheet/view_button.cpp: the View and sort order chosen from the toolbar
// and the View menu.
#include "worksheet/view_button.h"

#include <string>

#include "core/error_trap.h"
#include "draw/invalidate.h"
#include "model/item_sort.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "state/code_numbers.h"
#include "state/keyboard_state.h"
#include "state/phrases_state.h"
#include "state/show_state.h"
#include "state/view_choice_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/ToolWnd.h"
#include "worksheet/popup_fields.h"
#include "worksheet/row_list.h"
#include "worksheet/toolbar_buttons.h"
#include "worksheet/view_choice.h"

namespace MainCode5 {

namespace {

// The sort order a View brings with it, -1 to keep the one in force.
int16_t OwnSortOrder(int16_t view) {
    switch (view) {
        case 1: return 1;
        case 2: return 2;
        case 3: return 0;
        case 4: return 3;
        case 8: return 8;
        case 9: return 7;
        default: return -1;
    }
}

// The ToolbarTable entry of button 11..16 in the set in use.
int ToolbarEntry(int button) { return ToolbarSet == -1 ? button - 4 : button - 10; }

void SortRows() { QW1::SortF(gDIO, 1, QW1::MoveRowList1 | QW1::MoveSelection, int16_t(gNF + 1)); }

}  // namespace

void ViewButton() {
    ErrorTrap trap("ViewButton", "MainCode5");
    trap(1, [] {
        FullRedraw = -1;
        if (gIT != PreviousView) {
            ChosenText.clear();
            gChosenHIX = 0;
        }
    });
    trap(2, [] {
        PreviousView = gIT;
        PreviousSort = gDIO;
        ScrollToItem = -1;
        ChooseRequester = RequesterView;
    });
    trap(3, [] {
        const int16_t sort = OwnSortOrder(gIT);
        if (sort >= 0) gDIO = sort;
        if (gIT == ViewPosition) {
            LastClickCat = UnitCategory;
            RenumberCategory = UnitCategory;
        }
    });
    if (gIT == ViewAll) {
        trap(4, [] { Display::Chosen(); });
        trap(5, [] { Display::Findem(); });
        trap(6, [] {
            SortOrderBroken = 0;
            SortRows();
            FullRedraw = -1;
            qw::RefreshWorksheet();
        });
        trap(7, [] { TheDisplayWnd().DisWndVScroll.SetValue(0); });
    } else {
        trap(8, [] { MainCode::GetDisplayChoice(); });
        trap(9, [] {
            pf::DoEvents();
            qw::RefreshWorksheet();
        });
    }
    trap(10, [] { Pops::DrawViewMenu157(int16_t(gIT - 1)); });
    trap(11, [] { Pops::DrawSortedByMenu156(gDIO); });
}

void ViewBtnClick(int button, int shift) {
    ErrorTrap trap("ViewBtn" + std::to_string(button) + "_Click", "DisplayWnd");
    DisplayWnd& w = TheDisplayWnd();
    if ((shift & pf::vbShiftMask) != 0) {
        trap(1, [] { ToolbarSet = ToolbarSet == -1 ? 0 : -1; });
        trap(2, [&] { Display2::DisplayBtnsUpdate(w); });
        trap(3, [&] { w.DisplayEditBox.SetFocus(); });
        return;
    }
    trap(4, [&] {
        PreviousView = gIT;
        gIT = ToolbarTable(ToolbarEntry(button));
    });
    // The third button stays off while its View is applied, against a second press.
    if (button == 13) trap(5, [&] { w.ViewBtn13.SetEnabled(false); });
    trap(6, [] { ViewButton(); });
    if (button == 13) trap(7, [&] { w.ViewBtn13.SetEnabled(true); });
}

void SortBtnClick(int button) {
    ErrorTrap trap("ViewBtn" + std::to_string(button) + "_Click", "DisplayWnd");
    trap(1, [&] { gDIO = ToolbarTable(ToolbarEntry(button)); });
    trap(2, [] {
        if (gNF < 0) return;
        SortOrderBroken = 0;
        SortRows();
        FullRedraw = -1;
        gChosen = -1;
        ScrollToItem = -1;
        qw::RefreshWorksheet();
    });
    trap(3, [&] {
        if (gNF >= 0 && button != 16) Pops::DrawSortedByMenu156(gDIO);
    });
    trap(4, [] { TheDisplayWnd().DisplayEditBox.SetFocus(); });
}

void AllBtnClick() {
    ErrorTrap trap("WorksheetAllBtn_Click", "DisplayWnd");
    trap(1, [] {
        PreviousView = gIT;
        gIT = ViewAll;
    });
    trap(2, [] { ViewButton(); });
    trap(3, [] { Pops::DrawViewMenu157(int16_t(ViewAll - 1)); });
}

void WireToolbarButtons(DisplayWnd& w) {
    pf::CommandButton* views[3] = {&w.ViewBtn11, &w.ViewBtn12, &w.ViewBtn13};
    pf::CommandButton* sorts[3] = {&w.ViewBtn14, &w.ViewBtn15, &w.ViewBtn16};
    for (int k = 0; k < 3; ++k) {
        views[k]->Click = [k] { ViewBtnClick(11 + k, pf::ModifierKeys()); };
        sorts[k]->Click = [k] { SortBtnClick(14 + k); };
    }
    w.WorksheetAllBtn.Click = [] { AllBtnClick(); };
    for (pf::CommandButton* b : {&w.WorksheetAllBtn, views[0], views[1], views[2], sorts[0], sorts[1], sorts[2]})
        b->MouseDown = [](int button, int, float, float) {
            if (button == pf::vbRightButton) ToolWnd::OpenFromButton();
        };
}

}  // namespace MainCode5
