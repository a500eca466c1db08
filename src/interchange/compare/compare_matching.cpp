// interchange/compare/compare_matching.cpp: matching the other show's records
// to the current items and recording what differs.
#include "interchange/compare/compare_matching.h"

#include "core/scoped_value.h"
#include "core/text_edits.h"
#include "files/show_snapshot.h"
#include "model/dim_numbers.h"
#include "model/item_ids.h"
#include "model/patch_list.h"
#include "model/phrase_lists.h"
#include "model/text_to_num.h"
#include "model/unit_numbers.h"
#include "model/value_text.h"
#include "platform/runtime/rt.h"
#include "state/code_numbers.h"
#include "state/compare_state.h"
#include "state/dimmer_tables.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "worksheet/editing/import_items.h"

namespace {

// Names missing from a list join it and the lists are sorted afterwards.
constexpr int16_t AddAndSort = 0;

// The control system a record's values are read in, its System's text:
// a dimmer written by universe names that system's universes.
int16_t SystemOf(const std::string& text) {
    const int16_t system = QW1::FNTextToNum(text, SystemCategory, AddAndSort);
    return system == InvalidValue ? int16_t(0) : system;
}

// Whether the record's text of a category differs from the item's value. A
// spreadsheet writes numbers its own way ("1" for the channel the cell shows
// as "(1)"), so a text unlike the cell's is read as typing would store it,
// in the record's system, quietly: one it cannot read differs. A name
// differs unless it is the name storing it would give (a long text cut, "." none).
bool Differs(int16_t item, int category, const std::string& text, int16_t system) {
    const std::string cell = QW2::TrimAll(QW1::FNMakeStringStr(item, category));
    if (Interpretations(category) == InterpPhrase) return cell != NamedPhrase(text);
    if (cell == text) return false;
    const ScopedValue<int16_t> quiet(EntryWarningsOff, -1);
    gSysNow = system;
    const int16_t value = QW1::FNTextToNum(text, category, QW1::LookUpOnly);
    return value == InvalidValue || value != ItemTable(item, category);
}

int32_t Bit(int category) { return int32_t{1} << category; }

}  // namespace

namespace Compare {

void RecordTexts::Set(int category, std::string_view text) {
    texts_[static_cast<std::size_t>(category)] = QW2::TrimAll(text);
    held_ |= Bit(category);
}

void StartComparison() {
    File::KeepShowForComparison();
    for (int item = 0; item <= MaxItems; ++item) ScratchLongs(item) = CompareAdded;
    ScratchTable(PatchCountRow, PatchCountColumn) = 0;
    CompareLeftOut = 0;
}

std::vector<int16_t> CandidatesById(int32_t id, int16_t below) {
    std::vector<int16_t> found;
    if (id == 0) return found;
    for (int16_t item = 0; item < below; ++item)
        if (ItemIds(item) == id) found.push_back(item);
    return found;
}

bool CandidatesByPlace(RecordTexts& record, int16_t below, bool withoutIdOnly, std::vector<int16_t>& found) {
    int16_t position = 0;
    if (!record[PositionCategory].empty()) {
        if (QW1::LookUpRecordName(record[PositionCategory], int16_t(PositionList), AddAndSort) == 1) {
            QW2::NamesFull(int16_t(PositionList));
            return false;
        }
        position = gHIX;
    }
    int16_t unit = 0;
    if (!record[UnitCategory].empty()) {
        UnitText = record[UnitCategory];
        QW1::Units();
        unit = UnitCode;
    }
    // A unit number alone names no place.
    if (position == 0 && unit != 0) return true;
    const std::string purpose = NamedPhrase(record[PurposeCategory]);
    for (int16_t item = 0; item < below; ++item) {
        if (withoutIdOnly && ItemIds(item) != 0) continue;
        if (ItemTable(item, PositionCategory) != position) continue;
        if (unit != 0) {
            if (ItemTable(item, UnitCategory) == unit) found.push_back(item);
            continue;
        }
        if (ItemTable(item, UnitCategory) == 0 && PhraseEquals(ItemTable(item, PurposeCategory), PurposeList, purpose))
            found.push_back(item);
    }
    return true;
}

void CompareItem(int16_t item, const RecordTexts& record, bool softPatch) {
    // What the file does not hold is as the item has it.
    const auto was = [&](int category) {
        return record.Holds(category) ? record[category] : QW2::TrimAll(QW1::FNMakeStringStr(item, category));
    };
    const int16_t system = SystemOf(was(SystemCategory));
    int32_t differs = 0;
    for (int category = 0; category <= LastColumnCategory; ++category)
        if (record.Holds(category) && Differs(item, category, record[category], system)) differs |= Bit(category);
    int32_t& status = ScratchLongs(item);
    if (status == CompareAdded) status = CompareSame;
    status |= differs;
    if (!softPatch || (differs & (Bit(ChannelCategory) | Bit(DimmerCategory))) == 0) return;
    gSysNow = system;
    const int16_t oldDimmer = QW1::FNTextToNum(was(DimmerCategory), DimmerCategory, AddAndSort);
    const int16_t oldChannel = QW2::ParseDimNumber(was(ChannelCategory));
    const int16_t channel = ItemTable(item, ChannelCategory);
    // Each entry tells where its dimmer is now: a dimmer left behind by the
    // unit is in no channel, the dimmer it moved to is in the unit's channel.
    if ((differs & Bit(DimmerCategory)) != 0) {
        Misc::AddToPatchList(oldDimmer, oldChannel, 0);
        Misc::AddToPatchList(ItemTable(item, DimmerCategory), 0, channel);
    } else {
        Misc::AddToPatchList(oldDimmer, oldChannel, channel);
    }
}

bool AppendDeleted(const RecordTexts& record) {
    if (gTN + 1 > MaxItems) {
        // The limit is told once; the report counts the records it left out.
        if (CompareLeftOut++ == 0) ClipStuff::TellItemLimit();
        return false;
    }
    const int16_t item = gTN;
    gTN = pf::ToInt16(gTN + 1);
    gSysNow = SystemOf(record[SystemCategory]);
    for (int category = 0; category <= LastStoredCategory; ++category) {
        const int16_t value = category <= LastColumnCategory ? QW1::FNTextToNum(record[category], category, AddAndSort)
                                                             : int16_t(0);
        ItemTable(item, category) = value == InvalidValue ? int16_t(0) : value;
    }
    ScratchLongs(item) = CompareDeleted;
    qw::AssignFreshItemID(item);
    return true;
}

}  // namespace Compare
