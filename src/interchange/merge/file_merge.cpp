// interchange/merge/file_merge.cpp: the show-file merge in its two phases.
// Each phase swaps the other show into the tables (files/show_swap.h), takes
// what it needs into a work file, and reads the work file once the current
// show is back.
#include "interchange/merge/file_merge.h"

#include <string>

#include "core/error_trap.h"
#include "core/progress.h"
#include "core/scoped_value.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "dimmers/version2_dimmers.h"
#include "files/file_kinds.h"
#include "files/show_file_format.h"
#include "files/show_swap.h"
#include "model/delimited_text.h"
#include "model/doc_slots.h"
#include "model/item_ids.h"
#include "model/phrase_lists.h"
#include "model/value_text.h"
#include "model/verify_lists.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/other_show_state.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace MainCode {

namespace {

constexpr int32_t GeneralSteps = 15;
constexpr int32_t CloseGeneralProgress = 16;
constexpr int LastFrameSlot = 105;

bool Chosen(int element) { return ScratchList(element) == -1; }

bool AnyGeneralPart() {
    for (int e = MergeControlInfo; e <= MergeCircuitNotes; ++e)
        if (Chosen(e)) return true;
    return false;
}

bool AnyCategory() {
    for (int c = 0; c <= LastColumnCategory; ++c)
        if (Chosen(MergeCategories + c)) return true;
    return false;
}

void Progress(int32_t step) { QW1::ShowProgress(step, GeneralSteps, ""); }

// A phrase list with no room for a name the merge file brings.
struct ListFull {
    int16_t list;
};
// A count in the general-information file beyond the table it fills.
struct DumpRefused {};

// The slot of a name in the current list, added at its end when missing; the
// empty name is slot 0.
int16_t SlotOf(const std::string& name, int16_t list) {
    if (name.empty()) return 0;
    if (QW1::FNOneFifty(name, list, 2) == 1) throw ListFull{list};
    return gHIX;
}

std::string Phrase(int slot, int list) { return QW2::TrimAll(CategoryPhrases(slot, list)); }

// The general-information file: one value a line, the blocks of the chosen
// parts in a fixed order.
class DumpWriter {
public:
    void ControlInfo() {
        for (int s = 0; s < SystemCount; ++s) {
            w_.Line(SystemNotes(s));
            for (int field : {SysCircuitAmps, SysTwoferAmps, SysVoltage}) w_.Number(SystemSettings(s, field));
            w_.Number(gHD(s));
            if (gHD(s) <= 0) continue;
            w_.Number(LastDimRangeField);
            for (int r = 1; r <= gHD(s); ++r) {
                w_.Line(DimmerRangeLabels(s, r));
                for (int f = 0; f <= LastDimRangeField; ++f) w_.Number(DimmerRanges(s)(r, f));
            }
        }
        const int slots = DimmerDetails(0, 0);
        w_.Number(slots);
        if (slots <= 0) return;
        w_.Number(int(DetailMultiplexed));
        for (int slot = 1; slot <= slots; ++slot)
            for (int f = 0; f <= DetailMultiplexed; ++f) w_.Number(DimmerDetails(slot, f));
    }
    // The types the list shows, in display order, with rows of TypeDetails.
    // What slot 0 holds is no type's: the current show's items without a
    // type keep their own.
    void Types(std::initializer_list<int> rows) {
        const int n = gEX(InstrumentTypeList);
        w_.Number(n);
        for (int k = 1; k <= n; ++k) {
            const int slot = CategoryOrderPointers(k, InstrumentTypeList);
            w_.Line(Phrase(slot, InstrumentTypeList));
            for (int row : rows) w_.Number(TypeDetails(slot, row));
        }
    }
    void FrameSizeTable() {
        for (int f = 0; f <= LastFrameSlot; ++f) {
            w_.Number(FrameSizes(f, 0));
            w_.Number(FrameSizes(f, 1));
        }
    }
    // The names the list shows, in display order, with their notes.
    void Notes(int list, const pf::Arr<std::string, 0, MaxPhrases>& notes) {
        const int n = gEX(list);
        w_.Number(n);
        for (int k = 1; k <= n; ++k) {
            const int slot = CategoryOrderPointers(k, list);
            w_.Line(Phrase(slot, list));
            w_.Line(QW2::TrimAll(notes(slot)));
        }
    }
    void Names(int first) {
        w_.Number(LastCategory);
        for (int c = first; c <= LastCategory; ++c)
            for (int kind = LongName; kind <= ShortName; ++kind) w_.Line(QW2::TrimAll(CategoryNames(c, kind)));
    }
    void Vocabulary() {
        Names(1);
        for (const std::string* word : {&gNCStr, &gGBOStr, &gACStr, &gCSStr, &gACSStr, &gFootnoteStr}) w_.Line(*word);
        w_.Line(MarkSymbols);
        w_.Number(MarkCount);
        for (int mark = 0; mark <= MarkCount; ++mark) w_.Line(NoteTexts(MarkNoteRow, mark));
    }
    void Footnotes() {
        for (int note = 0; note <= LastFootnote; ++note) {
            w_.Line(NoteTexts(FootnoteRow, note));
            w_.Number(FootnoteBreakdown(note));
        }
    }
    void Save(const std::string& path) const { w_.Save(path); }

private:
    pf::LineWriter w_;
};

// Reads the blocks back into the current show, each count checked against
// the table it fills.
class DumpReader {
public:
    explicit DumpReader(const std::string& path) : r_(path) {}

