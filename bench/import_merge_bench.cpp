// bench/import_merge_bench.cpp: 3000 records of a tab-delimited file merged
// into a full show of 5000 items in one turn of the import-merge: every
// record's External ID is looked for among all items first and found on
// none, then its Position and Unit# find its item, whose Channel and Color
// the record replaces.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "full_show.h"
#include "interchange/merge/import_merge.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/text_reader_state.h"
#include "window_system.h"

namespace {

constexpr int Records = 3000;

void MergeSettings() {
    const std::vector<int> map = {ItemIdCategory,  ExternalIdCategory, PositionCategory, UnitCategory,
                                  PurposeCategory, ChannelCategory,    ColorCategory};
    ImportFieldCount = int16_t(map.size());
    for (std::size_t f = 0; f < map.size(); ++f) ImportMap(int(f + 1), MapCategory) = int16_t(map[f]);
    MatchByItemId = MatchByExternalId = MatchHasPosition = MatchHasUnit = MatchHasPurpose = -1;
    ScratchList.Fill(0);
    ScratchList(MergeCategories + ChannelCategory) = -1;
    ScratchList(MergeCategories + ColorCategory) = -1;
}

// Record k for item k of the full show (Position k / 40 + 1, Unit# k % 40 + 1).
std::string RecordFile() {
    std::string text;
    for (int k = 0; k < Records; ++k)
        text += "\tOutside " + std::to_string(k) + "\tPosition " + std::to_string(k / 40 + 1) + "\t" +
                std::to_string(k % 40 + 1) + "\tPurpose 3\t" + std::to_string(k + 1) + "\tR" +
                std::to_string(k % 80 + 1) + "\r\n";
    return text;
}

void BM_MergeThreeThousandRecordsIntoAFullShow(benchmark::State& state) {
    StartWindowSystem();
    MakeFullShow();
    MergeSettings();
    FileImage = RecordFile();
    FileImageLength = int32_t(FileImage.size());
    int16_t result = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int item = 0; item < MaxItems; ++item) {
            ScratchTable(item, MatchedColumn) = 0;
            ExternalIds(item) = BlankExternalId();
        }
        ReadPos = 0;
        state.ResumeTiming();
        result = Merge::FNImportMerge(9);
    }
    if (result != 0 || ScratchTable(Records - 1, MatchedColumn) != -1 || gTN != MaxItems)
        state.SkipWithError("the records did not all find their items");
}
BENCHMARK(BM_MergeThreeThousandRecordsIntoAFullShow)->Unit(benchmark::kMillisecond);

}  // namespace
