// state/settings_state.cpp: the program options and window flags with their factory values.
#include "state/settings_state.h"

int16_t OptionBits;
int16_t PermitUndo;
int16_t SoundsOn;
int16_t SaveReminderSecs;
int16_t FileLocking;
pf::Arr<int16_t, 0, 80> WindowOpen;
int16_t DataChanged;

void ResetSettings() {
    OptionBits = 346;
    PermitUndo = -1;
    SoundsOn = -1;
    SaveReminderSecs = 1800;
    FileLocking = 0;
    WindowOpen.Fill(0);
    DataChanged = 0;
}
