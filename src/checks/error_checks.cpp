// checks/error_checks.cpp: the error-checking run. All chosen checks run in
// the first step; the second sees the done flag and queues the finish.
#include "checks/error_checks.h"

#include <string>

#include "checks/error_checks_channels.h"
#include "checks/error_checks_dimmers.h"
#include "checks/error_checks_values.h"
#include "checks/error_findings.h"
#include "checks/reports_finish.h"
#include "core/common.h"
#include "core/error_trap.h"
#include "core/progress.h"
#include "core/watch_pointer.h"
#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "layouts/worksheet_restore.h"
#include "model/dimmer_storage.h"
#include "model/doc_slots.h"
#include "model/special_queue.h"
#include "platform/drawing/printer.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/input_hold.h"
#include "platform/windows/msgbox.h"
#include "print/page_notes.h"
#include "print/printing_routine.h"
#include "print/report_output.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"

namespace ErrorChks {

namespace {

constexpr const char* ErrorCheckProgress = "Checking for errors";
// The Missing Information list holds checks 1 to 22, the Other list the rest.
constexpr int16_t MissingListChecks = 22;
constexpr int16_t HighestCircuitAmps = 100, RepairedCircuitAmps = 20;
constexpr int16_t HighestVoltage = 290, RepairedVoltage = 120;

// This returns a reference into the shared PrintSteps table, so an assignment through it is what
// carries the run's progress from one deferred action to the next.
int16_t& RunState(int column) { return PrintSteps(KindReport, column); }

// Each system is held to 0 through highest, and the reference lets the replacement go straight
// into the settings. A voltage of 400 becomes 120, and a negative one does too. A 0 stays as it
// is: CircuitCapacity then yields 0 and the circuit overload checks pass over that system.
void Repair(int field, int16_t highest, int16_t repaired, pf::BoxPrompt message) {
    for (int s = 0; s < SystemCount; ++s) {
        int16_t& value = SystemSettings(s, field);
        if (value >= 0 && value <= highest) continue;
        // The hourglass may be showing from ErrorCheckStep, so the normal pointer comes back
        // before the message waits for an answer.
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::MsgBox(message, pf::vbInformation);
        value = repaired;
        QW2::MarkShowChanged();
    }
}

// The three ranges must not overlap, as the first match wins. A number outside all of them runs
// nothing and reports nothing.
void RunCheck(int16_t n, ErrorFindings& out) {
    if (n >= FirstValueCheck && n <= LastValueCheck) RunValueCheck(n, out);
    else if (n >= FirstDimmerCheck && n <= LastDimmerCheck) RunDimmerCheck(n, out);
    else if (n >= FirstChannelCheck && n <= LastChannelCheck) RunChannelCheck(n, out);
}

}  // namespace

bool CheckChosen(int16_t n) {
    // The number doubles as the row in column 0. In column 1 the rows start again at 1, so check
    // 25 is read from row 3. Numbers outside 1 to 35 answer false before the table is touched.
    if (n >= 1 && n <= MissingListChecks) return ScratchTable(n, 0) != 0;
    if (n > MissingListChecks && n <= LastErrorCheck) return ScratchTable(n - MissingListChecks, 1) != 0;
    return false;
}

// The run state is filled before the report is opened, and the cancel flag is read only after
// that, so a cancel during the opening leads to the finish without a check being run.
void StartErrorCheck() {
    ErrorTrap trap("CheckNulls", "DetectIdleTimeWnd");
    trap(1, [] {
        pf::SetScreenMousePointer(pf::vbHourglass);
        Misc::WorksheetSave();
    });
    trap(2, [] {
        RunState(PrintStepCount) = 1;
        RunState(PrintStepCurrent) = 1;
        RunState(PrintStepNextRow) = 1;
        // The row columns count check numbers here, not worksheet rows: the run goes from 1 to 35.
        RunState(PrintStepLastRow) = LastErrorCheck;
        RunState(PrintStepPageNumber) = 1;
        RunState(PrintStepFirstPage) = 0;
        RunState(PrintStepPageStarted) = 0;
        RunState(PrintStepDone) = 0;
        RunState(PrintStepPass) = 0;
        // The column after the pass gets the index of the last item. ErrorCheckingRoutine hands
        // both on as the spare arguments, which FNErrorChecking ignores.
        RunState(PrintStepPass + 1) = int16_t(gTN - 1);
    });
    trap(3, [] {
        gSortBy = SortDefScratch;
        gPwork = KindReport;
        QW1::SetFontSizeSty(SlotBodyRows);
    });
    trap(4, [] { MainCode::ReportsInit(); });
    trap(5, [] {
        QW2::PushSpecial(PrintCancelled == 0 ? ActionErrorCheckPart : ActionErrorCheckEnd);
        pf::SetScreenMousePointer(pf::vbDefault);
    });
}

void ErrorCheckStep() {
    ErrorTrap trap("CheckNulls", "DetectIdleTimeWnd");
    trap(1, [] {
        pf::SetScreenMousePointer(pf::vbHourglass);
        // A cancel is turned into the done flag first, so the branch below has one condition to
        // test and no further checks start.
        if (PrintCancelled == -1) RunState(PrintStepDone) = -1;
    });
    trap(2, [] {
        if (RunState(PrintStepDone) == -1) {
            QW2::PushSpecial(ActionErrorCheckEnd);
            return;
        }
        ErrorCheckingRoutine();
        QW2::PushSpecial(ActionErrorCheckPart);
    });
    trap(3, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

// The report is ended while gPrintItOut still has the run's value, and only then is it cleared.
// PrintCancelled goes back to 0 here because StartErrorCheck tests it without clearing it first.
void FinishErrorCheck() {
    ErrorTrap trap("CheckNulls", "DetectIdleTimeWnd");
    trap(1, [] { Report::ReportsFinito(-1); });
    trap(2, [] {
        gProgressType = 0;
        gPrintItOut = 0;
    });
    trap(3, [] { MainCode4::WorksheetRestore(); });
    trap(4, [] {
        FullRedraw = -1;
        PrintCancelled = 0;
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::ReleaseWindowInput();
    });
}

void ErrorCheckingRoutine() {
    ErrorTrap trap("ErrorCheckingRoutine", "ErrorChks");
    // With no items there is nothing to check, but the done flag must still be set: ErrorCheckStep
    // queues itself again after this call and would otherwise keep coming back.
    if (gTN <= 0) {
        trap(1, [] { RunState(PrintStepDone) = -1; });
        return;
    }
    // The choice is read once, so that the printer page opened below and the return to the screen
    // afterwards follow the same answer.
    const bool printing = gPrintItOut != 0;
    int16_t first = 0, last = 0, result = 0;
    trap(2, [&] {
        first = RunState(PrintStepNextRow);
        last = RunState(PrintStepLastRow);
        MainCode3::RouteBackToScreen();
    });
    trap(3, [&] {
        if (!printing) return;
        MainCode3::StartPrinterPage();
        gRouteToPrinter = -1;
        qw::SetTwips();
    });
    trap(4, [&] { result = FNErrorChecking(first, last, RunState(PrintStepPass), RunState(PrintStepPass + 1)); });
    trap(5, [&] {
        if (!printing) {
            // On screen the step counts as complete whatever number came back, so step 6 sets the
            // done flag and the next row becomes 36.
            result = last;
            return;
        }
        MainCode3::RouteBackToScreen();
        // Ended before the document ends, this page prints no blank sheet.
        if (result != last) {
            pf::ThePrinter().NewPage();
            PrintSteps(0, PrintStepPageStarted) = 0;
        }
    });
    // A full printed run returns 36, which is past the last check, 35, so it is done. A cancelled
    // run is done too, however low the number it reached.
    trap(6, [&] {
        RunState(PrintStepNextRow) = int16_t(result + 1);
        RunState(PrintStepLastRow) = last;
        RunState(PrintStepFirstPage) = 0;
        if (result >= last || PrintCancelled != 0) RunState(PrintStepDone) = -1;
    });
}

// The repairs come before the checks because the checks read the repaired values. For example, 20
// amps at an entered 400 volts would give a circuit capacity of 8000 watts, while the repaired 120
// volts gives 2400.
int16_t FNErrorChecking(int16_t first, int16_t last, int16_t spare1, int16_t spare2) {
    (void)spare1, (void)spare2;
    ErrorTrap trap("FNErrorChecking", "ErrorChks");
    const bool printing = gPrintItOut != 0;
    int16_t page = 1, n = first;
    trap(1, [] {
        Repair(SysCircuitAmps, HighestCircuitAmps, RepairedCircuitAmps,
               "Your circuit capacity entry was impossible\r\nand has been lowered to 20A.");
        Repair(SysVoltage, HighestVoltage, RepairedVoltage,
               "Your voltage entry was impossible\r\nand has been lowered to 120v.");
    });
    trap(2, [] {
        pf::SetScreenMousePointer(pf::vbHourglass);
        // Repaired first, so that such an item puts system A in use.
        for (int item = 0; item < gTN; ++item) {
            int16_t& system = ItemTable(item, SystemCategory);
            if (system < 0 || system > LastSystem) system = SystemA;
        }
        QW2::SysUsed();
    });
    trap(3, [&] {
        qw::CalcHeights();
        PworkTitle = "POSSIBLE ERRORS";
        // The page number comes from the run state, goes to both the new page and the findings,
        // and is stored again at the end as one more than the last page used.
        page = RunState(PrintStepPageNumber);
        if (printing) QW1::SetFontSizeSty(SlotBodyRows);
    });
    trap(4, [&] { qw::ReportsNewPage(page); });
    ErrorFindings out(page);
    trap(5, [] { ProgressStart = WholeSecondOfDay(); });
    // The test stands at the end, so one pass is made even if first is beyond last. As n goes up
    // before the test, a cancel during check 10 returns 11.
    for (;;) {
        trap(6, [&] {
            if (gReportWhere != ReportToWindow) QW1::ShowProgress(n, last, ErrorCheckProgress);
            out.Tick();
        });
        trap(7, [&] {
            // The cancel flag is asked again after the tick, so that a cancel seen by then does
            // not start another check.
            if (!CheckChosen(n) || ErrorFindings::Cancelled()) return;
            out.NewHeading();
            RunCheck(n, out);
        });
        n = int16_t(n + 1);
        if (n > last || ErrorFindings::Cancelled() || trap.Left()) break;
    }
    trap(8, [] {
        if (gReportWhere != ReportToWindow) QW1::ShowProgress(2, 1, ErrorCheckProgress);
    });
    trap(9, [&] {
        if (printing) qw::PrintFooters("", "");
    });
    trap(10, [&] { RunState(PrintStepPageNumber) = int16_t(out.Page() + 1); });
    return n;
}

}  // namespace ErrorChks
