// app/settings.cpp: the program options and window flags with their factory values.
#include "app/settings.h"

int16_t OptionBits = 346;
int16_t PermitUndo = -1;
int16_t SoundsOn = -1;
int16_t SaveReminderSecs = 1800;
int16_t FileLocking = 0;
pf::Arr<int16_t, 0, 80> WindowOpen;

void ResetSettings() {
    OptionBits = 346;
    PermitUndo = -1;
    SoundsOn = -1;
    SaveReminderSecs = 1800;
    FileLocking = 0;
    WindowOpen.Fill(0);
}
