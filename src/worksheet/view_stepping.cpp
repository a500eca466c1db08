// worksheet/view_stepping.cpp: the View's previous and next steps and the
// Limits menu.
#include "worksheet/view_stepping.h"

#include "core/error_trap.h"
#include "draw/invalidate.h"
#include "model/item_sort.h"
#include "model/value_text.h"
#include "platform/form.h"
#include "platform/sound.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/cell_selection.h"
#include "worksheet/menu_enabling.h"
#include "worksheet/row_list.h"

namespace {

constexpr int16_t StepSize = 10;
constexpr int16_t HighestFirstValue = 30000;
constexpr int16_t FirstListCategory = 11;

bool IsNumberView(int16_t view) { return view == 1 || view == 2 || view == 8 || (view >= 11 && view <= 15); }
bool IsTextView(int16_t view) {
    return (view >= 3 && view <= 6) || view == 9 || (view >= 16 && view <= 19);
}

void SortAndRepaint() {
    QW1::SortF(gDIO, 1, QW1::MoveRowList1 | QW1::MoveSelection, int16_t(gNF + 1));
    FullRedraw = -1;
    qw::RefreshWorksheet();
}

void StepNumber(int16_t direction) {
    const int first = gChosenHIX + direction * StepSize;
    if (first < 0 || first > HighestFirstValue) return;
    gChosenHIX = int16_t(first);
    gChosenHIX2 = int16_t(first + StepSize - 1);
    ChosenText = QW1::FNMakeBareStringStr(gChosenHIX, gWhere);
    ChosenShown = ChosenText;
    Display::Findem();
    SortAndRepaint();
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void StepName(int16_t direction) {
    if (gWhere < FirstListCategory) return;
    const int list = gWhere - FirstListCategory;
    int chosen = -1;
    for (int p = 0; p <= gEX(list); ++p) {
        if (GroupChoice(p) == -1) {
            chosen = p;
            break;
        }
    }
    const int next = chosen + direction;
    if (direction < 0 && (chosen < 0 || next < 1)) {
        pf::Beep();
        return;
    }
    if (direction > 0 && next > gEX(list)) {
        pf::Beep();
        return;
    }
    if (chosen < 0) return;
    for (int p = 0; p <= gEX(list); ++p) GroupChoice(p) = 0;
    GroupChoice(next) = -1;
    ChosenText = Trimmed(CategoryPhrases(CategoryOrderPointers(next, list), list));
    ChosenShown = ChosenText;
    ChosenIsGroup = -1;
    Display::Findem();
    SortAndRepaint();
}

void Step(int16_t direction) {
    ErrorTrap trap(direction < 0 ? "DisplayLastClicked" : "DisplayNextClicked", "DisplayMouseCode");
    trap(1, [&] {
        if (IsNumberView(gIT)) StepNumber(direction);
        else if (IsTextView(gIT)) StepName(direction);
        else if (gIT == ViewAll) Display3::DisplayNext(direction);
    });
}

}  // namespace

namespace DisplayMouseCode {

void DisplayLastClicked() { Step(-1); }
void DisplayNextClicked() { Step(1); }

}  // namespace DisplayMouseCode

namespace Display3 {

void DisplayNext(int16_t direction) {
    ErrorTrap trap("DisplayNext", "Display3");
    if (gNF < 0) {
        pf::Beep();
        return;
    }
    trap(1, [&] {
        int start = -1;
        if (gChosen < gNF) start = (gChosen >= 0 ? gChosen : TheDisplayWnd().DisWndVScroll.Value()) + direction;
        else gChosen = 0;
        if (start < 0 || start > gNF || gChosen < 0) return;
        const int current = RowList(1, gChosen);
        if (current < 0) return;
        const int key = SortOrders(gDIO, 1);
        int keyValue = ItemTable(current, key);
        bool inGroup = false;
        for (int r = start; r >= 0 && r <= gNF; r += direction) {
            const int item = RowList(1, r);
            if (item < 0) continue;
            const int value = ItemTable(item, key);
            if (direction > 0) {
                if (value != keyValue) {
                    gChosen = int16_t(r);
                    return;
                }
                continue;
            }
            if (!inGroup) {
                if (value == keyValue) continue;
                inGroup = true;
                keyValue = value;
                gChosen = int16_t(r);
            } else if (value == keyValue) {
                gChosen = int16_t(r);
            } else {
                return;
            }
        }
    });
    trap(2, [] {
        ClearAllSel();
        LastDrawnTopRow = -1;
        DisplayWnd& window = TheDisplayWnd();
        if (window.DisWndVScroll.Value() == gChosen) qw::RefreshWorksheet();
        else window.DisWndVScroll.SetValue(gChosen);
    });
}

}  // namespace Display3

namespace Display {

void ChooseLimit(int index) {
    // A failure here is of no consequence to the user: it ends quietly.
    IgnoreErrors([&] {
        pf::Form* active = pf::ActiveForm();
        if (!active) return;
        CurrentLimit = int16_t(index);
        Adding::AdjustMenus();
        if (active->Name() != "DisplayWnd" || gWorkMode != 0) return;
        Findem();
        SortAndRepaint();
    });
}

}  // namespace Display
