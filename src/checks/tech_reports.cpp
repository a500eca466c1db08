// checks/tech_reports.cpp: one step of the technical reports: the page
// started on the destination and every chosen report written.
#include "checks/tech_reports.h"

#include <string>

#include "checks/tech_reports_circuits.h"
#include "checks/tech_reports_cross.h"
#include "checks/tech_reports_lines.h"
#include "checks/tech_reports_loads.h"
#include "checks/tech_reports_spare.h"
#include "core/error_trap.h"
#include "core/progress.h"
#include "core/watch_pointer.h"
#include "draw/fonts_styles.h"
#include "model/dimmer_storage.h"
#include "platform/drawing/strings.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "print/page_notes.h"
#include "print/report_output.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_state.h"

namespace Report {

namespace {

constexpr const char* TechReportsProgress = "Creating reports";

// Reports 2, 3, 7 and 8 have no case of their own and reach CrossListing through the default,
// which writes nothing for a number IsCrossListing turns down. Reports 11 and 12 are one function,
// told apart by the multicable flag.
void RunReport(TechReportLines& out, int16_t report) {
    switch (report) {
        case 1: SpareChannels(out); break;
        case 4: SpareDimmers(out); break;
        case 5: TotalLoad(out); break;
        case 6: DimmerLoads(out); break;
        case 9: CircuitsPerPosition(out); break;
        case 10: CircuitsPerDimmer(out); break;
        case 11: CircuitsInUse(out, true); break;
        case 12: CircuitsInUse(out, false); break;
        default:
            if (IsCrossListing(report)) CrossListing(out, report);
            break;
    }
}

std::string Title(int16_t report) {
    // System 0 reads as A and 2 as C. gSysNum has to be in range here, so titles are formed only
    // after CurrentSystem has run.
    return pf::LoadResString(pf::StrTechReportNames + report) + " in System " + char('A' + gSysNum) + ":";
}

}  // namespace

int16_t FNTechReports(int16_t first, int16_t last, int16_t spare1, int16_t spare2) {
    (void)spare1, (void)spare2;
    ErrorTrap trap("FNTechReports", "Report");
    const bool onPrinter = gReportWhere == ReportToPrinter, onWindow = gReportWhere == ReportToWindow;
    int16_t page = 1, y = 0, n = first;
    int16_t watch = WatchFirstFrame;
    trap(1, [&] {
        pf::SetScreenMousePointer(pf::vbHourglass);
        CurrentSystem();
        qw::CalcHeights();
        PworkTitle = "TECH INFO";
        page = PrintSteps(KindReport, PrintStepPageNumber);
        watch = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, watch);
    });
    trap(2, [&] {
        if (onPrinter) QW1::SetFontSizeSty(SlotBodyRows);
    });
    trap(3, [&] {
        qw::ReportsNewPage(page);
        if (!onPrinter) return;
        // Only paper gets a starting line position; for other destinations y stays 0.
        y = ReportLineY;
        watch = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, watch);
    });
    // After the page start, which makes the Reports window the output: the
    // window in front when the step began may be any other.
    trap(4, [] {
        if (gReportWhere == ReportToWindow) qw::ReportsWndWidths();
    });
    trap(5, [] { ProgressStart = MillisecondOfDay(); });
    // The writer keeps its own copies of page and y, so it is made after the page start has set
    // them. From here on the current page is out.Page(), not page.
    TechReportLines out(page, y);
    for (bool done = false; !done && !trap.Left();) {
        trap(6, [&] {
            if (!onWindow) QW1::ShowProgress(n, last, TechReportsProgress);
            out.Watch();
        });
        trap(7, [&] {
            // The range is tested first, so ScratchList is not asked for a number outside 1 to 12.
            // A skipped report still moves on to the next one in section 8.
            if (n < FirstTechReport || n > LastTechReport || ScratchList(n) == 0) return;
            out.Begin(Title(n));
            RunReport(out, n);
        });
        trap(8, [&] {
            // Counted up before the test, so the result is one past the report just handled: 1 to
            // 12 run through returns 13, a cancel during report 4 returns 5.
            n = pf::ToInt16(n + 1);
            if (n <= last && PrintCancelled == 0) return;
            done = true;
            // More steps than reports closes the progress window.
            if (!onWindow) QW1::ShowProgress(2, 1, TechReportsProgress);
        });
    }
    trap(9, [] {
        if (gReportWhere == ReportToPrinter) qw::PrintFooters("", "");
    });
    // The lines may have broken onto further pages, so the stored number follows the page they
    // ended on: begun on 3 and ended on 5, the next report gets 6.
    trap(10, [&] { PrintSteps(KindReport, PrintStepPageNumber) = pf::ToInt16(out.Page() + 1); });
    return n;
}

}  // namespace Report
