// worksheet/editing/clipboard_copy.h: the worksheet's selected cells put on
// the clipboard as tab-separated lines, the Windows Clipboard window filled
// from the clipboard, and the clipboard commands' trace file.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace ClipStuff {

// gTextHndl becomes the selection as text: a line per row with a selected
// cell, in row order, its shown selected cells in screen column order joined
// by TAB, each line ended by CR LF; the Channel without the parentheses the
// worksheet may show. The clipboard is cleared on the way.
void MakeClipText();
// Puts gTextHndl on the clipboard as its only content, plain text.
void TextToClip();
// While the Windows Clipboard window is shown, its box takes the clipboard's
// text ("" when it holds none).
void ClipToClipWnd();

// The lines joined by CR LF, as the commands' messages show them.
std::string MessageLines(std::initializer_list<std::string_view> lines);

// While TraceClipboard is on, "QWTestLog" in the program folder holds only
// this line: the label, the value and CR LF. A write that fails is dropped.
void Trace(std::string_view label, std::string_view value);

}  // namespace ClipStuff
