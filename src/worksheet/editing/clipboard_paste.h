// worksheet/editing/clipboard_paste.h: the clipboard's tab-separated text
// written into the worksheet's selected cells, items added for the lines
// beyond the selected rows when the user wants them.
#pragma once
#include <cstdint>
#include <string>

namespace ClipStuff {

// gTextHndl becomes the clipboard's text; "" when it holds none.
void ClipToText();
// The first row after `row` with a selected cell; -1 when none. -1 starts at
// row 0.
int16_t FNFindNextChosen(int16_t row);
// Pastes the text: record n (a line, or more where a spreadsheet's quoted cell
// holds line breaks: QW1::FNReadTextStr) into the n-th row with a selected
// cell, field m into that row's m-th shown selected cell in screen column
// order. Records beyond those rows become new items at the bottom, fully
// selected, after one question. The cell-edit undo copy is taken before the first change.
// Ends with the edit line showing the first selected cell.
void TextToQW(const std::string& text);

}  // namespace ClipStuff
