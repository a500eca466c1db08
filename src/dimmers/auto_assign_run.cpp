// dimmers/auto_assign_run.cpp: the automatic dimmer assigning run. It takes
// place in one idle turn and neither yields nor stops: the progress window,
// shown once the run looks long, can only say how far it got.
#include "dimmers/auto_assign_run.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <utility>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/progress.h"
#include "core/watch_pointer.h"
#include "dimmers/auto_assign_pass.h"
#include "dimmers/dim_details.h"
#include "dimmers/range_list.h"
#include "model/dimmer_storage.h"
#include "model/doc_slots.h"
#include "model/numbers.h"
#include "model/unit_numbers.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/windows/msgbox.h"
#include "state/auto_assign_state.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"

namespace Utilities {
namespace {

using RangeTable = std::remove_reference_t<decltype(DimmerRanges(0))>;

constexpr int32_t ProgressSteps = 5;
inline constexpr const char* AssignProgress = "Assigning Dimmers";
inline constexpr const char* AddedLabel = "** Added **";
constexpr int16_t AddedRackSize = 6;
// Peripheral Control gets one range of a whole DMX universe.
constexpr int16_t PeripheralEnd = 512;
constexpr int16_t RangeOfDimmers = 0;
inline constexpr const char* RackSparesQuestion =
    "Your rack sizes are smaller\r\nthan the number of spares you want.\r\n\r\nDo you want to go ahead anyway?";

class Run {
public:
    void Go() {
        trap_(1, [this] { Start(); });
        trap_(2, [this] { ResetWorkingFields(); });
        if (AutoAssignMethod == AssignAddRanges) trap_(3, [this] { ReplaceRanges(); });
        trap_(4, [] { QW1::ShowProgress(2, ProgressSteps, AssignProgress); });
        trap_(5, [this] { SortByCapacity(); });
        if (AutoAssignMethod != AssignAddRanges) trap_(6, [this] { BringEntriesInLine(); });
        trap_(7, [this] { Watch(); });
        if (AutoAssignMethod != AssignAddRanges) trap_(8, [this] { FindFreeDimmers(); });
        if (AutoAssignMethod == AssignAddRanges) trap_(9, [this] { StartAddedRanges(); });
        trap_(10, [this] { ClearCounts(); });
        trap_(11, [this] {
            Watch();
            QW1::ShowProgress(3, ProgressSteps, AssignProgress);
        });
        if (AutoAssignStripsFirst == -1) trap_(12, [this] { Assign(true); });
        trap_(13, [] { QW1::ShowProgress(4, ProgressSteps, AssignProgress); });
        trap_(14, [this] { Assign(false); });
        if (AutoAssignMethod == AssignAddRanges) trap_(15, [] { ADimRenumber(); });
        trap_(16, [this] {
            Watch();
            QW1::ShowProgress(5, ProgressSteps, AssignProgress);
        });
        trap_(17, [this] { CountDimmersLeft(); });
        trap_(18, [this] {
            QW1::ShowProgress(ProgressSteps + 1, ProgressSteps, AssignProgress);
            AutoAssignNoWatts = noWatts_;
            AutoAssignNotFit = notFit_;
        });
        trap_(19, [] {
            if (SoundsOn) Misc::PlaySoundFile(pf::ProgramFolder() + "Sounds\\Trumpets.WAV");
        });
        trap_(20, [] { gProgressType = 0; });
    }

private:
    RangeTable& Ranges() const { return DimmerRanges(s_); }

    void Watch() { watch_ = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, watch_); }

    void Start() {
        Watch();
        ProgressStart = MillisecondOfDay();
        QW1::ShowProgress(1, ProgressSteps, AssignProgress);
        QW2::MarkShowChanged();
    }

    void ResetWorkingFields() const {
        RangeTable& ranges = Ranges();
        for (int r = 1; r <= gHD(s_); ++r) {
            for (int f = RangeLastGiven; f <= RangeSequence; ++f) ranges(r, f) = 0;
            ClearTakenFlags(r);
        }
    }

    void ClearTakenFlags(int r) const {
        if (!RangeHasEntries(s_, r)) return;
        const RangeTable& ranges = Ranges();
        for (int slot = ranges(r, RangeFirstSlot); slot <= ranges(r, RangeLastSlot); ++slot)
            DimmerDetails(slot, DetailTaken) = 0;
    }

