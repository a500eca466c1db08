// bench/fuzz/prefs.cpp: a preferences file through the reader start-up uses.
#include "fuzz_harness.h"
#include "prefs/prefs_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    input.KeepShow();
    input.Refused(Preferences::FNGetPrefs(input.Write(Preferences::PrefsFileName), input.Folder()) != -1);
    return 0;
}
