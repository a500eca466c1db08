// state/view_choice_state.cpp: the View choice's memory at start.
#include "state/view_choice_state.h"

#include "state/worksheet_state.h"

// Keeps what a change of View needs to remember and resets it: the group list starts at -1,
// meaning none, while the plain numbers start at 0.
int16_t PreviousView;
int16_t PreviousSort;
std::string ViewTitle;
pf::Arr<bool, 0, MaxPhrases + 1> ViewGroupSlots;
int16_t ViewGroupList;
std::vector<std::string> ViewGroupNames;
KeptView ViewAtUndoCopy;

void ResetViewChoiceState() {
    PreviousView = ViewAll;
    PreviousSort = 0;
    ViewTitle.clear();
    ViewGroupSlots.Fill(false);
    ViewGroupList = -1;
    ViewGroupNames.clear();
    ViewAtUndoCopy = {};
}
