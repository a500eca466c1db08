// dimmers/auto_assign_pass.cpp: the allocation pass. It works in place in the
// shared tables: the candidate rows, the ranges' working fields 9 to 11 and
// the dimmer entries' taken flags, which carry over from the striplights'
// pass to the second one of the same run.
#include "dimmers/auto_assign_pass.h"

#include <string>
#include <type_traits>

#include "core/error_trap.h"
#include "dimmers/round_up.h"
#include "model/dimmer_storage.h"
#include "model/item_sort.h"
#include "model/numbers.h"
#include "platform/runtime/rt.h"
#include "state/auto_assign_state.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace Utilities {
namespace {

using RangeTable = std::remove_reference_t<decltype(DimmerRanges(0))>;

constexpr int16_t RowOpen = 0, RowPlaced = 1;
constexpr int16_t RowSkipped = -1;  // ScratchList: no range can take the item
constexpr int16_t EntryTaken = -1;
// The renumbered layout's rack size.
constexpr int RenumberRack = 6;
inline constexpr const char* NotNeededLabel = "(Not Needed)";

bool AddingRanges() { return AutoAssignMethod == AssignAddRanges; }

bool ItemMayTakePart(int16_t item) {
    if (item < 0) return false;
    if (AutoAssignTo != AssignAllKinds && TypeDetails(ItemTable(item, TypeCategory), TypeKind) != AutoAssignTo)
        return false;
    return ItemTable(item, SystemCategory) == CurrentSystem();
}

int16_t GroupOf(int16_t item) { return DimmerGroups(ItemTable(item, FirstListCategory + AutoAssignGroupList)); }

// The entry of range r with this number; 0 when it has none.
int EntryOf(const RangeTable& ranges, int r, int number) {
    for (int slot = ranges(r, RangeFirstSlot); slot <= ranges(r, RangeLastSlot); ++slot)
        if (DimmerDetails(slot, DetailNumber) == number) return slot;
    return 0;
}

// The last number of a rack's dimmers, racks counted in sixes from dimmer 1.
int RackEnd(int number) { return (number + RenumberRack - 1) / RenumberRack * RenumberRack; }

class Pass {
public:
    Pass() : s_(CurrentSystem()), ranges_(DimmerRanges(s_)) {}

    void Run() {
        for (;;) {
            Upkeep();
            int row = cursor_;
            while (row <= gNF && (RowList(1, row) != RowOpen || ScratchList(row) == RowSkipped)) ++row;
            if (row > gNF) return;
            cursor_ = row;
            Cycle();
        }
    }

    int16_t Result() const { return result_; }

private:
    struct Dimmer {
        int range = 0;
        int16_t number = 0;
    };

    void Cycle() {
        const int16_t item = RowList(0, cursor_);
        if (!FNAssignOK(item)) {
            ++cursor_;
            return;
        }
        channel_ = ItemTable(item, ChannelCategory);
        group_ = GroupOf(item);
        int32_t load = 0;
        int size = 0;
        for (int row = cursor_; row <= gNF; ++row) {
            if (!InSet(row)) continue;
            load += ItemTable(RowList(0, row), WattageCategory);
            ++size;
        }
        // A set without load keeps no dimmer and is not reported.
        if (load <= 0 && AutoAssignWhat != AssignPeripheral) {
            ++cursor_;
            return;
        }
        Dimmer dimmer;
        if (FindDimmer(load, dimmer)) {
            for (int row = cursor_; row <= gNF; ++row)
                if (InSet(row)) Place(row, dimmer);
            return;
        }
        if (size > 1 && FindDimmer(load / 2, dimmer)) {
            Fill(dimmer);
            return;
        }
        const int largest = LargestRange();
        if (largest == 0 || !AnyMemberFits(ranges_(largest, RangeCapacity))) {
            result_ = -1;
            ++cursor_;
            return;
        }
        Fill(Dimmer{largest, HandOut(largest)});
    }

