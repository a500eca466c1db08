// dimmers/range_list.cpp: keys between range rows and the range list's moves,
// deletion and sort.
#include "dimmers/range_list.h"

#include <utility>

#include "core/error_trap.h"
#include "dimmers/ControlWnd.h"
#include "dimmers/dim_notes.h"
#include "model/dimmer_storage.h"
#include "model/doc_slots.h"
#include "platform/windows/key_codes.h"
#include "state/dimmer_tables.h"

namespace DimNotes {
namespace {

// Makes range r the edit row through the window's scroll bar, whose change
// takes the row being left and shows the new one.
void ScrollToRange(int r) { TheControlWnd().DimScrollBar.SetValue(r); }

// The edit row follows its range to row r: the boxes that show it are taken
// there when the scroll bar moves.
void FollowRange(int r) {
    CurrentDimRange = int16_t(r);
    if (ControlWnd* w = LoadedWindow<ControlWnd>()) w->RowRange = int16_t(r);
    ScrollToRange(r);
}

// True when range b (group gb, start tb) must come before range a.
bool ComesBefore(int gb, int tb, int ga, int ta) {
    if (ga != gb) {
        if (ga == 0) return true;  // ranges without a group go last
        if (gb == 0) return false;
        return ga > gb;
    }
    if (ta == tb) return false;
    if (ta == 0) return true;  // ranges without a start go last
    if (tb == 0) return false;
    if (ta > 0 && tb < 0) return false;  // dimmers before non-dims
    if (ta < 0 && tb > 0) return true;
    // Non-dims by magnitude (N11 before N15), dimmers ascending.
    return ta < 0 ? ta < tb : ta > tb;
}

}  // namespace

int16_t FNCheckDimArrows(int& keyCode) {
    ErrorTrap trap("FNCheckDimArrows", "DimNotes");
    int16_t result = 0;
    trap(1, [&] {
        const int r = CurrentDimRange;
        switch (keyCode) {
            case pf::vbKeyDown:
                keyCode = 0;
                if (r + 1 > MaxDimRanges) return;
                GetDimEF();
                ScrollToRange(r + 1);
                result = -1;
                return;
            case pf::vbKeyUp:
                keyCode = 0;
                if (r < 2) return;
                GetDimEF();
                ScrollToRange(r - 1);
                result = -1;
                return;
            case pf::vbKeyHome:
                keyCode = 0;
                GetDimEF();
                ScrollToRange(1);
                result = -1;
                return;
            case pf::vbKeyEnd: {
                keyCode = 0;
                const int16_t s = CurrentSystem();
                GetDimEF();
                for (int i = MaxDimRanges; i >= 1; --i) {
                    if (DimmerRanges(s)(i, RangeStart) != 0 && DimmerRanges(s)(i, RangeEnd) != 0) {
                        ScrollToRange(i);
                        result = -1;
                        return;
                    }
                }
                return;
            }
            default: return;
        }
    });
    return result;
}

void MoveRangeUp() {
    ErrorTrap trap("MoveRangeUp", "DimNotes");
    trap(1, [] {
        const int r = CurrentDimRange;
        if (r < 2 || r > MaxDimRanges) return;
        ExchangeRanges(CurrentSystem(), r, r - 1, 0);
        FollowRange(r - 1);
    });
}

void MoveRangeDown() {
    ErrorTrap trap("MoveRangeDown", "DimNotes");
    trap(1, [] {
        const int r = CurrentDimRange;
        if (r < 1 || r > MaxDimRanges - 1) return;
        ExchangeRanges(CurrentSystem(), r, r + 1, 0);
        FollowRange(r + 1);
    });
}

void DelDimRange() {
    ErrorTrap trap("DelDimRange", "DimNotes");
    const int16_t s = CurrentSystem();
    const int r = CurrentDimRange;
    if (r < 1 || r > MaxDimRanges) return;
    trap(1, [&] { RemoveRange(s, r); });
    // Counted again rather than lowered by one: an empty range deleted above
    // the last complete one leaves the count as it was.
    trap(2, [&] { RecountRanges(s); });
    trap(3, [] {
        QW2::MarkShowChanged();
        SetDimEF();
    });
}

void ExchangeRanges(int16_t s, int a, int b, int first) {
    auto& ranges = DimmerRanges(s);
    for (int f = first; f <= LastDimRangeField; ++f) std::swap(ranges(a, f), ranges(b, f));
    std::swap(DimmerRangeLabels(s, a), DimmerRangeLabels(s, b));
}

void RemoveRange(int16_t s, int r) {
    auto& ranges = DimmerRanges(s);
    const int16_t first = ranges(r, RangeFirstSlot), last = ranges(r, RangeLastSlot);
    if (first > 0 && last > 0 && last >= first) QW2::DimStorDelete(first, last);
    for (int i = r; i < MaxDimRanges; ++i) {
        for (int f = 0; f <= LastDimRangeField; ++f) ranges(i, f) = ranges(i + 1, f);
        DimmerRangeLabels(s, i) = DimmerRangeLabels(s, i + 1);
    }
    for (int f = 0; f <= LastDimRangeField; ++f) ranges(MaxDimRanges, f) = 0;
    DimmerRangeLabels(s, MaxDimRanges).clear();
}

void DimsRangeSort() {
    ErrorTrap trap("DimsRangeSort", "DimNotes");
    const int16_t s = CurrentSystem();
    trap(1, [&] { RecountRanges(s); });
    trap(2, [&] {
        const auto& ranges = DimmerRanges(s);
        for (bool exchanged = true; exchanged;) {
            exchanged = false;
            for (int i = 1; i < gHD(s); ++i) {
                if (!ComesBefore(ranges(i + 1, RangeGroup), ranges(i + 1, RangeStart), ranges(i, RangeGroup),
                                 ranges(i, RangeStart)))
                    continue;
                // Fields 1-12 change places; field 0 carries nothing.
                ExchangeRanges(s, i, i + 1, RangeGroup);
                exchanged = true;
            }
        }
    });
}

}  // namespace DimNotes
