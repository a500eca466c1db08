// interchange/merge/import_merge.cpp: matching records of the file image to items.
#include "interchange/merge/import_merge.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "model/delimited_text.h"
#include "model/doc_slots.h"
#include "model/item_ids.h"
#include "model/numbers.h"
#include "model/phrase_lists.h"
#include "model/text_to_num.h"
#include "model/ucase.h"
#include "model/unit_numbers.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/sound.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/text_reader_state.h"
#include "worksheet/cell_commit.h"
#include "worksheet/editing/clipboard_copy.h"
#include "worksheet/editing/import_items.h"

namespace Merge {
namespace {

bool On(int16_t flag) { return flag == -1; }

bool Unused(int item) { return ScratchTable(item, MatchedColumn) == 0; }

// The category field f feeds; NoCategory for what no record may feed (the
// map may come from an automated-action file written by hand).
int FieldCategory(int f) {
    const int category = ImportMap(f, MapCategory);
    const bool feeds = (category >= MarkCategory && category <= LastColumnCategory) ||
                       (category >= DeviceTypeCategory && category <= ItemIdCategory);
    return feeds ? category : NoCategory;
}

// ParseLine's fields 1..ImportFieldCount by the map: take(category, text)
// for each field the map keeps, in field order, so that a later field
// feeding the same category wins. Fields a short record lacks are empty.
template <class Take>
void SplitRecord(int16_t separator, Take&& take) {
    const int count = std::clamp<int>(ImportFieldCount, 0, MapFields);
    for (int f = 1; f <= count; ++f) {
        std::string field = QW1::FNRecordFieldStr(separator);
        const int category = FieldCategory(f);
        if (category != NoCategory) take(category, std::move(field));
    }
}

// A record's External ID as the item stores it, so that the same file merged
// again matches, and the duplicate scan tests what the matching compares.
std::string StoredExternalId(const std::string& field) { return field.substr(0, std::size_t(ExternalIdWidth)); }

// The next record of the file image, trimmed as records are: the separator
// stays, so a record that begins with an empty tab field keeps it.
void ReadRecord(int16_t separator) {
    ParseLine = QW2::TrimKeep(QW1::FNReadRecordStr(FileImageLength, separator), separator);
}

// ParseLine into FieldTexts and Record*.
void DistributeRecord(int16_t separator) {
    const bool ignoring = (ImportOptionBits & ImportIgnoreBit) != 0;
    SplitRecord(separator, [ignoring](int category, std::string field) {
        if (ignoring && field == ImportIgnoreText) field.clear();
        switch (category) {
            case DeviceTypeCategory: RecordDeviceType = UCase(field); break;
            case ExternalIdCategory: RecordExternalId = StoredExternalId(field); break;
            case ItemIdCategory: RecordItemId = std::move(field); break;
            // Kept whole: the reading of a cell tells of a name cut to a
            // phrase's width, as an import does.
            default: FieldTexts(category) = std::move(field); break;
        }
    });
}

// One record matched against the items; gNF and RowList list 1 hold the
// candidates of the first method that finds any.
class RecordMatch {
public:
    void Find();

private:
    template <class Test>
    bool Collect(Test&& test);
    // The Position slot of the record's Position text, the name added to
    // its list when missing; false when the list is full.
    bool FindPositionSlot();
    void FindUnitCode();
    // Which Purpose slots hold the record's Purpose text.
    void MarkPurposeSlots();
    bool PurposeMatches(int item) const {
        const int slot = ItemTable(item, PurposeCategory);
        return slot >= 0 && slot <= MaxPhrases && purposeSlot_[std::size_t(slot)];
    }