    // The current row's twofer set: the open rows from the cursor on whose
    // items may still take a dimmer, on the same stored channel (12 and 12A
    // differ) and in the same dimmer group.
    bool InSet(int row) const {
        if (RowList(1, row) != RowOpen || ScratchList(row) == RowSkipped) return false;
        const int16_t item = RowList(0, row);
        return ItemTable(item, ChannelCategory) == channel_ && FNAssignOK(item) && GroupOf(item) == group_;
    }

    bool AnyMemberFits(int32_t capacity) const {
        for (int row = cursor_; row <= gNF; ++row)
            if (InSet(row) && ItemTable(RowList(0, row), WattageCategory) <= capacity) return true;
        return false;
    }

    // The next dimmer of the first range, in range order, that can take the
    // load. The ranges run by ascending capacity, so that is the smallest fit.
    bool FindDimmer(int32_t load, Dimmer& dimmer) {
        if (load <= 0) return false;
        for (int r = 1; r <= gHD(s_); ++r) {
            if (ranges_(r, RangeType) != AutoAssignWhat) continue;
            const bool fits = load <= ranges_(r, RangeCapacity);
            if (AddingRanges()) {
                if (!fits) continue;
            } else if ((!fits && AutoAssignWhat != AssignPeripheral) || FreeEntry(r) == 0) {
                continue;
            }
            dimmer = Dimmer{r, HandOut(r)};
            return true;
        }
        return false;
    }

    // The range of the largest capacity (the first of equals); with existing
    // ranges only one that is not full. 0 when there is none.
    int LargestRange() const {
        int best = 0;
        int32_t bestCapacity = -1;
        for (int r = 1; r <= gHD(s_); ++r) {
            if (ranges_(r, RangeType) != AutoAssignWhat) continue;
            if (!AddingRanges() && FreeEntry(r) == 0) continue;
            if (ranges_(r, RangeCapacity) > bestCapacity) {
                best = r;
                bestCapacity = ranges_(r, RangeCapacity);
            }
        }
        return best;
    }

    // An existing range's next usable dimmer beyond its last number, in entry
    // order: Good and not taken. 0 when the range is full.
    int FreeEntry(int r) const {
        if (!RangeHasEntries(s_, r)) return 0;
        const int dir = RangeDirection(s_, r);
        const int last = ranges_(r, RangeLastGiven);
        for (int slot = ranges_(r, RangeFirstSlot); slot <= ranges_(r, RangeLastSlot); ++slot) {
            if (DimmerDetails(slot, DetailNumber) * dir <= last * dir) continue;
            if (DimmerDetails(slot, DetailStatus) == StatusGood && DimmerDetails(slot, DetailTaken) != EntryTaken)
                return slot;
        }
        return 0;
    }

    // Hands out the range's next dimmer; an added range is never full.
    int16_t HandOut(int r) {
        int16_t number = 0;
        if (AddingRanges()) {
            number = pf::ToInt16(ranges_(r, RangeLastGiven) + 1);
        } else {
            const int slot = FreeEntry(r);
            if (slot == 0) return 0;
            DimmerDetails(slot, DetailTaken) = EntryTaken;
            number = DimmerDetails(slot, DetailNumber);
        }
        ranges_(r, RangeLastGiven) = number;
        qw::BumpCount(ranges_(r, RangeGivenCount));
        return number;
    }

    void Place(int row, const Dimmer& dimmer) {
        const int16_t item = RowList(0, row);
        ItemTable(item, DimmerCategory) = pf::ToInt16(dimmer.number * 10);
        ScratchTable(item, PlacedSequenceColumn) = ranges_(dimmer.range, RangeSequence);
        RowList(1, row) = RowPlaced;
        MarkAssigned(item);
    }

    // Members join the dimmer in row order while they fit the room left; a
    // heavier one is passed over and stays open. Peripheral Control's room
    // never shrinks.
    void Fill(const Dimmer& dimmer) {
        int32_t room = ranges_(dimmer.range, RangeCapacity);
        for (int row = cursor_; row <= gNF; ++row) {
            if (!InSet(row)) continue;
            const int16_t watts = ItemTable(RowList(0, row), WattageCategory);
            if (watts > room) continue;
            Place(row, dimmer);
            if (AutoAssignWhat == AssignPeripheral) continue;
            room -= watts;
            if (room <= 0) return;
        }
    }

