// files/version2_reader.cpp: the version-1 and version-2 show reader. It
// walks the file in the format's fixed order, taking whole lines or single
// values, maps the older fields and lists onto the show's, converts version-1
// numbers, and refuses a count past the table it fills. The show in memory is
// kept aside while reading, so a refused file leaves it as it was.
#include "files/version2_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/error_trap.h"
#include "core/progress.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "files/show_file_format.h"
#include "files/show_file_reader.h"
#include "files/show_snapshot.h"
#include "files/version2_format.h"
#include "model/clear_show.h"
#include "model/dimmer_storage.h"
#include "model/doc_slots.h"
#include "model/item_ids.h"
#include "model/phrase_lists.h"
#include "model/special_queue.h"
#include "model/verify_lists.h"
#include "model/vocab_crc.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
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

// Why a read stops: a count past its table (told to the user), or a value
// that cannot be what the format holds (the caller says the file is damaged).
struct TooBig {
    std::string detail;
};
struct Damaged {};

constexpr int LastListPosition = 9;
constexpr int LastDefinition = 21;
constexpr int LastFieldPosition = 21;
constexpr int LastFunctionKeyRead = 9;
// Lines of range data that fill ranges 1 to 60 and no more.
constexpr int LastRangeLine = 2 * MaxDimRanges - 1;
// A version-1 channel times ten must fit 16 bits.
constexpr int LargestOldChannel = 3276;
constexpr int LastCharCode = 255;

// "XT/MA4 22 21": the code, the value found and the limit.
void Limit(const char* code, int value, int limit) {
    if (value > limit) throw TooBig{code + pf::Str(value) + pf::Str(limit)};
}
// The same for a value that may be too far below zero as well.
void LimitBothWays(const char* code, int value, int lowest, int limit) {
    if (value < lowest) throw TooBig{code + pf::Str(value) + pf::Str(limit)};
    Limit(code, value, limit);
}

class Ver2Reader {
public:
    explicit Ver2Reader(pf::LineReader& in) : in_(in) {}
    std::string Line() { return in_.ReadLine(); }
    // A count standing at the start of its line; 0 when none does.
    int16_t Count() { return Whole(in_.ReadLine()); }
    int16_t Value() { return Whole(in_.ReadValue()); }
    // A value that must lie in first..last.
    int16_t Bounded(int first, int last) {
        const int16_t value = Value();
        if (value < first || value > last) throw Damaged{};
        return value;
    }
    void Skip(int lines) {
        for (int line = 0; line < lines; ++line) in_.ReadLine();
    }
    bool AtEnd() const { return in_.AtEnd(); }

private:
    // The format holds 16-bit numbers: one past them, or past any number,
    // is damage.
    static int16_t Whole(const std::string& text) {
        const double whole = std::nearbyint(pf::ValUnbounded(text));
        if (!(whole >= INT16_MIN && whole <= INT16_MAX)) throw Damaged{};
        return int16_t(whole);
    }

    pf::LineReader& in_;
};

struct Version {
    bool one = false;
    int origin = OriginPC;
};

void ReadTitles(Ver2Reader& r, Version& v) {
    ShowInfo(1) = r.Line();
    DatedText = r.Line();
    std::string note = r.Line();
    note.resize(ShowNoteWidth, ' ');
    ShowNote = note;
    if (!v.one) v.origin = r.Count();
    for (int line = 2; line <= 7; ++line) ShowInfo(line) = r.Line();
    if (v.one) return;
    KeptTextV2 = r.Line();
    const int16_t last = r.Count();
    Limit("XT/MA4", last, LastDefinition);
    // The definitions are fixed: name and definition lines are passed over.
    r.Skip(2 * (last + 1));
}

