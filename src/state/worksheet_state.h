// state/worksheet_state.h: the main window's mode, its current cell, the view
// that picks the worksheet's rows, and what the next painting is asked to do.
#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/checked_array.h"
#include "state/code_numbers.h"

namespace pf {
class Form;
}

// The main window once it exists; null before.
extern pf::Form* DisplayWndForm;
extern int16_t gWorkMode;    // 0 worksheet, 1 page-layout mode
extern int16_t gCid;         // category of the current column
extern int16_t gChosen;      // current worksheet row, -1 for none
extern int16_t gCsc;         // screen column of the current cell
extern int16_t gIT;          // the View (state/code_numbers.h)
extern int16_t gDIO;         // the worksheet's sort order, 0 to 19
extern int16_t gWhere;       // the category the View selects on
extern int16_t gChosenHIX;   // the value the View chose, or a range's low end
extern int16_t gChosenHIX2;  // a range's high end
extern int16_t ChosenIsRange;
extern int16_t ChosenIsGroup;
// The long job or dialog operation under way, 0 when none (the save reminder waits for 0).
extern int16_t gProgressType;
// gProgressType while the name chooser hands a name back.
constexpr int16_t BusyHandingBack = 666;

// The six toolbar buttons of each set: entries 1..3 views and 4..6 sort orders
// of the Standard set, 7..12 of the Alternate set.
extern pf::Arr<int16_t, 0, 12> ToolbarTable;
extern int16_t ToolbarSet;         // 0 Standard, -1 Alternate
extern int16_t ToolbarEditButton;  // 11..16, the button the toolbar set-up window edits
// -1 while the rows stand in an order the user dragged them into.
extern int16_t SortOrderBroken;
// Sort order 0..19 by position 0..22: (s, 0) the number of screen columns,
// (s, 1..n) the category of each column from left to right.
extern pf::Arr2<int16_t, 0, 19, 0, 22> WorkColumns;
constexpr int MaxWorkColumns = 22;
// The category in each row of the full-row column lists.
extern pf::Arr<int16_t, 0, 21> DefaultColumnOrder;
// Worksheet flag conditions 1..6.
extern pf::Arr<int16_t, 0, 6> FlagOn;
extern pf::Arr<int32_t, 0, 6> FlagColor;
extern pf::Arr<int16_t, 0, 6> FlagKind;  // instrument kind 0..5 the flag considers, 63 any
constexpr int16_t FlagAnyKind = 63;
extern pf::Arr<int16_t, 0, 6> FlagCategory;
extern pf::Arr<int16_t, 0, 6> FlagRelation;  // 0 is, 1 is not, 2 contains, 3 does not contain
extern pf::Arr<std::string, 0, 6> FlagText;
// FlagText as a stored value of FlagCategory for "is" and "is not", else 0;
// belongs to the open show, so it is worked out again for every show.
extern pf::Arr<int16_t, 0, 6> FlagValue;
extern int16_t FlaggedViewCondition;  // flag 1..6 of the Flagged view (FlagToView), 0 none
// The Worksheet Flags & Colors window's current tab 1..6 (any other value
// counts as 1), kept while the window is closed, and the category its
// category field shows.
extern int16_t EditedFlag;
extern int16_t EditedFlagCategory;
// The worksheet area's top and left edges in the main window, twips.
extern int16_t WorksheetTop;
extern int16_t WorksheetLeft;
extern std::string WorksheetWarning;  // the warning under the body (WarningText), "" = none
extern std::string ChosenText;        // the value the View is restricted to
extern std::string ChosenShown;       // that value as the window shows it
// The answer (vbYes or vbNo) to looking for items containing a name the text
// View's list lacks, and the View and text it was given for (ContainingView
// -1: none), so that listing the same choice again asks nothing.
extern int16_t ContainingView;
extern std::string ContainingText;
extern int ContainingAnswer;
// The top row of the last painting (DrawnTopRow), -1 when no drawn row may
// be reused; the previous cursor cell
// (row, screen column), -1 none; -1 after a double click until the next press.
extern int16_t LastDrawnTopRow;
extern pf::Arr<int16_t, 0, 1> PreviousCursorCell;
extern int16_t PendingDoubleClick;
// Adding Units: row rectangles 0..9 (left, top, right, bottom, twips) and the
// current field, a row of DefaultColumnOrder.
enum RectSide : int { RectLeft = 0, RectTop = 1, RectRight = 2, RectBottom = 3 };
extern pf::Arr2<int32_t, 0, 9, 0, 3> AddingRowRects;
extern int16_t AddingFocusRow;
// Search and replace: the categories of its two menus (0 Mark to 20) and
// what the window last ran with; kept for the run, never saved.
extern int16_t SearchCategory;
extern int16_t ReplaceCategory;
extern std::string SearchForText;
extern std::string ReplaceWithText;
extern int16_t SearchContaining;  // -1 Containing, 0 Matching
extern int16_t SearchScope;       // 0 whole worksheet, 1 selected rows, 2 below the last selected row
extern int16_t ReplaceOptions;    // ReplaceAppend | ReplaceWattsToo
constexpr int16_t ReplaceAppend = 1;
constexpr int16_t ReplaceWattsToo = 2;
// Renumber: the category (1 to 10), 1 all items or 2 the selected ones,
// 1 plain or 2 based on changes.
extern int16_t RenumberCategory;
extern int16_t RenumberWhat;
extern int16_t RenumberType;
extern int16_t NotesPage;  // 0 footnotes, 1 mark notes
// The Notes & Marks window's number on its first line (its scroll bar's value).
extern int16_t NotesTopRow;
// The Marks Editor: bit k for mark k. MarksNow: carried by an item whose Mark
// cell is selected; MarksTurnOn, MarksTurnOff: the choices, never both for
// one mark, cleared by every opening.
extern int16_t MarksNow;
extern int16_t MarksTurnOn;
extern int16_t MarksTurnOff;

// -1 asks the worksheet for a full redraw; the painting clears it.
extern int16_t FullRedraw;
// The item whose row the next full redraw brings to the top; -1 none.
extern int16_t ScrollToItem;

// Sort order 0..19 by category 0..22: 1 when that category's column is shown.
extern pf::Arr2<int16_t, 0, 19, 0, 22> WorkColShown;

// Category of each worksheet sort order 0..19 (-1 for 19, Custom) and of each
// View 1..23 (-1 for Marked, Not Marked, Flagged and All); fixed at start.
extern pf::Arr<int16_t, 0, 25> SortCategory;
extern pf::Arr<int16_t, 0, 25> ViewCategory;

// Start values: worksheet mode, View All.
void ResetWorksheetState();
