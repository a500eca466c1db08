// state/rearrange_state.h: what the Rearrange Hookup window works on. Its
// range rows are kept in RowList (start, end) and ScratchList (new start)
// while it is open (state/show_state.h).
#pragma once
#include <cstdint>

// The Rearrange Hookup window's number: its open flag.
constexpr int WindowRearrangeHookup = 36;
// The range rows the window's seven lines can reach, and the rows sorting
// and moving look at.
constexpr int MoveShownRows = 7;
constexpr int MoveLastTypedRow = 100;
constexpr int MoveLastRow = 5000;

// The category the ranges move: 1 Channel, 2 Dimmer, 7 to 10 Number 1 to 4,
// 0 when no option is chosen; taken from the window whenever rows are read
// or shown.
extern int16_t MoveCategory;
// The range row shown on the window's first line, at least 1.
extern int16_t MoveScrollPos;

// No category, the first row on top.
void ResetRearrangeState();
