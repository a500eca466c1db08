// bench/fuzz/import_records.cpp: delimited text as the Importing window reads
// it: the encoding settled, the first record's field count, every record
// scanned with ">" and the first again with "<<". The first byte chooses
// tab or comma.
#include "interchange/import/import_records.h"
#include "fuzz_harness.h"
#include "state/file_state.h"
#include "state/import_window_state.h"
#include "state/interchange_state.h"
#include "state/text_reader_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    ImportSeparator = (input.TakeByte() & 1) ? 44 : 9;
    FileImage = std::string(input.Bytes());
    FileImageLength = int32_t(FileImage.size());
    Import::FileImageTo1252();
    Import::ImportCountFields();
    if (ImportFieldCount < 0 || ImportFieldCount > MapFields)
        fuzz::Fail("field count " + std::to_string(ImportFieldCount));
    // Each scan takes at least one byte, so this many reach the end.
    for (int32_t scan = 0; scan <= FileImageLength; ++scan) {
        const int32_t before = ReadPos;
        Import::ImportScanNext();
        if (ReadPos == before) break;
    }
    Import::ImportScanHome();
    input.Refused(false);
    return 0;
}
