// bench/fuzz/show_compare.cpp: the work file of a show-file comparison read
// back and matched with a small show, then the reports, as the comparison's
// last part does. The input's first byte chooses the reports and the soft
// patch. However the comparison ends, the show must be as it was.
#include "core/common.h"
#include "fuzz_harness.h"
#include "interchange/compare/compare_results.h"
#include "interchange/compare/show_compare.h"
#include "state/code_numbers.h"
#include "state/compare_state.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    fuzz::SmallShow();
    const uint8_t choices = input.TakeByte();
    for (int part = CompareAddedItems; part <= LastCompareReport; ++part)
        ScratchTable(CompareChoiceRow, part) = (choices >> part) & 1 ? int16_t(-1) : int16_t(0);
    for (int kind = KindMarks; kind <= KindText4; ++kind) WhatToPrint(kind, WhatChoice) = ChoiceNone;
    gReportWhere = ReportToClipboard;
    const std::string path = input.Folder() + input.Write("compare.tmp");
    input.KeepShow();
    // What the File Compare window's OK does first, then the comparison's start.
    Misc::WorksheetSave();
    ComparePaperwork = -1;
    const int16_t start = gTN;
    Compare::StartComparison();
    const bool softPatch = ScratchTable(CompareChoiceRow, CompareSoftPatch) != 0;
    if (Compare::MatchOtherItems(Compare::ReadWorkFile(path), start, softPatch)) Compare::ProduceResults(start, true);
    else Compare::PutShowBack();
    ComparePaperwork = 0;
    input.ShowAsKept("a comparison");
    input.Refused(false);
    return 0;
}
