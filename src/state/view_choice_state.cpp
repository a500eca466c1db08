// state/view_choice_state.cpp: the View choice's memory at start.
#include "state/view_choice_state.h"

#include "state/worksheet_state.h"

int16_t PreviousView;
int16_t PreviousSort;
std::string ViewTitle;
std::vector<std::string> ViewGroupNames;

void ResetViewChoiceState() {
    PreviousView = ViewAll;
    PreviousSort = 0;
    ViewTitle.clear();
    ViewGroupNames.clear();
}
