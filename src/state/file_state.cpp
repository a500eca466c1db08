// state/file_state.cpp: the file readers' and writers' flags at start.
#include "state/file_state.h"

int16_t SaveInProgress;
int16_t BadDimmerLastV2;

void ResetFileState() {
    SaveInProgress = 0;
    BadDimmerLastV2 = -1;
}
