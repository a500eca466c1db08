// state/settings_state.h: the program options kept in the settings file, the
// open flags of the program's windows, and the idle run's data-changed note.
#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/checked_array.h"

// Option word: bit value 2 puts parentheses around channel numbers, 2048
// shows the function-key strip.
extern int16_t OptionBits;
constexpr int16_t ChannelInParentheses = 2;
constexpr int16_t FKeyStripBit = 2048;
extern int16_t PermitUndo;        // -1: commands that change items keep an undo copy
extern int16_t SoundsOn;          // -1: sounds are played
extern int16_t SaveReminderSecs;  // 0 = no save reminder, -1 = the factory interval
// The reminder the window gives when it has no usable time, and -1 stands for.
constexpr int16_t FactoryReminderSecs = 1800;
extern int16_t FileLocking;  // bit value 2: hold an open show's file read-only
constexpr int16_t LockShowFiles = 2;

// Program windows by number: the open flag, placement and font slot of each.
constexpr int WindowMain = 1;
constexpr int WindowSorting = 2;
constexpr int WindowAbout = 12;
constexpr int WindowPrefs = 18;
constexpr int WindowFKeys = 23;
constexpr int WindowShowPrefs = 55;
constexpr int WindowCheatSetup = 28;
constexpr int WindowWorkColumns = 44;
constexpr int WindowWorkColor = 47;
constexpr int WindowFlagChoose = 54;
// -1 while window n is loaded, else 0.
extern pf::Arr<int16_t, 0, 80> WindowOpen;
// Where window n was last stored: top, left, height, width of its outer frame
// in twips; a slot never stored holds zeros.
enum PlaceField : int { PlaceTop = 0, PlaceLeft = 1, PlaceHeight = 2, PlaceWidth = 3 };
extern pf::Arr2<int32_t, 0, 80, 0, 3> WindowPlace;
// The state it was stored in: 0 normal, 2 maximized.
extern pf::Arr<int16_t, 0, 80> WindowStates;
// The font slot of window n: the face, and attributes 1 point size, 2 line height in twips.
extern pf::Arr<std::string, 0, 80> WindowFontName;
extern pf::Arr2<int16_t, 0, 80, 0, 2> WindowFontAttr;
constexpr int FontAttrSize = 1;
constexpr int FontAttrLineHeight = 2;
// Two words the settings file carries after FileLocking; kept and written back.
extern pf::Arr<int16_t, 0, 1> SettingsReservedWords;

// -1 after a change of the show's data (a phrase added or pruned); the idle
// run then refreshes the Free Space counts (deferred action 1) and clears it.
extern int16_t DataChanged;
// The save reminder's clock readings in whole seconds; 0 = not running. The
// show writer and readers stop both, so the reminder counts from the next change.
extern int32_t ChangesStartedAt;
extern int32_t ReminderIntervalStart;
// -1 once the main window was unloaded: the next idle run ends the program.
extern int16_t QuitRequested;
// The program's command line, taken when the main window loads; deferred
// action 106 empties it and opens the file it names.
extern std::string CommandLineFile;
// -1 once a paint of the main window has posted that file.
extern int16_t CommandLinePosted;

// Factory values: before the settings file is read.
void ResetSettings();