    // Items that may lose their dimmer lose it; one with a channel and no
    // wattage is noted for the report.
    void EraseAssignments() {
        for (int16_t item = 0; item < gTN; ++item) {
            if (!FNEraseOK(item)) continue;
            ItemTable(item, DimmerCategory) = 0;
            if (ItemTable(item, WattageCategory) == 0 && ItemTable(item, ChannelCategory) != 0) noWatts_ = -1;
        }
    }

    // Adding ranges: every old range and its entries go, and one range per
    // chosen capacity takes their place.
    void ReplaceRanges() {
        EraseAssignments();
        while (gHD(s_) > 0) DelDmrRange(gHD(s_));
        RangeTable& ranges = Ranges();
        for (int r = 0; r <= MaxDimRanges; ++r) {
            DimmerRangeLabels(s_, r).clear();
            for (int f = 0; f <= LastDimRangeField; ++f) ranges(r, f) = 0;
        }
        gHD(s_) = 0;
        if (AutoAssignWhat == AssignPeripheral) {
            AddRange(0, PeripheralEnd, 1, PeripheralEnd);
            return;
        }
        int16_t sequence = 0;
        for (int16_t capacity : SortedCapacities()) {
            if (capacity <= 0) continue;
            AddRange(capacity, 1, ++sequence, AddedRackSize);
        }
    }

    // The chosen capacities, the non-zero ones ascending, then the zeros.
    static std::array<int16_t, 4> SortedCapacities() {
        std::array<int16_t, 4> capacities{};
        for (int k = 1; k <= 4; ++k) capacities[k - 1] = AutoAssignCapacities(k);
        for (bool exchanged = true; exchanged;) {
            exchanged = false;
            for (size_t k = 0; k + 1 < capacities.size(); ++k) {
                const int16_t a = capacities[k], b = capacities[k + 1];
                if ((a == 0 && b != 0) || (a != 0 && b != 0 && a > b)) {
                    std::swap(capacities[k], capacities[k + 1]);
                    exchanged = true;
                }
            }
        }
        return capacities;
    }

    void AddRange(int16_t capacity, int16_t end, int16_t sequence, int16_t rackSize) {
        if (gHD(s_) >= MaxDimRanges) return;
        const int r = ++gHD(s_);
        RangeTable& ranges = Ranges();
        ranges(r, RangeCapacity) = capacity;
        ranges(r, RangeStart) = 1;
        ranges(r, RangeEnd) = end;
        ranges(r, RangeSequence) = sequence;
        ranges(r, RangeRackSize) = rackSize;
        ranges(r, RangeType) = AutoAssignWhat;
        DimmerRangeLabels(s_, r) = AddedLabel;
    }

    // By ascending capacity, equals in their order; each range takes its
    // entries along.
    void SortByCapacity() const {
        if (gHD(s_) <= 1) return;
        const RangeTable& ranges = Ranges();
        for (bool exchanged = true; exchanged;) {
            exchanged = false;
            for (int r = 1; r < gHD(s_); ++r) {
                if (ranges(r, RangeCapacity) <= ranges(r + 1, RangeCapacity)) continue;
                DimNotes::ExchangeRanges(s_, r, r + 1, 0);
                exchanged = true;
            }
        }
    }

    void BringEntriesInLine() const {
        for (int r = 1; r <= gHD(s_); ++r) {
            CurrentDimRange = int16_t(r);
            QW2::CheckDimStorage();
        }
    }

