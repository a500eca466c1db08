// bench/fuzz/show_file.cpp: a version-3 show file (and its older dated forms)
// through the reader File > Open uses, then the list checks it runs on a show
// read and what they must leave (fuzz::VerifyListsAsOpenDoes).
#include "files/show_file_reader.h"
#include "fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    input.KeepShow();
    const bool read = File::FNGetVer3File(input.Write("show.qw3"), input.Folder()) == -1;
    if (read) fuzz::VerifyListsAsOpenDoes();
    input.Refused(!read);
    return 0;
}
