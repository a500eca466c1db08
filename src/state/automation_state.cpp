// state/automation_state.cpp: no automated action read, nothing dragged.
#include "state/automation_state.h"

int16_t AutoActionMode;
ExportDragState ExportDrag;

void ResetAutomationState() {
    AutoActionMode = 0;
    ExportDrag = {0, 0, 0, 0};
}