    // Existing ranges: a dimmer an item of the system uses is taken, and each
    // range of the chosen type starts before its first free Good dimmer.
    void FindFreeDimmers() {
        if (AutoAssignErase == -1) EraseAssignments();
        for (int r = 1; r <= gHD(s_); ++r) ClearTakenFlags(r);
        for (int16_t item = 0; item < gTN; ++item) {
            const int16_t dimmer = ItemTable(item, DimmerCategory);
            if (ItemTable(item, SystemCategory) != s_ || dimmer == 0) continue;
            // 12A uses dimmer 12 as much as 12 does.
            const int16_t slot = FNLocateDimDetail(int16_t(dimmer / 10 * 10), s_);
            if (slot > 0) DimmerDetails(slot, DetailTaken) = -1;
        }
        RangeTable& ranges = Ranges();
        for (int r = 1; r <= gHD(s_); ++r) {
            if (ranges(r, RangeType) != AutoAssignWhat) continue;
            if (!RangeHasEntries(s_, r)) continue;
            // Non-dims count away from zero: the number before N4 is N3.
            const int dir = RangeDirection(s_, r);
            for (int slot = ranges(r, RangeFirstSlot); slot <= ranges(r, RangeLastSlot); ++slot) {
                if (DimmerDetails(slot, DetailTaken) == -1 || DimmerDetails(slot, DetailStatus) != StatusGood) continue;
                ranges(r, RangeLastGiven) = pf::ToInt16(DimmerDetails(slot, DetailNumber) - dir);
                break;
            }
        }
    }

    void StartAddedRanges() const {
        RangeTable& ranges = Ranges();
        for (int r = 1; r <= gHD(s_); ++r)
            if (ranges(r, RangeType) == AutoAssignWhat)
                ranges(r, RangeLastGiven) = pf::ToInt16(ranges(r, RangeStart) - 1);
    }

    void ClearCounts() const {
        RangeTable& ranges = Ranges();
        for (int r = 1; r <= gHD(s_); ++r) ranges(r, RangeGivenCount) = 0;
        for (int item = 0; item < gTN; ++item) ScratchTable(item, PlacedSequenceColumn) = 0;
    }

    // One pass over the candidates: the striplights (units written letter
    // first), or the rest. A striplight that found no place in its own pass
    // is not tried again.
    void Assign(bool striplights) {
        for (int row = 0; row < gTN; ++row) RowList(1, row) = 0;
        gNF = -1;
        for (int16_t item = 0; item < gTN; ++item) {
            const bool letterFirst = QW2::FNPREFIX(ItemTable(item, UnitCategory)) == 1;
            if (striplights && !letterFirst) continue;
            if (!striplights && AutoAssignStripsFirst == -1 && letterFirst) continue;
            if (!FNAssignOK(item) || ItemTable(item, ChannelCategory) == 0) continue;
            qw::BumpCount(gNF);
            RowList(0, gNF) = item;
        }
        if (gNF < 0) return;
        if (FNGetAutoLoads() == -1) notFit_ = -1;
        AutoDimSort();
        if (FNAutoAssignDo() == -1) notFit_ = -1;
    }

    // A range of dimmers keeps how many of its dimmers the run left free.
    void CountDimmersLeft() const {
        RangeTable& ranges = Ranges();
        for (int r = 1; r <= gHD(s_); ++r) {
            if (ranges(r, RangeType) != RangeOfDimmers) continue;
            ranges(r, RangeLastGiven) =
                pf::ToInt16(std::abs(ranges(r, RangeEnd) - ranges(r, RangeStart)) + 1 - ranges(r, RangeGivenCount));
        }
    }

    ErrorTrap trap_{"AutoDimmerAssign", "Utilities"};
    int16_t s_ = CurrentSystem();
    int16_t watch_ = WatchFirstFrame;
    int16_t noWatts_ = 0, notFit_ = 0;
};

}  // namespace

void AutoDimmerAssign() { Run().Go(); }

void DelDmrRange(int16_t r) {
    ErrorTrap trap("DelDmrRange", "Utilities");
    if (r <= 0 || r > MaxDimRanges) return;
    const int16_t s = CurrentSystem();
    trap(1, [&] { DimNotes::RemoveRange(s, r); });
    trap(2, [&] { gHD(s) = int16_t(std::max(0, gHD(s) - 1)); });
}

int16_t FNCheckRackSpares(int16_t go) {
    ErrorTrap trap("FNCheckRackSpares", "Utilities");
    int16_t result = go;
    trap(1, [&] {
        const int16_t s = CurrentSystem();
        for (int r = 1; r <= gHD(s); ++r) {
            if (DimmerRanges(s)(r, RangeRackSize) >= AutoAssignSpares) continue;
            if (pf::MsgBox({RackSparesQuestion, pf::Here()}, pf::vbYesNo + pf::vbQuestion + pf::vbDefaultButton2) ==
                pf::vbNo)
                result = 0;
            return;
        }
    });
    return result;
}

}  // namespace Utilities
