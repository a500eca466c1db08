// app/data_changed.cpp: the idle run's data-changed note.
#include "app/data_changed.h"

int16_t DataChanged = 0;

void ResetDataChanged() { DataChanged = 0; }
