// checks/reports_finish.cpp: ending a report.
#include "checks/reports_finish.h"

#include "checks/ReportsWnd.h"
#include "core/ProgressWnd.h"
#include "core/common.h"
#include "core/error_trap.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/files.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/input.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"

namespace Report {

void ReportsFinito(int16_t final) {
    ErrorTrap trap("ReportsFinito", "Report");
    trap(1, [] {
        pf::SetScreenMousePointer(pf::vbDefault);
        gPwork = 0;
    });
    switch (gReportWhere) {
        case ReportToWindow:
            if (final != -1) break;
            trap(2, [] {
                ReportText += "\r\n----- End of Report -----\r\n";
                ReportsWnd& window = TheReportsWnd();
                if (!window.Visible()) window.Show(pf::vbModeless);
                window.ReportTxt.SetText(ReportText);
                ReportText.clear();
            });
            break;
        case ReportToPrinter:
            // A report whose printer dialog was cancelled has no document.
            if (final != -1 || gPrintItOut != -1) break;
            trap(3, [] {
                pf::ThePrinter().EndDoc();
                if (LoadedWindow<ProgressWnd>()) ReleaseWindow<ProgressWnd>();
            });
            trap(4, [] {
                if (SoundsOn) Misc::PlaySoundFile(pf::ProgramFolder() + "Sounds\\Trumpets.WAV");
            });
            break;
        case ReportToClipboard:
            trap(5, [] {
                pf::clipboard::Clear();
                pf::clipboard::SetText(ReportText);
                ReportText.clear();
            });
            break;
        case ReportToFile:
            trap(6, [] {
                if (!ReportFileName.empty()) pf::SafeWrite(ReportFileName, ReportFileText);
            });
            trap(7, [] {
                ReportFileName.clear();
                ReportFileText.clear();
            });
            break;
        default: break;
    }
}

}  // namespace Report
