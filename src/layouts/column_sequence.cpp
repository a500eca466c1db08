// layouts/column_sequence.cpp: the column sequence of a paperwork kind.
#include "layouts/column_sequence.h"

#include <algorithm>

#include "core/error_trap.h"
#include "platform/runtime/rt.h"
#include "platform/windows/msgbox.h"
#include "state/layout_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"

namespace Layout {

namespace {

// An edited sequence holds at most 48 items and its end marker.
constexpr int MaxColumnItems = 49;

// The count as far as the table reaches: a file may claim more.
int UsedPositions(int kind) { return std::min<int>(PrintSeq(kind, 0), LastSeqPos); }

}  // namespace

// Goes through the end marker as well, so an item after it is found too. A count of 0 or less
// leaves no positions to read and gives false.
bool SequenceHolds(int kind, int itemCode) {
    const int used = UsedPositions(kind);
    for (int pos = 1; pos <= used; ++pos)
        if (PrintSeq(kind, pos) == itemCode) return true;
    return false;
}

int16_t FNFindTerm(int16_t kind) {
    ErrorTrap trap("FNFindTerm", "Layout");
    int16_t term = -1;
    trap(1, [&] {
        const int used = UsedPositions(kind);
        for (int pos = 1; pos <= used; ++pos) {
            if (PrintSeq(kind, pos) == ItemEndMarker) {
                term = static_cast<int16_t>(pos);
                return;
            }
        }
    });
    return term;
}

int16_t FNInPrintSeq(int16_t itemCode) {
    ErrorTrap trap("FNInPrintSeq", "Layout");
    int16_t found = 0;
    trap(1, [&] { found = SequenceHolds(gPwork, itemCode) ? -1 : 0; });
    return found;
}

// Requires gPwork to be the kind being edited. Until the room check has passed nothing is written,
// so a refusal leaves the layout and its changed mark as they were.
int16_t FNAddTypToSeq(int16_t itemCode) {
    ErrorTrap trap("FNAddTypToSeq", "Layout");
    int16_t added = 0;
    const int kind = gPwork;
    bool full = false;
    // Two free positions are needed, because a sequence without an end marker gains the marker as
    // well as the item.
    trap(1, [&] { full = PrintSeq(kind, 0) + 2 > LastSeqPos; });
    if (full) {
        trap(2, [&] {
            pf::MsgBox({"Sorry!\r\nCan't have more than" + pf::Str(MaxColumnItems) + " column items.", pf::Here()},
                       pf::vbCritical);
        });
        return 0;
    }
    // An added column switches the body rows and the column headers on, even if they had been
    // taken off the page.
    trap(3, [&] {
        DocDirty(DocLayouts) = -1;
        PInfo(kind, SlotBodyRows, AttrShown) = -1;
        PInfo(kind, SlotColumnHeaders, AttrShown) = -1;
    });
    trap(4, [&] {
        int count = PrintSeq(kind, 0);
        int term = FNFindTerm(static_cast<int16_t>(kind));
        if (term == -1) {
            ++count;
            PrintSeq(kind, count) = ItemEndMarker;
            term = count;
        }
        if (kind == KindFocus2) {
            // The two-column focus charts stack the items after the marker.
            ++count;
            PrintSeq(kind, count) = itemCode;
        } else {
            // Runs from the back so that no entry is overwritten before it has been moved. With
            // Channel, Unit#, marker (count 3, term 3) the marker goes to 4, the item to 3 and the
            // count becomes 4.
            for (int pos = count; pos >= term; --pos) PrintSeq(kind, pos + 1) = PrintSeq(kind, pos);
            ++count;
            PrintSeq(kind, term) = itemCode;
        }
        // The local count covers an appended marker and the item, and is stored once both are in
        // place.
        PrintSeq(kind, 0) = static_cast<int16_t>(count);
        added = -1;
    });
    return added;
}

}  // namespace Layout
