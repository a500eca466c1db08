// print/print_choices.h: what the Printouts window chooses: the choices per
// paperwork kind, the list of kinds drawn on the window and its clicks, the
// names of a partial list printout, and the whole ranges of the numbered kinds;
// and the comparison paperwork and reports the File Compare window chooses.
#pragma once
#include <cstdint>

#include "state/code_numbers.h"

namespace PrintChoices {

// The list of kinds: rows from this y down, the list's right edge.
constexpr int16_t ListTop = 915;
constexpr int16_t ListBottom = 3120;
constexpr int16_t ListRight = 5325;
// The kinds the list offers, 1 to LastListedKind.
constexpr int16_t LastListedKind = KindFocus;

// File > Print: keeps the worksheet's view, resets the choices, starts the
// first page at 1 and shows the Printouts window.
void PrintItemCommand();
// Clears the choices of kinds 0..20, the partial names and the rows of
// RowList list 1, and brings the highest numbers up to date (the highest
// dimmer of a system covers the end of its last range).
void BeforePrintChoices();
// Draws the list of kinds on the Printouts window from its scroll bar's value.
void RefreshPrintChoices();
// Checks entry n of the Layout menu alone and paints the Layout field with it.
void DrawPrintLayoutMenu(int16_t n);
// A press at gMouseX, gMouseY in the list: sets, changes or clears the kind's
// choice and opens what a partial choice needs.
void PrintChoiceClick();
// Lends the partial names of gPwork's list to the name chooser, keeping its
// own selection, and shows the chooser.
void SaveGroupSel();
// Takes the chooser's names back as the list's partial names and gives the
// chooser its own selection again; nothing unless gWhere is a list category.
void RestoreGroupSel();
// The chooser's answers to a partial list printout, which app/ connects as
// its road: OK (or a double click) makes gPwork's choice partial, Cancel
// clears it; either takes the names back. The Printouts window stays busy:
// its own OK or Cancel ends that.
void TakePartialNames();
void CancelPartialNames();
// The window's check boxes into WhatToPrint and PageIndexesAllowed, and the
// whole-range and items-without flags by each kind's choice.
void GetWhatToPrint();
// When gPwork's choice is the whole range: columns 1 and 2 of every numbered
// kind from the highest numbers of the current control system.
void SetNumRanges();

// The File Compare window's list of the kinds printed as comparison
// paperwork, 1 to LastCompareKind, one row each from the scroll bar's value.
constexpr int16_t CompareListTop = 1905, CompareListLeft = 270;
constexpr int16_t CompareListBottom = 2925, CompareListRight = 7170;
constexpr int16_t LastCompareKind = KindText4;

// The rows the File Compare window's list shows: 1020 twips over the pitch of
// "Testy" in the window's font and one pixel.
int16_t CompareRowsShown();
// Draws the File Compare window's list: "->" before each kind chosen.
void CompareRefresh();
// A press at gMouseY in the list: the kind of that row switched on or off; a
// numbered kind switched on takes the whole range of its major category in
// the current control system, when it has one. The hit kind is not kept.
void CompareClick();
// The window's five boxes into the report choices (ScratchTable row
// CompareChoiceRow, all cleared first): -1 when a box is ticked or a kind of
// the list is chosen, else 0.
int16_t FNCompareGetInfo();
// True when a box of the File Compare window is ticked or a kind of its list
// is chosen: the window's OK has something to do.
bool CompareChoiceMade();

}  // namespace PrintChoices
