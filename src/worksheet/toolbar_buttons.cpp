// worksheet/toolbar_buttons.cpp: which View or sort order each toolbar
// button stands for, and its caption.
#include "worksheet/toolbar_buttons.h"

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/lines_boxes.h"
#include "draw/pictures.h"
#include "platform/drawing/window_surface.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "prefs/captions.h"
#include "state/code_numbers.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/ToolWnd.h"
#include "worksheet/window_modes.h"

namespace Display2 {

namespace {

constexpr int16_t FirstViewButton = 11, LastViewButton = 13, LastSortButton = 16;

std::string ShortNameOf(int category) { return QW2::TrimAll(CategoryNames(category, ShortName)); }

}  // namespace

std::string FNDisplayBtnNameStr(int16_t button) {
    ErrorTrap trap("FNDisplayBtnNameStr", "Display2");
    std::string caption;
    trap(1, [&] {
        if (button < FirstViewButton || button > LastSortButton) return;
        const int entry = ToolbarSet == -1 ? button - 4 : button - 10;
        if (button <= LastViewButton) {
            static constexpr const char* Uncategorised[4] = {"Mrkd", "Unmrk", "Flag", "All"};
            const int view = ToolbarTable(entry);
            if (ViewCategory(view) != -1) caption = ShortNameOf(ViewCategory(view));
            else if (view >= ViewMarked && view <= ViewAll) caption = Uncategorised[view - ViewMarked];
        } else {
            const int sort = ToolbarTable(entry);
            caption = SortCategory(sort) == -1 ? std::string("Custom") : ShortNameOf(SortCategory(sort));
        }
    });
    return caption;
}

void DisplayBtnsUpdate(pf::Form& window) {
    ErrorTrap trap("DisplayBtnsUpdate", "Display2");
    trap(1, [&] {
        for (int16_t b = FirstViewButton; b <= LastSortButton; ++b) {
            auto* button = dynamic_cast<pf::CommandButton*>(window.FindControl("ViewBtn" + std::to_string(b)));
            if (!button) continue;
            button->SetCaption(QW2::PlainCaption(FNDisplayBtnNameStr(b)));
            button->Refresh();
        }
    });
}

void DisplayBtnBuild() {
    ErrorTrap trap("DisplayBtnBuild", "Display2");
    DisplayWnd& w = TheDisplayWnd();
    // Twips from the window's top-left corner again, as page-layout mode scrolled it.
    trap(1, [&] {
        w.SetScaleLeft(0);
        w.SetScaleTop(0);
    });
    trap(2, [&] {
        for (pf::Control* c : WorksheetModeControls(w)) c->SetVisible(true);
    });
    trap(3, [&] { w.LayoutTextEF.SetVisible(false); });
    trap(4, [&] { DisplayBtnsUpdate(w); });
    trap(5, [] { QW2::SetPops(); });
}

}  // namespace Display2

namespace Display4 {

void DrawToolArrow() {
    ErrorTrap trap("DrawToolArrow", "Display4");
    if (!LoadedWindow<ToolWnd>()) return;
    pf::Surface& s = TheToolWnd().Surface();
    trap(1, [&] { QW2::EraseRect(s, 1275, 1935, 1725, 5955); });
    int16_t x = 0;
    trap(2, [&] {
        static constexpr int16_t ArrowLeft[6] = {1935, 2535, 3210, 4320, 5010, 5625};
        if (ToolbarEditButton >= 11 && ToolbarEditButton <= 16) x = ArrowLeft[ToolbarEditButton - 11];
    });
    if (x == 0) return;
    trap(3, [&] { QW1::DrawPicture(s, 545, 1275, x); });
}

}  // namespace Display4
