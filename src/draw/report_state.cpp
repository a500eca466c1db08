// draw/report_state.cpp: the running report's text and cancel flag.
#include "draw/report_state.h"

std::string ReportText;
int16_t PrintCancelled = 0;

void ResetReportState() {
    ReportText.clear();
    PrintCancelled = 0;
}
