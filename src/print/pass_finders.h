// print/pass_finders.h: the find steps of the paperwork kinds. Each finds the
// rows of one pass of kind gPwork (control system gSysNum) into RowList list 1,
// tells the page routine its first and last row through PrintSteps, sets the
// note above the rows (PassNote) and fits the columns to the print area.
#pragma once

namespace MainCode3 {

// Worksheet: the rows of the saved worksheet's View, in its order and columns.
void CWorkInit();
// Worksheet: the rows to print, then a started page ejected.
void FinishPworkFind();
// Marks Listing: starts at mark 0.
void ResetPworkFind();
// Marks Listing: the items with the mark in hand (PrintSteps column 10), one
// run per mark; after mark 14 the column becomes -1.
void MarkListFind();
// Marks Listing: the items without any mark.
void MarkList0Find();
// Numbered hookups: the items with a value in the kind's range.
void NumHkpFind();
// Numbered hookups and the Dimmer Hookup: the items without a value of the major.
void Num0HkpFind();
// Dimmer Hookup: whether the whole range prints dimmer range by dimmer range.
void DimHkpInit();
// Dimmer Hookup: the items with a dimmer in the whole range, or in the next
// dimmer range under its heading;
// after the last range the kind moves on to its non-dims.
void DimHkpFind();
// Dimmer Hookup: the non-dims of the system.
void DimNDHkpFind();

}  // namespace MainCode3

namespace MainCode4 {

// List kinds: the items of every name of the major list (whole printout) or
// of the names chosen for a partial one, which borrows GroupChoice until
// Text0After. With nothing chosen the user is told and the kind skips to its
// last step.
void TextFind();
// List kinds: the items without a name (only while printing).
void Text0Find();
// List kinds: gives the worksheet its chosen names back after a partial
// printout, then prints the page index when the kind's layout asks for one.
void Text0After();

}  // namespace MainCode4
