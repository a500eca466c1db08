// state/file_state.h: what the show-file readers and writers keep between calls.
#pragma once
#include <cstdint>

// -1 while a show file is being written; quitting is refused meanwhile.
extern int16_t SaveInProgress;
// Last index used in BadDimmersV2; -1 when there are none.
extern int16_t BadDimmerLastV2;

void ResetFileState();