// The lists of positions 0 to m; a position with no list of its own (6-9)
// is read past. Each position's own counts say how many lines it has.
void ReadLists(Ver2Reader& r) {
    const int16_t last = r.Count();
    Limit("ND/MaxNameCats", last, LastListPosition);
    int16_t shown[LastListPosition + 1] = {}, highest[LastListPosition + 1] = {};
    for (int16_t k = 0; k <= last; ++k) {
        shown[k] = r.Value();
        highest[k] = r.Value();
        if (shown[k] > MaxPhrases || highest[k] > MaxPhrases) throw TooBig{"Too many names"};
        if (shown[k] < 0 || highest[k] < 0) throw Damaged{};
        const int list = FNOldListToList(k);
        if (list < 0) continue;
        gEX(list) = shown[k];
        gHX(list) = highest[k];
    }
    for (int16_t k = 0; k <= last; ++k) {
        const int list = FNOldListToList(k);
        for (int slot = 0; slot <= highest[k]; ++slot) {
            const std::string name = r.Line();
            if (list >= 0 && SetPhraseFromFile(slot, list, name)) QW2::MarkShowRepaired();
        }
    }
    for (int16_t k = 0; k <= last; ++k) {
        const int list = FNOldListToList(k);
        for (int position = 0; position <= shown[k]; ++position) {
            const int16_t slot = r.Bounded(0, MaxPhrases);
            if (list >= 0) CategoryOrderPointers(position, list) = slot;
        }
    }
    for (int16_t k = 0; k <= last; ++k) {
        const int list = FNOldListToList(k);
        for (int slot = 0; slot <= highest[k]; ++slot) {
            const int16_t position = r.Bounded(0, MaxPhrases);
            if (list >= 0) CategoryReversePointers(slot, list) = position;
        }
    }
    // An order naming a slot twice, slot 0 or none past the list's end would
    // leave the list checks to repair a list they cannot: refused whole.
    for (int16_t k = 0; k <= last; ++k) {
        const int list = FNOldListToList(k);
        if (list >= 0 && !OrderIsSound(list)) throw Damaged{};
    }
}

// Older versions kept the color sheet's slot as a frame label, which no key
// shows and no count sizes: it is read as none and the show marked repaired.
int16_t KeptFrameLabel(int16_t label) {
    if (ShowFile::TypeDetailKnown(TypeFrameLabel, label)) return label;
    QW2::MarkShowRepaired();
    return 0;
}

void ReadFramesAndTypes(Ver2Reader& r, const Version& v) {
    const int16_t last = r.Value();
    Limit("ND/MaxFrames", last, ColorSheetSlot);
    for (int slot = 1; slot <= last; ++slot)
        for (int side = 0; side <= 1; ++side) {
            const int16_t size = r.Value();
            // Version 1 gave quarter inches; the remainder is dropped.
            FrameSizes(slot, side) = v.one ? pf::ToInt16(int32_t(size / 4) * 100) : size;
        }
    for (int slot = 0; slot <= gHX(InstrumentTypeList); ++slot)
        for (int row = 0; row <= LastTypeDetailWritten; ++row)
            TypeDetails(slot, row) = row == TypeFrameLabel ? KeptFrameLabel(r.Bounded(0, ColorSheetSlot)) : r.Value();
}

bool IsListCategory(int category) { return category >= PurposeCategory && category <= CircuitNameCategory; }

void ReadItems(Ver2Reader& r, const Version& v, const std::function<void()>& step) {
    const int16_t items = r.Value();
    const int16_t lastField = r.Value();
    Limit("TN/MA", items, MaxItems);
    Limit("ND/MA4", lastField, LastFieldPosition);
    if (items < 0) throw Damaged{};
    gTN = items;
    step();
    for (int item = 0; item < items; ++item) {
        if (!v.one) step();
        for (int16_t field = 0; field <= lastField; ++field) {
            const int16_t category = FNOldFieldToCat(field);
            const int16_t value = r.Value();
            // A name the list does not hold would be lost at the list checks.
            if (IsListCategory(category) && !SlotIsNamed(value, category - FirstListCategory)) throw Damaged{};
            if (category < 0) continue;
            ItemTable(item, category) = category == MarkCategory && value != 0 ? KeptMarkBit : value;
        }
        qw::AssignItemID(item);
    }
    step();
    if (!v.one) return;
    for (int item = items - 1; item >= 0; --item) {
        const int16_t channel = ItemTable(item, ChannelCategory);
        LimitBothWays("CH/MaxChannel", channel, -LargestOldChannel, LargestOldChannel);
        ItemTable(item, ChannelCategory) = int16_t(channel * 10);
        ItemTable(item, UnitCategory) = FNConvertOld(ItemTable(item, UnitCategory));
    }
}

