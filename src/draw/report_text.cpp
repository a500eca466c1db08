// draw/report_text.cpp: appending to a running report.
#include "draw/report_text.h"

#include "core/error_trap.h"
#include "state/output_state.h"

namespace qw {

void AddToReport(std::string_view text) {
    ErrorTrap trap("AddToReport", "QW");
    trap(1, [&] {
        if (PrintCancelled == 0) ReportText += text;
    });
}

void AddTextToClip(std::string_view text) {
    ErrorTrap trap("AddTextToClip", "QW");
    trap(1, [&] {
        if (PrintCancelled == 0) ReportText += text;
    });
}

void AddToReportFile(std::string_view text) {
    ErrorTrap trap("AddToReportFile", "QW");
    // A file that could not be made aborted the report: nothing more goes to it.
    trap(1, [&] {
        if (PrintCancelled == 0 && !ReportFileName.empty()) ReportFileText += text;
    });
}

}  // namespace qw
