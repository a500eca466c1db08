// state/phrases_state.h: how a window asks the shared list chooser for a name
// and gets it back, and the chosen entries of the phrase list windows.
#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/checked_array.h"

// The name chooser's number: its open flag, placement and font slot.
constexpr int WindowChooseName = 4;

// Who asked the chooser: 1 view, 2 cell edit, 3 Adding Units, 4 search,
// 5 replace, 6 color frames, 7 clone, 8 print group, 13 flag text; 10 and 11
// the import window serving an import-merge.
extern int16_t ChooseRequester;
// The name chosen, handed to the requester by the chooser's OK or by
// deferred action 300.
extern std::string ChosenName;
// Per display position 0..2000 of the list shown: -1 chosen, 0 not. The
// selection of the name chooser, of List Maintenance and of a partial
// printout's names; a View takes the chooser's as its own
// (state/view_choice_state.h), so that none of them moves the View.
extern pf::Arr<int16_t, 0, 2000> GroupChoice;
// -1 while the arrow keys move in a list window's list, 0 while they stay
// in the text being typed.
extern int16_t ArrowKeysNavigate;
// 999 while List Maintenance was opened by the chooser, else 0.
extern int16_t MaintOpenedFromChooser;
// The Adding Units field a double-click's hand-back fills (its AddingEditIndex
// at the double-click).
extern int16_t ChosenEditIndex;
// The display position last clicked in a phrase list window; below 1 none.
extern int16_t CurrentListPos;
// The detail of List Maintenance's current entry its edit field holds.
extern int16_t MaintEditColumn;
constexpr int16_t EditName = 1;
constexpr int16_t EditNoteOrWatts = 2;  // the note, or an instrument type's default wattage
constexpr int16_t EditStock = 3;
// The display position last pressed in List Maintenance's list; its kind menu
// acts on it. Below 1 none; -1 after a drag moved entries.
extern int16_t ClickedRow;
// The point of a custom-drawn window's inside, twips, that its hit tests use:
// the press, then each place the pointer takes while a drag follows it.
extern int16_t HitTestX, HitTestY;
// While entries are dragged in List Maintenance: the display position before
// which the insertion line stands (entries + 1 under the last one), and the
// position under the pointer.
extern int16_t DragLineRow, DragTargetRow;

void ResetPhrasesState();
