// state/print_state.h: the print engine's per-kind state, the kind in hand,
// its page geometry and the job's running flags.
#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/checked_array.h"

// Per paperwork kind 0..23, the state of its print steps (columns 0..40);
// row 23 also serves the report jobs.
extern pf::Arr2<int16_t, 0, 23, 0, 40> PrintSteps;
// Its columns: the number of steps of the kind and the step in hand (0 before the kind starts).
constexpr int PrintStepCount = 0;
constexpr int PrintStepCurrent = 1;
// The next and the last row of RowList list 1 to print.
constexpr int PrintStepNextRow = 2;
constexpr int PrintStepLastRow = 5;
// Kind 20: the value lines of the block at the next row that earlier pages printed.
constexpr int PrintStepLinesDone = 3;
// -1 once the step in hand has done its work; 0 repeats it.
constexpr int PrintStepDone = 4;
// -1 when the next page is the first of a run of the kind.
constexpr int PrintStepFirstPage = 6;
// The page number of the kind's next page.
constexpr int PrintStepPageNumber = 7;
// Row 0 only: -1 while a started printer page holds output and must be ejected first.
constexpr int PrintStepPageStarted = 8;
// Kind 3: -1 when the Dimmer Hookup prints range by range.
constexpr int PrintStepByRange = 9;
// Kind 1 the mark being listed (-1 after the last), kind 3 the dimmer range, kind 19 the pair.
constexpr int PrintStepPass = 10;
// Column of the flag "printed once per control system" (-1) and of the system being printed.
constexpr int PrintStepSplitFlag = 30;
constexpr int PrintStepSystem = 31;
// The paperwork kind being printed or shown, 0..23.
extern int16_t gPwork;

// The print area of the current kind in twips (the paper less the margins).
extern int16_t gPrintT, gPrintL, gPrintB, gPrintR;
// The paper's edges and the margins of the current kind, twips.
extern int16_t gPaperT, gPaperL, gPaperB, gPaperR;
extern int16_t gMarginT, gMarginL, gMarginB, gMarginR;
// The printer's printable page in twips, taken again after a layout file is read.
extern int16_t PrintableHeight, PrintableWidth;
// The printer's unprintable top and left borders, twips.
extern int16_t PrinterOffsetX, PrinterOffsetY;
// Not 0 while a print job runs.
extern int16_t gSomethingToPrint;
// -1 while pages are being sent to the printer.
extern int16_t gPrintItOut;

// -1 while comparison paperwork prints.
extern int16_t ComparePaperwork;
// The show compared against, as the comparison banner names it: its file name,
// and once read ", dated " and its date text.
extern std::string CompareFileText;
// -1 unless the user asked for no page indexes; an index prints only at -1.
extern int16_t PageIndexesAllowed;
// The note printed above the rows of the pass in hand.
extern std::string PassNote;
// How the two-column focus charts' pair in hand prints: -1 one position
// wrapped over both columns, 1 two positions side by side, 0 one position
// in the one-column layout.
extern int16_t FocusPairMode;
// The title of the kind being printed, or a report's own title.
extern std::string PworkTitle;
// The number of the first page of every kind and control-system run, 1 to 999.
extern int16_t FirstPageNumber;
// -1 while the print dialog is up: the idle run starts no deferred action.
extern int16_t SpecialsOnHold;

// The footnotes the rows of the page in hand refer to (entries 1..100, 0 unused):
// how many references each has, and the height of its text in the footnote block
// at the page foot. The page routines zero both at each page start, QW::CheckFoot
// raises them, the footnote block and the page-bottom reckoning read them.
// (One table: some callers know it as FootnoteUses / FootnoteHeights.)
extern pf::Arr<int16_t, 0, 100> PageFootnoteCount;
extern pf::Arr<int16_t, 0, 100> PageFootnoteHeight;

// Per paperwork kind, what the Printouts window chose: column 0 the choice
// (0 none, 1 All, 2 Partial, 3 Blank), 1 and 2 a numbered kind's range in
// stored values, 5 -1 for a whole printout, 6 -1 for the items-without pass,
// 7 -1 for the Dimmer Hookup's non-dims, 8 the one control system or -1 for all.
extern pf::Arr2<int16_t, 0, 23, 0, 8> WhatToPrint;
constexpr int WhatChoice = 0;
constexpr int WhatLow = 1;
constexpr int WhatHigh = 2;
constexpr int WhatWhole = 5;
constexpr int WhatItemsWithout = 6;
constexpr int WhatNonDims = 7;
constexpr int WhatSystem = 8;
// The choices of column WhatChoice, and WhatSystem's every control system.
constexpr int16_t ChoiceNone = 0, ChoiceAll = 1, ChoicePartial = 2, ChoiceBlank = 3;
constexpr int16_t AllSystems = -1;
// Rows 0..9: per phrase list, -1 at the display positions chosen for a partial
// printout; row 13 keeps the chooser's GroupChoice while such a printout runs.
extern pf::Arr2<int16_t, 0, 13, 0, 2000> PrintNameChoice;
constexpr int PrintNameSaved = 13;
// From the last survey of the show, by column item code: the item whose cell
// measured widest, and the average width in twips of the cells with a value.
extern pf::Arr<int16_t, 0, 50> WidestItems;
extern pf::Arr<int16_t, 0, 50> AverageWidths;
// Position in the kind's column sequence of the major column; 0 for none.
extern int16_t MajorColumnPos;
// Per display position 1..gEX of the major phrase list (gWhere - 11), the
// first page number that printed its phrase; 0 for none. Element 0 unused.
extern pf::Arr<int16_t, 0, 2000> PageIndexFirstPage;
// The y of the first per-unit block (fixed text or body graphic) placed on
// the page in hand; the page view places the blocks' offsets from it.
extern int16_t BlockOriginY;
// -1 once the page view told the user the kind has nothing to show; the next
// find step clears it, so repaints do not ask again.
extern int16_t NoDataTold;

void ResetPrintState();
