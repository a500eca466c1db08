// bench/fuzz/show_file.cpp: a version-3 show file (and its older dated forms)
// through the reader File > Open uses.
#include "files/show_file_reader.h"
#include "fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    input.KeepShow();
    input.Refused(File::FNGetVer3File(input.Write("show.qw3"), input.Folder()) != -1);
    return 0;
}
