// checks/tech_reports_cross.h: the technical reports that list, for each
// value of one category, the values of another among the units of the
// control system: channels and dimmers by position, positions by channel
// and by dimmer.
#pragma once
#include <cstdint>

namespace Report {

class TechReportLines;

// The reports that are cross listings: 2, 3, 7 and 8.
bool IsCrossListing(int16_t report);
// Writes cross listing report of system gSysNum through sort definition 31.
void CrossListing(TechReportLines& out, int16_t report);

}  // namespace Report
