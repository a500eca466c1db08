// app/data_changed.h: the idle run's note that the show's data changed.
#pragma once
#include <cstdint>

// -1 after a change of the show's data (a phrase added or pruned); the idle
// run then refreshes the Free Space counts (deferred action 1) and clears it.
extern int16_t DataChanged;

void ResetDataChanged();
