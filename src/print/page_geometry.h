// print/page_geometry.h: the page geometry of the current printer and
// paperwork kind in twips from the paper's top-left corner: the paper, the
// printer's unprintable borders, the margins and the print area.
#pragma once
#include <cstdint>

namespace Print {

// Measures the printer: paper, borders and printable size, then the current
// kind's print area. A paper side over 22 inches is limited, with a message.
// The printer draws in twips from the printable area's corner afterwards.
void GetPageDimensions();
// The current kind's margins in twips and its print area within the paper;
// nothing when gPwork is negative.
void SetMargins();
// Measures the printer again, makes it draw in paper twips, and raises every
// margin that reaches into an unprintable border to that side's minimum, with
// one warning per call. which -1 checks kinds 0 to 22, any other value the
// current kind only.
void MarginsCheck(int16_t which);
// The built-in layouts' margins fitted to the printer as MarginsCheck(-1)
// fits them, without a word: they are the program's, not the user's, and a
// layout file written from them must hold margins the printer can print, or
// every later reading of it would raise and report them again.
void FitBuiltinMargins();

// Measures the printer into the paper and its printable area, as it reports
// them, without the limits of GetPageDimensions.
void MeasurePrintableArea();

// The narrowest margin of each side, hundredths of an inch, that keeps a
// printer pixel clear of the unprintable border in the page geometry last
// measured.
struct SideMinimums {
    int32_t top = 0, left = 0, bottom = 0, right = 0;
};
SideMinimums PrinterMinimums();
// Marks the layouts changed and tells the user that margins were raised.
void ReportNarrowMargins();

}  // namespace Print
