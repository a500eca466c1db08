// checks/tech_reports_loads.cpp: the load reports. An item loads the dimmer
// entry whose number is its dimmer's without the letter, so 12A and 12 both
// load dimmer 12; the watts per number are gathered once.
#include "checks/tech_reports_loads.h"

#include <map>
#include <string>

#include "checks/tech_reports_lines.h"
#include "core/text_edits.h"
#include "model/dimmer_storage.h"
#include "model/value_text.h"
#include "platform/runtime/rt.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/dimmers_state.h"
#include "state/show_tables.h"

namespace Report {

namespace {

constexpr int16_t RangeIndent = 720, PhaseIndent = 1440;
// A system that gives no voltage is taken to run at this, and keeps it.
constexpr int16_t AssumedVolts = 120;

using WattsByNumber = std::map<int16_t, int32_t>;

// The listed items' watts by dimmer number. An item without a dimmer loads
// no entry, not even one whose number was lost.
WattsByNumber ListedWatts(int16_t system) {
    WattsByNumber watts;
    for (int16_t item = 0; item < gTN; ++item) {
        if (!ListedItem(item, system)) continue;
        const int16_t number = UnitNumber(ItemTable(item, DimmerCategory));
        if (number != 0) watts[number] += ItemTable(item, WattageCategory);
    }
    return watts;
}

int32_t WattsOf(const WattsByNumber& watts, int16_t entry) {
    const auto found = watts.find(DimmerDetails(entry, DetailNumber));
    return found == watts.end() ? 0 : found->second;
}

bool HasEntries(int16_t system, int16_t range) {
    return DimmerRanges(system)(range, RangeFirstSlot) > 0 && DimmerRanges(system)(range, RangeLastSlot) > 0;
}

// Adds the watts of the range's entries to PhaseLoads by the entries' phases.
void AddPhaseLoads(const WattsByNumber& watts, int16_t system, int16_t range) {
    if (!HasEntries(system, range)) return;
    for (int entry = DimmerRanges(system)(range, RangeFirstSlot); entry <= DimmerRanges(system)(range, RangeLastSlot);
         ++entry) {
        const int16_t phase = DimmerDetails(entry, DetailPhase);
        if (phase >= 0 && phase <= 3) PhaseLoads(phase) += WattsOf(watts, pf::ToInt16(entry));
    }
}

// "No Phase:  3 amps", "Phase A:  12 amps": the number keeps Str's blank.
void PhaseLines(TechReportLines& out, int16_t volts, int16_t indent) {
    for (int phase = 0; phase <= 3; ++phase) {
        if (PhaseLoads(phase) <= 0) continue;
        const std::string label = phase == 0 ? std::string("No Phase: ")
                                             : "Phase " + std::string(1, char('@' + phase)) + ": ";
        const int64_t amps = pf::IntDiv(PhaseLoads(phase), volts);
        out.IndentedLine(QW2::TrimAll(label + pf::Str(static_cast<long long>(amps))) + " amps", indent);
    }
}

}  // namespace

void TotalLoad(TechReportLines& out) {
    const int16_t system = gSysNum;
    int16_t& volts = SystemSettings(system, SysVoltage);
    if (volts == 0) volts = AssumedVolts;
    int64_t total = 0;
    for (int16_t item = 0; item < gTN; ++item)
        if (ListedItem(item, system)) total += ItemTable(item, WattageCategory);
    out.IndentedLine(pf::Format(double(total), TotalWattsPattern) + " watts", RangeIndent);
    if (total > 0)
        out.IndentedLine(pf::Format(double(pf::IntDiv(total, volts)), TotalWattsPattern) + " amps at" +
                             pf::Str(int{volts}) + " volts",
                         RangeIndent);
    const WattsByNumber watts = ListedWatts(system);
    out.SpacedHeading("Loads on each rack/range:\r\n");
    for (int16_t range = 1; range <= gHD(system); ++range) {
        if (TechReportLines::Cancelled()) return;
        out.Watch();
        out.IndentedLine(pf::Str(int{range}) + "- " + DimmerRangeLabels(system, range), RangeIndent);
        PhaseLoads.Fill(0);
        AddPhaseLoads(watts, system, range);
        PhaseLines(out, volts, PhaseIndent);
    }
    out.SpacedHeading("Load Summary:\r\n");
    PhaseLoads.Fill(0);
    for (int16_t range = 1; range <= gHD(system); ++range) AddPhaseLoads(watts, system, range);
    PhaseLines(out, volts, RangeIndent);
    out.IndentedLine("Note: Totals may not agree due to rounding errors\r\n", RangeIndent);
}

void DimmerLoads(TechReportLines& out) {
    const int16_t system = gSysNum;
    if (!HasDimmerRanges(system, "loads on each dimmer")) return;
    gSysNow = system;
    const WattsByNumber watts = ListedWatts(system);
    for (int16_t range = 1; range <= gHD(system) && !TechReportLines::Cancelled(); ++range) {
        CurrentDimRange = range;
        QW2::CheckDimStorage();
        const int32_t capacity = DimmerRanges(system)(range, RangeCapacity);
        if (capacity <= 0 || !HasEntries(system, range)) continue;
        const int16_t first = DimmerRanges(system)(range, RangeFirstSlot);
        const int16_t last = DimmerRanges(system)(range, RangeLastSlot);
        for (int entry = first; entry <= last && !TechReportLines::Cancelled(); ++entry) {
            out.Watch();
            const int32_t load = WattsOf(watts, pf::ToInt16(entry));
            const int16_t dimmer = pf::ToInt16(DimmerDetails(entry, DetailNumber) * 10);
            out.Line("Dimmer " + QW1::FNMakeBareStringStr(dimmer, DimmerCategory) +
                     ":  Capacity: " + pf::Format(capacity, DimmerWattsPattern) + "w" +
                     "  Load: " + pf::Format(load, DimmerWattsPattern) + "w" +
                     "  Avail: " + pf::Format(capacity - load, DimmerWattsPattern) + "w");
        }
    }
}

}  // namespace Report
