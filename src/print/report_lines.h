// print/report_lines.h: the three kinds of line of the error-check, technical
// and comparison reports (a message, the column header of a table of items,
// one item row) on the report's destination. On the printer they use the
// Report layout's fonts (slot 20 headings, 21 the rest) and column widths and
// start a new page when the line does not fit; in the Reports window cells
// are padded to the widths in characters that qw::ReportsWndWidths gave.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Text classes of a message line.
constexpr int16_t ReportHeading = 20;
constexpr int16_t ReportBody = 21;

namespace qw {

// Writes a message at y on page: a heading (class 20) after a blank line, a
// body line (21) indented; on the printer a message with whole 0 runs on
// after the previous one with ", " and whole -1 takes a line of its own,
// indentTwips right of the margin (a new page's headers keep to the margin).
// Returns the page number, a new page counted; ReportLineY is the y below.
int16_t FNShowErrChkMsg(std::string_view message, int16_t y, int16_t page, int16_t textClass, int16_t whole,
                        int16_t indentTwips = 0);
// Writes the column header of the Report layout's columns (the medium names);
// returns the page number and leaves the y below in ReportLineY.
int16_t FNShowErrorHeader(int16_t y, int16_t page);
// Writes the item's cells in the Report layout's columns; returns the page
// number and leaves the y below in ReportLineY.
int16_t FNShowErrorRow(int16_t item, int16_t y, int16_t page);
// Writes a line of cells in the Report layout's columns, each cell's text by
// its column's category, made as wide as a row's cells; returns the page
// number and leaves the y below in ReportLineY.
int16_t FNShowCellLine(const std::function<std::string(int16_t)>& cell, int16_t y, int16_t page);

}  // namespace qw
