// worksheet/view_choice.h: getting the value of the View just chosen: typed,
// picked in the name chooser, or picked in the flag chooser.
#pragma once
#include <functional>

namespace MainCode {

// For View gIT (1..22): sets ViewTitle (and gSC for a View of a phrase list)
// and gets the View's value. A typed value is asked at once and, when given,
// the rows are found and sorted and a full redraw asked for; the two
// choosers are shown and apply the choice later themselves.
void GetDisplayChoice();

}  // namespace MainCode
