// checks/tech_reports_circuits.cpp: the circuit reports. Each walks the
// listed items sorted by its keys once; dimmers and circuits are told apart by
// their stored values, so 12A and 12B are two dimmers.
#include "checks/tech_reports_circuits.h"

#include <string>

#include "checks/tech_reports_lines.h"
#include "draw/widest_texts.h"
#include "model/value_text.h"
#include "platform/runtime/rt.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace Report {

namespace {

// Report 10 counts dimmer numbers 0 to this in ScratchTable column 0.
constexpr int16_t HighestCountedDimmer = 7000;

// Watts one circuit carries. Formed wide: 150 A at 240 V is 36000 W.
int32_t Capacity(int16_t amps, int16_t volts) { return int32_t{amps} * volts; }

// The circuits a run of units of one position needs: a unit of another
// dimmer than the one before starts a circuit, one of the same dimmer joins
// the circuit through a twofer while the circuit's load allows it.
class CircuitFill {
public:
    explicit CircuitFill(int32_t capacity) : capacity_(capacity) {}

    // Ready for a new position.
    void Clear() {
        load_ = 0;
        previous_ = 0;
    }
    // Adds the unit; true when it starts a circuit, false when it shares one.
    bool Add(int16_t dimmer, int16_t watts) {
        const bool starts = dimmer != previous_ || load_ + watts > capacity_;
        load_ = starts ? watts : load_ + watts;
        previous_ = dimmer;
        return starts;
    }

private:
    int32_t capacity_;
    int32_t load_ = 0;
    int16_t previous_ = 0;
};

// A walk through the listed items of system gSysNum in the order of the keys;
// it stops after the item at which the report was cancelled. Returns whether
// it went through them all.
template <class Each>
bool WalkSorted(TechReportLines& out, std::initializer_list<int16_t> keys, Each each) {
    const int16_t system = gSysNum;
    SortItemsBy(keys);
    for (int row = 0; row < gTN; ++row) {
        if (TechReportLines::Cancelled()) return false;
        out.Watch();
        const int16_t item = RowList(0, row);
        if (ListedItem(item, system)) each(item);
    }
    return !TechReportLines::Cancelled();
}

std::string DimmerText(int16_t dimmer) { return QW1::FNMakeBareStringStr(dimmer, DimmerCategory); }

}  // namespace

void CircuitsPerPosition(TechReportLines& out) {
    CircuitFill fill(Capacity(DefaultCircuitAmps, DefaultVolts));
    bool open = false;
    int16_t position = 0;
    int32_t circuits = 0, twofers = 0;
    const auto write = [&] {
        out.Heading(PositionText(position));
        std::string line = pf::Format(circuits, CircuitsPattern) + " circuit(s)";
        if (twofers > 0) line += " and " + pf::Format(twofers, CircuitsPattern) + " twofer(s)";
        out.Line(line);
    };
    gSysNow = gSysNum;
    const bool whole = WalkSorted(out, {PositionCategory, DimmerCategory, UnitCategory}, [&](int16_t item) {
        if (!open || ItemTable(item, PositionCategory) != position) {
            if (open) write();
            open = true;
            position = ItemTable(item, PositionCategory);
            circuits = twofers = 0;
            fill.Clear();
        }
        const int16_t dimmer = ItemTable(item, DimmerCategory);
        if (dimmer == 0) return;
        if (fill.Add(dimmer, ItemTable(item, WattageCategory))) ++circuits;
        else ++twofers;
    });
    if (whole && open) write();
}

void CircuitsPerDimmer(TechReportLines& out) {
    const int16_t system = gSysNum;
    CircuitFill fill(Capacity(SystemSettings(system, SysCircuitAmps), SystemSettings(system, SysVoltage)));
    for (int n = 0; n <= HighestCountedDimmer; ++n) ScratchTable(n, 0) = 0;
    bool open = false;
    int16_t position = 0;
    const bool whole = WalkSorted(out, {PositionCategory, DimmerCategory, UnitCategory}, [&](int16_t item) {
        if (!open || ItemTable(item, PositionCategory) != position) {
            open = true;
            position = ItemTable(item, PositionCategory);
            fill.Clear();
        }
        const int16_t dimmer = ItemTable(item, DimmerCategory);
        // Non-dims and numbers past the counts have no count to go in.
        const int n = dimmer / 10;
        if (dimmer <= 0 || n > HighestCountedDimmer) return;
        if (fill.Add(dimmer, ItemTable(item, WattageCategory))) ++ScratchTable(n, 0);
    });
    if (!whole) return;
    gSysNow = system;
    const int32_t highest = QW1::FNFindHighest(DimmerCategory);
    for (int32_t d = 10; d <= highest && !TechReportLines::Cancelled(); d += 10) {
        const int n = d / 10;
        if (n > HighestCountedDimmer) break;
        if (ScratchTable(n, 0) <= 0) continue;
        out.Line("Dimmer: " + DimmerText(pf::ToInt16(d)) + " needs " + pf::Format(ScratchTable(n, 0), CircuitsPattern) +
                 "circuit(s)");
    }
}

void CircuitsInUse(TechReportLines& out, bool multicable) {
    int16_t dimmer = 0, previousName = 0, previousNumber = 0;
    int32_t multi = 0, regular = 0;
    const auto write = [&] {
        std::string line = "Dimmer: " + DimmerText(dimmer);
        if (multi > 0) line += " has" + pf::Str(int{multi}) + " multi ckts";
        if (regular > 0) line += std::string(multi > 0 ? " and" : " has") + pf::Str(int{regular}) + " regular cir#s";
        out.Line(line);
    };
    gSysNow = gSysNum;
    const std::initializer_list<int16_t> byName = {DimmerCategory, CircuitNameCategory, CircuitNumCategory};
    const std::initializer_list<int16_t> byNumber = {DimmerCategory, CircuitNumCategory};
    const bool whole = WalkSorted(out, multicable ? byName : byNumber, [&](int16_t item) {
        if (ItemTable(item, DimmerCategory) != dimmer) {
            out.Title();
            if (dimmer != 0) write();
            dimmer = ItemTable(item, DimmerCategory);
            multi = regular = 0;
            previousName = previousNumber = 0;
        }
        const int16_t name = multicable ? ItemTable(item, CircuitNameCategory) : int16_t{0};
        const int16_t number = ItemTable(item, CircuitNumCategory);
        if (name != 0) {
            if (name != previousName || number != previousNumber) ++multi;
        } else if (number != previousNumber) {
            ++regular;
        }
        previousName = name;
        previousNumber = number;
    });
    if (whole && dimmer != 0) write();
}

}  // namespace Report
