// files/save_version2.cpp: the version-2 show writer. The show is mapped
// down to what the older format holds (eleven item fields, five short lists,
// system A's first 30 ranges, mark 15 alone) and written line by line in the
// format's fixed order; the bytes replace the target only once complete.
#include "files/save_version2.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/error_trap.h"
#include "core/progress.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "files/show_file_format.h"
#include "files/version2_format.h"
#include "model/dimmer_storage.h"
#include "model/doc_slots.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "state/counting_state.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace File {
namespace {

using namespace Version2File;

constexpr const char* SevenBlanks = "       ";
constexpr const char* ElevenBlanks = "           ";

// A number as the format writes it: " 25 ", "-1 ".
std::string NumberText(int32_t value) { return pf::Str(int(value)) + " "; }

std::string Joined(const std::vector<int32_t>& values, std::string_view separator) {
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) line += separator;
        line += NumberText(values[i]);
    }
    return line;
}

// Lists 0-5 lose their trailing blank slots; a list all blank keeps its count.
void DropTrailingBlankSlots() {
    for (int list = PurposeList; list <= CircuitNameList; ++list)
        for (int slot = gHX(list); slot >= 0; --slot)
            if (!QW2::TrimAllView(CategoryPhrases(slot, list)).empty()) {
                gHX(list) = int16_t(slot);
                break;
            }
}

void PadShowNote() {
    std::string note = QW2::TrimAll(ShowNote);
    if (note.empty()) note = BlankShowNote;
    note.resize(std::max<std::size_t>(note.size(), ShowNoteWidth), ' ');
    ShowNote = note;
}

// Watts of a rating: amps times the system's volts (120 when none given);
// a product past what the format holds is written as 0.
int32_t Capacity(int amps) {
    const int32_t volts = SystemSettings(SystemA, SysVoltage) == 0 ? AssumedVolts : SystemSettings(SystemA, SysVoltage);
    const int32_t watts = int32_t(amps) * volts;
    return watts > LargestWatts ? 0 : watts;
}

// System A's range kinds, one letter at the odd characters.
void RebuildRangeKinds() {
    RangeKindsV2.clear();
    QW1::EnsureRangeKinds();
    const int ranges = std::min<int>(gHD(SystemA), LastRangeWritten);
    for (int range = 1; range <= ranges; ++range) {
        const int16_t type = DimmerRanges(SystemA)(range, RangeType);
        RangeKindsV2[std::size_t(2 * range - 2)] = type == 1 ? 'N' : type == 2 ? 'P' : 'D';
    }
}

// The numbers of system A's dimmers whose status is Bad or Non-Existent, in
// range order; the first 101, as many as a reader of the file keeps (the
// export's warnings tell of the rest).
std::vector<int32_t> BadDimmers() {
    std::vector<int32_t> bad;
    for (int range = 1; range <= gHD(SystemA); ++range) {
        const int first = std::max<int>(DimmerRanges(SystemA)(range, RangeFirstSlot), 1);
        const int last = std::min<int>(DimmerRanges(SystemA)(range, RangeLastSlot), MaxDimmerEntries);
        for (int entry = first; entry <= last; ++entry)
            if (DimmerDetails(entry, DetailStatus) > 0 && bad.size() <= std::size_t(LastBadDimmer))
                bad.push_back(DimmerDetails(entry, DetailNumber));
    }
    return bad;
}

class Ver2Writer {
public:
    explicit Ver2Writer(std::function<void()> step) : step_(std::move(step)) {}
    void Text(std::string_view text) { out_.Line(text); }
    void Number(int32_t value) { out_.Number(int(value)); }
    void Step() { step_(); }
    const std::string& Bytes() const { return out_.Bytes(); }

private:
    pf::LineWriter out_;
    std::function<void()> step_;
};

void WriteHead(Ver2Writer& w, int lastItem) {
    w.Text(FirstLine);
    w.Number(lastItem + 1);
    w.Text(ShowInfo(1));
    w.Text(DatedText);
    w.Text(ShowNote.substr(0, ShowNoteWidth));
    w.Number(OriginPC);
    for (int line = 2; line <= 7; ++line) w.Text(ShowInfo(line));
    w.Text(KeptTextV2);
    w.Number(LastField);
    for (const Field& field : Fields) {
        w.Text(std::string("\"") + field.name + "\"");
        w.Text(field.definition);
    }
    w.Step();
}

