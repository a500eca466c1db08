// bench/tech_reports_bench.cpp: the technical reports of one control system
// of a full show of 5000 items to the Reports window (the window opened,
// every report written and the text handed to the window) and printed to a
// PDF file. The load and circuit reports are ticked too.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "app/factory_defaults.h"
#include "app/wiring.h"
#include "checks/ReportsWnd.h"
#include "checks/reports_finish.h"
#include "checks/tech_reports.h"
#include "model/dimmer_storage.h"
#include "platform/scripting/script.h"
#include "print/report_output.h"
#include "printed_report.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"
#include "state/reset.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "window_system.h"
#include "worksheet/DisplayWnd.h"

namespace {

void ReportQuestion(const std::string& what) { std::fprintf(stderr, "unexpected question: %s\n", what.c_str()); }

// 4000 units of system A on 125 positions, channels 1 to 3000 with every
// third one unused, dimmers 1 to 1200 in two ranges with a tenth unused;
// 1000 units of system B.
void MakeShow() {
    ResetShowTables();
    if (!Init2::Initialize()) std::fprintf(stderr, "the start-up's factory step failed\n");
    std::mt19937 random(3);
    for (int slot = 1; slot <= 125; ++slot) {
        const std::string name = "Position " + std::to_string(slot);
        CategoryPhrases(slot, PositionList) = name + std::string(PhraseWidth - name.size(), ' ');
        CategoryOrderPointers(slot, PositionList) = static_cast<int16_t>(slot);
    }
    gEX(PositionList) = 125;
    gHX(PositionList) = 125;
    for (int range = 1; range <= 2; ++range) {
        DimmerRanges(0)(range, RangeStart) = static_cast<int16_t>(range * 600 - 599);
        DimmerRanges(0)(range, RangeEnd) = static_cast<int16_t>(range * 600);
        RecountRanges(0);
        gSysNum = 0;
        CurrentDimRange = static_cast<int16_t>(range);
        QW2::CheckDimStorage();
    }
    SystemSettings(0, SysHighChannel) = 30000;
    gTN = MaxItems;
    for (int i = 0; i < gTN; ++i) {
        int channel = std::uniform_int_distribution<int>(1, 3000)(random);
        if (channel % 3 == 0) --channel;
        ItemTable(i, 1) = static_cast<int16_t>(channel * 10 + (i % 4 == 0 ? 1 : 0));
        const int dimmer = std::uniform_int_distribution<int>(1, 1200)(random);
        if (dimmer % 10 != 0) ItemTable(i, 2) = static_cast<int16_t>(dimmer * 10);
        ItemTable(i, 6) = static_cast<int16_t>(i < 4000 ? 0 : 1);
        ItemTable(i, 12) = static_cast<int16_t>(i % 125 + 1);
    }
    QW2::SysUsed();
}

void Prepare() {
    StartWindowSystem();
    pf::script::Reset();
    pf::script::SetUnscriptedHandler(ReportQuestion);
    MakeShow();
    TheDisplayWnd().Show();
    Init::ConnectReportsWindow();
    for (int report = 1; report <= 12; ++report) ScratchList(report) = -1;
    gSysNum = 0;
}

// The report opened on its destination, every report written and the report ended.
void RunTechReports(ReportDestination where) {
    gReportWhere = where;
    gPwork = KindReport;
    PrintSteps(KindReport, PrintStepPageNumber) = 1;
    MainCode::ReportsInit();
    Report::FNTechReports(1, 12, 0, gTN - 1);
    Report::ReportsFinito(-1);
}

void BM_TechReportsToWindow(benchmark::State& state) {
    Prepare();
    for (auto _ : state) RunTechReports(ReportToWindow);
    state.counters["characters"] = static_cast<double>(TheReportsWnd().ReportTxt.Text().size());
    ReleaseWindow<ReportsWnd>();
    ReleaseWindow<DisplayWnd>();
}
BENCHMARK(BM_TechReportsToWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same reports printed, on the 600 dpi test printer writing a PDF file.
void BM_TechReportsPrinted(benchmark::State& state) {
    Prepare();
    BenchPrintedReport(state, "tech_reports_bench.pdf", [] { RunTechReports(ReportToPrinter); });
    ReleaseWindow<ReportsWnd>();
    ReleaseWindow<DisplayWnd>();
}
BENCHMARK(BM_TechReportsPrinted)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
