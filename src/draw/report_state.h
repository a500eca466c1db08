// draw/report_state.h: the running report's text and its cancel flag.
#pragma once
#include <cstdint>
#include <string>

// The text of the report being built for the Reports window and the clipboard;
// a few routines borrow it as a work area and leave it empty.
extern std::string ReportText;
// -1 after "Cancel Printing" or when a report's destination failed to open.
extern int16_t PrintCancelled;

void ResetReportState();
