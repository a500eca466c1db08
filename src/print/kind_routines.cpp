// print/kind_routines.cpp: the Current Worksheet's columns, ganging notes, the
// cheat sheet's block sort and the two-column focus charts' row lists.
#include "print/kind_routines.h"

#include <string_view>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/output_surface.h"
#include "model/chop_text.h"
#include "model/item_sort.h"
#include "model/numbers.h"
#include "model/print_limits.h"
#include "model/unit_numbers.h"
#include "model/value_text.h"
#include "platform/runtime/rt.h"
#include "state/code_numbers.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/page_rows_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"

namespace {

// The longest a ganging note grows before it ends with "...".
constexpr size_t MaxGangingNote = 244;

const char* GangingWord(int16_t mode) {
    switch (mode) {
        case Print2::GangChannel: return "Chan";
        case Print2::GangDimmer: return "Dim";
        case Print2::GangCircuitNum: return "Cir#";
        case Print2::GangCircuitName: return "Ckt Name & #";
        default: return "";
    }
}

// Whether item other gangs with item in the mode; an empty channel, dimmer or
// circuit gangs with nothing.
bool GangsWith(int16_t item, int16_t other, int16_t mode) {
    auto same = [&](int field) {
        return ItemTable(item, field) != 0 && ItemTable(other, field) == ItemTable(item, field);
    };
    switch (mode) {
        case Print2::GangChannel: return same(ChannelCategory);
        case Print2::GangDimmer: return same(DimmerCategory);
        case Print2::GangCircuitNum: return same(CircuitNumCategory);
        case Print2::GangCircuitName:
            return same(CircuitNumCategory) &&
                   ItemTable(other, CircuitNameCategory) == ItemTable(item, CircuitNameCategory);
        default: return false;
    }
}

// Appends " " or "-" and the piece unless the note would pass its limit;
// then "..." ends it and false is returned.
bool AppendPiece(std::string& note, const char* joiner, std::string_view piece) {
    if (note.size() + piece.size() > MaxGangingNote) {
        note += "...";
        return false;
    }
    note += joiner;
    note += piece;
    return true;
}

// The note over the found items in ScratchList 0..count-1, in that order.
std::string GangingNote(int16_t mode, int count) {
    std::string note = std::string("Ganged by ") + GangingWord(mode) + " w/";
    int16_t before = -1;
    for (int i = 0; i < count; ++i) {
        const int16_t j = ScratchList(i);
        const bool newPosition = before < 0 || ItemTable(j, PositionCategory) != ItemTable(before, PositionCategory);
        if (newPosition) {
            const std::string name = QW2::TrimAll(CategoryPhrases(ItemTable(j, PositionCategory), PositionList));
            if (!AppendPiece(note, " ", name)) break;
        }
        // The first item at each position shows its unit number, whatever the
        // position before ended with.
        if (newPosition || ItemTable(j, UnitCategory) != ItemTable(before, UnitCategory)) {
            if (!AppendPiece(note, "-", QW1::FNMakeStringStr(j, UnitCategory))) break;
        }
        before = j;
    }
    return note;
}

// The sort key of a cheat-sheet row: the stored value of a number category,
// the display position of the phrase of a list category.
int16_t CheatKey(int16_t item, int16_t category) {
    const int16_t value = ItemTable(item, category);
    if (category <= 10) return value;
    return CategoryReversePointers(value, category - 11);
}

bool IsItem(int16_t entry) { return entry >= 0 && entry <= MaxItems; }

// Removes each row whose unit number is the one of the row kept before it,
// flagging the kept unit.
void DropRepeatedUnits(int16_t list) {
    int16_t lastItem = -1;
    int r = 0;
    while (r <= gNF) {
        const int16_t item = RowList(list, r);
        if (lastItem >= 0 && QW1::FNSameUnits(ItemTable(item, UnitCategory), ItemTable(lastItem, UnitCategory), -1)) {
            for (int k = r; k < gNF; ++k) RowList(list, k) = RowList(list, k + 1);
            --gNF;
            UnitRepeatFlag(lastItem) = -1;
        } else {
            lastItem = item;
            ++r;
        }
    }
}

}  // namespace

