// worksheet/editing/clipboard_copy.cpp: Copy's text and the clipboard window's fill.
#include "worksheet/editing/clipboard_copy.h"

#include "core/error_trap.h"
#include "core/one_window.h"
#include "core/watch_pointer.h"
#include "model/selection.h"
#include "model/value_text.h"
#include "platform/runtime/files.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "state/clipboard_state.h"
#include "state/code_numbers.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/editing/ClipboardWnd.h"

namespace {

// Ends each copied row and trace line, but only separates the lines of a message.
constexpr char ClipLineEnd[] = "\r\n";  // CR LF
constexpr char TraceFile[] = "QWTestLog";
constexpr char Tab = '\t';

// One row's line: its shown selected cells in screen column order.
std::string RowLine(int16_t row) {
    ClipStuff::Trace("Inside MakeClipText, gSel&(Chosen) is <>0 ", "");
    std::string line;
    // A flag, not a test for an empty line: when the first cell's text is empty and the second is
    // 5, the line must be TAB and 5, or the 5 would move a column to the left.
    bool first = true;
    for (int k = 1; k <= WorkColumns(gDIO, 0); ++k) {
        const int16_t c = WorkColumns(gDIO, k);
        // Paste passes over hidden and unselected columns too, so a copied line fits back into the
        // same selection field by field.
        if (WorkColShown(gDIO, c) != 1 || QW2::FNTestTheBit(row, c) == 0) continue;
        const int item = RowList(1, row);
        std::string text = QW1::FNMakeStringStr(item, c);
        ClipStuff::Trace("Inside MakeClipText: ", text);
        // The worksheet may show the channel in parentheses; the copy is bare.
        if (c == ChannelCategory) text = QW1::FNMakeBareStringStr(ItemTable(item, ChannelCategory), ChannelCategory);
        if (!first) line += Tab;
        line += text;
        first = false;
    }
    // A row whose selected cells are all hidden still gives a bare line end, which keeps one line
    // for each row with a selection.
    line += ClipLineEnd;
    ClipStuff::Trace("Inside MakeClipText, QWTextStr= ", line);
    return line;
}

}  // namespace

namespace ClipStuff {

std::string MessageLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    bool first = true;
    for (std::string_view line : lines) {
        if (!first) text += ClipLineEnd;
        text += line;
        first = false;
    }
    return text;
}

void Trace(std::string_view label, std::string_view value) {
    if (TraceClipboard == 0) return;
    IgnoreErrors([&] {
        // The write below appends, so the old file goes first and just the latest line remains.
        if (pf::PathExists(TraceFile)) pf::Kill(TraceFile);
        pf::AppendToFile(TraceFile, std::string(label) + std::string(value) + ClipLineEnd);
    });
}

// Leaves its result in gTextHndl and the clipboard empty; TextToClip must follow to put the text
// there. With nothing selected gTextHndl ends up empty.
void MakeClipText() {
    ErrorTrap trap("MakeClipText", "ClipStuff");
    trap(1, [] {
        pf::clipboard::Clear();
        // The rows are appended below, so text left from an earlier copy or paste must go first.
        gTextHndl.clear();
    });
    trap(2, [] {
        int16_t frame = WatchFirstFrame;
        for (int16_t row = 0; row <= gNF; ++row) {
            frame = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, frame);
            if (gSel(row) != 0) gTextHndl += RowLine(row);
        }
    });
    trap(3, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

void TextToClip() {
    ErrorTrap trap("TextToClip", "ClipStuff");
    trap(1, [] { pf::clipboard::Clear(); });
    trap(2, [] { Trace("Inside TextToClip, gTextHndl$= ", gTextHndl); });
    trap(3, [] { pf::clipboard::SetText(gTextHndl); });
}

void ClipToClipWnd() {
    ErrorTrap trap("ClipToClipWnd", "ClipStuff");
    trap(1, [] {
        // Looks for a window that is already there; a missing or hidden one is left alone.
        ClipboardWnd* w = ExistingWindow<ClipboardWnd>();
        if (!w || !w->Visible()) return;
        // Without text on the clipboard the box is emptied, so it does not go on showing an
        // earlier text.
        w->ClipWndTxt.SetText(pf::clipboard::HasText() ? pf::clipboard::GetText() : std::string());
    });
}

}  // namespace ClipStuff
