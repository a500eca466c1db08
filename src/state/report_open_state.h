// state/report_open_state.h: whether the running report's destination opened.
#pragma once
#include <cstdint>

// -1 from the start of MainCode::ReportsInit until its destination is ready:
// a report that never opened, whose end (Report::ReportsFinito) then leaves
// the window, the printer, the clipboard and the file alone. "Cancel
// Printing" during a report that did open does not set it.
extern int16_t ReportNotOpened;
void ResetReportOpenState();
