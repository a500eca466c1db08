// worksheet/cell_commit.h: writing the main window's edit line into the
// selected cells of one column.
#pragma once
#include <cstdint>
#include <string_view>

namespace Display {

// The bits of the mark letters (MarkSymbols) in the text; other characters
// count for nothing.
int16_t MarkMask(std::string_view letters);

// Writes the edit line into every selected cell of the category's column
// (with EditOneRow 1 into row HoverRow alone), parsed by the category:
// "old=new" in the Mark column or a text column replaces a part of each cell,
// append -1 adds the text to each cell of those columns, otherwise the text
// replaces the cell. With undoEachCell -1 the undo copy is taken just before
// the first cell that changes; with showCombined -1 an appended name is shown
// in the edit line. Invalid text stores nothing. Rows are redrawn in place,
// never refound or sorted. 1 when a phrase list was full, else 0.
int16_t FNEditGo(int16_t category, int16_t append, int16_t showCombined, int16_t undoEachCell);

}  // namespace Display
