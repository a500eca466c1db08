// files/show_file_reader.cpp: the version-3 show reader. It walks the file in
// the fixed order of its format, checks every header and fixed count, keeps
// every count and index inside its table, and repairs what it can (dimmer
// data, the names of categories 22-26, item IDs). The show in memory is kept
// aside while reading, so a refused file leaves it as it was.
#include "files/show_file_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/error_trap.h"
#include "core/missing_fonts.h"
#include "core/progress.h"
#include "core/read_notices.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "files/show_file_format.h"
#include "files/show_snapshot.h"
#include "model/clear_show.h"
#include "model/dimmer_storage.h"
#include "model/doc_slots.h"
#include "model/interpretation_codes.h"
#include "model/item_ids.h"
#include "model/phrase_lists.h"
#include "model/vocab_crc.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "prefs/captions.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/dimmer_tables.h"
#include "state/error_state.h"
#include "state/file_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace File {
namespace {

using namespace ShowFile;

// Why a read stops.
struct StructureError {};
struct TooBig {};

// What each format carries beyond the sections all six share.
struct Format {
    const char* firstLine;
    bool identifier;
    bool highLow;
    bool sixSystems;
    bool breakdownAndCircuitNotes;
    bool layoutFile;
    bool universes;
};
constexpr Format Formats[] = {
    {Mac100596, false, true, false, false, false, false}, {Mac053197, true, true, false, false, false, false},
    {Mac060297, true, true, true, false, false, false},   {Mac070197, true, true, true, true, false, false},
    {Mac072097, true, false, true, true, true, false},    {FirstLine, true, false, true, true, true, true},
};

// The number lines the writer makes (" 12 ", "-3 "), read without the full
// number rules; anything else goes through them.
bool PlainWholeNumber(std::string_view line, int64_t& value) {
    const char* first = line.data();
    const char* last = first + line.size();
    while (first < last && *first == ' ') ++first;
    while (last > first && last[-1] == ' ') --last;
    // Twelve characters at most: the value fits whatever its digits.
    if (first == last || last - first > 12) return false;
    const bool negative = *first == '-';
    const char* digit = negative ? first + 1 : first;
    if (digit == last) return false;
    int64_t n = 0;
    for (; digit < last; ++digit) {
        if (*digit < '0' || *digit > '9') return false;
        n = n * 10 + (*digit - '0');
    }
    value = negative ? -n : n;
    return true;
}

// A number line's value. The format holds 16-bit numbers (32-bit IDs): one
// past its field, or past any number, cannot be what the writer made.
int32_t WholeNumber(std::string_view line, int32_t lowest, int32_t highest) {
    int64_t value = 0;
    if (!PlainWholeNumber(line, value)) {
        const double whole = std::nearbyint(pf::ValUnbounded(line));
        if (!(whole >= lowest && whole <= highest)) throw StructureError{};
        return int32_t(whole);
    }
    if (value < lowest || value > highest) throw StructureError{};
    return int32_t(value);
}

class Ver3Reader {
public:
    explicit Ver3Reader(pf::LineReader& in) : in_(in) {}

