// prefs/electrical_defaults.h: the default circuit and twofer ratings in
// amperes, kept in the preferences file and put back when a show is emptied.
#pragma once
#include <cstdint>

extern int16_t DefaultCircuitAmps;
extern int16_t DefaultTwoferAmps;

void ResetElectricalDefaults();
