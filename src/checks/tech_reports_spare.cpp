// checks/tech_reports_spare.cpp: spare channels and dimmers. The numbers the
// listed items use are gathered once; each candidate number is then looked up.
#include "checks/tech_reports_spare.h"

#include <set>

#include "checks/tech_reports_lines.h"
#include "core/text_edits.h"
#include "model/dim_numbers.h"
#include "model/dimmer_storage.h"
#include "model/value_text.h"
#include "platform/runtime/rt.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/show_tables.h"

namespace Report {

namespace {

std::set<int16_t> NumbersInUse(int16_t system, int category) {
    std::set<int16_t> used;
    for (int16_t item = 0; item < gTN; ++item)
        if (ListedItem(item, system)) used.insert(UnitNumber(ItemTable(item, category)));
    return used;
}

}  // namespace

void SpareChannels(TechReportLines& out) {
    const int16_t system = gSysNum;
    const int16_t highest = SystemSettings(system, SysHighChannel);
    if (highest <= 0) return;
    const std::set<int16_t> used = NumbersInUse(system, ChannelCategory);
    for (int32_t channel = 10; channel <= highest && !TechReportLines::Cancelled(); channel += 10) {
        out.Watch();
        if (!used.contains(UnitNumber(pf::ToInt16(channel)))) out.Entry(ChannelText(pf::ToInt16(channel)));
    }
}

void SpareDimmers(TechReportLines& out) {
    const int16_t system = gSysNum;
    if (!HasDimmerRanges(system, "spare dimmers")) return;
    gSysNow = system;
    const std::set<int16_t> used = NumbersInUse(system, DimmerCategory);
    for (int16_t range = 1; range <= gHD(system) && !TechReportLines::Cancelled(); ++range) {
        CurrentDimRange = range;
        QW2::CheckDimStorage();
        const int16_t first = DimmerRanges(system)(range, RangeFirstSlot);
        const int16_t last = DimmerRanges(system)(range, RangeLastSlot);
        if (first <= 0 || last <= 0) continue;
        for (int16_t entry = first; entry <= last; ++entry) {
            out.Watch();
            if (DimmerDetails(entry, DetailStatus) != StatusGood) continue;
            const int16_t dimmer = DimmerDetails(entry, DetailNumber);
            if (used.contains(dimmer)) continue;
            out.Entry(QW2::TrimAll(QW1::FNMakeBareStringStr(pf::ToInt16(dimmer * 10), DimmerCategory)));
        }
    }
}

}  // namespace Report
