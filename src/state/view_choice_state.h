// state/view_choice_state.h: the View and sort order before the last change
// of View, and the title of the question for a View's value.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/checked_array.h"
#include "state/phrase_tables.h"

// The View and the sort order gDIO in use before the last change of View.
extern int16_t PreviousView;
extern int16_t PreviousSort;
// Title of the question for the View's value: the View's long category
// name, "NOT Marked", "Flagged" or "".
extern std::string ViewTitle;

// The View's own choice of several names of its list, apart from the
// chooser's and List Maintenance's selection (GroupChoice): true at the slots
// of list ViewGroupList chosen (-1 none). Held by slot, it stands through a
// re-sort of the list; where slots are given out again (another show, a list
// renumbered, an Undo) it is found again from ViewGroupNames.
extern pf::Arr<bool, 0, MaxPhrases + 1> ViewGroupSlots;
extern int16_t ViewGroupList;
// The names of ViewGroupSlots in the list's display order as they were chosen.
extern std::vector<std::string> ViewGroupNames;

// The View as it stood when the undo copy was taken: an Undo that leaves the
// View naming nothing goes back to it.
struct KeptView {
    int16_t view = 0;  // 0 none kept
    int16_t sort = 0;
    std::string text;
    bool group = false;
    std::vector<std::string> groupNames;
};
extern KeptView ViewAtUndoCopy;

// Start values: View All by its factory sort order, no title, no group.
void ResetViewChoiceState();
