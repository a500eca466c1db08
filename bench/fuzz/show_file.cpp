// bench/fuzz/show_file.cpp: a version-3 show file (and its older dated forms)
// through the reader File > Open uses, then the list checks it runs on a show
// read: every item then names a slot its list shows, in an order without
// gaps or repeats.
#include <string>

#include "files/show_file_reader.h"
#include "fuzz_harness.h"
#include "model/verify_lists.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/show_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    input.KeepShow();
    const bool read = File::FNGetVer3File(input.Write("show.qw3"), input.Folder()) == -1;
    if (read) {
        MainCode::VerifyLists();
        for (int list = 0; list < PhraseListCount; ++list) {
            if (!OrderIsSound(list)) fuzz::Fail("list " + std::to_string(list) + " unsound after its checks");
            for (int item = 0; item < gTN; ++item)
                if (!SlotIsNamed(ItemTable(item, FirstListCategory + list), list))
                    fuzz::Fail("item " + std::to_string(item) + " names no name of list " + std::to_string(list));
        }
    }
    input.Refused(!read);
    return 0;
}
