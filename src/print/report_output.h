// print/report_output.h: a report on its destination (gReportWhere, a
// ReportDestination: the Reports window, the printer, the clipboard or a text file): opening it,
// starting each page, and the Report layout's column widths in characters of
// the Reports window. Report::ReportsFinito (checks/reports_finish.h) ends it.
#pragma once
#include <cstdint>
#include <functional>

namespace pf {
class Form;
}

// A report's line end, on every destination.
inline constexpr const char* CrLf = "\r\n";

namespace qw {

// The Reports window, which the checks subsystem owns; app/wiring.h connects it.
struct ReportRoads {
    // Shows the window when it is hidden and empties its text box.
    std::function<pf::Form&()> showWindow;
    // Closes the window when it is loaded, then opens and shows it again.
    std::function<pf::Form&()> reopenWindow;
};
ReportRoads& Roads();

// Starts page page (1 for the first) of the report: the window reopened and
// CR LF CR LF (the title first on page 1); on the printer a new sheet after
// page 1, the short header, the long header on page 1 or with page option 3,
// the limit note, a rule and the body font, ReportLineY below them; the title
// and an empty line on page 1 of the clipboard and the file. Nothing while the
// report is aborted.
void ReportsNewPage(int16_t page);
// For the window destination: the Report layout's columns fitted to the
// Reports window's text box, then each width before the end marker turned
// into characters of the window's fixed font, at least 3.
void ReportsWndWidths();

}  // namespace qw

namespace MainCode {

// Opens the report on gReportWhere. PrintCancelled is -1 from the start and
// becomes 0 only once the destination is ready; a printer dialog or save
// dialog cancelled, a file that cannot be made, or an unknown destination
// leaves it -1.
void ReportsInit();

}  // namespace MainCode
