// bench/fuzz/import_merge.cpp: delimited text merged into a small show as
// File > Merge... merges it: the scans for repeated IDs that decide the
// matching methods, then every turn of the import-merge to its end, a record
// with several candidates answered "None of the Above". After the Importing
// window's settings, the input's first bytes choose the merge options: the
// matching methods, "Add unmatched items", the added items' mark and the
// categories copied into matched items.
#include "interchange/merge/import_merge.h"
#include "fuzz_harness.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/text_reader_state.h"
#include "worksheet/editing/import_items.h"

namespace {

int16_t Flag(uint32_t bits, int bit) { return (bits >> bit) & 1 ? int16_t(-1) : int16_t(0); }

void MergeOptions(fuzz::Input& input) {
    const uint8_t methods = input.TakeByte();
    MatchByItemId = Flag(methods, 0);
    MatchByExternalId = Flag(methods, 1);
    MatchHasPosition = Flag(methods, 2);
    MatchHasUnit = Flag(methods, 3);
    MatchHasPurpose = Flag(methods, 4);
    ScratchList(MergeAddUnmatched) = Flag(methods, 5);
    ScratchList(MergeMarkAdded) = Flag(methods, 6);
    MergeMarkText = "b";
    uint32_t copied = input.TakeByte();
    copied |= uint32_t(input.TakeByte()) << 8;
    copied |= uint32_t(input.TakeByte()) << 16;
    for (int c = 0; c <= LastColumnCategory; ++c) ScratchList(MergeCategories + c) = Flag(copied, c);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    fuzz::SmallShow();
    MergeOptions(input);
    const int16_t separator = fuzz::ImportSettings(input);
    if (MatchByExternalId == -1 && Merge::FNImportDupeScan(separator, ExternalIdCategory) == -1) MatchByExternalId = 0;
    if (MatchByItemId == -1 && Merge::FNImportDupeScan(separator, ItemIdCategory) == -1) MatchByItemId = 0;
    // The import-merge's start, as its first turn finds it; a file whose
    // last quote never closes is refused there.
    if (!ClipStuff::QuotesClosed(FileImageLength, separator, "merged")) {
        input.Refused(true);
        return 0;
    }
    ReadPos = 0;
    SkipFirstPending = ImportSkipFirst;
    for (int item = 0; item <= MaxItems; ++item) ScratchTable(item, MatchedColumn) = 0;
    // Every turn but the last ends on a record, so this many reach the end.
    for (int32_t turn = 0; turn <= FileImageLength + 1; ++turn) {
        if (Merge::FNImportMerge(separator) != -1) break;
        if (gNF < 1 || gNF > gTN) fuzz::Fail("candidates " + std::to_string(gNF + 1) + " of " + std::to_string(gTN));
        Merge::AddRecordItem();
    }
    if (ReadPos != -1 && FileImageLength > 0) fuzz::Fail("the merge stopped before the file's end");
    input.Refused(false);
    return 0;
}