    void ControlInfo() {
        for (int s = 0; s < SystemCount; ++s) {
            SystemNotes(s) = Text();
            for (int field : {SysCircuitAmps, SysTwoferAmps, SysVoltage}) SystemSettings(s, field) = Value();
            gHD(s) = Bounded(0, MaxDimRanges);
            if (gHD(s) == 0) continue;
            Expect(LastDimRangeField);
            for (int r = 1; r <= gHD(s); ++r) {
                DimmerRangeLabels(s, r) = Text();
                for (int f = 0; f <= LastDimRangeField; ++f) DimmerRanges(s)(r, f) = Value();
            }
        }
        DimmerDetails(0, 0) = Bounded(0, MaxDimmerEntries);
        if (DimmerDetails(0, 0) == 0) return;
        Expect(DetailMultiplexed);
        for (int slot = 1; slot <= DimmerDetails(0, 0); ++slot)
            for (int f = 0; f <= DetailMultiplexed; ++f) DimmerDetails(slot, f) = Value();
    }
    void Types(std::initializer_list<int> rows) {
        const int n = Bounded(0, MaxPhrases);
        for (int k = 1; k <= n; ++k) {
            // No name is no type: slot 0 takes nothing.
            const int16_t slot = SlotOf(Text(), InstrumentTypeList);
            for (int row : rows) {
                const int16_t value = Value();
                if (!ShowFile::TypeDetailKnown(row, value)) throw DumpRefused{};
                if (slot != 0) TypeDetails(slot, row) = value;
            }
        }
    }
    void FrameSizeTable() {
        for (int f = 0; f <= LastFrameSlot; ++f) {
            FrameSizes(f, 0) = Value();
            FrameSizes(f, 1) = Value();
        }
    }
    void Notes(int16_t list, pf::Arr<std::string, 0, MaxPhrases>& notes) {
        const int n = Bounded(0, MaxPhrases);
        for (int k = 1; k <= n; ++k) {
            const int16_t slot = SlotOf(Text(), list);
            const std::string note = Text();
            if (slot != 0) SetPhraseNote(notes(slot), note);
        }
    }
    void Names(int first) {
        Expect(LastCategory);
        for (int c = first; c <= LastCategory; ++c)
            for (int kind = LongName; kind <= ShortName; ++kind) SetCategoryName(c, kind, Text());
    }
    void Vocabulary() {
        Names(1);
        for (std::string* word : {&gNCStr, &gGBOStr, &gACStr, &gCSStr, &gACSStr, &gFootnoteStr}) *word = Text();
        MarkSymbols = Text();
        MarkSymbols.resize(MarkCount, ' ');
        Expect(MarkCount);
        for (int mark = 0; mark <= MarkCount; ++mark) NoteTexts(MarkNoteRow, mark) = Text();
    }
    void Footnotes() {
        for (int note = 0; note <= LastFootnote; ++note) {
            NoteTexts(FootnoteRow, note) = Text();
            FootnoteBreakdown(note) = Value();
        }
    }

private:
    std::string Text() {
        if (r_.AtEnd()) throw DumpRefused{};
        return r_.ReadLine();
    }
    int Bounded(int first, int last) {
        const double v = pf::ValUnbounded(Text());
        if (!(v >= first && v <= last) || v != int(v)) throw DumpRefused{};
        return int(v);
    }
    int16_t Value() { return int16_t(Bounded(INT16_MIN, INT16_MAX)); }
    void Expect(int n) {
        if (Bounded(n, n) != n) throw DumpRefused{};
    }
    pf::LineReader r_;
};

void NotEnoughMemory() { pf::MsgBox("Sorry!\r\nNot enough memory to get the file", pf::vbCritical); }

void NotSavedAside() {
    pf::MsgBox("Sorry!\r\nThe show could not be saved aside before merging,\r\nso nothing was merged.", pf::vbCritical);
}

// The show-file merge as one job: its trap, the identity the current show
// had when it began, and the two phases as steps.
class ShowFileMerge {
public:
    bool Run() {
        bool result = false;
        trap_(1, [&] {
            ProgressStart = MillisecondOfDay();
            identifier_ = FileIdentifier;
            ProgressCaption.clear();
        });
        bool generalDone = true;
        if (AnyGeneralPart()) trap_(2, [&] { generalDone = GeneralPhase(); });
        if (generalDone && AnyCategory()) trap_(3, [&] { result = ItemPhase(); });
        // Marked last: each phase gives the show back with the marks it had.
        trap_(4, [] {
            ProgressCaption.clear();
            QW2::MarkShowChanged();
        });
        return result;
    }

private:
    // The merge file read as the show in memory: its kind, or FileUnknown after
    // its message.
    int16_t ReadOther(File::ShowSwap& swap) {
        const int16_t kind = swap.ReadOther(OtherFilePath, "");
        // Both phases read the file: its lists' repair is told once.
        if (swap.ListsRepaired() && !listsTold_) {
            MainCode::ListsRepairedNote();
            listsTold_ = true;
        }
        if (kind != FileUnknown) return kind;
        const int16_t onDisk = File2::FNGetFileKind(OtherFilePath, "");
        // A show file its reader refused has had its message.
        if (onDisk != FileShow3 && onDisk != FileShow12) NotEnoughMemory();
        return FileUnknown;
    }

