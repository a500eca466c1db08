// draw/report_text.h: the text of a running report: the buffer the Reports
// window and the clipboard receive at the report's end, and the bytes of the
// report text file. Nothing is taken while the report is aborted.
#pragma once
#include <string_view>

namespace qw {

// Appends to ReportText (the window's branches).
void AddToReport(std::string_view text);
// Appends to ReportText (the clipboard's branches).
void AddTextToClip(std::string_view text);
// Appends to the open report file; the caller ends each line with CR LF.
void AddToReportFile(std::string_view text);

}  // namespace qw
