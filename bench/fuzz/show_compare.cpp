// bench/fuzz/show_compare.cpp: the work file of a show-file comparison read
// back and matched with a small show, then the reports, as the comparison's
// last part does. The input's first byte chooses the reports, the soft patch
// and the Channel paperwork. However the comparison ends, the show must be as
// it was.
#include "interchange/compare/show_compare.h"
#include "core/common.h"
#include "fuzz_harness.h"
#include "interchange/compare/compare_results.h"
#include "state/compare_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    fuzz::SmallShow();
    fuzz::CompareChoices(input.TakeByte());
    const std::string path = input.Folder() + input.Write("compare.tmp");
    input.KeepShow();
    // What the File Compare window's OK does first, then the comparison's start.
    Misc::WorksheetSave();
    ComparePaperwork = -1;
    const int16_t start = gTN;
    Compare::StartComparison();
    const bool softPatch = ScratchTable(CompareChoiceRow, CompareSoftPatch) != 0;
    auto records = Compare::ReadWorkFile(path);
    if (Compare::MatchOtherItems(records, start, softPatch)) Compare::ProduceResults(start, true);
    else Compare::PutShowBack();
    ComparePaperwork = 0;
    input.ShowAsKept("a comparison");
    input.Refused(false);
    return 0;
}
