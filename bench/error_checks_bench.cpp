// bench/error_checks_bench.cpp: the error check with all 35 checks ticked,
// to the Reports window and printed to a PDF file, over the full show of 5000
// items whose Purpose list holds 2000 names (the similar-names check compares
// two million pairs).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "app/wiring.h"
#include "checks/ReportsWnd.h"
#include "checks/error_checks.h"
#include "checks/reports_finish.h"
#include "core/one_window.h"
#include "full_show.h"
#include "platform/scripting/script.h"
#include "print/report_output.h"
#include "printed_report.h"
#include "state/code_numbers.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "window_system.h"
#include "worksheet/DisplayWnd.h"

namespace {

void ReportQuestion(const std::string& what) { std::fprintf(stderr, "unexpected question: %s\n", what.c_str()); }

// The show and the main window, with every check ticked.
void Prepare() {
    StartWindowSystem();
    pf::script::Reset();
    pf::script::SetUnscriptedHandler(ReportQuestion);
    MakeFullShow();
    FillList(PurposeList, 2000, "Purpose");
    Init::ConnectReportsWindow();
    TheDisplayWnd().Show();
    for (int r = 1; r <= 22; ++r) ScratchTable(r, 0) = -1;
    for (int r = 1; r <= 13; ++r) ScratchTable(r, 1) = -1;
}

// The report opened on its destination, every check run and the report ended.
void RunErrorCheck(ReportDestination where) {
    gReportWhere = where;
    gPwork = KindReport;
    MainCode::ReportsInit();
    PrintSteps(KindReport, PrintStepNextRow) = 1;
    PrintSteps(KindReport, PrintStepLastRow) = ErrorChks::LastErrorCheck;
    PrintSteps(KindReport, PrintStepPageNumber) = 1;
    ErrorChks::ErrorCheckingRoutine();
    Report::ReportsFinito(-1);
}

void BM_ErrorCheckAllChecks(benchmark::State& state) {
    Prepare();
    size_t length = 0;
    for (auto _ : state) {
        RunErrorCheck(ReportToWindow);
        length = TheReportsWnd().ReportTxt.Text().size();
    }
    state.counters["report_bytes"] = double(length);
    ReleaseWindow<ReportsWnd>();
    ReleaseWindow<DisplayWnd>();
}
BENCHMARK(BM_ErrorCheckAllChecks)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same report printed, on the 600 dpi test printer writing a PDF file.
void BM_ErrorCheckAllChecksPrinted(benchmark::State& state) {
    Prepare();
    BenchPrintedReport(state, "error_checks_bench.pdf", [] { RunErrorCheck(ReportToPrinter); });
    ReleaseWindow<ReportsWnd>();
    ReleaseWindow<DisplayWnd>();
}
BENCHMARK(BM_ErrorCheckAllChecksPrinted)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
