// bench/fuzz/layout.cpp: a layout file through the reader File > Open Layout
// and start-up use.
#include "fuzz_harness.h"
#include "layouts/layout_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    input.KeepShow();
    input.Refused(Layout::FNLayoutGet(input.Write("layout.qwl"), input.Folder()) != -1);
    return 0;
}
