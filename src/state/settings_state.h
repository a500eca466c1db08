// state/settings_state.h: the program options kept in the settings file, the
// open flags of the program's windows, and the idle run's data-changed note.
#pragma once
#include <cstdint>

#include "platform/checked_array.h"

// Option word: bit value 2 puts parentheses around channel numbers, 2048
// shows the function-key strip.
extern int16_t OptionBits;
extern int16_t PermitUndo;        // -1: commands that change items keep an undo copy
extern int16_t SoundsOn;          // -1: sounds are played
extern int16_t SaveReminderSecs;  // 0 = no save reminder
extern int16_t FileLocking;       // hold an open show's file read-only

// Program windows by number: the open flag, placement and font slot of each.
constexpr int WindowMain = 1;
constexpr int WindowSorting = 2;
constexpr int WindowPrefs = 18;
constexpr int WindowFKeys = 23;
constexpr int WindowShowPrefs = 55;
// -1 while window n is loaded, else 0.
extern pf::Arr<int16_t, 0, 80> WindowOpen;

// -1 after a change of the show's data (a phrase added or pruned); the idle
// run then refreshes the Free Space counts (deferred action 1) and clears it.
extern int16_t DataChanged;

// Factory values: before the settings file is read.
void ResetSettings();