    int16_t positionSlot_ = 0;
    int16_t unitCode_ = 0;
    std::string purpose_;
    std::vector<bool> purposeSlot_;
};

template <class Test>
bool RecordMatch::Collect(Test&& test) {
    for (int item = 0; item < gTN; ++item) {
        if (!Unused(item) || !test(item)) continue;
        qw::BumpCount(gNF);
        RowList(1, gNF) = int16_t(item);
    }
    return gNF >= 0;
}

bool RecordMatch::FindPositionSlot() {
    // The record keeps the name as found: storing it cuts nothing again.
    std::string& name = FieldTexts(PositionCategory);
    name = QW2::TrimAll(name);
    gHIX = 0;
    if (!name.empty() && QW1::LookUpRecordName(name, PositionList, QW1::AddWithoutResort) == 1) {
        QW2::NamesFull(PositionList);
        return false;
    }
    positionSlot_ = name.empty() ? int16_t(0) : gHIX;
    return true;
}

void RecordMatch::FindUnitCode() {
    UnitText = QW2::TrimAll(FieldTexts(UnitCategory));
    if (UnitText.empty()) return;
    QW1::Units();
    unitCode_ = UnitCode;
}

void RecordMatch::MarkPurposeSlots() {
    purposeSlot_.assign(std::size_t(MaxPhrases) + 1, false);
    for (int slot = 0; slot <= MaxPhrases; ++slot)
        purposeSlot_[std::size_t(slot)] = PhraseEquals(slot, PurposeList, purpose_);
}

void RecordMatch::Find() {
    gNF = -1;
    const int32_t id = RecordItemId.empty() ? 0 : ClipStuff::IdNumber(RecordItemId);
    if (On(MatchByItemId) && id > 0 && Collect([id](int item) { return ItemIds(item) == id; })) return;
    if (On(MatchByExternalId) && !RecordExternalId.empty() &&
        Collect([](int item) { return QW2::TrimAllView(ExternalIds(item)) == RecordExternalId; }))
        return;
    if (On(MatchHasPosition) && !FindPositionSlot()) return;
    if (On(MatchHasUnit)) FindUnitCode();
    purpose_ = NamedPhrase(FieldTexts(PurposeCategory));
    if (!purpose_.empty() && On(MatchHasPurpose)) MarkPurposeSlots();
    const int16_t slot = positionSlot_;
    const int16_t unit = unitCode_;
    if (On(MatchHasPosition) && On(MatchHasUnit) && slot != 0 && unit != 0 && Collect([slot, unit](int item) {
            return ItemTable(item, PositionCategory) == slot && ItemTable(item, UnitCategory) == unit;
        }))
        return;
    if (purpose_.empty() || !On(MatchHasPurpose)) return;
    if (On(MatchHasPosition) && slot != 0 &&
        Collect([this, slot](int item) { return ItemTable(item, PositionCategory) == slot && PurposeMatches(item); }))
        return;
    Collect([this](int item) {
        return ItemTable(item, PositionCategory) == 0 && ItemTable(item, UnitCategory) == 0 && PurposeMatches(item);
    });
}

// What becomes of a matched record: -1 when it waits for the user's choice.
int16_t Outcome() {
    if (gNF >= 1) return -1;
    if (gNF == 0) FillMatchInfo(0);
    else if (ScratchList(MergeAddUnmatched) == -1) AddRecordItem();
    return 0;
}

// The mark bits of MergeMarkText's mark letters; other characters add none.
int16_t MergeMarkBits() {
    MergeMarkText = UCase(QW2::TrimAll(MergeMarkText));
    return Display::MarkMask(MergeMarkText);
}

void FillItem(int item, int16_t isNew) {
    ScratchTable(item, MatchedColumn) = -1;
    qw::AssignItemID(item);
    auto write = [item, isNew](int c) {
        if (isNew != -1 && ScratchList(MergeCategories + c) != -1) return;
        // Dimmer texts are read in the item's own control system.
        gSysNow = ItemTable(item, SystemCategory);
        // A value refused or not storable leaves the cell as it was.
        const int16_t value = QW1::FNTextToKeptNum(QW2::TrimAll(FieldTexts(c)), c, 0);
        if (value != InvalidValue) ItemTable(item, c) = value;
    };
    // The System first, so that the record's dimmer is read in the system it
    // gives the item, not in the one the item had (system A for a new item).
    write(SystemCategory);
    for (int c = MarkCategory; c <= LastColumnCategory; ++c)
        if (c != SystemCategory) write(c);
    if (!RecordDeviceType.empty()) ClipStuff::GiveTypeKind(item, RecordDeviceType);
    if (!RecordExternalId.empty()) ClipStuff::StoreExternalId(item, RecordExternalId);
    if (isNew == -1 && ScratchList(MergeMarkAdded) == -1 && !MergeMarkText.empty())
        ItemTable(item, MarkCategory) = int16_t(ItemTable(item, MarkCategory) | MergeMarkBits());
}

}  // namespace

int16_t FNImportMerge(int16_t separator) {
    ErrorTrap trap("FNImportMerge", "Merge");
    int16_t result = 0;
    bool empty = false;
    trap(1, [&] {
        empty = FileImageLength <= 0;
        if (empty) pf::Beep();
    });
    if (empty) return 0;
    trap(2, [separator] {
        if (SkipFirstPending != -1) return;
        QW1::FNReadRecordStr(FileImageLength, separator);
        SkipFirstPending = 0;
    });
    trap(3, [&] {
        int16_t frame = WatchFirstFrame;
        while (ReadPos != -1 && result != -1) {
            FieldTexts.Fill({});
            frame = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, frame);
            if (!ClipStuff::TakeRecord(FileImageLength, separator, "merged")) continue;
            RecordExternalId.clear();
            RecordItemId.clear();
            RecordDeviceType.clear();
            DistributeRecord(separator);
            RecordMatch().Find();
            result = Outcome();
        }
    });
    trap(4, [] { pf::SetScreenMousePointer(pf::vbDefault); });
    return result;
}

