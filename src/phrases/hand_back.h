// phrases/hand_back.h: giving the name chosen in the chooser to the window
// that asked for it, by ChooseRequester.
#pragma once

namespace Lists {

// Hands ChosenName to the requester: from the chooser's OK (deferred false)
// or from deferred action 300 after a double-click (deferred true), which
// fills the Adding Units field saved at the double-click and leaves the
// chooser alone. A requester whose window takes no name only ends the busy
// state.
void HandChosenNameBack(bool deferred);
// The chooser's Cancel for the requester.
void CancelChoice();

}  // namespace Lists
