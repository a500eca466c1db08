// checks/loads_channels.h: the Loads & Channels report, always shown in the
// Reports window: per control system in use, how many channels carry how much
// load of each instrument kind, and the smallest and largest single load.
#pragma once

namespace Report {

// Writes the whole report to the Reports window and ends it.
void LoadsChannelsReport();
// Utilities > Loads & Channels Report: the report between keeping and giving
// back the worksheet's view.
void LoadsChannelsCommand();

}  // namespace Report
