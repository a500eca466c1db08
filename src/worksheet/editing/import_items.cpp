// worksheet/editing/import_items.cpp: delimited records into new items.
#include "worksheet/editing/import_items.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "files/show_snapshot.h"
#include "model/bulk_run.h"
#include "model/delimited_text.h"
#include "model/doc_slots.h"
#include "model/item_ids.h"
#include "model/text_to_num.h"
#include "model/ucase.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/sound.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/text_reader_state.h"
#include "state/worksheet_state.h"
#include "worksheet/editing/clipboard_copy.h"

namespace {

// Names missing from a phrase list join it; the lists are sorted later.
constexpr int16_t ImportAddsNames = 2;
// The device kind words of kinds 1 to 5; any other text is kind 0 (Light).
constexpr const char* KindWords[] = {"MOVING LIGHT", "DEVICE", "ACCESSORY", "POWER", "OTHER"};

bool Importable(int category) {
    return category == NoCategory || (category >= MarkCategory && category <= LastColumnCategory) ||
           (category >= DeviceTypeCategory && category <= ItemIdCategory);
}

// What makes the settings unusable, "" when nothing does. They may come from
// an automated-action file written by hand.
std::string SettingsFault() {
    if (ImportFieldCount < 1 || ImportFieldCount > MapFields)
        return "The number of fields (" + std::to_string(ImportFieldCount) + ") is not 1 to 100.";
    for (int f = 1; f <= ImportFieldCount; ++f) {
        const int category = ImportMap(f, MapCategory);
        if (!Importable(category))
            return "Field " + std::to_string(f) + " goes to category " + std::to_string(category) +
                   ", which cannot be imported.";
    }
    return {};
}

// One import: the items it adds, the field it is on.
class ImportRun {
public:
    explicit ImportRun(int16_t separator) : separator_(separator) {}
    void Records(int32_t length);
    int Added() const { return added_; }
    // Records the item limit kept out, the one it stopped at among them.
    int32_t LeftOut() const { return leftOut_; }

private:
    int AddItem();
    void Fields(int item);
    // False when the user cancelled at this field.
    bool Field(int item, int category, std::string field);
    void Store(int item, int category, const std::string& field, int16_t value);

    int16_t separator_;
    int added_ = 0;
    int32_t leftOut_ = 0;
};

void ImportRun::Records(int32_t length) {
    ReadPos = 0;
    if (ImportSkipFirst == -1) QW1::FNReadRecordStr(length, separator_);
    int16_t frame = WatchFirstFrame;
    while (ReadPos >= 0 && ImportCancelled != -1) {
        frame = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, frame);
        if (!ClipStuff::TakeRecord(length, separator_, "imported")) continue;
        if (gTN + 1 > MaxItems) {
            ClipStuff::TellItemLimit();
            // The rest of the file is not imported: the note counts it.
            for (leftOut_ = 1; ReadPos >= 0;)
                if (!QW2::TrimKeep(QW1::FNReadRecordStr(length, separator_), separator_).empty()) ++leftOut_;
            return;
        }
        Fields(AddItem());
    }
}

int ImportRun::AddItem() {
    const int16_t item = gTN;
    gTN = int16_t(gTN + 1);
    for (int field = 0; field <= LastStoredCategory; ++field) ItemTable(item, field) = 0;
    qw::AssignFreshItemID(item);
    gNF = int16_t(gNF + 1);
    RowList(1, gNF) = item;
    gSel(gNF) = 0;
    ++added_;
    DataChanged = -1;
    return item;
}

void ImportRun::Fields(int item) {
    std::vector<std::pair<int, std::string>> fields;
    for (int f = 1; f <= ImportFieldCount; ++f) {
        const int category = ImportMap(f, MapCategory);
        std::string field = QW1::FNRecordFieldStr(separator_);
        if (ImportMap(f, MapUse) != 0 && category != NoCategory) fields.emplace_back(category, std::move(field));
        // A comma record has all its fields, the missing ones empty.
        if (separator_ != QW1::CommaSeparator && ParseLine.empty()) break;
    }
    // The System first, so that a dimmer is read in the system the record
    // gives the item, and the Device Type last, so that its kind reaches the
    // type the record gives the item, wherever their fields stand.
    std::stable_partition(fields.begin(), fields.end(), [](const auto& f) { return f.first == SystemCategory; });
    std::stable_partition(fields.begin(), fields.end(), [](const auto& f) { return f.first != DeviceTypeCategory; });
    for (auto& [category, field] : fields)
        if (!Field(item, category, std::move(field))) break;
    // Every imported item carries the mark, whatever its fields did.
    if (!ImportMarkChar.empty()) {
        const int16_t bits = QW1::FNTextToNum(ImportMarkChar.substr(0, 1), MarkCategory, 0);
        if (bits != InvalidValue) ItemTable(item, MarkCategory) = int16_t(ItemTable(item, MarkCategory) | bits);
    }
}

bool ImportRun::Field(int item, int category, std::string field) {
    if ((ImportOptionBits & ImportIgnoreBit) != 0 && field == ImportIgnoreText) field.clear();
    gSysNow = ItemTable(item, SystemCategory);
    gHIX = QW1::FNTextToNum(field, category, ImportAddsNames);
    if (ImportCancelled == -1) return false;
    Store(item, category, field, gHIX);
    QW2::MarkAllChanged();
    qw::AssignItemID(item);
    return true;
}

