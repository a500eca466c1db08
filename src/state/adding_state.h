// state/adding_state.h: the rows of the Adding Units window, kept for the
// whole run of the program (the row order, DefaultColumnOrder, its row
// rectangles and the focus row live with the worksheet's state).
#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/checked_array.h"

// The Adding Units window's number: its open flag, placement and font slot.
constexpr int WindowAddingUnits = 10;
// Rows 0..20 and the ten fields that show them.
constexpr int AddingLastRow = 20;
constexpr int AddingFieldCount = 10;
constexpr int AddingTextWidth = 80;
// The highest first row shown: rows 11..20 fill the ten fields.
constexpr int AddingLastTopRow = AddingLastRow - AddingFieldCount + 1;

// The text of row r, for category DefaultColumnOrder(r), blank-padded to 80
// characters; element 21 is working space while a row is moved.
extern pf::Arr<std::string, 0, 21> AddingTexts;
// The row shown in field 0 (the scroll bar's value, 0..11).
extern int16_t AddingTopRow;
// The field last clicked or focused, 0..9; the chooser hands a name back into it.
extern int16_t AddingEditIndex;
// How many copies of each unit an add makes, at least 1.
extern int16_t AddingMultiplier;

// The Purpose flips the user approved in the current Balance or Clone run:
// (r, 0) the text before, (r, 1) the text after, for r 1..ApprovedFlipCount.
constexpr int MaxApprovedFlips = 2000;
extern pf::Arr2<std::string, 0, MaxApprovedFlips, 0, 1> ApprovedFlips;
extern int16_t ApprovedFlipCount;

// Empty rows, the first rows shown, a Multiplier of 1, no approved flips.
void ResetAddingState();
