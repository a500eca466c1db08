// state/checks_state.cpp: no check or report chosen at start.
#include "state/checks_state.h"

pf::Arr2<int16_t, 0, 35, 0, 1> ErrorCheckChoices;
pf::Arr<int16_t, 0, 20> TechReportChoices;

void ResetChecksState() {
    ErrorCheckChoices.Fill(0);
    TechReportChoices.Fill(0);
}