// The phrase as the older format holds it: trimmed, its first degree sign
// in the PC character set.
std::string OldPhrase(int slot, int list) {
    std::string text = QW2::TrimAll(CategoryPhrases(slot, list));
    const std::size_t at = text.find(ShowFile::DegreeSign);
    if (at != std::string::npos) text[at] = ShowFile::PcDegreeSign;
    return text;
}

// A list as the file holds it: its slots up to the format's cap, and its
// display order cut to the positions naming those slots, closed up. A name
// past the cap is dropped with every reference to it, so the file's order,
// reverse order and items agree.
struct OldList {
    int list = 0;
    int16_t highest = 0;
    std::vector<int16_t> order;      // slot of each position; position 0 as the show has it
    std::vector<int16_t> positions;  // position of each slot 0 to highest; 0 for a slot not in the order

    int16_t Kept(int16_t slot) const { return slot > 0 && slot <= highest && positions[slot] > 0 ? slot : 0; }
};

using OldLists = std::vector<OldList>;

OldLists ListsWritten() {
    OldLists lists;
    for (int16_t k = 0; k <= LastListWritten; ++k) {
        OldList old;
        old.list = FNOldListToList(k);
        old.highest = std::min(gHX(old.list), ListCaps[k]);
        old.positions.assign(std::size_t(old.highest) + 1, 0);
        old.order.push_back(CategoryOrderPointers(0, old.list));
        for (int position = 1; position <= gEX(old.list); ++position) {
            const int16_t slot = CategoryOrderPointers(position, old.list);
            if (slot < 1 || slot > old.highest || old.positions[slot] > 0) continue;
            old.positions[slot] = int16_t(old.order.size());
            old.order.push_back(slot);
        }
        lists.push_back(std::move(old));
    }
    return lists;
}

// An item's value as the file holds it: mark 15 alone of the marks, no name
// for a name the file drops.
int16_t ValueWritten(const OldLists& lists, int category, int16_t value) {
    if (category == MarkCategory) return int16_t(value & KeptMarkMask);
    for (const OldList& old : lists)
        if (category == FirstListCategory + old.list) return old.Kept(value);
    return value;
}

void WriteLists(Ver2Writer& w, const OldLists& lists) {
    w.Number(LastListWritten);
    for (const OldList& old : lists) w.Text(Joined({int32_t(old.order.size()) - 1, old.highest}, ","));
    for (const OldList& old : lists)
        for (int slot = 0; slot <= old.highest; ++slot) w.Text(OldPhrase(slot, old.list));
    for (const OldList& old : lists)
        for (const int16_t slot : old.order) w.Number(slot);
    for (const OldList& old : lists)
        for (const int16_t position : old.positions) w.Number(position);
    w.Step();
}

void WriteFramesAndTypes(Ver2Writer& w) {
    w.Number(LastFrameSlot);
    for (int slot = 1; slot <= LastFrameSlot; ++slot) w.Text(Joined({FrameSizes(slot, 0), FrameSizes(slot, 1)}, ","));
    const int types = std::min(gHX(InstrumentTypeList), ListCaps[1]);
    for (int slot = 0; slot <= types; ++slot) {
        std::vector<int32_t> details;
        for (int row = 0; row <= LastTypeDetailWritten; ++row) details.push_back(TypeDetails(slot, row));
        w.Text(Joined(details, ","));
    }
    w.Step();
}

void WriteItems(Ver2Writer& w, int lastItem, const OldLists& lists) {
    w.Text(Joined({lastItem + 1, LastField}, SevenBlanks));
    for (int item = 0; item <= lastItem; ++item) {
        w.Step();
        std::vector<int32_t> values;
        for (const Field& field : Fields)
            values.push_back(ValueWritten(lists, field.category, ItemTable(item, field.category)));
        w.Text(Joined(values, ","));
    }
    w.Step();
}

