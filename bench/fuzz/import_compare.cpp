// bench/fuzz/import_compare.cpp: delimited text compared with a small show as
// File > Compare... compares it, by the Importing window's settings from the
// input's first bytes; the next byte chooses the reports, the soft patch and
// whether the Channel paperwork prints (the fuzz platform refuses its print
// dialog). However the comparison ends, the show must be as it was.
#include "fuzz_harness.h"
#include "interchange/compare/import_compare.h"
#include "core/common.h"
#include "state/code_numbers.h"
#include "state/compare_state.h"
#include "state/other_show_state.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    fuzz::SmallShow();
    const uint8_t choices = input.TakeByte();
    for (int part = CompareAddedItems; part <= LastCompareReport; ++part)
        ScratchTable(CompareChoiceRow, part) = (choices >> part) & 1 ? int16_t(-1) : int16_t(0);
    for (int kind = KindMarks; kind <= KindText4; ++kind) WhatToPrint(kind, WhatChoice) = ChoiceNone;
    if (choices & 0x80) WhatToPrint(KindChannel, WhatChoice) = ChoiceAll;
    gReportWhere = ReportToClipboard;
    fuzz::ImportSettings(input);
    OtherFilePath = input.Folder() + "compared.txt";
    input.KeepShow();
    // What the File Compare window's OK does first.
    Misc::WorksheetSave();
    ComparePaperwork = -1;
    MainCode5::ImportCompare();
    input.ShowAsKept("a comparison");
    input.Refused(false);
    return 0;
}
