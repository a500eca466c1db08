// bench/fuzz/settings.cpp: a settings file through the reader start-up and
// File > Open use.
#include "app/settings_file.h"
#include "fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    input.KeepShow();
    input.Refused(Init::FNGetOptions(input.Write("QW3 Settings"), input.Folder()) != -1);
    return 0;
}
