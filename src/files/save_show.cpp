// files/save_show.cpp: the version-3 show writer. The bytes are built in
// memory and handed to the platform's safe write, so a failed save leaves
// the file that was there before untouched.
#include "files/save_show.h"

#include "core/error_trap.h"
#include "core/frmError.h"
#include "core/progress.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "files/file_paths.h"
#include "files/show_file_format.h"
#include "model/item_ids.h"
#include "model/phrase_lists.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "state/layout_tables.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace File4 {
namespace {

using namespace ShowFile;

// The show's lines, through the program's one line writer.
class ShowWriter {
public:
    void Text(std::string_view text) { out_.Line(text); }
    void Path(std::string_view path) { out_.Path(path); }
    void Trimmed(std::string_view text) { out_.Line(QW2::TrimAllView(text)); }
    void Fixed(std::string_view text, std::size_t width) { out_.Fixed(text, width); }
    void Number(int value) { out_.Number(value); }
    void EndMark(char mark) { out_.EndMark(mark); }
    std::string Take() { return out_.Take(); }

private:
    pf::LineWriter out_{4u << 20};
};

int HighestNonZero(const auto& valueAt, int from) {
    for (int i = from; i > 0; --i)
        if (valueAt(i) != 0) return i;
    return 0;
}

void WriteHead(ShowWriter& w) {
    w.Text(FirstLine);
    w.Text(FileIdHeader);
    w.Text(FileIdentifier);
    const pf::DateTime now = pf::Now();
    w.Text("Saved " + pf::FormatDate(now, "mm-dd-yyyy") + " at " + pf::FormatDate(now, "hh:mm:ss") + " by PC");
    w.Text(ShowInfoHeader);
    w.Number(LastTitleLine);
    for (int line = 1; line <= LastTitleLine; ++line) w.Text(ShowInfo(line));
    w.Number(gTN);
    w.Text(DatedText);
    w.Fixed(ShowNote, ShowNoteWidth);
    w.Text(TimeText);
    w.Number(ItemIdCounter);
    w.Number(KeepAlphabetized);
    w.Number(OriginThisProgram);
}

void WriteVocabulary(ShowWriter& w) {
    w.Text(VocabularyHeader);
    w.Number(LastCategory);
    for (int category = 1; category <= LastCategory; ++category)
        for (int kind = LongName; kind <= ShortName; ++kind) w.Trimmed(CategoryNames(category, kind));
    for (const std::string* word : {&gNCStr, &gGBOStr, &gACStr, &gCSStr, &gACSStr, &gFootnoteStr}) w.Text(*word);
    w.Fixed(MarkSymbols, MarkSymbolsWidth);
    // A file never carries the Dimmer interpretation 2.
    if (Interpretations(2) == 2) Interpretations(2) = 11;
    w.Text(InterpretationsHeader);
    w.Number(LastStoredCategory);
    for (int category = 0; category <= LastStoredCategory; ++category) w.Number(Interpretations(category));
}

void WritePhraseLists(ShowWriter& w) {
    w.Text(HighestHeader);
    w.Number(LastList);
    for (int list = 0; list <= LastList; ++list) {
        w.Number(gEX(list));
        w.Number(gHX(list));
    }
    w.Text(PhrasesHeader);
    for (int list = 0; list <= LastList; ++list)
        for (int slot = 0; slot <= gHX(list); ++slot) w.Trimmed(CategoryPhrases(slot, list));
    w.Text(OrderHeader);
    for (int list = 0; list <= LastList; ++list)
        for (int position = 0; position <= gEX(list); ++position) w.Number(CategoryOrderPointers(position, list));
    w.Text(ReverseHeader);
    for (int list = 0; list <= LastList; ++list)
        for (int slot = 0; slot <= gHX(list); ++slot) w.Number(CategoryReversePointers(slot, list));
}

void WriteFrames(ShowWriter& w) {
    w.Text(FramesHeader);
    w.Number(LastFrameSlot);
    w.Number(FrameFormat);
    for (int slot = 1; slot <= LastFrameSlot; ++slot) {
        w.Number(FrameSizes(slot, 0));
        w.Number(FrameSizes(slot, 1));
    }
    w.Number(gHX(InstrumentTypeList));
    w.Number(LastTypeDetail);
    for (int slot = 0; slot <= gHX(InstrumentTypeList); ++slot)
        for (int row = 0; row <= LastTypeDetail; ++row) w.Number(TypeDetails(slot, row));
}

void WriteItem(ShowWriter& w, int item) {
    w.Number(ItemIds(item));
    w.Fixed(ExternalIds(item), ExternalIdWidth);
    for (int field = 0; field <= LastStoredCategory; ++field) w.Number(ItemTable(item, field));
}

void WriteControl(ShowWriter& w) {
    w.Text(ControlHeader);
    w.Number(LastSystem);
    for (int system = 0; system <= LastSystem; ++system) w.Text(SystemNotes(system));
    w.Number(LastSetting);
    for (int system = 0; system <= LastSystem; ++system)
        for (int field = 0; field <= LastSetting; ++field) w.Number(SystemSettings(system, field));
    for (int system = 0; system <= LastSystem; ++system) {
        w.Number(gHD(system));
        if (gHD(system) <= 0) continue;
        w.Number(LastRangeField);
        for (int range = 1; range <= gHD(system); ++range) {
            w.Text(DimmerRangeLabels(system, range));
            for (int field = 0; field <= LastRangeField; ++field) w.Number(DimmerRanges(system)(range, field));
        }
    }
    const int entries = DimmerDetails(0, 0);
    w.Number(entries);
    if (entries > 0) {
        w.Number(LastDetailField);
        for (int slot = 1; slot <= entries; ++slot)
            for (int field = 0; field <= LastDetailField; ++field) w.Number(DimmerDetails(slot, field));
    }
    w.Number(LastStoredCategory);
    for (int category = 0; category <= LastStoredCategory; ++category) w.Number(SystemBreakdown(category));
}

void WriteNotes(ShowWriter& w) {
    w.Text(LockFlagsHeader);
    const int lastLocked = HighestNonZero([](int slot) { return PositionLockFlags(slot); }, MaxPhrases);
    w.Number(lastLocked);
    for (int slot = 0; slot <= lastLocked; ++slot) w.Number(PositionLockFlags(slot));
    w.Text(PositionNotesHeader);
    w.Number(gHX(PositionList));
    for (int slot = 0; slot <= gHX(PositionList); ++slot) w.Trimmed(PositionNotes(slot));
    w.Text(CircuitNotesHeader);
    w.Number(gHX(CircuitNameList));
    for (int slot = 0; slot <= gHX(CircuitNameList); ++slot) w.Trimmed(CircuitNotes(slot));
    w.Text(FootnotesHeader);
    w.Number(LastFootnote);
    for (int note = 0; note <= LastFootnote; ++note) {
        w.Text(NoteTexts(FootnoteRow, note));
        w.Number(FootnoteBreakdown(note));
    }
    w.Text(MarkNotesHeader);
    w.Number(LastMark);
    for (int mark = 0; mark <= LastMark; ++mark) w.Text(NoteTexts(MarkNoteRow, mark));
    w.Text(FunctionKeysHeader);
    w.Number(LastFunctionKey);
    for (int key = FirstFunctionKey; key <= LastFunctionKey; ++key) w.Text(FKeyTexts(key));
}

void WritePageSetup(ShowWriter& w) {
    w.Text(FocusChartsHeader);
    const int lastEntry =
        HighestNonZero([](int i) { return FocusChartSetup(0, i) != 0 || FocusChartSetup(1, i) != 0; }, 2000);
    w.Number(lastEntry);
    for (int chart = 0; chart <= 1; ++chart)
        for (int entry = 0; entry <= lastEntry; ++entry) w.Number(FocusChartSetup(chart, entry));
    w.Text(HeaderOverridesHeader);
    w.Number(LastHeaderSlot);
    w.Number(LastHeaderAttr);
    for (int slot = 0; slot <= LastHeaderSlot; ++slot)
        for (int attr = 0; attr <= LastHeaderAttr; ++attr) w.Number(HeaderOverrideAttrs(slot, attr));
    for (int slot = 0; slot <= LastHeaderSlot; ++slot) w.Text(HeaderOverrideFonts(slot));
    w.Text(LayoutFileHeader);
    w.Path(LastLayoutUsed);
}

void WriteUniverses(ShowWriter& w) {
    w.Text(UniversesHeader);
    w.Number(LastSystem);
    w.Number(LastUniverse);
    bool anyLabel = false;
    for (int system = 0; system <= LastSystem; ++system)
        for (int universe = 0; universe <= LastUniverse; ++universe) {
            w.Number(DmxUniverses(system)(universe, 0));
            w.Number(DmxUniverses(system)(universe, 1));
            anyLabel = anyLabel || !DmxUniverseLabels(system, universe).empty();
        }
    if (anyLabel) {
        w.Text(UniverseLabelsHeader);
        w.Number(LastSystem);
        w.Number(LastUniverse);
        for (int system = 0; system <= LastSystem; ++system)
            for (int universe = 0; universe <= LastUniverse; ++universe) w.Text(DmxUniverseLabels(system, universe));
    }
    w.Text(EndLine);
    w.EndMark(EndByte);
}

// The highest slot whose phrase is not blank; a list with none keeps its value.
void RecountHighestSlots() {
    for (int list = 0; list <= LastList; ++list)
        for (int slot = gHX(list); slot >= 0; --slot)
            if (!PhraseIsFree(slot, list)) {
                gHX(list) = int16_t(slot);
                break;
            }
}

// Every item gets its ID before the counter is written, so that a reopened
// show never hands out an ID twice.
void AssignMissingIds() {
    for (int item = 0; item < gTN; ++item) qw::AssignItemID(item);
}

void StopReminder() {
    ChangesStartedAt = 0;
    ReminderIntervalStart = 0;
}

}  // namespace

