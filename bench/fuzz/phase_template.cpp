// bench/fuzz/phase_template.cpp: a phase template chosen in the open dialog
// and laid onto range 1 of system A (dimmers 1 to 8), as Dimmer Details'
// "Use Template" does; every phase stays 0-3.
#include "files/phase_templates.h"
#include "fuzz_harness.h"
#include "model/dimmer_storage.h"
#include "platform/scripting/fuzz_mode.h"
#include "platform/scripting/script.h"
#include "state/dimmer_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    gSysNum = 0;
    DimmerRanges(0)(1, RangeStart) = 1;
    DimmerRanges(0)(1, RangeEnd) = 8;
    CurrentDimRange = 1;
    QW2::CheckDimStorage();
    pf::script::SetFuzzDialogFile(input.Folder() + input.Write("abc.qwp"));
    File3::FNGetPhaseTStr();
    for (int slot = DimmerRanges(0)(1, RangeFirstSlot); slot <= DimmerRanges(0)(1, RangeLastSlot); ++slot) {
        const int16_t phase = DimmerDetails(slot, DetailPhase);
        if (phase < 0 || phase > 3) fuzz::Fail("phase " + std::to_string(phase));
    }
    // A refusal and the question about the length are the messages it gives.
    input.Refused(!pf::script::Messages().empty());
    return 0;
}