    bool GeneralPhase() {
        File::ShowSwap swap;
        ProgressCaption = "Merging General Info Step 1 of 5";
        Progress(1);
        if (!swap.SaveCurrent()) {
            Progress(CloseGeneralProgress);
            NotSavedAside();
            return false;
        }
        ProgressCaption = "Merging General Info Step 2 of 5";
        const int16_t kind = ReadOther(swap);
        if (kind == FileUnknown) {
            Progress(CloseGeneralProgress);
            return false;
        }
        // The older format's ranges get their dimmers before they are taken.
        if (kind == FileShow12) DimNotes::Dims2to3();
        ProgressCaption = "Merging General Info Step 3 of 5";
        Progress(2);
        const std::string dump = pf::ProgramFolder() + swap.MakeWorkFile();
        WriteGeneralInfo(dump);
        ProgressCaption = "Merging General Info Step 4 of 5";
        Progress(8);
        if (!swap.ReadCurrentBack()) {
            Progress(CloseGeneralProgress);
            return false;
        }
        ProgressCaption = "Merging General Info Step 5 of 5";
        Progress(9);
        return ReadGeneralInfo(dump);
    }

    bool ItemPhase() {
        File::ShowSwap swap;
        ProgressCaption = "Merging Items Step 1 of 4";
        if (!swap.SaveCurrent()) {
            NotSavedAside();
            return false;
        }
        ProgressCaption = "Merging Items Step 2 of 4";
        const int16_t kind = ReadOther(swap);
        if (kind == FileUnknown) return false;
        if (kind == FileShow3 && identifier_ != ReadFileIdentifier)
            pf::MsgBox(
                "WARNING!\r\nThe two show files did not\r\nstart out as the same file!\r\nMerging may not be "
                "successful!",
                pf::vbExclamation);
        ProgressCaption = "Merging Items Step 3 of 4";
        const std::string records = swap.MakeWorkFile();
        {
            // Channels go out bare whatever the worksheet shows, dimmers as
            // plain numbers: the other show's universes are not the ones
            // they are read back in.
            ScopedValue<int16_t> bare(OptionBits, int16_t(OptionBits & ~ChannelInParentheses));
            ScopedValue<int16_t> plain(Interpretations(DimmerCategory), int16_t(InterpPlainDimmer));
            WriteRecords(pf::ProgramFolder() + records);
        }
        ProgressCaption = "Merging Items Step 4 of 4";
        QW1::ShowProgress(1, 2, "");
        if (!swap.ReadCurrentBack()) {
            QW1::ShowProgress(3, 2, "");
            return false;
        }
        QW1::ShowProgress(2, 2, "");
        QW1::ShowProgress(3, 2, "");
        CurrentDoc = DocTabText;
        ImportSeparator = 9;
        // The records are taken before the swap deletes their file.
        File2::GetFile(records, pf::ProgramFolder());
        return true;
    }

