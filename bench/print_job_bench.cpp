// bench/print_job_bench.cpp: File > Print over a full show of 5000 items with
// the factory layouts, after the start-up's factory step, on the 600 dpi test
// printer writing a PDF: the whole job with every kind it prints chosen All,
// each kind on its own (the two-column focus charts with their default
// pairs, every position alone), the blank form of each kind and the Cheat Sheet in
// one and in two columns.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "app/factory_defaults.h"
#include "core/ProgressWnd.h"
#include "core/common.h"
#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "full_show.h"
#include "model/dimmer_storage.h"
#include "model/text_to_num.h"
#include "platform/runtime/files.h"
#include "platform/scripting/printer_script.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "print/print_choices.h"
#include "print/print_job.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"
#include "state/reset.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "window_system.h"
#include "worksheet/DisplayWnd.h"

namespace {

constexpr int LastListKind = KindText4;  // kinds 0 to 17, then the special pages
void ReportQuestion(const std::string& what) { std::fprintf(stderr, "unexpected question: %s\n", what.c_str()); }

// The show and the main window; the worksheet kept as File > Print keeps it.
void Prepare() {
    StartWindowSystem();
    pf::script::Reset();
    pf::script::SetUnscriptedHandler(ReportQuestion);
    // A user's job keeps no copy of its pages: only their count is read here.
    pf::script::RecordPrintedLines(false);
    MakeFullShow();
    TheDisplayWnd().Show();
    OutputForm = &TheDisplayWnd();
    qw::SetTwips();
    qw::CalcHeights();
    gIT = ViewAll;
    gDIO = 0;
    Misc::WorksheetSave();
    // The first job raises the factory focus charts' margins, with a message.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
}

// The windows go before the window system does at the program's end.
void Finish() {
    ReleaseWindow<ProgressWnd>();
    ReleaseWindow<DisplayWnd>();
}

constexpr int16_t ChooseAll = 1, ChooseBlank = 3;

// File > Print with the kinds chosen All (with their items-without and
// non-dims passes) or Blank; returns the pages of the document.
int PrintJob(std::initializer_list<int> kinds, int16_t choice = ChooseAll) {
    pf::script::PrintToPdf(pf::ProgramFolder() + "print_job_bench.pdf");
    PrintChoices::BeforePrintChoices();
    for (int kind : kinds) {
        WhatToPrint(kind, WhatChoice) = choice;
        WhatToPrint(kind, WhatWhole) = -1;
        WhatToPrint(kind, WhatItemsWithout) = -1;
        WhatToPrint(kind, WhatSystem) = -1;
    }
    WhatToPrint(KindDimmer, WhatNonDims) = -1;
    pf::script::QueuePrintDialogAnswer({});
    PartialPageView = 0;
    gPrintItOut = -1;
    MainCode4::PrintoutInit();
    PrintChoices::DoPrinting();
    const auto& docs = pf::script::PrintedDocuments();
    return docs.empty() ? 0 : static_cast<int>(docs.back().pages.size());
}

void BM_PrintJobEveryKind(benchmark::State& state) {
    Prepare();
    int pages = 0;
    for (auto _ : state) pages = PrintJob({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 22});
    state.counters["pages"] = pages;
    Finish();
}
BENCHMARK(BM_PrintJobEveryKind)->Unit(benchmark::kSecond)->Iterations(1);

// The two a designer prints most, chosen together in one File > Print.
void BM_PrintJobHookupAndSchedule(benchmark::State& state) {
    Prepare();
    int pages = 0;
    for (auto _ : state) pages = PrintJob({KindChannel, KindInstrument});
    state.counters["pages"] = pages;
    Finish();
}
BENCHMARK(BM_PrintJobHookupAndSchedule)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PrintJobOneKind(benchmark::State& state) {
    Prepare();
    const int kind = static_cast<int>(state.range(0));
    int pages = 0;
    for (auto _ : state) pages = PrintJob({kind});
    state.SetLabel(PaperworkTitles(kind));
    state.counters["pages"] = pages;
    Finish();
}
BENCHMARK(BM_PrintJobOneKind)
    ->DenseRange(0, LastListKind)
    ->Arg(KindFocus2)
    ->Arg(KindDimmerInfo)
    ->Arg(KindFootnotes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_PrintJobBlankForm(benchmark::State& state) {
    Prepare();
    const int kind = static_cast<int>(state.range(0));
    int pages = 0;
    for (auto _ : state) pages = PrintJob({kind}, ChooseBlank);
    state.SetLabel(PaperworkTitles(kind));
    state.counters["pages"] = pages;
    Finish();
}
// Kinds 1 to 17 and the two-column focus charts (the job prints no kind 18).
BENCHMARK(BM_PrintJobBlankForm)
    ->DenseRange(1, LastListKind)
    ->Arg(KindFocus2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Channel, Position, Instrument Type, Color and Dimmer: a block per channel.
void BM_PrintJobCheatSheet(benchmark::State& state) {
    Prepare();
    const int16_t codes[] = {1, 12, 13, 14, 2};
    PrintSeq(KindCheatSheet, 0) = 5;
    for (int i = 0; i < 5; ++i) PrintSeq(KindCheatSheet, i + 1) = codes[i];
    PageOpts(KindCheatSheet, OptSingleColumn) = state.range(0) != 0 ? -1 : 0;
    int pages = 0;
    for (auto _ : state) pages = PrintJob({KindCheatSheet});
    state.SetLabel(state.range(0) != 0 ? "single column" : "double column");
    state.counters["pages"] = pages;
    Finish();
}
BENCHMARK(BM_PrintJobCheatSheet)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
