// state/report_open_state.cpp: no report under way at start.
#include "state/report_open_state.h"

int16_t ReportNotOpened;

void ResetReportOpenState() { ReportNotOpened = 0; }
