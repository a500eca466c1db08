// checks/tech_reports_run.cpp: the start, steps and finish of the technical
// reports.
#include "checks/tech_reports_run.h"

#include "checks/reports_finish.h"
#include "checks/tech_reports.h"
#include "core/common.h"
#include "core/error_trap.h"
#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "layouts/worksheet_restore.h"
#include "model/special_queue.h"
#include "platform/drawing/printer.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/input_hold.h"
#include "print/printing_routine.h"
#include "print/report_output.h"
#include "state/code_numbers.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"

namespace {

// Row 23 of PrintSteps: the first and last item rows handed to the step
// (which does not read them).
constexpr int PrintStepFirstItem = 10;
constexpr int PrintStepLastItem = 11;

int16_t& Steps(int column) { return PrintSteps(KindReport, column); }

}  // namespace

namespace Report {

TechStepOutcome NextTechStep(bool printing, int16_t reached, int16_t last, bool cancelled) {
    // Text destinations take every report in their one step.
    if (!printing) reached = int16_t(last + 1);
    const bool remaining = reached <= last;
    return {reached, !remaining || cancelled, printing && remaining};
}

void TechReportsStart(ErrorTrap& trap) {
    trap(11, [] {
        pf::SetScreenMousePointer(pf::vbHourglass);
        Misc::WorksheetSave();
    });
    trap(12, [] {
        Steps(PrintStepCount) = 1;
        Steps(PrintStepCurrent) = 1;
        Steps(PrintStepNextRow) = FirstTechReport;
        Steps(PrintStepLastRow) = LastTechReport;
        Steps(PrintStepPageNumber) = 1;
        Steps(PrintStepFirstPage) = 0;
        Steps(PrintStepPageStarted) = 0;
        Steps(PrintStepDone) = 0;
        Steps(PrintStepFirstItem) = 0;
        Steps(PrintStepLastItem) = int16_t(gTN - 1);
    });
    trap(13, [] {
        gSortBy = SortDefScratch;
        gPwork = KindReport;
        QW1::SetFontSizeSty(SlotBodyRows);
    });
    trap(14, [] { MainCode::ReportsInit(); });
    trap(15, [] { QW2::PushSpecial(PrintCancelled == 0 ? ActionTechReportsPart : ActionTechReportsEnd); });
    trap(16, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

void TechReportsStep(ErrorTrap& trap) {
    trap(11, [] {
        pf::SetScreenMousePointer(pf::vbHourglass);
        if (PrintCancelled == -1) Steps(PrintStepDone) = -1;
    });
    trap(12, [] {
        if (Steps(PrintStepDone) == -1) {
            QW2::PushSpecial(ActionTechReportsEnd);
            return;
        }
        MainCode::TechRepRoutine();
        QW2::PushSpecial(ActionTechReportsPart);
    });
    trap(13, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

void TechReportsFinish(ErrorTrap& trap) {
    trap(11, [] { ReportsFinito(-1); });
    trap(12, [] {
        gProgressType = 0;
        gPrintItOut = 0;
        FullRedraw = -1;
    });
    trap(13, [] { MainCode4::WorksheetRestore(); });
    trap(14, [] {
        PrintCancelled = 0;
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::ReleaseWindowInput();
    });
}

}  // namespace Report

namespace MainCode {

void TechRepRoutine() {
    ErrorTrap trap("TechRepRoutine", "MainCode");
    if (gTN <= 0 || PrintCancelled != 0) {
        trap(1, [] { Steps(PrintStepDone) = -1; });
        return;
    }
    const bool printing = gPrintItOut != 0;
    int16_t next = 0, last = 0, reached = 0;
    trap(2, [&] {
        next = Steps(PrintStepNextRow);
        last = Steps(PrintStepLastRow);
        pf::Form* active = pf::ActiveForm();
        OutputForm = active ? active : &TheDisplayWnd();
    });
    trap(3, [&] {
        if (!printing) return;
        MainCode3::StartPrinterPage();
        gRouteToPrinter = -1;
        qw::SetTwips();
    });
    trap(4, [&] { reached = Report::FNTechReports(next, last, Steps(PrintStepFirstItem), Steps(PrintStepLastItem)); });
    trap(5, [&] {
        if (printing) MainCode3::RouteBackToScreen();
    });
    trap(6, [&] {
        const Report::TechStepOutcome outcome = Report::NextTechStep(printing, reached, last, PrintCancelled != 0);
        if (outcome.newPage) {
            pf::ThePrinter().NewPage();
            PrintSteps(0, PrintStepPageStarted) = 0;
        }
        Steps(PrintStepNextRow) = outcome.next;
        Steps(PrintStepLastRow) = last;
        Steps(PrintStepFirstPage) = 0;
        if (outcome.done) Steps(PrintStepDone) = -1;
    });
}

}  // namespace MainCode
