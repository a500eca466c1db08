// bench/fuzz/version2_file.cpp: a version-1 or version-2 show file through
// the reader File > Open uses for them.
#include "files/version2_reader.h"
#include "fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    input.KeepShow();
    input.Refused(File::FNGetVer2File(input.Write("show.qw2"), input.Folder()) != -1);
    return 0;
}
