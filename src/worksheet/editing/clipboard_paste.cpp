// worksheet/editing/clipboard_paste.cpp: Paste into the selected cells.
#include "worksheet/editing/clipboard_paste.h"

#include <string>

#include "core/error_trap.h"
#include "core/scoped_value.h"
#include "core/watch_pointer.h"
#include "model/bulk_run.h"
#include "model/delimited_text.h"
#include "model/doc_slots.h"
#include "model/item_ids.h"
#include "model/selection.h"
#include "model/text_to_num.h"
#include "model/undo.h"
#include "platform/runtime/rt.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/clipboard_state.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/text_reader_state.h"
#include "state/worksheet_state.h"
#include "worksheet/cell_selection.h"
#include "worksheet/editing/clipboard_copy.h"

namespace {

// Names missing from a phrase list are added, without queueing its re-sort.
constexpr int16_t AddNamesUnsorted = 2;

// A row longer than any line the program reads is refused whole, so that its
// end cannot spill into the next row.
bool Refused(const std::string& line) {
    if (static_cast<int32_t>(line.size()) <= QW1::MaxLineLength) return false;
    std::string prompt = ClipStuff::MessageLines(
        {"Sorry!", "A row longer than " + std::to_string(QW1::MaxLineLength) + " characters", "was not pasted."});
    if (!QW2::TellTrouble(LongRecord, prompt)) return true;
    pf::SetScreenMousePointer(pf::vbDefault);
    pf::MsgBox({prompt, pf::Here()}, pf::vbExclamation);
    return true;
}

// One paste: the rows it writes, the items it adds and the undo copy it
// takes before its first change.
class PasteRun {
public:
    void Run(const std::string& text);
    int Added() const { return added_; }

private:
    // A new item at the bottom, every cell selected; its row.
    int16_t AddRow();
    // The line in ParseLine into the row's shown selected cells.
    void PasteLine(int16_t row);
    void BeforeChange() {
        if (undoTaken_) return;
        Undo::UndoSave(CellEditUndo);
        undoTaken_ = true;
    }

    int added_ = 0;
    bool undoTaken_ = false;
};

void PasteRun::Run(const std::string& text) {
    int16_t row = -1;
    bool pastSelection = false;  // every selected row has had its line
    int answer = 0;              // the question not yet asked
    int16_t frame = WatchFirstFrame;
    // Spreadsheets quote the clipboard's cells with the double quote,
    // whatever quote the last import read.
    const ScopedValue<std::string> quote(QuoteChar, "\"");
    ReadPos = 0;
    while (true) {
        frame = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, frame);
        if (!pastSelection) {
            row = ClipStuff::FNFindNextChosen(row);
            pastSelection = row == -1;
        }
        if (ReadPos == -1) break;
        // Read before a row is added for it: an over-long row adds nothing.
        // A spreadsheet's cell holding a line break is one cell of one row.
        const std::string line = QW1::FNReadTextStr(text);
        if (pastSelection) {
            if (answer == 0) {
                pf::SetScreenMousePointer(pf::vbDefault);
                answer = pf::MsgBox(
                    {ClipStuff::MessageLines({"The number of rows on the clipboard", "exceeds the number of rows you",
                                              "selected.  Do you want to add items", "for each row on the clipboard?"}),
                     pf::Here()},
                    pf::vbYesNo + pf::vbQuestion);
            }
            if (answer == pf::vbNo) break;
            if (gTN + 1 > MaxItems) {
                pf::MsgBox(
                    {ClipStuff::MessageLines({"Sorry!", "Clipboard only partially pasted...",
                                              "We've reached the maximum number", "of items Qwendolrake can hold."}),
                     pf::Here()},
                    pf::vbCritical);
                break;
            }
            if (Refused(line)) continue;
            row = AddRow();
        } else if (Refused(line)) {
            continue;
        }
        ParseLine = line;
        PasteLine(row);
    }
}

int16_t PasteRun::AddRow() {
    BeforeChange();
    const int16_t item = gTN;
    gTN = int16_t(gTN + 1);
    gNF = int16_t(gNF + 1);
    ++added_;
    RowList(1, gNF) = item;
    gSel(gNF) = WholeRowMask;
    for (int field = 0; field <= LastStoredCategory; ++field) ItemTable(item, field) = 0;
    // The slot may still hold the identity of an item deleted before.
    ItemIds(item) = 0;
    ExternalIds(item) = BlankExternalId();
    qw::AssignItemID(item);
    DataChanged = -1;
    return gNF;
}

void PasteRun::PasteLine(int16_t row) {
    const int item = RowList(1, row);
    for (int k = 1; k <= WorkColumns(gDIO, 0); ++k) {
        const int16_t c = WorkColumns(gDIO, k);
        if (WorkColShown(gDIO, c) == 0 || QW2::FNTestTheBit(row, c) == 0) continue;
        gSysNow = ItemTable(item, SystemCategory);
        const std::string field = QW1::FNRecordFieldStr(QW1::TabSeparator);
        int16_t value = QW1::FNTextToNum(field, c, AddNamesUnsorted);
        if (value == InvalidValue) value = 0;
        gHIX = value;
        BeforeChange();
        ItemTable(item, c) = value;
        QW2::MarkAllChanged();
        if (ParseLine.empty()) return;
    }
}

}  // namespace

namespace ClipStuff {

void ClipToText() {
    ErrorTrap trap("ClipToText", "ClipStuff");
    trap(1, [] { gTextHndl.clear(); });
    trap(2, [] {
        if (!pf::clipboard::HasText()) return;
        Trace("Inside ClipToText, There IS vbCFText on the clipboard. ", "");
        gTextHndl = pf::clipboard::GetText();
        Trace("Inside ClipToText, this is the data on the clipboard: ", gTextHndl);
    });
}

int16_t FNFindNextChosen(int16_t row) {
    for (int r = row + 1; r <= gNF; ++r)
        if (gSel(r) != 0) return int16_t(r);
    return -1;
}

void TextToQW(const std::string& text) {
    ErrorTrap trap("TextToQW", "ClipStuff");
    PasteRun run;
    // Many troubled rows tell of the first of each kind, not of each.
    const BulkRun oneBoxEach("paste");
    trap(1, [&] {
        if (!text.empty()) run.Run(text);
    });
    trap(2, [&] {
        if (run.Added() == 0) return;
        const std::string count = pf::Str(run.Added()) + " items were added.";
        pf::MsgBox({ClipStuff::MessageLines(
                        {"NOTE!", count, "They are at the bottom of this", "display and have been selected."}),
                    pf::Here()},
                   pf::vbInformation);
    });
    trap(3, [] { Display3::RefreshEditLine(); });
}

}  // namespace ClipStuff