void FillMatchInfo(int16_t isNew) {
    ErrorTrap trap("FillMatchInfo", "Merge");
    if (gNF == -1) return;
    trap(1, [] { QW2::MarkAllChanged(); });
    trap(2, [isNew] {
        for (int r = 0; r <= gNF; ++r) {
            const int item = RowList(1, r);
            if (item >= 0 && item < gTN) FillItem(item, isNew);
        }
    });
}

bool AddRecordItem() {
    if (gTN >= MaxItems) {
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::MsgBox({ClipStuff::MessageLines(
                        {"Sorry!", "No more items can be added", pf::Str(MaxItems) + " item limit has been reached!"}),
                    pf::Here()},
                   pf::vbExclamation);
        ScratchList(MergeAddUnmatched) = 0;
        return false;
    }
    const int16_t item = gTN;
    qw::BumpCount(gTN);
    // The slot may still hold what a deleted item left there.
    for (int c = 0; c <= LastStoredCategory; ++c) ItemTable(item, c) = 0;
    qw::AssignFreshItemID(item);
    gNF = 0;
    RowList(1, 0) = item;
    FillMatchInfo(-1);
    return true;
}

int16_t FNImportDupeScan(int16_t separator, int16_t category) {
    ErrorTrap trap("FNImportDupeScan", "Merge");
    int16_t result = 0;
    bool empty = false;
    trap(1, [&] {
        empty = FileImageLength < 1;
        if (empty) pf::Beep();
    });
    if (empty) return 0;
    int count = 0;
    trap(2, [&] {
        ReadPos = 0;
        if (ImportSkipFirst == -1) QW1::FNReadRecordStr(FileImageLength, separator);
        int16_t frame = WatchFirstFrame;
        while (ReadPos != -1) {
            frame = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, frame);
            ReadRecord(separator);
            if (ParseLine.empty()) continue;
            std::string value;
            SplitRecord(separator, [&](int c, std::string field) {
                if (c == category) value = std::move(field);
            });
            if (value.empty()) continue;
            if (count >= DupeScanLimit) {
                for (int beep = 0; beep < 3; ++beep) pf::Beep();
                continue;
            }
            ++count;
            if (category == ExternalIdCategory) DupeScanTexts(count) = StoredExternalId(value);
            else if (category == ItemIdCategory) ScratchLongs(count) = ClipStuff::IdNumber(value);
        }
    });
    trap(3, [&] {
        // Sorted, a duplicate stands beside its twin; ID number 0 is no ID.
        if (category == ExternalIdCategory) {
            std::string* first = DupeScanTexts.data() + 1;
            std::sort(first, first + count);
            if (std::adjacent_find(first, first + count) != first + count) result = -1;
        } else if (category == ItemIdCategory) {
            int32_t* first = ScratchLongs.data() + 1;
            std::sort(first, first + count);
            for (int k = 1; k < count; ++k)
                if (first[k] != 0 && first[k] == first[k - 1]) result = -1;
        }
    });
    trap(4, [] { pf::SetScreenMousePointer(pf::vbDefault); });
    return result;
}

}  // namespace Merge
