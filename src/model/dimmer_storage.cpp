// model/dimmer_storage.cpp: keeping each range's run of dimmer entries in step with its numbers.
#include "model/dimmer_storage.h"

#include <algorithm>
#include <cstdlib>

#include "core/error_trap.h"
#include "model/doc_slots.h"
#include "platform/runtime/rt.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/show_tables.h"

namespace {

int16_t& EntryCount() { return DimmerDetails(0, 0); }

// Moves the first and last slots of every range of every system whose run
// lies behind slot `behind` by `delta`.
void ShiftRunsBehind(int behind, int delta) {
    for (int s = 0; s < SystemCount; ++s) {
        RecountRanges(s);
        for (int r = 1; r <= gHD(s); ++r) {
            auto& range = DimmerRanges(s);
            if (range(r, RangeFirstSlot) > behind) {
                range(r, RangeFirstSlot) = pf::ToInt16(range(r, RangeFirstSlot) + delta);
                range(r, RangeLastSlot) = pf::ToInt16(range(r, RangeLastSlot) + delta);
            }
        }
    }
}

void CopySlot(int from, int to) {
    for (int f = 0; f <= 5; ++f) DimmerDetails(to, f) = DimmerDetails(from, f);
}

void ClearSlot(int slot) {
    for (int f = 0; f <= 5; ++f) DimmerDetails(slot, f) = 0;
}

void TooManyDimmers() { pf::MsgBox({TooManyDimmersText, pf::Here()}, pf::vbOKOnly + pf::vbExclamation); }

int16_t ForceSystem(int16_t& system) {
    if (system < 0 || system >= SystemCount) system = 0;
    return system;
}

}  // namespace

int16_t CurrentSystem() { return ForceSystem(gSysNum); }

void RecountRanges(int s) {
    int16_t highest = 0;
    for (int r = MaxDimRanges; r >= 1; --r) {
        if (DimmerRanges(s)(r, RangeStart) != 0 && DimmerRanges(s)(r, RangeEnd) != 0) {
            highest = int16_t(r);
            break;
        }
    }
    gHD(s) = highest;
}