    // Before every cycle: an existing range steps past one unusable dimmer,
    // and a range whose last number reaches its rack's spares jumps over them.
    void Upkeep() {
        for (int r = 1; r <= gHD(s_); ++r) {
            const int dir = RangeDirection(s_, r);
            int16_t& last = ranges_(r, RangeLastGiven);
            if (!AddingRanges() && RangeHasEntries(s_, r)) {
                const int next = last + dir;
                const int slot = EntryOf(ranges_, r, next);
                const bool unusable = slot > 0 && (DimmerDetails(slot, DetailStatus) > StatusGood ||
                                                   DimmerDetails(slot, DetailTaken) == EntryTaken);
                if (unusable && next * dir <= ranges_(r, RangeEnd) * dir) last = pf::ToInt16(next);
            }
            const int16_t rack = ranges_(r, RangeRackSize);
            if (rack == 0) continue;
            // Racks are counted in multiples of the rack size from 0, not from the range's start.
            const int magnitude = last * dir;
            const int rackEnd = FNRU(pf::ToInt16(magnitude), rack);
            if (magnitude + AutoAssignSpares == rackEnd) last = pf::ToInt16(rackEnd * dir);
        }
    }

    int16_t s_;
    RangeTable& ranges_;
    int cursor_ = 0;
    int16_t result_ = 0;
    int16_t channel_ = 0, group_ = 0;
};

// The first range given this sequence by the run; 0 none.
int RangeOfSequence(const RangeTable& ranges, int16_t sequence) {
    for (int r = 1; r <= MaxDimRanges; ++r)
        if (ranges(r, RangeSequence) == sequence) return r;
    return 0;
}

// The placed items (those with a range sequence) as rows, by sequence and then
// by the dimmer the pass gave them; equal rows keep their item order.
void ListPlacedItems() {
    gNF = -1;
    for (int16_t item = 0; item < gTN; ++item) {
        if (ScratchTable(item, PlacedSequenceColumn) == 0) continue;
        qw::BumpCount(gNF);
        RowList(0, gNF) = item;
    }
    auto before = [](int16_t a, int16_t b) {
        if (ScratchTable(a, PlacedSequenceColumn) != ScratchTable(b, PlacedSequenceColumn))
            return ScratchTable(a, PlacedSequenceColumn) < ScratchTable(b, PlacedSequenceColumn);
        return ItemTable(a, DimmerCategory) < ItemTable(b, DimmerCategory);
    };
    for (int row = 1; row <= gNF; ++row) {
        const int16_t item = RowList(0, row);
        int k = row;
        for (; k > 0 && before(item, RowList(0, k - 1)); --k) RowList(0, k) = RowList(0, k - 1);
        RowList(0, k) = item;
    }
}

}  // namespace

int RangeDirection(int16_t system, int r) {
    const RangeTable& ranges = DimmerRanges(system);
    return ranges(r, RangeStart) < 0 || ranges(r, RangeEnd) < 0 ? -1 : 1;
}

bool RangeHasEntries(int16_t system, int r) {
    const RangeTable& ranges = DimmerRanges(system);
    return ranges(r, RangeFirstSlot) > 0 && ranges(r, RangeLastSlot) > 0;
}

bool FNAssignOK(int16_t item) {
    ErrorTrap trap("FNAssignOK", "Utilities");
    bool ok = false;
    trap(1, [&] { ok = ItemMayTakePart(item) && ItemTable(item, DimmerCategory) == 0; });
    return ok;
}

bool FNEraseOK(int16_t item) {
    ErrorTrap trap("FNEraseOK", "Utilities");
    bool ok = false;
    trap(1, [&] { ok = ItemMayTakePart(item); });
    return ok;
}

