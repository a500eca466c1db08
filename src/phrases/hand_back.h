// phrases/hand_back.h: giving the name chosen in the chooser to the window
// that asked for it, by ChooseRequester, through that window's road.
#pragma once
#include <functional>
#include <map>

namespace Lists {

// What a window that asks the chooser for a name does with the answer. The
// window's own subsystem defines it and app/ connects it; the chooser
// includes none of them.
struct RequesterRoad {
    // Takes ChosenName: from the chooser's OK (deferred false) or from
    // deferred action 300 after a double-click (deferred true), which fills
    // the field saved at the double-click and leaves the chooser alone.
    std::function<void(bool deferred)> take;
    // The chooser's Cancel, once the chooser is hidden.
    std::function<void()> cancel;
};
struct ChooserRoads {
    // One road per Requester (state/code_numbers.h).
    std::map<int, RequesterRoad> handBack;
};
ChooserRoads& Roads();

// Hands ChosenName to the requester's road. A requester without one (its
// window takes no name) only ends the busy state.
void HandChosenNameBack(bool deferred);
// The chooser's Cancel for the requester.
void CancelChoice();

}  // namespace Lists
