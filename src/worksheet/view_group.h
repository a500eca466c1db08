// worksheet/view_group.h: the View's own choice of several names of its list,
// held by slot so that a re-sort of the list leaves it on the same names.
#pragma once
#include <cstdint>
#include <vector>

namespace Display {

// The View's list (0..9) for the current View, or -1 for a View of no list.
int ViewList();
// The names the name chooser has chosen (GroupChoice) become the View's.
void TakeChooserGroup();
// The given slots of the list become the View's names.
void ChooseViewGroup(int list, const std::vector<int16_t>& slots);
// How many names of the list the View holds. Counted by name: between a show
// read and its kept choices found again, the slots are the last show's.
int ViewGroupCount(int list);
// The display position of the View's first name in the list's order; -1 when
// it holds none.
int FirstViewGroupPosition(int list);
// The View's names looked up again in the list (another show, a list
// renumbered, an Undo); false, the View's names left as they were, when one
// is not in the list.
bool FindViewGroupAgain(int list);

}  // namespace Display