int16_t FNGetAutoLoads() {
    ErrorTrap trap("FNGetAutoLoads", "Utilities");
    int16_t result = 0;
    trap(1, [&] {
        const int16_t s = CurrentSystem();
        const RangeTable& ranges = DimmerRanges(s);
        for (int row = 0; row <= gNF; ++row) {
            ScratchList(row) = RowSkipped;
            const int16_t watts = ItemTable(RowList(0, row), WattageCategory);
            for (int r = 1; r <= gHD(s); ++r) {
                if (ranges(r, RangeType) != AutoAssignWhat) continue;
                if (AutoAssignWhat != AssignPeripheral && ranges(r, RangeCapacity) < watts) continue;
                ScratchList(row) = int16_t(r);
                break;
            }
            if (ScratchList(row) == RowSkipped) result = -1;
        }
    });
    return result;
}

void AutoDimSort() {
    ErrorTrap trap("AutoDimSort", "Utilities");
    trap(1, [] {
        SortOrders(SortDefDimmerAssign, 0) = 3;
        SortOrders(SortDefDimmerAssign, 1) = PositionCategory;
        SortOrders(SortDefDimmerAssign, 2) = ChannelCategory;
        SortOrders(SortDefDimmerAssign, 3) = UnitCategory;
    });
    trap(2, [] {
        QW1::SortF(SortDefDimmerAssign, 0, QW1::MoveRowList0 | QW1::MoveRowList1 | QW1::MoveScratchList,
                   pf::ToInt16(gNF + 1));
    });
}

int16_t FNAutoAssignDo() {
    ErrorTrap trap("FNAutoAssignDo", "Utilities");
    Pass pass;
    trap(1, [&] { pass.Run(); });
    return pass.Result();
}

void MarkAssigned(int16_t item) {
    ErrorTrap trap("MarkAssigned", "Utilities");
    trap(1, [&] {
        if (item < 0 || AutoAssignMark != -1 || MarkLetterStr.empty()) return;
        int16_t bits = 0;
        for (char letter : MarkLetterStr) {
            const size_t k = MarkSymbols.find(letter);
            if (k < size_t(MarkCount)) bits = int16_t(bits | (1 << k));
        }
        ItemTable(item, MarkCategory) = int16_t(ItemTable(item, MarkCategory) | bits);
    });
}

void ADimRenumber() {
    ErrorTrap trap("ADimRenumber", "Utilities");
    const int16_t s = CurrentSystem();
    RangeTable& ranges = DimmerRanges(s);
    trap(1, [] { ListPlacedItems(); });
    if (gNF < 0) return;
    trap(2, [&] {
        // v: the new Dimmer value (number x 10); a new range starts on the rack
        // after the last number given, and the range before ends with that rack.
        int32_t v = 0;
        int range = 0;
        int16_t sequence = 0, given = 0;
        for (int row = 0; row <= gNF; ++row) {
            const int16_t item = RowList(0, row);
            const int16_t itemSequence = ScratchTable(item, PlacedSequenceColumn);
            const int16_t passValue = ItemTable(item, DimmerCategory);
            if (row == 0 || itemSequence != sequence) {
                const int start = v == 0 ? 1 : RackEnd(int(v / 10)) + 1;
                if (range > 0) ranges(range, RangeEnd) = pf::ToInt16(start - 1);
                range = RangeOfSequence(ranges, itemSequence);
                if (range > 0) ranges(range, RangeStart) = pf::ToInt16(start);
                v = start * 10;
                sequence = itemSequence;
            } else if (passValue != given) {
                v += 10;
            }
            ItemTable(item, DimmerCategory) = pf::ToInt16(v);
            given = passValue;
        }
        if (range > 0) ranges(range, RangeEnd) = pf::ToInt16(RackEnd(int(v / 10)));
    });
    trap(3, [&] {
        for (int r = 1; r <= MaxDimRanges; ++r) {
            if (ranges(r, RangeSequence) == 0 || ranges(r, RangeStart) != 1 || ranges(r, RangeEnd) != 1) continue;
            ranges(r, RangeStart) = 0;
            ranges(r, RangeEnd) = 0;
            ranges(r, RangeLastGiven) = 0;
            DimmerRangeLabels(s, r) = NotNeededLabel;
        }
    });
}

}  // namespace Utilities