void ReadRanges(Ver2Reader& r, const Version& v) {
    auto& ranges = DimmerRanges(SystemA);
    const int16_t lastLine = r.Value();
    Limit("ND/MaxRanges", lastLine, LastRangeLine);
    int range = 1;
    for (int line = 0; line <= lastLine; ++line) {
        const int16_t a = r.Value();
        const int16_t b = r.Value();
        if (line % 2 == 0) {
            ranges(range, RangeStart) = a;
            ranges(range, RangeCapacity) = b;
        } else {
            ranges(range, RangeEnd) = a;
            ++range;
        }
    }
    // A first line without its second leaves its range uncounted.
    gHD(SystemA) = int16_t(std::max(range - 1, 0));
    SystemNotes(SystemA) = r.Line();
    if (v.one) return;
    std::string kinds = r.Line();
    kinds.resize(RangeKindCount, 'D');
    RangeKindsV2 = kinds;
    for (int j = 1; j <= gHD(SystemA); ++j) {
        const char kind = RangeKindsV2[std::size_t(2 * j - 2)];
        ranges(j, RangeType) = kind == 'N' ? 1 : kind == 'P' ? 2 : 0;
    }
}

// Amps of a capacity in watts at the default volts, to the nearest amp.
int16_t Amps(int16_t watts) { return pf::CInt(double(watts) / DefaultVolts); }

void ReadSystem(Ver2Reader& r, const Version& v) {
    HighNums(SystemA, DimmerCategory) = r.Value();
    LowNums(SystemA, DimmerCategory) = r.Value();
    DefaultCircuitAmps = Amps(r.Value());
    SystemSettings(SystemA, SysCircuitAmps) = DefaultCircuitAmps;
    DefaultTwoferAmps = Amps(r.Value());
    SystemSettings(SystemA, SysTwoferAmps) = DefaultTwoferAmps;
    SystemSettings(SystemA, SysVoltage) = DefaultVolts;
    r.Value();
    if (!v.one) HighNums(SystemA, ChannelCategory) = r.Value();
    SystemSettings(SystemA, SysHighChannel) = HighNums(SystemA, ChannelCategory);
}

void ReadBadDimmers(Ver2Reader& r) {
    const int16_t last = r.Count();
    Limit("ND/MaxBad", last, LastBadDimmer);
    BadDimmerLastV2 = last;
    for (int m = 0; m <= last; ++m) BadDimmersV2(m) = r.Value();
}

// The function-key texts, each a count and that many character codes; keys
// the file does not give are empty.
void ReadFunctionKeys(Ver2Reader& r, pf::Arr<std::string, 0, 9>& keys, const std::function<void()>& step) {
    const int16_t last = r.Value();
    Limit("ND/NKEYS", last, LastFunctionKeyRead);
    if (last < 1) return;
    step();
    for (int key = 2; key <= last; ++key) {
        const int16_t length = r.Value();
        for (int c = 0; c < length; ++c) {
            const int16_t code = r.Value();
            LimitBothWays("FK/MaxCharCode", code, 0, LastCharCode);
            keys(key) += char(code);
        }
    }
}

// A special word's line, unless it is empty or a single blank.
void TakeWordUnlessBlank(Ver2Reader& r, std::string& word) {
    std::string line = r.Line();
    if (!line.empty() && line != " ") word = std::move(line);
}

void ReadWords(Ver2Reader& r, const Version& v) {
    gACStr = r.Line();
    TakeWordUnlessBlank(r, gACSStr);
    gCSStr = r.Line();
    gNCStr = r.Line();
    if (!v.one) TakeWordUnlessBlank(r, gGBOStr);
}

