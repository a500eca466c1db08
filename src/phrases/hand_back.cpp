// phrases/hand_back.cpp: the chosen name into the window that asked.
#include "phrases/hand_back.h"

#include "core/error_trap.h"
#include "phrases/ChooseNameWnd.h"
#include "state/phrases_state.h"
#include "state/worksheet_state.h"

namespace Lists {

namespace {

const RequesterRoad* RoadOf(int requester) {
    const auto& roads = Roads().handBack;
    const auto road = roads.find(requester);
    return road == roads.end() ? nullptr : &road->second;
}

}  // namespace

ChooserRoads& Roads() {
    static ChooserRoads roads;
    return roads;
}

void HandChosenNameBack(bool deferred) {
    ErrorTrap trap("HandChosenNameBack", "Lists");
    trap(1, [&] {
        const RequesterRoad* road = RoadOf(ChooseRequester);
        if (road && road->take) {
            road->take(deferred);
            return;
        }
        // No window takes the name: the save reminder may run again.
        gProgressType = 0;
    });
}

void CancelChoice() {
    ErrorTrap trap("CancelChoice", "Lists");
    trap(1, [] {
        ChooseNameWnd* chooser = ExistingWindow<ChooseNameWnd>();
        if (chooser) chooser->Hide();
        const RequesterRoad* road = RoadOf(ChooseRequester);
        if (road && road->cancel) road->cancel();
    });
}

}  // namespace Lists
