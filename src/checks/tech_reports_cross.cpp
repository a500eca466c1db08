// checks/tech_reports_cross.cpp: the cross listings. The items are sorted by
// the outer category, then the inner; each outer value opens a heading and
// each change of the inner value under it is listed once.
#include "checks/tech_reports_cross.h"

#include <string>

#include "checks/tech_reports_lines.h"
#include "core/text_edits.h"
#include "model/value_text.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace Report {

namespace {

enum class Shown { Channel, Position, Dimmer, DimmerTrimmed };

struct Listing {
    int16_t report;
    int16_t outer, inner;
    const char* headingLead;
    Shown heading, listed;
    bool entries;  // the inner values run on on paper; else one per line
};

constexpr Listing Listings[] = {
    {2, PositionCategory, ChannelCategory, "", Shown::Position, Shown::Channel, true},
    {3, ChannelCategory, PositionCategory, "Channel: ", Shown::Channel, Shown::Position, false},
    {7, PositionCategory, DimmerCategory, "", Shown::Position, Shown::Dimmer, true},
    {8, DimmerCategory, PositionCategory, "Dimmer: ", Shown::DimmerTrimmed, Shown::Position, false},
};

const Listing* Find(int16_t report) {
    for (const Listing& listing : Listings)
        if (listing.report == report) return &listing;
    return nullptr;
}

std::string Text(Shown shown, int16_t value) {
    switch (shown) {
        case Shown::Channel: return ChannelText(value);
        case Shown::Position: return PositionText(value);
        case Shown::Dimmer: return QW1::FNMakeBareStringStr(value, DimmerCategory);
        case Shown::DimmerTrimmed: return QW2::TrimAll(QW1::FNMakeBareStringStr(value, DimmerCategory));
    }
    return {};
}

}  // namespace

bool IsCrossListing(int16_t report) { return Find(report) != nullptr; }

void CrossListing(TechReportLines& out, int16_t report) {
    const Listing* listing = Find(report);
    if (!listing) return;
    const int16_t system = gSysNum;
    // A dimmer reads in its own system's universes.
    const bool dimmers = listing->outer == DimmerCategory || listing->inner == DimmerCategory;
    SortItemsBy({listing->outer, listing->inner});
    bool open = false;
    int16_t group = 0, lastInner = 0;
    for (int row = 0; row < gTN && !TechReportLines::Cancelled(); ++row) {
        out.Watch();
        const int16_t item = RowList(0, row);
        if (item < 0) continue;
        if (dimmers) gSysNow = ItemTable(item, SystemCategory);
        if (!ListedItem(item, system)) continue;
        const int16_t outer = ItemTable(item, listing->outer), inner = ItemTable(item, listing->inner);
        if (!open || outer != group) {
            out.Heading(listing->headingLead + Text(listing->heading, outer));
            open = true;
            group = outer;
            // So a unit without the inner value adds nothing under its heading.
            lastInner = 0;
        }
        if (inner == lastInner) continue;
        if (listing->entries) out.Entry(Text(listing->listed, inner));
        else out.Line(Text(listing->listed, inner));
        lastInner = inner;
    }
}

}  // namespace Report