namespace QW2 {

void ClearDimInfo() {
    ErrorTrap trap("ClearDimInfo", "QW2");
    trap(1, [] {
        for (int s = 0; s < SystemCount; ++s) DimmerRanges(s).Fill(0);
    });
    trap(2, [] { DimmerDetails.Fill(0); });
    trap(3, [] { BadDimmersV2.Fill(0); });
    trap(4, [] { DimmerRangeLabels.Fill(std::string()); });
    trap(5, [] {
        for (int s = 0; s < SystemCount; ++s) {
            gHD(s) = 0;
            SystemNotes(s).clear();
            SystemSettings(s, SysCircuitAmps) = FactoryCircuitAmps;
            SystemSettings(s, SysTwoferAmps) = FactoryTwoferAmps;
        }
    });
}

int16_t FNFindDimRange(int16_t dimmer, int16_t system) {
    ErrorTrap trap("FNFindDimRange", "QW2");
    int16_t result = -1;
    trap(1, [&] {
        const auto& ranges = DimmerRanges(system);
        const int count = gHD(system);
        if (dimmer > 0) {
            const int q = dimmer / 10;  // the suffix letter does not count
            for (int r = 1; r <= count; ++r) {
                if (ranges(r, RangeStart) <= q && ranges(r, RangeEnd) >= q) {
                    result = int16_t(r);
                    break;
                }
            }
        } else {
            // A non-dim range holds its numbers from start down to end (N1-N10 is
            // -1 to -10), so compare with the smaller and the larger end. N5B (-52)
            // is non-dim 5: the whole part, toward zero.
            const int q = dimmer / 10;
            for (int r = 1; r <= count; ++r) {
                const int start = ranges(r, RangeStart), end = ranges(r, RangeEnd);
                const bool holds = dimmer == 0 ? (start <= 0 && end >= 0)
                                               : (std::min(start, end) <= q && std::max(start, end) >= q);
                if (holds) {
                    result = int16_t(r);
                    break;
                }
            }
        }
    });
    return result;
}

void SysUsed() {
    ErrorTrap trap("SysUsed", "QW2");
    bool repaired = false;
    trap(1, [] {
        SystemsInUse = 0;
        SystemInUse.Fill(0);
    });
    if (gTN == 0) return;
    trap(3, [&] {
        for (int item = gTN - 1; item >= 0; --item) {
            int16_t& system = ItemTable(item, SystemCategory);
            if (system < 0 || system >= SystemCount) {
                system = 0;
                repaired = true;
            } else {
                SystemInUse(system) = -1;
            }
        }
    });
    trap(4, [] {
        int16_t inUse = 0;
        for (int s = 0; s < SystemCount; ++s)
            if (SystemInUse(s) == -1) ++inUse;
        SystemsInUse = inUse;
    });
    trap(5, [&] {
        if (repaired) MarkShowChanged();
    });
}

void CheckDimStorage() {
    ErrorTrap trap("CheckDimStorage", "QW2");
    const int16_t s = ForceSystem(gSysNum);
    const int r = CurrentDimRange;
    if (r <= 0) return;
    auto& range = DimmerRanges(s);
    trap(2, [&] {
        RecountRanges(s);
        if (r > gHD(s)) gHD(s) = int16_t(r);
    });
    trap(3, [&] {
        const int start = range(r, RangeStart), end = range(r, RangeEnd);
        const int first = range(r, RangeFirstSlot), last = range(r, RangeLastSlot);
        const int wanted = std::abs(start - end) + 1;
        const int count = EntryCount();
        if (start == 0 || end == 0) {
            if (first > 0) DimStorDelete(int16_t(first), int16_t(last));
            range(r, RangeFirstSlot) = 0;
            range(r, RangeLastSlot) = 0;
        } else if (first == 0) {
            if (count + wanted > MaxDimmerEntries) {
                TooManyDimmers();
                return;
            }
            range(r, RangeFirstSlot) = int16_t(count + 1);
            EntryCount() = int16_t(count + wanted);
            range(r, RangeLastSlot) = EntryCount();
            for (int slot = count + 1; slot <= count + wanted; ++slot) ClearSlot(slot);
        } else if (first > 0 && last > 0) {
            const int diff = wanted - (last - first + 1);
            if (diff > 0) {
                if (count + diff > MaxDimmerEntries) {
                    // Keep the old numbers with the old run: the run still holds them.
                    TooManyDimmers();
                    range(r, RangeStart) = DimmerDetails(first, DetailNumber);
                    range(r, RangeEnd) = DimmerDetails(last, DetailNumber);
                    return;
                }
                DimStorAdd(int16_t(first), int16_t(last), int16_t(wanted));
                range(r, RangeLastSlot) = int16_t(first + wanted - 1);
            } else if (diff < 0) {
                DimStorDelete(int16_t(first + wanted), int16_t(last));
                range(r, RangeLastSlot) = int16_t(first + wanted - 1);
            }
        }
    });
    trap(4, [&] {
        const int first = range(r, RangeFirstSlot), last = range(r, RangeLastSlot);
        if (first <= 0 || last <= 0) return;
        const int start = range(r, RangeStart), end = range(r, RangeEnd);
        const int step = start < 0 ? -1 : 1;
        int number = start;
        for (int slot = first; slot <= last; ++slot) {
            DimmerDetails(slot, DetailNumber) = pf::ToInt16(number);
            if (number == end) break;
            number += step;
        }
        MarkShowChanged();
    });
    trap(5, [] {
        const int count = EntryCount();
        if (count <= 0) return;
        for (int slot = count + 1; slot <= MaxDimmerEntries; ++slot) ClearSlot(slot);
        MarkShowChanged();
    });
}

void DimStorAdd(int16_t first, int16_t last, int16_t wanted) {
    ErrorTrap trap("DimStorAdd", "QW2");
    if (wanted <= 0) return;
    const int newLast = first + wanted - 1;
    const int added = wanted - (std::abs(first - last) + 1);
    if (added <= 0) return;
    trap(2, [&] { ShiftRunsBehind(last, added); });
    trap(3, [&] { EntryCount() = pf::ToInt16(EntryCount() + added); });
    trap(4, [&] {
        const int count = EntryCount();
        if (newLast < count)
            for (int slot = count; slot >= newLast + 1; --slot) CopySlot(slot - added, slot);
    });
    trap(5, [&] {
        for (int slot = last + 1; slot <= newLast; ++slot) ClearSlot(slot);
    });
}

void DimStorDelete(int16_t first, int16_t last) {
    ErrorTrap trap("DimStorDelete", "QW2");
    trap(1, [] {
        for (int s = 0; s < SystemCount; ++s) RecountRanges(s);
    });
    trap(2, [&] {
        if (first <= 0 || last <= 0 || last < first) return;
        const int removed = last - first + 1;
        ShiftRunsBehind(last, -removed);
        const int count = EntryCount();
        if (last < count)
            for (int slot = last + 1; slot <= count; ++slot) CopySlot(slot, slot - removed);
        EntryCount() = int16_t(count - removed);
    });
    trap(3, [] { MarkShowChanged(); });
}

}  // namespace QW2

namespace QW1 {

void EnsureRangeKinds() {
    if (RangeKindsV2.empty()) RangeKindsV2.assign(RangeKindCount, 'D');
}

}  // namespace QW1
