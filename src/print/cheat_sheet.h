// print/cheat_sheet.h: the Cheat Sheet (kind 20): for each value of its first
// chosen category a block listing the values the other chosen categories take
// among those items, each column sorted on its own, in one or two columns.
#pragma once
#include <cstdint>
#include <string>

// The note every cheat-sheet page carries.
inline constexpr char CheatSheetNote[] =
    "This is NOT a hookup: DO NOT assume items on the same line relate to each other";

namespace MainCode4 {

// Finds and sorts the rows of gPwork's cheat sheet: the items of the control
// system and limit in hand with a value in the major category (the
// sequence's first, Channel for any other than 1 to 20), sorted by it, with
// the unused numbers of a numbered major when the kind prints them; fits the
// columns to one column's width and starts the run. A sequence without a
// category ends the kind at once, with nothing printed and no message.
void CheatFind();

}  // namespace MainCode4

namespace MainCode3 {

// Draws a cheat-sheet page from row first and returns the last row whose
// block was drawn whole. Blocks are fitted by their line counts; a block
// taller than an empty column goes on at the top of the next column or page
// under the same major value (PrintStepLinesDone keeps how far it got).
int16_t FNPrintTheCheat(int16_t page, int16_t first, int16_t last, int16_t firstPage, const std::string& note,
                        int16_t width);
// The next cheat-sheet page of gPwork's run, on the printer while a print job
// prints, else in the page view; the counters move on as for any page.
void CheatPrintRoutine();

}  // namespace MainCode3
