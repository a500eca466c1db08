// checks/tech_reports_spare.h: the technical reports of numbers the control
// system has that no unit uses: channels and dimmers.
#pragma once
namespace Report {

class TechReportLines;

// Channels 1 to the highest channel of system gSysNum that no listed item uses.
void SpareChannels(TechReportLines& out);
// The Good dimmers of system gSysNum's ranges that no listed item uses; a
// system without ranges gets a message box instead. Each range's entries
// are first brought in line with its numbers, CurrentDimRange left at the last.
void SpareDimmers(TechReportLines& out);

}  // namespace Report
