// bench/fuzz/file_kind.cpp: what a file holds by its first line, as File >
// Open decides which reader gets it; it reads and changes nothing else.
#include "files/file_kinds.h"
#include "fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    input.KeepShow();
    const int16_t kind = File2::FNGetFileKind(input.Write("any.txt"), input.Folder());
    if (kind < FileUnknown || kind > FileAutoAction) fuzz::Fail("kind " + std::to_string(kind));
    input.Refused(true);
    return 0;
}
