// bench/fuzz/import_items.cpp: delimited records made into items by the
// import's OK. The first bytes choose the settings the Importing window
// would give: the separator, skipping the first record, the ignore text,
// the mark, and the field map (its count, then one category per field).
#include "worksheet/editing/import_items.h"
#include "fuzz_harness.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/interchange_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const uint8_t options = input.TakeByte();
    const int16_t separator = (options & 1) ? 44 : 9;
    ImportSkipFirst = (options & 2) ? -1 : 0;
    if (options & 4) {
        ImportOptionBits = int16_t(ImportOptionBits | ImportIgnoreBit);
        ImportIgnoreText = "n/a";
    }
    ImportMarkChar = (options & 8) ? "B" : "";
    ImportFieldCount = int16_t(1 + input.TakeByte() % 12);
    for (int field = 1; field <= MapFields; ++field) {
        // -1 leaves the field unused.
        const int category = field <= ImportFieldCount ? input.TakeByte() % (LastImportCategory + 2) - 1 : -1;
        ImportMap(field, MapCategory) = int16_t(category);
        ImportMap(field, MapUse) = category < 0 ? 0 : -1;
    }
    FileImage = std::string(input.Bytes());
    FileImageLength = int32_t(FileImage.size());
    ClipStuff::ImportToQW(FileImageLength, separator);
    input.Refused(false);
    return 0;
}
