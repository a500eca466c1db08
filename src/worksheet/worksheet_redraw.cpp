// worksheet/worksheet_redraw.cpp: the worksheet's redraw requests.
#include "worksheet/worksheet_redraw.h"

int16_t FullRedraw = 0;
int16_t ScrollToItem = -1;

void ResetWorksheetRedraw() {
    FullRedraw = 0;
    ScrollToItem = -1;
}
