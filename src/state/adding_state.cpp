// state/adding_state.cpp: the Adding Units rows at start.
#include "state/adding_state.h"

pf::Arr<std::string, 0, 21> AddingTexts;
int16_t AddingTopRow;
int16_t AddingEditIndex;
int16_t AddingMultiplier;

void ResetAddingState() {
    AddingTexts.Fill(std::string(AddingTextWidth, ' '));
    AddingTopRow = 0;
    AddingEditIndex = 0;
    AddingMultiplier = 1;
}
