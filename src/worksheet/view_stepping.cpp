// worksheet/view_stepping.cpp: the View's previous and next steps and the
// Limits menu.
#include "worksheet/view_stepping.h"

#include "core/error_trap.h"
#include "draw/invalidate.h"
#include "model/item_sort.h"
#include "model/value_text.h"
#include "platform/windows/form.h"
#include "platform/windows/screen.h"
#include "platform/windows/sound.h"
#include "print/PrintingLimitsWnd.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/view_choice_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/cell_selection.h"
#include "worksheet/menu_enabling.h"
#include "worksheet/row_list.h"
#include "worksheet/view_group.h"

namespace {

constexpr int16_t StepSize = 10;
constexpr int16_t HighestFirstValue = 30000;

bool IsNumberView(int16_t view) { return view == 1 || view == 2 || view == 8 || (view >= 11 && view <= 15); }
bool IsTextView(int16_t view) { return (view >= 3 && view <= 6) || view == 9 || (view >= 16 && view <= 19); }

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
    const int chosen = Display::FirstViewGroupPosition(list);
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
    Display::ChooseViewGroup(list, {CategoryOrderPointers(next, list)});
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

namespace Display4 {

namespace {

constexpr int ArrowWidthPixels = 14;
constexpr int LastBtnHeightPixels = 20;
constexpr int NextBtnTop = 361, NextBtnHeightPixels = 21;

int PxX(int n) { return n * pf::ScreenTwipsPerPixelX(); }
int PxY(int n) { return n * pf::ScreenTwipsPerPixelY(); }

bool Holds(const HotRect& r, float x, float y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

}  // namespace

HotRect LastBtnRect() {
    const int left = BodyRight + PxX(1);
    return {left, 0, left + PxX(ArrowWidthPixels), PxY(LastBtnHeightPixels)};
}

HotRect NextBtnRect() {
    const int left = BodyRight + PxX(1);
    return {left, NextBtnTop, left + PxX(ArrowWidthPixels), NextBtnTop + PxY(NextBtnHeightPixels)};
}

bool StepArrowPress(float x, float y) {
    const bool last = Holds(LastBtnRect(), x, y);
    if (!last && !Holds(NextBtnRect(), x, y)) return false;
    ScrollToItem = -1;
    SortOrderBroken = 0;
    if (last) DisplayMouseCode::DisplayLastClicked();
    else DisplayMouseCode::DisplayNextClicked();
    return true;
}

}  // namespace Display4

namespace Display3 {

void DisplayNext(int16_t direction) {
    ErrorTrap trap("DisplayNext", "Display3");
    if (gNF < 0) {
        pf::Beep();
        return;
    }
    trap(1, [&] {
        // Without a current row the walk starts from the first row shown.
        int from = -1, start = -1;
        if (gChosen < gNF) {
            from = gChosen >= 0 ? gChosen : TheDisplayWnd().DisWndVScroll.Value();
            start = from + direction;
        } else {
            gChosen = 0;
        }
        if (start < 0 || start > gNF) return;
        const int current = RowList(1, from);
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
        // Still no current row: the rows stay where they are.
        if (gChosen < 0 || window.DisWndVScroll.Value() == gChosen) qw::RefreshWorksheet();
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
        // A limit is edited in the Limits window, which finds the rows when it closes.
        if (index != 0) {
            PrintingLimitsWnd::Open();
            return;
        }
        Adding::AdjustMenus();
        if (active->Name() != "DisplayWnd" || gWorkMode != 0) return;
        Findem();
        SortAndRepaint();
    });
}

}  // namespace Display
