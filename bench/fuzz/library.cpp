// bench/fuzz/library.cpp: a library file through Edit > Use Library's reader,
// appended as new units (the quantity the input box starts with) or, by the
// input's first byte, pasted into the selected cells of three worksheet rows.
#include "files/library_files.h"
#include "fuzz_harness.h"
#include "state/code_numbers.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace {

constexpr int32_t Bit(int category) { return int32_t{1} << category; }

// Three items on the worksheet, their Channel, Purpose and Color selected.
void SelectThreeRows() {
    gNF = -1;
    for (int16_t item = 0; item < 3; ++item) {
        ItemTable(item, ChannelCategory) = int16_t(10 * (item + 1));
        RowList(1, ++gNF) = item;
        gSel(item) = Bit(ChannelCategory) | Bit(PurposeCategory) | Bit(ColorCategory);
    }
    gTN = 3;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    if (input.TakeByte() & 1) SelectThreeRows();
    input.KeepShow();
    input.Refused(!File3::FNLibraryGet(input.Write("lib.qwb"), input.Folder()));
    return 0;
}