void ReadFootnotes(Ver2Reader& r, const Version& v) {
    if (v.one) {
        r.Skip(1);
        return;
    }
    const int16_t last = r.Value();
    Limit("ND/MA2", last, LastFootnoteWritten);
    gFootnoteStr = r.Line();
    FootnoteBreakdown(0) = r.Value();
    for (int note = 1; note <= last; ++note) {
        NoteTexts(FootnoteRow, note) = r.Line();
        FootnoteBreakdown(note) = r.Value();
    }
}

// The preferences list the file gives; the flip pairs it gives are passed over.
void ReadPairs(Ver2Reader& r, pf::Arr<int16_t, 0, 20>& prefsList) {
    const int16_t last = r.Value();
    Limit("ND/MaxPairs", last, LastPair);
    if (last < 1) return;
    r.Skip(last + 1);
    for (int entry = 0; entry <= last; ++entry) prefsList(entry) = r.Value();
}

// The rack line, the range labels and the sort flags, each of which the
// file may end before.
void ReadTail(Ver2Reader& r) {
    if (r.AtEnd()) return;
    for (int entry = 0; entry <= LastRackEntry; ++entry)
        for (int side = 0; side <= 1; ++side) KeptRackPairsV2(entry, side) = r.Value();
    for (int entry = 0; entry <= LastRackEntry; entry += 2)
        DimmerRanges(SystemA)(entry / 2 + 1, RangeRackSize) = KeptRackPairsV2(entry, 0);
    if (r.AtEnd()) return;
    const std::string first = r.Line();
    if (first.empty() || r.AtEnd()) return;
    DimmerRangeLabels(SystemA, 1) = first;
    for (int range = 2; range <= LastRangeWritten; ++range) DimmerRangeLabels(SystemA, range) = r.Line();
    if (r.AtEnd()) return;
    const std::string line = r.Line();
    if (line.empty()) return;
    if (line == SortFlagsLine) SortFlagsV2 = r.Value();
    if (line != EndLine && !r.AtEnd()) r.Skip(1);
}

}  // namespace

int16_t FNConvertOld(int16_t code) {
    int32_t c = code;
    if (c > 9999) c -= 10000;
    if (c >= 6500) {
        const int32_t letter = c / 100 - 64;
        const int32_t number = c - (letter + 64) * 100;
        return pf::ToInt16(letter * 256 + number + 16384);
    }
    const int32_t number = c / 10;
    const int32_t letter = c - 10 * number;
    return pf::ToInt16(letter * 256 + number);
}

