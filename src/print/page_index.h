// print/page_index.h: the page index of a printout whose major is a phrase
// list: the first page of every printed phrase, and the index pages.
#pragma once
#include <cstdint>

namespace Print2 {

// Forgets every recorded page. No trap of its own.
void ClearPageIndex();
// Records the page for the phrase in the slot of the major list (gWhere 11 to
// 20) unless an earlier page is recorded; a slot at no display position does nothing.
void SetPageIndex(int16_t slot, int16_t page);
// Prints the recorded phrases in display order, two columns, each with a dot
// leader and its first page, and forgets each printed entry.
void PrintPageIndex();
// The page index of gPwork after its last page, when its layout asks for one,
// the job prints and the Printouts window allowed indexes.
void PageIndexWhenAsked();

}  // namespace Print2
