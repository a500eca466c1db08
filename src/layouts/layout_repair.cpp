// layouts/layout_repair.cpp: the repair rules of one kind's layout.
#include "layouts/layout_repair.h"

#include "core/error_trap.h"
#include "draw/major_category.h"
#include "layouts/column_sequence.h"
#include "state/layout_tables.h"
#include "state/show_state.h"

namespace Layout {

namespace {

// Kinds whose major column the repair keeps at the front.
constexpr int FirstKindWithMajor = KindChannel;
constexpr int LastKindWithMajor = KindFocus;
constexpr int16_t MarkItem = 0;
// Attributes the footer slots take from the body slot.
constexpr int FooterAttrs[] = {2, AttrSize, AttrLineHt};

void MarkLayoutsChanged() { DocDirty(DocLayouts) = -1; }

int16_t& Count(int kind) { return PrintSeq(kind, 0); }

void RemoveAt(int kind, int pos) {
    const int count = Count(kind);
    for (int p = pos; p < count; ++p) PrintSeq(kind, p) = PrintSeq(kind, p + 1);
    Count(kind) = int16_t(count - 1);
}

// Only a file can fill every position: the last column item (the one before
// the marker, or the last position when no column precedes it) makes room.
void MakeRoom(int kind) {
    if (Count(kind) < LastSeqPos) return;
    const int term = FNFindTerm(int16_t(kind));
    RemoveAt(kind, term > 1 ? term - 1 : Count(kind));
}

int LastPositionOf(int kind, int item) {
    for (int pos = Count(kind); pos >= 1; --pos)
        if (PrintSeq(kind, pos) == item) return pos;
    return 0;
}

void KeepMajorColumn(int kind) {
    if (kind < FirstKindWithMajor || kind > LastKindWithMajor) return;
    const int16_t major = QW2::KindMajorCategory(kind);
    if (PageOpts(kind, OptCategoryTitle) == 0) {
        if (Count(kind) == 0) {
            PrintSeq(kind, 1) = major;
            Count(kind) = 1;
            MarkLayoutsChanged();
        } else if (!SequenceHolds(kind, major)) {
            MakeRoom(kind);
            for (int pos = Count(kind); pos >= 1; --pos) PrintSeq(kind, pos + 1) = PrintSeq(kind, pos);
            PrintSeq(kind, 1) = major;
            ++Count(kind);
            MarkLayoutsChanged();
        }
    } else if (Count(kind) > 0) {
        if (const int pos = LastPositionOf(kind, major)) {
            RemoveAt(kind, pos);
            MarkLayoutsChanged();
        }
    }
}

void NoDittosOnFocusCharts(int kind) {
    if ((kind == KindFocus || kind == KindFocus2) && PageOpts(kind, OptDittos) == -1) {
        PageOpts(kind, OptDittos) = 0;
        MarkLayoutsChanged();
    }
}

void EndMarkerPresent(int kind) {
    if (FNFindTerm(int16_t(kind)) != -1) return;
    MakeRoom(kind);
    ++Count(kind);
    PrintSeq(kind, Count(kind)) = ItemEndMarker;
    MarkLayoutsChanged();
}

void NoSecondMarker(int kind) {
    const int term = FNFindTerm(int16_t(kind));
    for (int pos = term + 1; term > 0 && pos <= Count(kind); ++pos) {
        if (PrintSeq(kind, pos) == ItemEndMarker) {
            Count(kind) = int16_t(pos - 1);
            return;
        }
    }
}

void FooterFontsAsBody(int kind) {
    for (int slot : {SlotFootnotes, SlotRightFooter}) {
        for (int attr : FooterAttrs) PInfo(kind, slot, attr) = PInfo(kind, SlotBodyRows, attr);
        PFontStr(kind, slot) = PFontStr(kind, SlotBodyRows);
    }
}

void NothingAfterMarker(int kind) {
    if (kind == KindFocus2 || kind == KindCheatSheet) return;
    const int term = FNFindTerm(int16_t(kind));
    if (term > 0 && term < Count(kind)) {
        Count(kind) = int16_t(term);
        MarkLayoutsChanged();
    }
}

void NoWidthLock(int kind) {
    if (kind == KindWorksheet || kind == KindReport) PageOpts(kind, OptWidthsLocked) = 0;
}

void OneMarkColumn(int kind) {
    for (;;) {
        if (Count(kind) <= 1) return;
        int marks = 0;
        for (int pos = 1; pos <= Count(kind); ++pos) marks += PrintSeq(kind, pos) == MarkItem;
        if (marks < 2) return;
        RemoveAt(kind, LastPositionOf(kind, MarkItem));
    }
}

}  // namespace

void ValidateLayout(int16_t kind) {
    ErrorTrap trap("ValidateLayout", "Layout");
    trap(1, [&] { KeepMajorColumn(kind); });
    trap(2, [&] { NoDittosOnFocusCharts(kind); });
    trap(3, [&] { EndMarkerPresent(kind); });
    trap(4, [&] { NoSecondMarker(kind); });
    trap(5, [&] { FooterFontsAsBody(kind); });
    trap(6, [&] { NothingAfterMarker(kind); });
    trap(7, [&] { NoWidthLock(kind); });
    trap(8, [&] { OneMarkColumn(kind); });
}

}  // namespace Layout
