// checks/reports_finish.h: the end of every report on its destination.
#pragma once
#include <cstdint>

namespace Report {

// Ends the report on gReportWhere. With final -1 the Reports window gets the
// whole text and the closing line, and a printed report's document is ended
// (progress window closed, fanfare when sounds are on); the clipboard takes
// the text and the report file is written and closed whatever final is.
void ReportsFinito(int16_t final);

}  // namespace Report