void WriteControl(Ver2Writer& w) {
    const auto& ranges = DimmerRanges(SystemA);
    const int written = std::min<int>(gHD(SystemA), LastRangeWritten);
    w.Number(written > 0 ? 2 * written - 1 : -1);
    for (int range = 1; range <= written; ++range) {
        w.Text(Joined({ranges(range, RangeStart), ranges(range, RangeCapacity)}, ","));
        w.Text(Joined({ranges(range, RangeEnd), 0}, ","));
    }
    w.Text(SystemNotes(SystemA));
    RebuildRangeKinds();
    w.Text(RangeKindsV2);
    w.Text(Joined({HighNums(SystemA, DimmerCategory), LowNums(SystemA, DimmerCategory),
                   Capacity(SystemSettings(SystemA, SysCircuitAmps)), Capacity(SystemSettings(SystemA, SysTwoferAmps)),
                   -1, HighNums(SystemA, ChannelCategory)},
                  ElevenBlanks));
    const std::vector<int32_t> bad = BadDimmers();
    BadDimmerLastV2 = pf::ToInt16(int64_t(bad.size()) - 1);
    w.Number(BadDimmerLastV2);
    w.Step();
    // The bad dimmers share their line with the count of function keys, none.
    std::string line;
    for (const int32_t dimmer : bad) line += NumberText(dimmer) + ElevenBlanks;
    w.Text(line + NumberText(0));
}

void WriteNotes(Ver2Writer& w) {
    w.Text(NoteTexts(MarkNoteRow, 15));
    for (const std::string* word : {&gACStr, &gACSStr, &gCSStr, &gNCStr, &gGBOStr}) w.Text(*word);
    w.Number(LastFootnoteWritten);
    w.Text(gFootnoteStr);
    w.Number(0);
    for (int note = 1; note <= LastFootnoteWritten; ++note) {
        w.Text(NoteTexts(FootnoteRow, note));
        w.Number(FootnoteBreakdown(note));
    }
    w.Text(Joined(std::vector<int32_t>(ZerosAfterFootnotes, 0), ","));
    w.Step();
}

void WriteEnd(Ver2Writer& w) {
    w.Number(LastPair);
    for (int pair = 0; pair <= LastPair; ++pair) w.Text(FlipPairs(pair));
    for (int entry = 0; entry <= LastPair; ++entry) w.Number(PrefsList(entry));
    for (int entry = 0; entry <= LastRackEntry; entry += 2)
        KeptRackPairsV2(entry, 0) = DimmerRanges(SystemA)(entry / 2 + 1, RangeRackSize);
    std::string rack;
    for (int entry = 0; entry <= LastRackEntry; ++entry)
        rack += NumberText(KeptRackPairsV2(entry, 0)) + " " + NumberText(KeptRackPairsV2(entry, 1)) + " ";
    w.Text(rack);
    for (int range = 1; range <= LastRangeWritten; ++range) w.Text(DimmerRangeLabels(SystemA, range));
    w.Step();
    w.Text(SortFlagsLine);
    w.Text(pf::Str(int(SortFlagsV2)));
    w.Text(EndLine);
}

std::string BuildFile(const std::function<void()>& step) {
    DropTrailingBlankSlots();
    PadShowNote();
    QW2::StampDateTime();
    QW1::EnsureRangeKinds();
    const int lastItem = std::min<int>(gTN - 1, LastItemWritten);
    Ver2Writer w(step);
    WriteHead(w, lastItem);
    const OldLists lists = ListsWritten();
    WriteLists(w, lists);
    WriteFramesAndTypes(w);
    WriteItems(w, lastItem, lists);
    WriteControl(w);
    WriteNotes(w);
    WriteEnd(w);
    return w.Bytes();
}

}  // namespace

std::string Ver2FileBytes() {
    return BuildFile([] {});
}

int16_t FNSaveVer2File(std::string_view fileName, std::string_view folder) {
    ErrorTrap trap("FNSaveVer2File", "File");
    TrapSteps steps(trap);
    const std::string path = std::string(folder) + std::string(fileName);
    const std::string title = "Saving \"" + std::string(fileName) + "\"";
    const int32_t total = std::min<int>(gTN - 1, LastItemWritten) + 7;
    int32_t done = 1;
    std::string bytes;
    steps(1, [&] {
        pf::SetScreenMousePointer(pf::vbHourglass);
        ProgressStart = MillisecondOfDay();
        QW1::ShowProgress(done, total, title);
    });
    // Bytes cut short by an error must never replace the file.
    if (!steps(2, [&] { bytes = BuildFile([&] { QW1::ShowProgress(++done, total, title); }); })) steps.Stop();
    const bool written = steps(3, [&] { pf::SafeWrite(path, bytes); });
    IgnoreErrors([&] {
        QW1::ShowProgress(total + 1, total, title);
        pf::SetScreenMousePointer(pf::vbDefault);
    });
    if (!written) return 0;
    ChangesStartedAt = 0;
    ReminderIntervalStart = 0;
    return -1;
}

}  // namespace File