namespace Print2 {

void SetupCWorkPrint() {
    ErrorTrap trap("SetupCWorkPrint", "Print2");
    trap(1, [] { PrintSeq(KindWorksheet, 0) = 0; });
    trap(2, [] {
        const int sort = gDIO;
        for (int i = 1; i <= WorkColumns(sort, 0); ++i) {
            const int16_t category = WorkColumns(sort, i);
            if (WorkColShown(sort, category) != 1) continue;
            PrintSeq(KindWorksheet, 0) = pf::ToInt16(PrintSeq(KindWorksheet, 0) + 1);
            PrintSeq(KindWorksheet, PrintSeq(KindWorksheet, 0)) = category;
        }
    });
    trap(3, [] { PageOpts(gPwork, OptCategoryTitle) = 0; });
    trap(4, [] {
        WhatToPrint(gPwork, WhatWhole) = -1;
        WhatToPrint(gPwork, WhatItemsWithout) = 0;
    });
    trap(5, [] { PageOpts(KindWorksheet, OptWidthsLocked) = 0; });
}

std::string FNGangedWithStr(int16_t item, int16_t mode, int16_t width) {
    ErrorTrap trap("FNGangedWithStr", "Print2");
    std::string note;
    if (gTN == 0 || item < 0) return note;
    int count = 0;
    trap(1, [&] {
        for (int j = 0; j < gTN; ++j) ScratchList(j) = 0;
        for (int16_t j = 0; j < gTN; ++j) {
            if (j != item && GangsWith(item, j, mode)) ScratchList(count++) = j;
        }
    });
    if (count == 0) return note;
    trap(2, [&] {
        if (count >= 2) QW1::SortF(SortDefPosition, 2, QW1::MoveScratchList, pf::ToInt16(count));
    });
    trap(3, [&] { note = GangingNote(mode, count); });
    trap(4, [&] { note = QW2::FNEllipsisStr(OutputSurface(), note, width - 2 * gOutputTwipsX); });
    return note;
}

void CheatBlockSort(int16_t first, int16_t last, int16_t category) {
    ErrorTrap trap("CheatBlockSort", "Print2");
    if (category <= 0 || category >= 21 || first == last) return;
    trap(1, [&] {
        bool exchanged = true;
        while (exchanged) {
            exchanged = false;
            for (int i = first; i < last; ++i) {
                int16_t& a = RowList(1, i);
                int16_t& b = RowList(1, i + 1);
                if (!IsItem(a) || !IsItem(b)) continue;
                if (CheatKey(a, category) > CheatKey(b, category)) {
                    QW1::SwapValues(a, b);
                    exchanged = true;
                }
            }
        }
    });
}

void F2FindemAndSort(int16_t category, int16_t value, int16_t list) {
    ErrorTrap trap("F2FindemAndSort", "Print2");
    trap(1, [&] {
        gNF = -1;
        for (int r = 0; r <= gTN; ++r) RowList(list, r) = 0;
        // The left column is always found first; the right one keeps its flags.
        if (list == 1) UnitRepeatFlag.Fill(0);
    });
    trap(2, [&] {
        for (int16_t o = 0; o < gTN; ++o) {
            if (QW2::FNSysOK(o) != 0 && ItemTable(o, category) == value && QW1::FNLimitOK(o) != 0) {
                ++gNF;
                RowList(list, gNF) = o;
            }
        }
    });
    trap(3, [&] {
        if (gNF < 1) return;
        QW1::SortF(SortDefPosition, list, list == 0 ? QW1::MoveRowList0 : QW1::MoveRowList1, pf::ToInt16(gNF + 1));
        DropRepeatedUnits(list);
    });
    trap(4, [&] { RowList(list, gNF + 1) = -1; });
}

void F2WrapTail() {
    ErrorTrap trap("F2WrapTail", "Print2");
    if (gNF < 0) return;
    trap(1, [] {
        const int n = gNF + 1;
        if (n == 1) {
            RowList(0, 0) = -1;
            return;
        }
        const int m = n / 2;
        for (int i = 0; i < m; ++i) RowList(0, i) = RowList(1, n - 1 - i);
        RowList(0, m) = -1;
        gNF = pf::ToInt16(n - m - 1);
        RowList(1, gNF + 1) = -1;
    });
}

}  // namespace Print2