    std::string Line() { return std::string(View()); }
    // The next line, valid until the next read.
    std::string_view View() {
        if (in_.AtEnd()) throw StructureError{};
        return in_.ReadLineView();
    }
    // The next line when there is one; "" at the end of the file.
    std::string LineOrEnd() {
        std::string line;
        if (!in_.AtEnd()) line = in_.ReadLine();
        return line;
    }
    void Header(const char* expected) {
        if (View() != expected) throw StructureError{};
    }
    int16_t Number() { return int16_t(WholeNumber(View(), INT16_MIN, INT16_MAX)); }
    int32_t Long(int32_t lowest = INT32_MIN, int32_t highest = INT32_MAX) {
        return WholeNumber(View(), lowest, highest);
    }
    void Count(int expected) {
        if (Number() != expected) throw StructureError{};
    }
    // A count that must lie in first..last.
    int16_t Bounded(int first, int last) {
        const int16_t value = Number();
        if (value < first || value > last) throw StructureError{};
        return value;
    }
    std::string Fixed(std::size_t width) {
        std::string text;
        FixedInto(text, width);
        return text;
    }
    // Into a text kept: its room serves again.
    void FixedInto(std::string& text, std::size_t width) {
        text.assign(View());
        text.resize(width, ' ');
    }
    // Skips lines up to and including the header; the end of the file first
    // is a structure error.
    void SkipTo(const char* header) {
        while (View() != header) {
        }
    }

private:
    pf::LineReader& in_;
};

void ReadVocabulary(Ver3Reader& r) {
    r.Header(VocabularyHeader);
    r.Count(LastCategory);
    for (int category = 1; category <= LastCategory; ++category)
        for (int kind = LongName; kind <= ShortName; ++kind) SetCategoryName(category, kind, r.Line());
    static constexpr const char* FixedNames[][3] = {{"Device Type", "Dev Typ", "Dev"},
                                                    {nullptr, nullptr, nullptr},
                                                    {nullptr, nullptr, nullptr},
                                                    {"Position Order", "Pos Order", "P Ord"},
                                                    {"Unit Sequence", "Unit Seq", "U Seq"}};
    for (int category = 22; category <= 26; ++category)
        for (int kind = LongName; kind <= ShortName; ++kind) {
            const char* name = FixedNames[category - 22][kind];
            SetCategoryName(category, kind, name ? std::string(name) : PermanentCategoryName(category, kind));
        }
    for (std::string* word : {&gNCStr, &gGBOStr, &gACStr, &gCSStr, &gACSStr, &gFootnoteStr}) *word = r.Line();
    MarkSymbols = r.Fixed(MarkSymbolsWidth);
}

void ReadInterpretations(Ver3Reader& r) {
    r.Header(InterpretationsHeader);
    r.Count(LastStoredCategory);
    for (int category = 0; category <= LastStoredCategory; ++category) {
        Interpretations(category) = r.Number();
        if (!StoredCodes::InterpretationKnown(category, Interpretations(category))) throw StructureError{};
    }
    if (Interpretations(2) == 2) Interpretations(2) = 11;
}

void ReadPhraseLists(Ver3Reader& r) {
    r.Header(HighestHeader);
    r.Count(LastList);
    for (int list = 0; list <= LastList; ++list) {
        for (auto* count : {&gEX(list), &gHX(list)}) {
            *count = r.Number();
            if (*count > MaxPhrases) throw TooBig{};
            if (*count < 0) throw StructureError{};
        }
    }
    r.Header(PhrasesHeader);
    for (int list = 0; list <= LastList; ++list)
        for (int slot = 0; slot <= gHX(list); ++slot)
            if (SetPhraseFromFile(slot, list, r.View())) QW2::MarkShowRepaired();
    r.Header(OrderHeader);
    for (int list = 0; list <= LastList; ++list)
        for (int position = 0; position <= gEX(list); ++position)
            CategoryOrderPointers(position, list) = r.Bounded(0, MaxPhrases);
    r.Header(ReverseHeader);
    for (int list = 0; list <= LastList; ++list)
        for (int slot = 0; slot <= gHX(list); ++slot) CategoryReversePointers(slot, list) = r.Bounded(0, MaxPhrases);
}

void ReadHighLow(Ver3Reader& r) {
    r.Header(HighLowHeader);
    const int last = r.Bounded(-1, LastHighLow);
    for (int category = 0; category <= last; ++category) {
        const int16_t high = r.Number();
        const int16_t low = r.Number();
        // Category 0, Mark, has no numbers to keep.
        if (category == 0) continue;
        HighNums(0, category) = high;
        LowNums(0, category) = low;
    }
}

void ReadFrames(Ver3Reader& r) {
    r.Header(FramesHeader);
    const int lastSlot = r.Bounded(-1, LastFrameSlot);
    r.Number();  // the format number
    for (int slot = 1; slot <= lastSlot; ++slot) {
        FrameSizes(slot, 0) = r.Number();
        FrameSizes(slot, 1) = r.Number();
    }
    if (r.Number() != gHX(InstrumentTypeList)) throw StructureError{};
    r.Count(LastTypeDetail);
    for (int slot = 0; slot <= gHX(InstrumentTypeList); ++slot)
        for (int row = 0; row <= LastTypeDetail; ++row) {
            const int16_t value = r.Number();
            if (!TypeDetailKnown(row, value)) throw StructureError{};
            TypeDetails(slot, row) = value;
        }
}

// The item count, before the items themselves are read.
void ReadItemCount(Ver3Reader& r) {
    r.Header(ItemsHeader);
    const int16_t last = r.Number();
    // A show holds at most MaxItems items, at indexes below MaxItems.
    if (last >= MaxItems) throw TooBig{};
    if (last < -1) throw StructureError{};
    gTN = int16_t(last + 1);
    r.Count(LastStoredCategory);
}

void ReadItem(Ver3Reader& r, int item) {
    ItemIds(item) = r.Long();
    r.FixedInto(ExternalIds(item), ExternalIdWidth);
    // A name's slot outside the table is no slot of any list; one inside it
    // that holds no name is left to the list checks after the read.
    for (int field = 0; field <= LastStoredCategory; ++field)
        ItemTable(item, field) = IsListCategory(field) ? r.Bounded(0, MaxPhrases) : r.Number();
    if (ItemTable(item, SystemCategory) < 0 || ItemTable(item, SystemCategory) > LastSystem) {
        ItemTable(item, SystemCategory) = 0;
        QW2::MarkShowRepaired();
    }
    // The writer gives every item its ID: one without was damaged.
    if (ItemIds(item) == 0) QW2::MarkShowRepaired();
    qw::AssignItemID(item);
}

// Reads the range count and ranges of one system; false when the data is
// corrupted. The one-system layout fixes the last range field at 10.
bool ReadRanges(Ver3Reader& r, int system, bool oneSystem) {
    const int16_t count = r.Number();
    gHD(system) = 0;
    if (count <= 0) return true;
    if (count > MaxDimRanges) return false;
    const int16_t lastField = r.Number();
    if (oneSystem ? lastField != LastRangeFieldOneSystem : (lastField < 0 || lastField > LastRangeField)) return false;
    gHD(system) = count;
    for (int range = 1; range <= count; ++range) {
        DimmerRangeLabels(system, range) = r.Line();
        for (int field = 0; field <= lastField; ++field) DimmerRanges(system)(range, field) = r.Number();
        if (DimmerRanges(system)(range, RangeFirstSlot) < 0 || DimmerRanges(system)(range, RangeLastSlot) < 0)
            return false;
        if (DimmerRanges(system)(range, RangeType) == 6) DimmerRanges(system)(range, RangeType) = 5;
    }
    return true;
}

bool ReadDimmerDetails(Ver3Reader& r) {
    int16_t entries = r.Number();
    if (entries < 0) {
        DimmerDetails(0, 0) = 0;
        return false;
    }
    if (entries > MaxDimmerEntries) return false;
    DimmerDetails(0, 0) = entries;
    if (entries == 0) return true;
    if (r.Number() != LastDetailField) return false;
    for (int slot = 1; slot <= entries; ++slot)
        for (int field = 0; field <= LastDetailField; ++field) DimmerDetails(slot, field) = r.Number();
    return true;
}

// The control section; false when the dimmer data is corrupted (the rest of
// the section is then not read).
bool ReadControl(Ver3Reader& r, const Format& format) {
    r.Header(ControlHeader);
    if (!format.sixSystems) {
        SystemNotes(0) = r.Line();
        SystemSettings(0, SysCircuitAmps) = r.Number();
        SystemSettings(0, SysTwoferAmps) = r.Number();
        SystemSettings(0, SysVoltage) = r.Number();
        // Without ranges the one-system section ends before the per-dimmer slots.
        if (!ReadRanges(r, 0, true)) return false;
        return gHD(0) == 0 || ReadDimmerDetails(r);
    }
    const int lastSystem = r.Number();
    if (lastSystem < 0 || lastSystem > LastSystem) return false;
    for (int system = 0; system <= lastSystem; ++system) SystemNotes(system) = r.Line();
    const int lastSetting = r.Number();
    if (lastSetting < 0 || lastSetting > LastSetting) return false;
    for (int system = 0; system <= lastSystem; ++system)
        for (int field = 0; field <= lastSetting; ++field) SystemSettings(system, field) = r.Number();
    for (int system = 0; system <= lastSystem; ++system)
        if (!ReadRanges(r, system, false)) return false;
    if (!ReadDimmerDetails(r)) return false;
    if (format.breakdownAndCircuitNotes) {
        const int last = r.Number();
        if (last >= 0 && last <= LastStoredCategory)
            for (int category = 0; category <= last; ++category) SystemBreakdown(category) = r.Number();
    }
    return true;
}

// No two ranges may claim the same per-dimmer slot, and no run may leave the table.
bool RangesAreSound() {
    std::vector<bool> taken(MaxDimmerEntries + 1, false);
    for (int system = 0; system <= LastSystem; ++system)
        for (int range = 0; range <= gHD(system); ++range) {
            const int first = DimmerRanges(system)(range, RangeFirstSlot);
            const int last = DimmerRanges(system)(range, RangeLastSlot);
            if (first < 0 || last < 0) return false;
            if (first == 0) continue;
            if (last > MaxDimmerEntries) return false;
            for (int slot = first; slot <= last; ++slot) {
                if (taken[std::size_t(slot)]) return false;
                taken[std::size_t(slot)] = true;
            }
        }
    return true;
}

void ReadNotes(Ver3Reader& r, const Format& format) {
    const int lastLocked = r.Bounded(0, MaxPhrases);
    for (int slot = 0; slot <= lastLocked; ++slot) PositionLockFlags(slot) = r.Number();
    r.Header(PositionNotesHeader);
    if (r.Number() != gHX(PositionList)) throw StructureError{};
    for (int slot = 0; slot <= gHX(PositionList); ++slot) SetPhraseNote(PositionNotes(slot), r.View());
    if (format.breakdownAndCircuitNotes) {
        r.Header(CircuitNotesHeader);
        const int last = r.Number();
        if (last != gHX(CircuitNameList) && last != gHX(PositionList)) throw StructureError{};
        for (int slot = 0; slot <= last; ++slot) SetPhraseNote(CircuitNotes(slot), r.View());
    }
    r.Header(FootnotesHeader);
    r.Count(LastFootnote);
    for (int note = 0; note <= LastFootnote; ++note) {
        NoteTexts(FootnoteRow, note) = r.Line();
        FootnoteBreakdown(note) = r.Number();
    }
    r.Header(MarkNotesHeader);
    r.Count(LastMark);
    for (int mark = 0; mark <= LastMark; ++mark) NoteTexts(MarkNoteRow, mark) = r.Line();
    r.Header(FunctionKeysHeader);
    r.Count(LastFunctionKey);
    for (int key = FirstFunctionKey; key <= LastFunctionKey; ++key) {
        std::string text = r.Line();
        if (!text.empty()) FKeyTexts(key) = std::move(text);
    }
}

void ReadPageSetup(Ver3Reader& r, const Format& format) {
    if (r.Line() != FocusChartsHeader) {
        for (int key = FirstFunctionKey; key <= LastFunctionKey; ++key) FKeyTexts(key).clear();
        QW2::MarkShowRepaired();
        r.SkipTo(FocusChartsHeader);
    }
    const int last = r.Bounded(0, 2000);
    FocusChartSetup.Fill(0);
    for (int chart = 0; chart <= 1; ++chart)
        for (int entry = 0; entry <= last; ++entry) FocusChartSetup(chart, entry) = r.Number();
    r.Header(HeaderOverridesHeader);
    r.Count(LastHeaderSlot);
    r.Count(LastHeaderAttr);
    for (int slot = 0; slot <= LastHeaderSlot; ++slot)
        for (int attr = 0; attr <= LastHeaderAttr; ++attr) HeaderOverrideAttrs(slot, attr) = r.Number();
    for (int slot = 0; slot <= LastHeaderSlot; ++slot) HeaderOverrideFonts(slot) = r.Line();
    if (format.layoutFile) {
        r.Header(LayoutFileHeader);
        LastLayoutUsed = r.Line();
    }
}

// Reads the universes when the format has them; true when the end line follows.
bool ReadUniverses(Ver3Reader& r, const Format& format) {
    if (!format.universes) return r.LineOrEnd() == EndLine;
    r.Header(UniversesHeader);
    r.Bounded(0, LastSystem);
    r.Bounded(0, LastUniverse);
    for (int system = 0; system <= LastSystem; ++system)
        for (int universe = 0; universe <= LastUniverse; ++universe) {
            DmxUniverses(system)(universe, 0) = r.Number();
            DmxUniverses(system)(universe, 1) = r.Number();
        }
    // The labels or the end line follow: a file that ends here was cut.
    const std::string line = r.Line();
    if (line != UniverseLabelsHeader) return line == EndLine;
    r.Bounded(0, LastSystem);
    r.Bounded(0, LastUniverse);
    for (int system = 0; system <= LastSystem; ++system)
        for (int universe = 0; universe <= LastUniverse; ++universe) DmxUniverseLabels(system, universe) = r.Line();
    return r.LineOrEnd() == EndLine;
}

void Notice(pf::BoxPrompt prompt, int style) {
    pf::SetScreenMousePointer(pf::vbDefault);
    Misc::ReadNotice(prompt, pf::vbOKOnly + style);
}

}  // namespace

