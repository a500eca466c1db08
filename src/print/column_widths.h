// print/column_widths.h: the starts and widths of a paperwork kind's columns,
// fitted to the body's width from a survey of the show's widest texts. All
// measuring is done on the printer, so the page view shows columns as they print.
#pragma once
#include <cstdint>

// The widest unit number a page measures its unit column on.
inline constexpr char UnitNumberSample[] = " 99W...";

namespace Display3 {

// Refills WidestItems and AverageWidths from the show, every column item
// measured in kind 4's body font; nothing without an output window or printer.
void GetFigwidInfo();
// Width in twips the column item needs on the printer in its current font:
// its widest cell or its header, whichever is wider; 0 without items or for a
// code that is not measured. Mode 0 also stores the survey tables, -1 not.
int16_t FNFindWidest(int16_t code, int16_t mode);
// Sets ColumnStarts, ColumnWidths and MajorColumnPos of kind gPwork so that its
// columns fill availTwips exactly; locked complete widths only get new starts.
// A row whose fixed columns alone pass availTwips keeps its natural widths.
void Figwid(int16_t availTwips);
// The width of each of two columns side by side on the print area, three
// output pixels apart: (gPrintR - gPrintL - 3 pixels) / 2, halves to even.
int16_t HalfPrintWidth();

}  // namespace Display3

namespace MainCode4 {

// The page view's fit of kinds 0 to 19 to its print area (half of it, less
// three pixels, for two-column focus charts).
void ImageFigwid();

}  // namespace MainCode4
