// state/adding_state.cpp: the Adding Units rows at start.
#include "state/adding_state.h"

pf::Arr<std::string, 0, 21> AddingTexts;
int16_t AddingTopRow;
int16_t AddingEditIndex;
int16_t AddingMultiplier;
pf::Arr2<std::string, 0, MaxApprovedFlips, 0, 1> ApprovedFlips;
int16_t ApprovedFlipCount;

void ResetAddingState() {
    AddingTexts.Fill(std::string(AddingTextWidth, ' '));
    AddingTopRow = 0;
    AddingEditIndex = 0;
    AddingMultiplier = 1;
    ApprovedFlips.Fill(std::string());
    ApprovedFlipCount = 0;
}
