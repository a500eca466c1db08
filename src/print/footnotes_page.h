// print/footnotes_page.h: the Footnotes page (kind 22): the show's footnotes
// with their numbers under "FOOTNOTES", one page per call.
#pragma once
#include <cstdint>

namespace Print2 {

// The next page of footnotes of gPwork; done at once, with no page, when no
// footnote has text.
void PrintNotes();
// Draws one page with the footnotes first, first + 1, ... that fit, not past
// last, and returns the last one drawn. The page's first footnote is always
// drawn: one too tall for an empty page is cut at the page's bottom limit.
int16_t FNPrintTheNotes(int16_t first, int16_t last, int16_t page);

}  // namespace Print2
