// state/phrases_state.h: how a window asks the shared list chooser for a name
// and gets it back.
#pragma once
#include <cstdint>
#include <string>

// Who asked the chooser: 1 view, 2 cell edit, 3 Adding Units, 4 search,
// 5 replace, 6 color frames, 7 clone, 8 print group, 13 flag text; 10 and 11
// the import window serving an import-merge.
extern int16_t ChooseRequester;
// The name chosen, handed to the requester by deferred action 300.
extern std::string ChosenName;

void ResetPhrasesState();