    // One line per item: its ID, the cells of categories 0 to 22, its External
    // ID, each a field the record reader gives back whole. An item without a
    // type has no kind to give: what slot 0 holds is no type's.
    static void WriteRecords(const std::string& path) {
        pf::LineWriter out;
        int32_t count = 1;
        QW1::ShowProgress(count, gTN, "");
        for (int item = 0; item < gTN; ++item) {
            qw::AssignItemID(item);
            QW1::ShowProgress(++count, gTN, "");
            std::string line = pf::Str(ItemIds(item));
            for (int c = 0; c < DeviceTypeCategory; ++c)
                line += '\t' + QW1::RecordFieldText(QW1::FNMakeStringStr(item, c), QW1::TabSeparator);
            line += '\t';
            if (ItemTable(item, TypeCategory) != 0)
                line += QW1::RecordFieldText(QW1::FNMakeStringStr(item, DeviceTypeCategory), QW1::TabSeparator);
            line += '\t' + QW1::RecordFieldText(ExternalIds(item), QW1::TabSeparator);
            out.Line(line);
        }
        out.Save(path);
    }

    ErrorTrap trap_{"FNMergeDo", "MainCode"};
    std::string identifier_;
    bool listsTold_ = false;
};

}  // namespace

bool FNMergeDo() { return ShowFileMerge().Run(); }

void WriteGeneralInfo(const std::string& path) {
    DumpWriter w;
    if (Chosen(MergeControlInfo)) w.ControlInfo();
    Progress(3);
    if (Chosen(MergeColorFrameInfo)) {
        w.Types({TypeFrameLabel, TypeFramesPerCircuit, TypeFramesPerSheet});
        w.FrameSizeTable();
    }
    Progress(4);
    if (Chosen(MergeStockQty)) w.Types({TypeStock, TypeDefaultWatts, TypeKind});
    Progress(5);
    if (Chosen(MergePositionNotes)) w.Notes(PositionList, PositionNotes);
    if (Chosen(MergeCircuitNotes)) w.Notes(CircuitNameList, CircuitNotes);
    if (Chosen(MergeColumnNames)) w.Names(0);
    Progress(6);
    if (Chosen(MergeVocabulary)) w.Vocabulary();
    Progress(7);
    if (Chosen(MergeFootnotes)) w.Footnotes();
    w.Save(path);
}

bool ReadGeneralInfo(const std::string& path) {
    try {
        DumpReader r(path);
        Progress(10);
        if (Chosen(MergeControlInfo)) r.ControlInfo();
        Progress(11);
        if (Chosen(MergeColorFrameInfo)) {
            r.Types({TypeFrameLabel, TypeFramesPerCircuit, TypeFramesPerSheet});
            r.FrameSizeTable();
        }
        Progress(12);
        if (Chosen(MergeStockQty)) r.Types({TypeStock, TypeDefaultWatts, TypeKind});
        Progress(13);
        if (Chosen(MergePositionNotes)) r.Notes(PositionList, PositionNotes);
        if (Chosen(MergeCircuitNotes)) r.Notes(CircuitNameList, CircuitNotes);
        if (Chosen(MergeColumnNames)) r.Names(0);
        Progress(14);
        if (Chosen(MergeVocabulary)) r.Vocabulary();
        Progress(15);
        if (Chosen(MergeFootnotes)) r.Footnotes();
    } catch (const ListFull& full) {
        Progress(CloseGeneralProgress);
        QW2::NamesFull(full.list);
        return false;
    } catch (const DumpRefused&) {
        Progress(CloseGeneralProgress);
        pf::MsgBox(
            "Sorry!\r\nThe general information of the merge file\r\ncould not be read, so only part of it "
            "was brought in.",
            pf::vbCritical);
        return false;
    }
    Progress(CloseGeneralProgress);
    return true;
}

}  // namespace MainCode
