// worksheet/kept_choices.h: the choices kept from show to show (the printout
// limits, the worksheet flags, the View) hold the texts the user gave; their stored
// values, slots of the show's lists or numbers in its formats, are worked out
// again for each show.
#pragma once
#include <cstdint>

namespace Display {

// Every limit's, flag's and the View's value worked out again for the show
// now in the tables: after a show is read, a new one begun, a merge, the
// settings read, a slot that held a name emptied or renumbered. The limit in
// force ends, told, when the name it names is not in the show; the View goes
// back to All.
void FindKeptChoices();
// Puts limit n in force (0 none) with its value worked out for the show; a
// limit naming a name the show lacks is told and leaves no limit in force.
void PutLimitInForce(int16_t n);

// After an Undo: a View of a name or names no unit holds any more (a Clone
// into a new name given back) goes back, without a question, to the View
// kept with the undo copy, or to All where that one names nothing either.
void FindViewAfterUndo();

}  // namespace Display
