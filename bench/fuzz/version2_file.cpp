// bench/fuzz/version2_file.cpp: a version-1 or version-2 show file through
// the reader File > Open uses for them, then the list checks it runs on a
// show read and what they must leave (fuzz::VerifyListsAsOpenDoes).
#include "files/version2_reader.h"
#include "fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    input.KeepShow();
    const bool read = File::FNGetVer2File(input.Write("show.qw2"), input.Folder()) == -1;
    if (read) fuzz::VerifyListsAsOpenDoes();
    input.Refused(!read);
    return 0;
}
