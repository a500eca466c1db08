// prefs/electrical_defaults.cpp: the default circuit and twofer ratings.
#include "prefs/electrical_defaults.h"

int16_t DefaultCircuitAmps = 20;
int16_t DefaultTwoferAmps = 15;

void ResetElectricalDefaults() {
    DefaultCircuitAmps = 20;
    DefaultTwoferAmps = 15;
}
