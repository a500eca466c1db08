// print/printout_finders.cpp: the item test, find and sort, and unused numbers.
#include "print/printout_finders.h"

#include <cmath>
#include <vector>

#include "core/error_trap.h"
#include "draw/major_category.h"
#include "model/item_sort.h"
#include "model/print_limits.h"
#include "platform/runtime/rt.h"
#include "state/code_numbers.h"
#include "state/error_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/cell_selection.h"

namespace {

struct KindView {
    int16_t sortOrder;
    int16_t view;
};

// Kinds 1..19; the Worksheet takes the saved worksheet's.
constexpr KindView KindViews[20] = {{0, 0},   {0, 20},  {1, 1},   {2, 2},   {0, 3},   {7, 9},   {8, 8},
                                    {9, 11},  {5, 6},   {6, 7},   {10, 12}, {11, 13}, {12, 14}, {13, 15},
                                    {14, 16}, {15, 17}, {16, 18}, {17, 19}, {0, 3},   {0, 3}};

constexpr int LastRow = 7000;

// The step of one whole number by interpretation; 0 when its numbers have none.
int16_t WholeStep(int16_t interpretation) {
    switch (interpretation) {
        case 2:
        case 6:
        case 10:
        case 11: return 10;
        case 5: return 1;
        case 7: return 100;
        default: return 0;
    }
}

int16_t RootDivisor(int16_t interpretation) {
    switch (interpretation) {
        case 2:
        case 6:
        case 10:
        case 11: return 10;
        case 7: return 100;
        default: return 1;
    }
}

// Display position m of the list is chosen: its slot is marked here.
std::vector<bool> ChosenSlots(int list) {
    std::vector<bool> chosen(MaxPhrases + 1, false);
    for (int m = 0; m <= gEX(list); ++m)
        if (GroupChoice(m) == -1) chosen[CategoryOrderPointers(m, list)] = true;
    return chosen;
}

}  // namespace

