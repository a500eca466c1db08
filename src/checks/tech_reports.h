// checks/tech_reports.h: the technical reports of one control system,
// written one after the other into one report titled "TECH INFO".
#pragma once
#include <cstdint>

namespace Report {

// The technical reports, run in this order; report n is named by string
// resource StrTechReportNames + n.
constexpr int16_t FirstTechReport = 1, LastTechReport = 12;

// Writes the reports first to last that ScratchList chooses (entry n not 0)
// for system gSysNum (taken as A when outside A to F), on page PrintSteps
// (23, 7), which it moves on by one. Returns the report after the last one
// it ran: last + 1, or less once the report was cancelled. The spare
// arguments are not read.
int16_t FNTechReports(int16_t first, int16_t last, int16_t spare1, int16_t spare2);

}  // namespace Report