int16_t FNGetVer2File(std::string_view fileName, std::string_view folder) {
    const std::string path = std::string(folder) + std::string(fileName);
    ErrorTrap trap("FNGetVer2File", "File");
    TrapSteps steps(trap);
    const int16_t busyBefore = ShowFileBusy;
    ShowFileBusy = -1;
    // A show put back after a refusal has nothing for the dimmer conversion
    // to do, unless it was waiting for it already.
    bool conversionWaiting = false;
    IgnoreErrors([&] { conversionWaiting = QW2::SpecialWaiting(ActionConvertV2Dimmers); });
    int16_t result = 0;
    Version v;
    int32_t total = 10;
    int32_t done = 1;
    int32_t vocabBefore = 0, vocabAfter = 0;
    pf::Arr<std::string, 0, 9> keys;
    pf::Arr<int16_t, 0, 20> prefsList = PrefsList;
    std::unique_ptr<pf::LineReader> in;
    std::unique_ptr<Ver2Reader> r;
    std::unique_ptr<ShowSnapshot> kept;
    const std::string title = "Opening \"" + path + "\"";
    const std::function<void()> step = [&] {
        QW1::ShowProgress(++done, total, title);
        pf::DoEvents();
    };

    // A refusal or a run-time error, once the trap has reported it, ends the
    // read: reading on would open a show with whole parts missing.
    auto read = [&](int16_t line, auto&& body) {
        if (steps.Stopped()) return;
        bool finished = false;
        steps(line, [&] {
            try {
                body();
            } catch (const TooBig& limit) {
                pf::SetScreenMousePointer(pf::vbDefault);
                pf::MsgBox({"File is too big!\r\n" + limit.detail + "\r\nSorry!", pf::Here()},
                           pf::vbOKOnly + pf::vbCritical);
                steps.Stop();
            } catch (const Damaged&) {
                steps.Stop();
            }
            finished = true;
        });
        if (!finished) steps.Stop();
    };

    read(1, [&] {
        kept = std::make_unique<ShowSnapshot>();
        pf::SetScreenMousePointer(pf::vbHourglass);
        RangeKindsV2.assign(RangeKindCount, 'D');
        ReadFileIdentifier.clear();
        BadDimmerLastV2 = -1;
        DocDirty(DocVersion2Export) = -1;
        ChangesStartedAt = 0;
        ReminderIntervalStart = 0;
        DataChanged = -1;
        in = std::make_unique<pf::LineReader>(path);
        r = std::make_unique<Ver2Reader>(*in);
    });
    read(2, [&] {
        const std::string first = r->Line();
        v.one = first == FirstLineV1;
        if (!v.one && first != FirstLine && first != FirstLineV2Old) throw Damaged{};
        if (!v.one) total = int32_t(std::max<int16_t>(r->Count(), 0)) + 9;
    });
    read(3, [&] {
        QW2::PushSpecial(ActionConvertV2Dimmers);
        if (DefaultVolts <= 0) DefaultVolts = AssumedVolts;
        ProgressStart = MillisecondOfDay();
        QW1::ShowProgress(done, total, title);
        pf::DoEvents();
        QW1::ClearSys();
    });
    read(4, [&] {
        ReadTitles(*r, v);
        step();
    });
    read(5, [&] {
        ReadLists(*r);
        step();
    });
    read(6, [&] {
        ReadFramesAndTypes(*r, v);
        ReadItems(*r, v, step);
    });
    read(7, [&] {
        ReadRanges(*r, v);
        ReadSystem(*r, v);
        ReadBadDimmers(*r);
        step();
        ReadFunctionKeys(*r, keys, step);
        step();
        if (v.one) {
            const int16_t highest = r->Value();
            LimitBothWays("CH/MaxChannel", highest, -LargestOldChannel, LargestOldChannel);
            HighNums(SystemA, ChannelCategory) = int16_t(highest * 10);
            SystemSettings(SystemA, SysHighChannel) = HighNums(SystemA, ChannelCategory);
        }
    });
    read(8, [&] {
        NoteTexts(MarkNoteRow, 15) = r->Line();
        vocabBefore = qw::FNCalcVocabCrc();
        ReadWords(*r, v);
        ReadFootnotes(*r, v);
        vocabAfter = qw::FNCalcVocabCrc();
        step();
        r->Skip(1);
    });
    read(9, [&] {
        if (v.one) return;
        ReadPairs(*r, prefsList);
        ReadTail(*r);
    });
    read(10, [&] {
        QW1::EnsureRangeKinds();
        step();
        for (int key = 2; key <= LastFunctionKeyRead; ++key) FKeyTexts(key) = QW2::TrimAll(keys(key));
        ConvertDegreeSigns(v.origin);
        PrefsList = prefsList;
    });
    if (!steps.Stopped()) result = -1;
    IgnoreErrors([&] {
        in.reset();
        QW1::ShowProgress(total + 1, total, title);
        pf::DoEvents();
    });
    if (result) {
        trap(11, [] { DocDirty(DocVersion2Export) = -1; });
        trap(12, [&] { qw::NoteVocabularyChange(vocabBefore, vocabAfter); });
        trap(13, [] {
            ListNeedsSort.Fill(-1);
            Misc::ResortChangedLists();
        });
    } else if (kept) {
        kept->Restore();
        if (!conversionWaiting) QW2::WithdrawSpecial(ActionConvertV2Dimmers);
    }
    IgnoreErrors([] { pf::SetScreenMousePointer(pf::vbDefault); });
    ShowFileBusy = busyBefore;
    return result;
}

}  // namespace File