namespace PrintChoices {

void SetMajor(int16_t kind) {
    ErrorTrap trap("SetMajor", "PrintChoices");
    trap(1, [&] {
        if (kind == KindWorksheet) {
            gDIO = WorksheetState(SavedSort);
            gIT = WorksheetState(SavedView);
        } else if (kind > KindWorksheet && kind <= KindFocus2) {
            gDIO = KindViews[kind].sortOrder;
            gIT = KindViews[kind].view;
        }
    });
    trap(2, [&] { QW2::SetOnlyMajor(kind); });
    trap(3, [&] {
        gPwork = kind;
        PworkTitle = PaperworkTitles(kind);
    });
}

void PFindem(RangeItems items) {
    ErrorTrap trap("PFindem", "PrintChoices");
    trap(1, [] {
        gNF = -1;
        for (int item = 0; item < gTN; ++item) RowList(0, item) = RowList(1, item) = 0;
    });
    trap(2, [&] {
        if (gTN < 1 || gWhere < MarkCategory || gWhere > LastListCategory) return;
        const bool valuedOnly = items == RangeItems::WithValue && gWhere != SystemCategory;
        std::vector<bool> chosen;
        if (gWhere >= FirstListCategory) {
            const int list = gWhere - FirstListCategory;
            if (gEX(list) < 1) return;
            chosen = ChosenSlots(list);
        }
        const int16_t wanted = static_cast<int16_t>(gChosenHIX & AllMarkBits);
        for (int16_t item = 0; item < gTN; ++item) {
            if (QW2::FNSysOK(item) == 0 || QW1::FNLimitOK(item) == 0) continue;
            const int16_t value = ItemTable(item, gWhere);
            bool passes;
            if (gWhere == MarkCategory) passes = wanted == 0 ? (value & AllMarkBits) != 0 : (value & wanted) == wanted;
            else if (gWhere <= LastNumberCategory)
                passes = gChosenHIX <= value && value <= gChosenHIX2 && (value != 0 || !valuedOnly);
            else passes = value >= 0 && value <= MaxPhrases && chosen[value];
            if (passes) RowList(1, ++gNF) = item;
        }
    });
}

int16_t FNGetRootNumber(int16_t row, int16_t category) {
    ErrorTrap trap("FNGetRootNumber", "PrintChoices");
    int16_t root = 0;
    trap(1, [&] {
        const int16_t entry = RowList(1, row);
        if (entry < 0) {
            root = pf::ToInt16(-int32_t{entry});
            return;
        }
        const int16_t divisor = RootDivisor(Interpretations(category));
        root = pf::ToInt16(static_cast<int64_t>(std::floor(double(ItemTable(entry, category)) / divisor)) * divisor);
    });
    return root;
}

void InsertNumHere(int16_t row, int16_t number) {
    ErrorTrap trap("InsertNumHere", "PrintChoices");
    trap(1, [&] {
        for (int r = gNF; r >= row; --r) RowList(1, r + 1) = RowList(1, r);
        RowList(1, row) = pf::ToInt16(-int32_t{number});
    });
}

void FillInUnused(int16_t category, int16_t high) {
    ErrorTrap trap("FillInUnused", "PrintChoices");
    int16_t step = 0;
    int16_t top = 0;
    trap(1, [&] { step = WholeStep(Interpretations(category)); });
    if (step == 0) return;
    trap(2, [&] {
        gChosenHIX = pf::ToInt16(int32_t{pf::CInt(double(gChosenHIX) / step)} * step);
        if (gChosenHIX < step) gChosenHIX = step;
        top = pf::ToInt16(static_cast<int64_t>(std::floor(double(high) / step)) * step);
        if (top < step) top = step;
    });
    trap(3, [&] {
        const int16_t low = gChosenHIX;
        // A range inside one whole number (1E to 1E) holds no number to list.
        if (low <= 0 || high <= 0 || low > top) return;
        int16_t p = 0;
        while (gNF < LastRow) {
            if (gNF == -1) {
                InsertNumHere(0, low);
                gNF = 0;
            } else {
                const int16_t r = FNGetRootNumber(p, category);
                if (p == gNF && r >= top) break;
                if (p == 0 && r > low) {
                    InsertNumHere(0, low);
                    ++gNF;
                } else if (p == gNF) {
                    InsertNumHere(p + 1, r + step);
                    ++p;
                    ++gNF;
                } else {
                    const int16_t n = FNGetRootNumber(p + 1, category);
                    if (n == r + step || n == r) {
                        ++p;
                    } else if (r + step > top) {
                        // Rows past the top (not sorted by the major) get no numbers after them.
                        break;
                    } else {
                        InsertNumHere(p + 1, r + step);
                        ++p;
                        ++gNF;
                    }
                }
            }
            if (FNGetRootNumber(p, category) == top) break;
        }
    });
}

}  // namespace PrintChoices

namespace MainCode3 {

void SetPages() {
    ErrorTrap trap("SetPages", "MainCode3");
    trap(1, [] { PrintChoices::SetMajor(gPwork); });
    trap(2, [] { gWhere = gMajorTyp; });
    trap(3, [] {
        PrintSteps(gPwork, PrintStepFirstPage) = -1;
        NoDataTold = 0;
    });
}

void SortFoundRows() {
    if (gNF < 0) return;
    Display3::ClearAllSel();
    QW1::SortF(gDIO, 1, QW1::MoveRowList1 | QW1::MoveSelection, pf::ToInt16(gNF + 1));
}

void FindSort(RangeItems items) {
    ErrorTrap trap("FindSort", "MainCode3");
    trap(1, [&] { PrintChoices::PFindem(items); });
    trap(2, [] { SortFoundRows(); });
    trap(3, [] { FullRedraw = -1; });
    trap(4, [] {
        if (gWhere >= MarkCategory && gWhere <= LastNumberCategory && gChosenHIX > 0 &&
            PageOpts(gPwork, OptPrintUnused) != 0)
            PrintChoices::FillInUnused(gWhere, gChosenHIX2);
    });
}

}  // namespace MainCode3
