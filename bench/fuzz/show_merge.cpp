// bench/fuzz/show_merge.cpp: the general-information file of a show-file
// merge read back into a small show, as the merge's last general step reads
// it. The input's first byte chooses the general parts merged (the blocks
// the file holds); the reader may refuse the file after the blocks it read.
// Slot 0, which no name holds, takes nothing from it.
#include <string>

#include "fuzz_harness.h"
#include "interchange/merge/file_merge.h"
#include "state/interchange_state.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    fuzz::SmallShow();
    const uint8_t parts = input.TakeByte();
    for (int part = MergeControlInfo; part <= MergeCircuitNotes; ++part)
        ScratchList(part) = (parts >> (part - MergeControlInfo)) & 1 ? int16_t(-1) : int16_t(0);
    input.Refused(!MainCode::ReadGeneralInfo(input.Folder() + input.Write("general.tmp")));
    for (int row = TypeStock; row <= TypeKind; ++row)
        if (TypeDetails(0, row) != 0) fuzz::Fail("slot 0 of the types took a detail");
    for (const std::string* note : {&PositionNotes(0), &CircuitNotes(0)})
        if (note->find_first_not_of(' ') != std::string::npos) fuzz::Fail("slot 0 took a note");
    return 0;
}