std::string FNMakeIDStr() {
    ErrorTrap trap("FNMakeIDStr", "File4");
    std::string id;
    trap(1, [] { pf::Randomize(); });
    trap(2, [&] {
        const pf::DateTime now = pf::Now();
        id = pf::FormatDate(now, "mm-dd-yyyy") + pf::FormatDate(now, "hh:mm:ss");
        for (int draw = 0; draw < 2; ++draw) id += pf::Str(int(pf::Int(pf::Rnd() * 32001.0)));
        id += "PC";
    });
    return id;
}

std::string ShowFileBytes() {
    ShowWriter w;
    AssignMissingIds();
    WriteHead(w);
    WriteVocabulary(w);
    WritePhraseLists(w);
    WriteFrames(w);
    w.Text(ItemsHeader);
    w.Number(gTN - 1);
    w.Number(LastStoredCategory);
    for (int item = 0; item < gTN; ++item) WriteItem(w, item);
    WriteControl(w);
    WriteNotes(w);
    WritePageSetup(w);
    WriteUniverses(w);
    return w.Take();
}

int16_t FNSaveVer3File(std::string_view fileName, std::string_view folder, int16_t quiet) {
    const std::string path = std::string(folder) + std::string(fileName);
    if (FNIsReadOnly(fileName, folder)) {
        pf::MsgBox({"Sorry!\r\n\"" + std::string(fileName) + "\"\r\nis read-only!", pf::Here()},
                   pf::vbOKOnly + pf::vbCritical);
        StopReminder();
        return 0;
    }
    const int16_t busyBefore = ShowFileBusy;
    ShowFileBusy = -1;
    ErrorTrap trap("FNSaveVer3File", "File4");
    TrapSteps steps(trap);
    // quiet ends at the first error; a missing folder gets its own message, one
    // the user can read; anything else goes to the error trap. True when the
    // statement ran to its end.
    auto step = [&](int16_t line, auto&& body) {
        if (steps.Stopped()) return false;
        if (quiet) {
            bool done = false;
            IgnoreErrors(
                [&] {
                    body();
                    done = true;
                },
                [&] { steps.Stop(); });
            return done;
        }
        return steps(line, [&] {
            OnErrors({pf::ErrFileNotFound, pf::ErrPathNotFound}, body, [&] {
                pf::SetScreenMousePointer(pf::vbDefault);
                pf::MsgBox({"Sorry! - Could not save\r\n" + path + "\r\n", pf::Here()}, pf::vbOKOnly + pf::vbCritical);
                steps.Stop();
            });
        });
    };
    const std::string title = "Saving \"" + std::string(fileName) + "\"";
    const int16_t total = pf::ToInt16(gTN + 17);
    std::string bytes;
    step(1, [] { RecountHighestSlots(); });
    step(2, [&] {
        ProgressStart = MillisecondOfDay();
        pf::SetScreenMousePointer(pf::vbHourglass);
        QW1::ShowProgress(1, total, title);
        pf::DoEvents();
    });
    step(3, [] {
        if (FileIdentifier.empty()) FileIdentifier = FNMakeIDStr();
    });
    // Bytes cut short must never replace the old file.
    if (!step(4, [&] { bytes = ShowFileBytes(); })) steps.Stop();
    step(5, [&] {
        // The item steps of the progress are counted after the bytes are built.
        for (int item = 0; item < gTN; item += ItemsPerTurn) {
            QW1::ShowProgress(pf::ToInt16(item + 2), total, title);
            pf::DoEvents();
        }
    });
    // Only a write that reached its end counts, even when the trap goes on.
    const bool written = step(6, [&] { pf::SafeWrite(path, bytes); });
    IgnoreErrors([&] {
        pf::SetScreenMousePointer(pf::vbDefault);
        QW1::ShowProgress(pf::ToInt16(total + 1), total, title);
        pf::DoEvents();
    });
    ShowFileBusy = busyBefore;
    if (!written) return 0;
    StopReminder();
    return -1;
}

}  // namespace File4
