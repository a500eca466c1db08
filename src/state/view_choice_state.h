// state/view_choice_state.h: the View and sort order before the last change
// of View, and the title of the question for a View's value.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The View and the sort order gDIO in use before the last change of View.
extern int16_t PreviousView;
extern int16_t PreviousSort;
// Title of the question for the View's value: the View's long category
// name, "NOT Marked", "Flagged" or "".
extern std::string ViewTitle;

// The names of a View of several names of one list, as last chosen: their
// display positions move whenever the list changes.
extern std::vector<std::string> ViewGroupNames;

// Start values: View All by its factory sort order, no title, no group.
void ResetViewChoiceState();
