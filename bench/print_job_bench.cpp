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
constexpr int SystemA = 0, SystemB = 1;
constexpr int ItemsOfA = 3000;

void ReportQuestion(const std::string& what) { std::fprintf(stderr, "unexpected question: %s\n", what.c_str()); }

void FillList(int list, int count, const std::string& stem, bool withNotes = false) {
    for (int slot = 1; slot <= count; ++slot) {
        std::string name = stem + " " + std::to_string(slot);
        if (withNotes && slot % 7 == 0) name += " Note " + std::to_string(slot % 10 + 1);
        CategoryPhrases(slot, list) = name + std::string(PhraseWidth - name.size(), ' ');
        CategoryOrderPointers(slot, list) = static_cast<int16_t>(slot);
    }
    gEX(list) = static_cast<int16_t>(count);
}

void DimmerRange(int system, int range, int start, int end) {
    DimmerRanges(system)(range, RangeStart) = static_cast<int16_t>(start);
    DimmerRanges(system)(range, RangeEnd) = static_cast<int16_t>(end);
    DimmerRanges(system)(range, RangeCapacity) = 2400;
    DimmerRanges(system)(range, RangeRackSize) = 12;
    DimmerRangeLabels(system, range) = "Rack room " + std::to_string(range);
    DmxUniverses(system)(range - 1, 0) = static_cast<int16_t>(start);
    DmxUniverses(system)(range - 1, 1) = static_cast<int16_t>(end);
    RecountRanges(system);
    gSysNum = static_cast<int16_t>(system);
    CurrentDimRange = static_cast<int16_t>(range);
    QW2::CheckDimStorage();
}

int16_t Value(const std::string& text, int category) { return QW1::FNTextToNum(text, category, 0); }

// 125 positions of 40 units; channels with letters; dimmers of two systems
// in ranges; colours, templates, purposes, marks and footnotes.
void MakeShow() {
    ResetShowTables();
    // As the program starts: the factory layouts and every kind's printing face.
    if (!Init2::Initialize()) std::fprintf(stderr, "the start-up's factory step failed\n");
    std::mt19937 random(11);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    FillList(0, 40, "Purpose", true);
    FillList(1, 125, "Position");
    FillList(2, 30, "Type");
    FillList(3, 80, "R");
    FillList(4, 60, "Gobo");
    FillList(5, 50, "Circuit");
    for (int list = 6; list <= 9; ++list) FillList(list, 30, "Text " + std::to_string(list - 5));
    for (int n = 1; n <= 10; ++n) NoteTexts(FootnoteRow, n) = "Footnote number " + std::to_string(n) + " of the show";
    // The rest fill the Footnotes page's pages, some wrapping over lines
    // (lengths of their own, so the items stay those of earlier figures).
    std::mt19937 noteLengths(5);
    for (int n = 11; n <= 100; ++n) {
        std::string text = "Footnote " + std::to_string(n) + ":";
        const int words = std::uniform_int_distribution<int>(3, 60)(noteLengths);
        for (int w = 0; w < words; ++w) text += " word" + std::to_string(w);
        NoteTexts(FootnoteRow, n) = text;
    }
    DimmerRange(SystemA, 1, 1, 600);
    DimmerRange(SystemA, 2, 601, 1200);
    DimmerRange(SystemB, 1, 1, 500);
    DimmerRange(SystemB, 2, 501, 1000);
    gTN = MaxItems;
    for (int i = 0; i < gTN; ++i) {
        const bool inA = i < ItemsOfA;
        const int local = inA ? i : i - ItemsOfA;
        if (pick(0, 4) == 0) ItemTable(i, 0) = static_cast<int16_t>(1 << pick(0, 14));
        std::string channel = std::to_string(local / 2 + 1);
        if (local % 2 == 1) channel += "A";
        ItemTable(i, 1) = Value(channel, 1);
        if (pick(0, 9) != 0) ItemTable(i, 2) = Value(std::to_string(pick(1, inA ? 1200 : 1000)), 2);
        ItemTable(i, 3) = Value(std::to_string(i % 40 + 1), 3);
        ItemTable(i, 4) = Value(std::to_string(pick(5, 20) * 50), 4);
        ItemTable(i, 5) = Value(std::to_string(pick(1, 400)), 5);
        ItemTable(i, 6) = static_cast<int16_t>(inA ? SystemA : SystemB);
        for (int c = 7; c <= 10; ++c)
            if (pick(0, 2) == 0) ItemTable(i, c) = Value(std::to_string(pick(1, 300)), c);
        ItemTable(i, 11) = static_cast<int16_t>(pick(1, 40));
        ItemTable(i, 12) = static_cast<int16_t>(i / 40 + 1);
        ItemTable(i, 13) = static_cast<int16_t>(pick(1, 30));
        ItemTable(i, 14) = static_cast<int16_t>(pick(0, 80));
        if (pick(0, 3) == 0) ItemTable(i, 15) = static_cast<int16_t>(pick(1, 60));
        ItemTable(i, 16) = static_cast<int16_t>(pick(0, 50));
        for (int c = 17; c <= 20; ++c)
            if (pick(0, 3) == 0) ItemTable(i, c) = static_cast<int16_t>(pick(1, 30));
    }
    QW2::SysUsed();
}

// The show and the main window; the worksheet kept as File > Print keeps it.
void Prepare() {
    StartWindowSystem();
    pf::script::Reset();
    pf::script::SetUnscriptedHandler(ReportQuestion);
    // A user's job keeps no copy of its pages: only their count is read here.
    pf::script::RecordPrintedLines(false);
    MakeShow();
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
