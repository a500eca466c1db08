// checks/reports_finish.cpp: ending a report.
#include "checks/reports_finish.h"

#include <string>
#include <vector>

#include "checks/ReportsWnd.h"
#include "core/ProgressWnd.h"
#include "core/common.h"
#include "core/error_trap.h"
#include "draw/report_text.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/files.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/input.h"
#include "platform/windows/input_hold.h"
#include "print/report_output.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/report_open_state.h"
#include "state/settings_state.h"

namespace Report {

namespace {

void Fanfare() {
    if (SoundsOn) Misc::PlaySoundFile(pf::ProgramFolder() + "Sounds\\Trumpets.WAV");
}

}  // namespace

void ReportsFinito(int16_t isFinal) {
    ErrorTrap trap("ReportsFinito", "Report");
    trap(1, [] {
        pf::SetScreenMousePointer(pf::vbDefault);
        gPwork = 0;
    });
    // A destination that failed to open has nothing to end: the Reports
    // window stays as it was and the user's clipboard keeps its text.
    if (ReportNotOpened != 0) {
        ReportNotOpened = 0;
        return;
    }
    switch (gReportWhere) {
        case ReportToWindow:
            if (isFinal == 0) break;
            // Through the report's writer: a cancelled report gets no closing line.
            trap(2, [] { qw::AddToReport(std::string(CrLf) + "----- End of Report -----" + CrLf); });
            trap(3, [] {
                ReportsWnd& window = TheReportsWnd();
                // Shown also when open: a report lands where the user sees it,
                // not in a window left behind another.
                window.Show(pf::vbModeless);
                window.ReportTxt.SetText(ReportText);
                ReportText.clear();
            });
            break;
        case ReportToPrinter:
            // A report whose printer dialog was cancelled has no document.
            if (isFinal == 0 || gPrintItOut != -1) break;
            trap(4, [] {
                pf::ThePrinter().EndDoc();
                if (LoadedWindow<ProgressWnd>()) ReleaseWindow<ProgressWnd>();
            });
            trap(5, [] { Fanfare(); });
            break;
        case ReportToClipboard:
            // A count cancelled before its report leaves the user's clipboard alone.
            if (isFinal != 0)
                trap(6, [] {
                    pf::clipboard::Clear();
                    pf::clipboard::SetText(ReportText);
                });
            trap(7, [] { ReportText.clear(); });
            break;
        case ReportToFile:
            trap(8, [] {
                if (!ReportFileName.empty()) pf::SafeWrite(ReportFileName, ReportFileText);
            });
            trap(9, [] {
                ReportFileName.clear();
                ReportFileText.clear();
            });
            break;
        default: break;
    }
}

void ReportsReady(int16_t isFinal) {
    ErrorTrap trap("ReportsReady", "Report");
    trap(1, [] { pf::SetScreenMousePointer(pf::vbDefault); });
    trap(2, [isFinal] {
        if (isFinal != 0) Fanfare();
    });
}

void HoldInputForReportJob() { pf::HoldWindowInput(std::vector<std::string>{"ProgressWnd", "frmError"}); }

}  // namespace Report
