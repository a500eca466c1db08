// bench/show_file_bench.cpp: writing and reading a version-3 show of 5000
// items with every table full, the way File > Save and File > Open do; the
// show's lists are in the order the program keeps them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "files/save_show.h"
#include "files/show_file_reader.h"
#include "model/phrase_lists.h"
#include "platform/runtime/files.h"
#include "state/counting_state.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/reset.h"
#include "state/show_tables.h"
#include "state/type_kinds.h"
#include "window_system.h"

namespace {

const std::string& BenchFolder() {
    static const std::string folder = [] {
        const std::string path = std::filesystem::temp_directory_path().string() + "/qwbench-show/";
        std::filesystem::create_directories(path);
        pf::SetProgramFolder(path);
        return path;
    }();
    return folder;
}

// 5000 items, every phrase list at 2000 phrases, every note, range, dimmer
// slot, universe and label in use.
void MakeFullShow(bool listsInOrder = true) {
    ResetShowTables();
    std::mt19937 random(42);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int list = 0; list < PhraseListCount; ++list) {
        for (int slot = 1; slot <= MaxPhrases; ++slot) {
            SetPhrase(slot, list, "Phrase " + std::to_string(list) + "-" + std::to_string(slot));
            CategoryOrderPointers(slot, list) = int16_t(slot);
            CategoryReversePointers(slot, list) = int16_t(slot);
        }
        gEX(list) = gHX(list) = MaxPhrases;
    }
    for (int slot = 0; slot <= MaxPhrases; ++slot) {
        SetPhraseNote(PositionNotes(slot), "Position note " + std::to_string(slot));
        SetPhraseNote(CircuitNotes(slot), "Circuit note " + std::to_string(slot));
        PositionLockFlags(slot) = int16_t(slot % 2);
        for (int row = 0; row <= 5; ++row) TypeDetails(slot, row) = int16_t(pick(0, 500));
        // The frame label and the kind index tables: a show holds only those the tables have.
        TypeDetails(slot, TypeFrameLabel) = int16_t(pick(0, LastFrameLabel));
        TypeDetails(slot, TypeKind) = int16_t(pick(KindLight, KindOther));
        FocusChartSetup(0, slot) = FocusChartSetup(1, slot) = int16_t(pick(1, 4000));
    }
    for (int slot = 1; slot <= ColorSheetSlot; ++slot) FrameSizes(slot, 0) = FrameSizes(slot, 1) = 750;
    gTN = MaxItems;
    for (int item = 0; item < gTN; ++item) {
        ItemIds(item) = 100000 + item;
        ExternalIds(item) = "EXT-" + std::to_string(item) + std::string(25, ' ');
        ExternalIds(item).resize(ExternalIdWidth);
        for (int field = 0; field <= 21; ++field) ItemTable(item, field) = int16_t(pick(0, 2000));
        ItemTable(item, 6) = int16_t(pick(0, 5));
    }
    ItemIdCounter = MaxItems;
    int slot = 1;
    for (int system = 0; system < SystemCount; ++system) {
        SystemNotes(system) = "System note";
        gHD(system) = MaxDimRanges;
        for (int range = 1; range <= MaxDimRanges; ++range) {
            DimmerRangeLabels(system, range) = "Range " + std::to_string(range);
            for (int field = 0; field <= 12; ++field) DimmerRanges(system)(range, field) = int16_t(pick(0, 100));
            DimmerRanges(system)(range, RangeType) = 0;
            DimmerRanges(system)(range, RangeFirstSlot) = int16_t(slot);
            DimmerRanges(system)(range, RangeLastSlot) = int16_t(slot + 12);
            slot += 13;
        }
        for (int universe = 0; universe < UniverseCount; ++universe) {
            DmxUniverses(system)(universe, 0) = int16_t(universe * 512 + 1);
            DmxUniverses(system)(universe, 1) = int16_t(universe * 512 + 512);
            DmxUniverseLabels(system, universe) = "Universe " + std::to_string(universe + 1);
        }
    }
    DimmerDetails(0, 0) = int16_t(slot - 1);
    for (int d = 1; d < slot; ++d)
        for (int field = 0; field <= 4; ++field) DimmerDetails(d, field) = int16_t(pick(0, 3));
    for (int note = 1; note <= 100; ++note) NoteTexts(FootnoteRow, note) = "Footnote " + std::to_string(note);
    for (int mark = 1; mark <= 15; ++mark) NoteTexts(MarkNoteRow, mark) = "Mark note " + std::to_string(mark);
    for (int slotNo = 0; slotNo <= 10; ++slotNo) HeaderOverrideFonts(slotNo) = "Arial";
    LastLayoutUsed = "Tour.qwl";
    FileIdentifier = "01-02-202603:04:05 1 2PC";
    // Each list in the alphabetical order the program keeps it in, as a
    // show it saved holds it.
    if (!listsInOrder) return;
    ListNeedsSort.Fill(-1);
    Misc::ResortChangedLists();
}

void BM_WriteFullShow(benchmark::State& state) {
    StartWindowSystem();
    const std::string& folder = BenchFolder();
    MakeFullShow();
    for (auto _ : state) benchmark::DoNotOptimize(File4::FNSaveVer3File("Full.qw3", folder, -1));
}
BENCHMARK(BM_WriteFullShow)->Unit(benchmark::kMillisecond);

void BM_ReadFullShow(benchmark::State& state) {
    StartWindowSystem();
    const std::string& folder = BenchFolder();
    MakeFullShow();
    File4::FNSaveVer3File("Full.qw3", folder, -1);
    for (auto _ : state) benchmark::DoNotOptimize(File::FNGetVer3File("Full.qw3", folder));
}
BENCHMARK(BM_ReadFullShow)->Unit(benchmark::kMillisecond);

// A show whose lists are out of order (written by another program): the
// open puts every list in order.
void BM_ReadFullShowListsOutOfOrder(benchmark::State& state) {
    StartWindowSystem();
    const std::string& folder = BenchFolder();
    MakeFullShow(false);
    File4::FNSaveVer3File("Unsorted.qw3", folder, -1);
    for (auto _ : state) benchmark::DoNotOptimize(File::FNGetVer3File("Unsorted.qw3", folder));
}
BENCHMARK(BM_ReadFullShowListsOutOfOrder)->Unit(benchmark::kMillisecond);

}  // namespace
