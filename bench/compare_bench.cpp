// bench/compare_bench.cpp: File > Compare of the full show with an older copy
// of itself (5000 items): 500 channels moved since and the last 200 units
// gone, every report to the Reports window.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/wiring.h"
#include "checks/ReportsWnd.h"
#include "core/common.h"
#include "core/one_window.h"
#include "files/save_show.h"
#include "full_show.h"
#include "interchange/compare/show_compare.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "state/code_numbers.h"
#include "state/compare_state.h"
#include "state/other_show_state.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "window_system.h"
#include "worksheet/DisplayWnd.h"

namespace {

constexpr const char* OlderCopy = "Older.qw3";
constexpr int16_t UnitsGone = 200;

void UnexpectedQuestion(const std::string& what) { std::fprintf(stderr, "unexpected question: %s\n", what.c_str()); }

const std::string& CompareFolder() {
    static const std::string folder = [] {
        const std::string path = std::filesystem::temp_directory_path().string() + "/qwbench-compare/";
        std::filesystem::create_directories(path);
        pf::SetProgramFolder(path);
        return path;
    }();
    return folder;
}

void BM_CompareTwoFullShows(benchmark::State& state) {
    StartWindowSystem();
    pf::script::Reset();
    pf::script::SetUnscriptedHandler(UnexpectedQuestion);
    const std::string& folder = CompareFolder();
    MakeFullShow();
    if (File4::FNSaveVer3File(OlderCopy, folder, -1) != -1) state.SkipWithError("the older copy was not written");
    for (int item = 0; item < MaxItems; item += 10) ItemTable(item, ChannelCategory) += 10;
    gTN = int16_t(gTN - UnitsGone);
    Init::ConnectReportsWindow();
    TheDisplayWnd().Show();
    for (int part = CompareAddedItems; part <= LastCompareReport; ++part) ScratchTable(CompareChoiceRow, part) = -1;
    for (int kind = KindMarks; kind <= KindText4; ++kind) WhatToPrint(kind, WhatChoice) = ChoiceNone;
    size_t length = 0;
    for (auto _ : state) {
        OtherFilePath = OlderCopy;
        OtherFileFolder = folder;
        gReportWhere = ReportToWindow;
        CurrentDoc = DocShow;
        Misc::WorksheetSave();
        ComparePaperwork = -1;
        MainCode5::CompareDo();
        length = TheReportsWnd().ReportTxt.Text().size();
    }
    state.counters["report_bytes"] = double(length);
    state.counters["items"] = double(gTN);
    ReleaseWindow<ReportsWnd>();
    ReleaseWindow<DisplayWnd>();
}
BENCHMARK(BM_CompareTwoFullShows)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