void ConvertDegreeSigns(int origin) {
    char sign = 0;
    if (origin == 0 || origin == 1) sign = PcDegreeSign;
    if (origin == 2) sign = MacDegreeSign;
    if (sign == 0) return;
    auto convert = [sign](std::string& text, auto store) {
        std::string trimmed = QW2::TrimAll(text);
        const std::size_t at = trimmed.find(sign);
        if (trimmed.empty() || at == std::string::npos) return;
        trimmed[at] = DegreeSign;
        store(trimmed);
    };
    for (int key = FirstFunctionKey; key <= LastFunctionKey; ++key)
        convert(FKeyTexts(key), [key](const std::string& t) { FKeyTexts(key) = t; });
    for (int list = 0; list <= LastList; ++list)
        for (int slot = 0; slot <= gHX(list); ++slot)
            convert(CategoryPhrases(slot, list), [slot, list](const std::string& t) { SetPhrase(slot, list, t); });
}

int16_t FNGetVer3File(std::string_view fileName, std::string_view folder) {
    const std::string path = std::string(folder) + std::string(fileName);
    ErrorTrap trap("FNGetVer3File", "File");
    const int16_t busyBefore = ShowFileBusy;
    ShowFileBusy = -1;
    int16_t result = 0;
    bool structure = false;
    bool tooBig = false;
    bool corrupted = false;
    bool extraData = false;
    int origin = OriginThisProgram;
    int32_t vocabBefore = 0, vocabAfter = 0;
    // The show-info count may be any 16-bit number: 19 more would not fit.
    int32_t total = 1;
    const Format* format = nullptr;
    std::unique_ptr<pf::LineReader> in;
    std::unique_ptr<Ver3Reader> r;
    std::unique_ptr<ShowSnapshot> kept;
    const std::string title = "Opening \"" + path + "\"";

    // A refusal ends the read. A run-time error, once the trap has reported
    // it, refuses the file as damaged: reading on would open a show with
    // whole sections missing.
    TrapSteps steps(trap);
    auto step = [&](int16_t line, auto&& body) {
        if (steps.Stopped()) return;
        bool finished = false;
        steps(line, [&] {
            try {
                body();
            } catch (const StructureError&) {
                structure = true;
                steps.Stop();
            } catch (const TooBig&) {
                tooBig = true;
                steps.Stop();
            }
            finished = true;
        });
        if (!finished) {
            structure = true;
            steps.Stop();
        }
    };
    auto progress = [&](int32_t done) {
        QW1::ShowProgress(done, total, title);
        pf::DoEvents();
    };

    step(1, [&] {
        kept = std::make_unique<ShowSnapshot>();
        MissingFontCount = 0;
        LastLayoutUsed.clear();
        ChangesStartedAt = 0;
        ReminderIntervalStart = 0;
        DataChanged = -1;
        ReadFileIdentifier.clear();
        OnErrors(
            {pf::ErrFileNotFound, pf::ErrPathNotFound}, [&] { in = std::make_unique<pf::LineReader>(path); },
            [&] {
                Notice({"Sorry - Could not find\r\n" + path, pf::Here()}, pf::vbCritical);
                steps.Stop();
            });
        if (steps.Stopped()) return;
        pf::SetScreenMousePointer(pf::vbHourglass);
        r = std::make_unique<Ver3Reader>(*in);
    });
    step(2, [&] {
        const std::string first = r->Line();
        for (const Format& f : Formats)
            if (first == f.firstLine) format = &f;
        if (!format) throw StructureError{};
        if (format->identifier) {
            r->Header(FileIdHeader);
            ReadFileIdentifier = r->Line();
        }
    });
    step(3, [&] {
        QW1::ClearSys();
        r->Line();  // the saved line
    });
    step(4, [&] {
        r->Header(ShowInfoHeader);
        const int titles = std::min<int>(r->Bounded(0, 32767), LastTitleLine);
        for (int line = 1; line <= titles; ++line) ShowInfo(line) = r->Line();
        total = std::max<int32_t>(r->Number(), 0) + 19;
        ProgressStart = MillisecondOfDay();
        progress(1);
        DatedText = r->Line();
        ShowNote = r->Fixed(ShowNoteWidth);
        TimeText = r->Line();
        ItemIdCounter = r->Long(0, LargestItemIdCounter);
        KeepAlphabetized = r->Number();
        origin = r->Number();
        progress(2);
    });
    step(5, [&] {
        vocabBefore = qw::FNCalcVocabCrc();
        ReadVocabulary(*r);
        vocabAfter = qw::FNCalcVocabCrc();
        progress(3);
    });
    step(6, [&] {
        ReadInterpretations(*r);
        progress(4);
    });
    step(7, [&] {
        ReadPhraseLists(*r);
        progress(5);
    });
    step(8, [&] {
        if (format->highLow) ReadHighLow(*r);
        ReadFrames(*r);
        progress(6);
    });
    step(9, [&] {
        ReadItemCount(*r);
        for (int item = 0; item < gTN; ++item) {
            ReadItem(*r, item);
            if (item % ItemsPerTurn == ItemsPerTurn - 1) progress(item + 7);
        }
    });
    step(10, [&] {
        corrupted = !ReadControl(*r, *format) || !RangesAreSound();
        if (corrupted) {
            QW2::ClearDimInfo();
            QW2::MarkShowRepaired();
            r->SkipTo(LockFlagsHeader);
        } else {
            r->Header(LockFlagsHeader);
        }
        progress(total - 12);
    });
    step(11, [&] {
        ReadNotes(*r, *format);
        progress(total - 8);
    });
    step(12, [&] {
        ReadPageSetup(*r, *format);
        progress(total - 4);
    });
    step(13, [&] {
        extraData = !ReadUniverses(*r, *format);
        if (extraData)
            Notice("This file had extra data in it that\r\nthis version of Qwendolrake\r\ncould not get.",
                   pf::vbExclamation);
        if (corrupted)
            Notice(
                "Caution!\r\nThe dimmer rack information was corrupted\r\nand has been erased.\r\nPlease "
                "re-enter it.",
                pf::vbExclamation);
    });
    step(14, [&] { ConvertDegreeSigns(origin); });
    if (!steps.Stopped()) result = -1;
    IgnoreErrors([&] {
        in.reset();
        QW1::ShowProgress(total + 1, total, title);
    });
    if (structure)
        Notice("File structure error:\r\nParts of this file are either\r\ncorrupted or missing.", pf::vbCritical);
    if (tooBig) Notice("Sorry - \r\nThis file is too big to open!", pf::vbCritical);
    if (result) {
        trap(15, [&] { qw::NoteVocabularyChange(vocabBefore, vocabAfter); });
        trap(16, [] {
            QW2::SetPops();
            Misc::ReportMissingFonts();
            ListNeedsSort.Fill(-1);
            Misc::ResortChangedLists();
        });
    } else if (kept) {
        kept->Restore();
    }
    trap(17, [] { qw::RepairItemIDs(); });
    IgnoreErrors([] { pf::SetScreenMousePointer(pf::vbDefault); });
    ShowFileBusy = busyBefore;
    return result;
}

}  // namespace File
