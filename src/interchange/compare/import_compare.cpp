// interchange/compare/import_compare.cpp: comparing the show with the records
// of a delimited text file.
#include "interchange/compare/import_compare.h"

#include <string>
#include <vector>

#include "core/error_trap.h"
#include "core/watch_pointer.h"
#include "interchange/compare/compare_matching.h"
#include "interchange/compare/compare_results.h"
#include "model/bulk_run.h"
#include "model/delimited_text.h"
#include "model/item_ids.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/sound.h"
#include "state/code_numbers.h"
#include "state/compare_state.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/other_show_state.h"
#include "state/phrases_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/text_reader_state.h"
#include "worksheet/editing/import_items.h"

namespace {

// One record as the Importing window's map reads it.
struct ImportRecord {
    Compare::RecordTexts texts;
    std::string itemId;
    std::string externalId;
};

// The record's fields taken off ParseLine by the field map; fields the
// record lacks are empty. A field is read when the map gives it a category:
// the map's use flags are a plain import's, set at its OK and kept in the
// settings, so they may be another file's.
ImportRecord SplitRecord(int16_t separator) {
    ImportRecord record;
    for (int field = 1; field <= ImportFieldCount; ++field) {
        std::string text = QW1::FNRecordFieldStr(separator);
        const int category = ImportMap(field, MapCategory);
        if (category == NoCategory) continue;
        if ((ImportOptionBits & ImportIgnoreBit) != 0 && text == ImportIgnoreText) text.clear();
        if (category == ExternalIdCategory) record.externalId = text;
        else if (category == ItemIdCategory) record.itemId = text;
        else if (category >= 0 && category <= LastColumnCategory) record.texts.Set(category, text);
    }
    return record;
}

// The identities a record gives the deleted item made for it.
void KeepIdentities(int16_t item, const ImportRecord& record) {
    if (!record.externalId.empty()) {
        std::string id = record.externalId.substr(0, std::size_t(ExternalIdWidth));
        id.resize(std::size_t(ExternalIdWidth), ' ');
        ExternalIds(item) = id;
    }
    if (record.itemId.empty()) return;
    ItemIds(item) = ClipStuff::IdNumber(record.itemId);
    qw::AssignItemID(item);
}

class ImportComparison {
public:
    // False when the file was refused.
    bool Run();

private:
    // False when the comparison must end at once.
    bool Match(ImportRecord record);

    ErrorTrap trap_{"ImportCompare", "MainCode5"};
    int16_t start_ = 0;
    bool softPatch_ = false;
};

bool ImportComparison::Run() {
    const int16_t dirty = DocDirty(DocShow), changed = ShowChanged;
    const int16_t separator = ImportSeparator;
    trap_(1, [&] {
        start_ = gTN;
        // The paperwork's banner names the file compared with.
        CompareFileText = OtherFilePath;
        Compare::StartComparison();
        softPatch_ = ScratchTable(CompareChoiceRow, CompareSoftPatch) != 0;
    });
    bool ended = false, refused = false;
    trap_(2, [&] {
        if (FileImageLength >= 1) return;
        pf::Beep();
        ReadPos = -1;
    });
    trap_(5, [&] {
        refused = FileImageLength >= 1 && !ClipStuff::QuotesClosed(FileImageLength, separator, "compared");
        if (!refused) return;
        ended = true;
        ReadPos = -1;
    });
    // The records are read from the top whatever an earlier reader of the
    // image left: the scan for repeated IDs leaves the position at its end.
    trap_(3, [&] {
        if (ended || FileImageLength < 1) return;
        ReadPos = 0;
        if (ImportSkipFirst == -1) QW1::FNReadRecordStr(FileImageLength, separator);
    });
    int16_t frame = WatchFirstFrame;
    while (ReadPos >= 0 && !ended && !trap_.Left()) {
        trap_(4, [&] {
            frame = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, frame);
            if (ClipStuff::TakeRecord(FileImageLength, separator, "compared")) ended = !Match(SplitRecord(separator));
        });
    }
    if (ended || trap_.Left()) {
        Compare::PutShowBack();
    } else {
        trap_(6, [] {
            ChooseRequester = RequesterView;
            pf::SetScreenMousePointer(pf::vbDefault);
            FileImage.clear();
            FileImageLength = 0;
        });
        trap_(7, [&] { Compare::ProduceResults(start_, false); });
    }
    // However it ended, a later print job is no comparison's.
    ComparePaperwork = 0;
    DocDirty(DocShow) = dirty;
    ShowChanged = changed;
    return !refused;
}

bool ImportComparison::Match(ImportRecord record) {
    std::vector<int16_t> found;
    // An ID# of 0 is an item not yet saved with an ID: it names no item.
    if (!record.itemId.empty()) found = Compare::CandidatesById(ClipStuff::IdNumber(record.itemId), start_);
    if (found.empty() && !Compare::CandidatesByPlace(record.texts, start_, false, found)) return false;
    if (found.empty()) {
        if (Compare::AppendDeleted(record.texts)) KeepIdentities(pf::ToInt16(gTN - 1), record);
        return true;
    }
    for (int16_t item : found) {
        Compare::CompareItem(item, record.texts, softPatch_);
        qw::AssignItemID(item);
    }
    return true;
}

}  // namespace

namespace MainCode5 {

bool ImportCompare() {
    const BulkRun oneBoxEach("comparison");
    ImportComparison comparison;
    return comparison.Run();
}

}  // namespace MainCode5
