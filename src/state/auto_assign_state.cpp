// state/auto_assign_state.cpp: automatic dimmer assigning's choices at start.
#include "state/auto_assign_state.h"

int16_t AutoAssignWhat;
int16_t AutoAssignTo;
int16_t AutoAssignTwofer;
int16_t AutoAssignMethod;
int16_t AutoAssignSpares;
int16_t AutoAssignErase;
int16_t AutoAssignStripsFirst;
int16_t AutoAssignMark;
std::string MarkLetterStr;
pf::Arr<int16_t, 1, 4> AutoAssignCapacities;
int16_t AutoAssignGroupList;
pf::Arr<int16_t, 0, MaxPhrases> DimmerGroups;
int16_t AutoAssignNoWatts;
int16_t AutoAssignNotFit;

void ResetAutoAssignState() {
    AutoAssignWhat = 0;
    AutoAssignTo = 0;
    AutoAssignTwofer = 1;
    AutoAssignMethod = AssignExistingRanges;
    AutoAssignSpares = 0;
    AutoAssignErase = 0;
    AutoAssignStripsFirst = 0;
    AutoAssignMark = 0;
    MarkLetterStr.clear();
    AutoAssignCapacities.Fill(0);
    AutoAssignGroupList = PositionList;
    DimmerGroups.Fill(0);
    AutoAssignNoWatts = 0;
    AutoAssignNotFit = 0;
}
