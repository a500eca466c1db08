// checks/tech_reports_loads.h: the technical reports of electrical loads: the
// whole system's watts and amps with the amps per phase of each dimmer range,
// and the capacity, load and headroom of every dimmer.
#pragma once

namespace Report {

class TechReportLines;

// The total watts and amps of system gSysNum, then the amps per phase of each
// range and of all ranges together. A system at 0 volts is set to 120 first.
void TotalLoad(TechReportLines& out);
// Every dimmer of system gSysNum's ranges that have a capacity, with its
// capacity, load and what is left; a system without ranges gets a message
// box instead. Each range's entries are first brought in line with its
// numbers, CurrentDimRange left at the last.
void DimmerLoads(TechReportLines& out);

}  // namespace Report
