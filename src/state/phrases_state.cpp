// state/phrases_state.cpp: the list chooser's requester at start.
#include "state/phrases_state.h"

int16_t ChooseRequester;
std::string ChosenName;

void ResetPhrasesState() {
    ChooseRequester = 0;
    ChosenName.clear();
}
