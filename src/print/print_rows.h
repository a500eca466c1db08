// print/print_rows.h: one item as one printed row: its cell texts, its
// measuring and drawing, the vertical column lines and the unit dividing
// lines. Positions and sizes are twips; y grows downward.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Print {

// Figures the row of the item (negative: a row without an item, the major
// category's stored value negated) into RowCellText and CellPrintMode of
// gPwork, and returns its body height: the tallest full body cell, at least
// one line. Leaves the output's font at slot 21.
int16_t FNFigureRow(int16_t item);
// The text with a blank after each colour separator as long as the text's
// wrapped height in the width does not grow.
std::string FNAddColorBreaksStr(std::string_view text, int16_t width);
// Draws the row figured last with its top at y and its columns from xOrigin;
// raises PageBodyBottom and PageMajorBottom, counts the footnotes it refers to and
// records the page's first major cell in slot 20. Comparison paperwork gets
// its change marks.
void PrintRow(int16_t item, int16_t y, int16_t bodyHeight, int16_t majorHeight, int16_t xOrigin);
// Whether a comparison's change bits (one per category) mark the cell of a
// column item: a combined column when either of its categories changed.
bool FieldChanged(int16_t code, int32_t bits);
// The sequence's vertical lines from y1 down to y2.
void PrintVerticals(int16_t y1, int16_t y2, int16_t xOrigin);
// Draws the unit dividing line of page option style at y from x1 to x2 (third:
// -1 on every third unit) and returns the y below it.
int16_t FNPrintLinesBetween(int16_t style, int16_t x1, int16_t x2, int16_t y, int16_t third);
// The text of a row without an item (the category's stored value negated):
// the value's bare text in the control system in hand, a channel in
// parentheses when the show asks for it.
std::string UnusedNumberText(int16_t row, int16_t category);
// A rule from left to the print area's right edge at y, two pixels thick or
// one; the pen is plain afterwards.
void DrawRule(int16_t left, int16_t y, bool thick);
// The rule between two units across the print area, a pixel below y (two
// when thick), and the y as far below it.
int16_t FNRuleBelow(int16_t y, bool thick);

}  // namespace Print

namespace PrePrint {

// Measures the row figured last as Print::PrintRow draws it, drawing nothing.
void PreRow(int16_t item, int16_t y, int16_t bodyHeight, int16_t majorHeight, int16_t xOrigin);
// The y below a unit dividing line at y, as Print::FNPrintLinesBetween leaves it.
int16_t FNPreLinesBetween(int16_t style, int16_t x1, int16_t x2, int16_t y, int16_t third);

}  // namespace PrePrint
