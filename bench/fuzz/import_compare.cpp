// bench/fuzz/import_compare.cpp: delimited text compared with a small show as
// File > Compare... compares it. The input's first byte chooses the reports,
// the soft patch and whether the Channel paperwork prints (the fuzz platform
// refuses its print dialog), the next bytes the Importing window's settings.
// However the comparison ends, the show must be as it was.
#include "interchange/compare/import_compare.h"
#include "core/common.h"
#include "fuzz_harness.h"
#include "state/other_show_state.h"
#include "state/print_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    fuzz::SmallShow();
    fuzz::CompareChoices(input.TakeByte());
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
