// state/automation_state.h: the automated action last read from its file,
// and the Export Field Order window's drag, kept between the window's events.
#pragma once
#include <cstdint>

// The mode (1 import .. 5 tab export) of the automated-action file last
// read as far as its mode line.
extern int16_t AutoActionMode;

// A field dragged in the Export Field Order window: 0 none, 4 one of its
// positions; the position, and the pointer's last place in twips.
constexpr int16_t ExportFieldDrag = 4;
struct ExportDragState {
    int16_t mode;
    int16_t sourceRow;
    int16_t lastX, lastY;
};
extern ExportDragState ExportDrag;

void ResetAutomationState();
