// state/settings_state.cpp: the program options and window flags with their factory values.
#include "state/settings_state.h"

int16_t OptionBits;
int16_t PermitUndo;
int16_t SoundsOn;
int16_t SaveReminderSecs;
int16_t FileLocking;
pf::Arr<int16_t, 0, 80> WindowOpen;
pf::Arr2<int32_t, 0, 80, 0, 3> WindowPlace;
pf::Arr<int16_t, 0, 80> WindowStates;
pf::Arr<std::string, 0, 80> WindowFontName;
pf::Arr2<int16_t, 0, 80, 0, 2> WindowFontAttr;
pf::Arr<int16_t, 0, 1> SettingsReservedWords;
int16_t DataChanged;
int32_t ChangesStartedAt;
int32_t ReminderIntervalStart;
int16_t QuitRequested;
std::string CommandLineFile;
int16_t CommandLinePosted;

void ResetSettings() {
    OptionBits = 346;
    PermitUndo = -1;
    SoundsOn = -1;
    SaveReminderSecs = FactoryReminderSecs;
    FileLocking = 0;
    WindowOpen.Fill(0);
    WindowPlace.Fill(0);
    WindowStates.Fill(0);
    // Every slot "Arial" 10; the line heights are measured at start-up.
    WindowFontName.Fill(std::string());
    WindowFontAttr.Fill(0);
    for (int slot = 1; slot <= 80; ++slot) {
        WindowFontName(slot) = "Arial";
        WindowFontAttr(slot, FontAttrSize) = 10;
    }
    SettingsReservedWords(0) = 800;
    SettingsReservedWords(1) = 0;
    DataChanged = 0;
    ChangesStartedAt = 0;
    ReminderIntervalStart = 0;
    QuitRequested = 0;
    CommandLineFile.clear();
    CommandLinePosted = 0;
}
