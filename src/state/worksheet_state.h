// state/worksheet_state.h: the main window's mode, its current cell, the view
// that picks the worksheet's rows, and what the next painting is asked to do.
#pragma once
#include <cstdint>

#include "platform/checked_array.h"

namespace pf {
class Form;
}

// The main window once it exists; null before.
extern pf::Form* DisplayWndForm;
extern int16_t gWorkMode;   // 0 worksheet, 1 page-layout mode
extern int16_t gCid;        // category of the current column
extern int16_t gChosen;     // current worksheet row, -1 for none
extern int16_t gCsc;        // screen column of the current cell
extern int16_t gIT;         // the View: 1 Channel ... 23 All
extern int16_t gDIO;        // the worksheet's sort order, 0 to 19
extern int16_t gWhere;      // the category the View selects on
extern int16_t gChosenHIX;  // the value the View chose, or a range's low end
extern int16_t gChosenHIX2; // a range's high end
extern int16_t ChosenIsRange;
extern int16_t ChosenIsGroup;
// The long job or dialog operation under way, 0 when none (the save reminder waits for 0).
extern int16_t gProgressType;

// -1 asks the worksheet for a full redraw; the painting clears it.
extern int16_t FullRedraw;
// The item whose row the next full redraw brings to the top; -1 none.
extern int16_t ScrollToItem;

// Category of each worksheet sort order 0..19 (-1 for 19, Custom) and of each
// View 1..23 (-1 for Marked, Not Marked, Flagged and All); fixed at start.
extern pf::Arr<int16_t, 0, 25> SortCategory;
extern pf::Arr<int16_t, 0, 25> ViewCategory;

// Start values: worksheet mode, View All.
void ResetWorksheetState();