void ImportRun::Store(int item, int category, const std::string& field, int16_t value) {
    switch (category) {
        case DeviceTypeCategory: ClipStuff::GiveTypeKind(item, field); break;
        case ExternalIdCategory: ClipStuff::StoreExternalId(item, field); break;
        case ItemIdCategory:
            ItemIds(item) = ClipStuff::IdNumber(field);
            if (ItemIds(item) == 0) qw::AssignItemID(item);
            break;
        default:
            if (category <= LastColumnCategory && value != InvalidValue) ItemTable(item, category) = value;
            break;
    }
}

}  // namespace

namespace ClipStuff {

bool TakeRecord(int32_t length, int16_t separator, std::string_view notDone) {
    ParseLine = QW2::TrimKeep(QW1::FNReadRecordStr(length, separator), separator);
    if (ParseLine.empty()) return false;
    if (static_cast<int32_t>(ParseLine.size()) <= QW1::MaxLineLength) return true;
    std::string prompt =
        MessageLines({"Sorry!", "A record longer than " + std::to_string(QW1::MaxLineLength) + " characters",
                      "was not " + std::string(notDone) + "."});
    if (!QW2::TellTrouble(LongRecord, prompt)) return false;
    pf::SetScreenMousePointer(pf::vbDefault);
    pf::MsgBox({prompt, pf::Here()}, pf::vbExclamation);
    return false;
}

bool QuotesClosed(int32_t length, int16_t separator, std::string_view notDone) {
    const int32_t record = QW1::FNUnclosedRecord(length, separator);
    if (record == 0) return true;
    pf::SetScreenMousePointer(pf::vbDefault);
    pf::MsgBox({MessageLines({"Sorry!", "The quote opened in record " + std::to_string(record) + " is never closed.",
                              "Nothing was " + std::string(notDone) + "."}),
                pf::Here()},
               pf::vbExclamation);
    return false;
}

void TellItemLimit() {
    pf::SetScreenMousePointer(pf::vbDefault);
    pf::MsgBox(
        {MessageLines({"Sorry!", "NO MORE ITEMS CAN BE ADDED", pf::Str(MaxItems) + " item limit has been reached!"}),
         pf::Here()},
        pf::vbCritical);
}

void GiveTypeKind(int item, const std::string& deviceType) {
    const int16_t type = ItemTable(item, TypeCategory);
    if (type == 0) return;
    const std::string word = UCase(deviceType);
    int16_t kind = 0;
    for (int k = 0; k < 5; ++k)
        if (word == KindWords[k]) kind = int16_t(k + 1);
    TypeDetails(type, TypeKind) = kind;
}

int32_t IdNumber(const std::string& field) {
    const double id = std::nearbyint(pf::ValUnbounded(field));
    if (!(id >= INT32_MIN && id <= INT32_MAX)) return 0;
    return int32_t(id);
}

void StoreExternalId(int item, std::string_view id) {
    std::string stored(id.substr(0, std::size_t(ExternalIdWidth)));
    stored.resize(std::size_t(ExternalIdWidth), ' ');
    ExternalIds(item) = stored;
}

bool ImportToQW(int32_t length, int16_t separator) {
    ErrorTrap trap("ImportToQW", "ClipStuff");
    std::string fault;
    trap(1, [&] { fault = SettingsFault(); });
    if (!fault.empty()) {
        trap(2, [&] {
            pf::SetScreenMousePointer(pf::vbDefault);
            pf::MsgBox(
                {ClipStuff::MessageLines({"Sorry!", "These import settings cannot be used:", fault}), pf::Here()},
                pf::vbExclamation);
        });
        return false;
    }
    bool closed = false;
    trap(7, [&] { closed = QuotesClosed(length, separator, "imported"); });
    if (!closed) return false;
    ImportRun run(separator);
    // A file of many troubled records tells of the first of each kind, and
    // the note of the items added counts the rest.
    const BulkRun oneBoxEach;
    // Cancel in an entry box undoes the whole import, the items and names
    // the records before it brought included.
    std::optional<File::ShowSnapshot> before;
    bool cancelled = false;
    trap(3, [&] {
        before.emplace();
        ImportRunning = -1;
        ImportCancelled = 0;
    });
    trap(4, [&] {
        if (length <= 0) pf::Beep();
        else run.Records(length);
        cancelled = ImportCancelled == -1;
    });
    trap(5, [&] {
        pf::SetScreenMousePointer(pf::vbDefault);
        if (cancelled) {
            if (before) before->Restore();
            return;
        }
        // Records all refused still get the note, saying what was left out.
        if (run.Added() == 0 && TroublesMet(LongRecord) == 0) return;
        if (run.Added() > 0) {
            qw::RepairItemIDs();
            DocNames(CurrentDoc) = OpenFileName;
            DocFolders(CurrentDoc) = OpenFileFolder;
            DocDirty(CurrentDoc) = 0;
            QW2::MarkAllChanged();
        }
        std::string note = ClipStuff::MessageLines({"NOTE!", pf::Str(run.Added()) + " items were added."});
        for (const std::string& line : QW2::LeftOutLines()) note += "\r\n" + line;
        if (run.LeftOut() > 0)
            note += "\r\n" + pf::Str(run.LeftOut()) + " records were not imported: the " + std::to_string(MaxItems) +
                    " item limit was reached.";
        pf::MsgBox({note, pf::Here()}, pf::vbInformation);
        FullRedraw = -1;
    });
    trap(6, [] {
        ImportRunning = 0;
        ImportCancelled = 0;
    });
    return !cancelled;
}

}  // namespace ClipStuff
