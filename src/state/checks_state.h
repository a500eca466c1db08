// state/checks_state.h: the error checks and technical reports the user last
// chose, kept in the settings file.
#pragma once
#include <cstdint>

#include "platform/runtime/checked_array.h"

// Per error check 0..35 two choice words.
extern pf::Arr2<int16_t, 0, 35, 0, 1> ErrorCheckChoices;
// Per technical report 0..20 its choice word.
extern pf::Arr<int16_t, 0, 20> TechReportChoices;

void ResetChecksState();
