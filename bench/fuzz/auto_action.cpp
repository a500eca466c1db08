// bench/fuzz/auto_action.cpp: an automated-action file through the reader
// File > Automated uses; the settings it makes live are held to what their
// users index (the harness's checks).
#include "fuzz_harness.h"
#include "interchange/automation/action_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    input.KeepShow();
    input.Refused(Export::FNGetAuto(input.Write("action.qwa"), input.Folder()) != -1);
    return 0;
}
