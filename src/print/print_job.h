// print/print_job.h: the print engine's per-kind state and the kind in hand.
#pragma once
#include <cstdint>

#include "platform/checked_array.h"

// Per paperwork kind 0..23, the state of its print steps (columns 0..40).
extern pf::Arr2<int16_t, 0, 23, 0, 40> PrintSteps;
// Column of the flag "printed once per control system" (-1) and of the system being printed.
constexpr int PrintStepSplitFlag = 30;
constexpr int PrintStepSystem = 31;

// The paperwork kind being printed or shown, 0..23.
extern int16_t gPwork;

void ResetPrintJob();
