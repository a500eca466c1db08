// interchange/automation/replay.h: File > Automated and the replay of the
// chosen automated action (deferred action 200).
#pragma once
#include <cstdint>

namespace Export {

// Entry index (0..10) of File > Automated: the action it names is replayed
// at the next idle run.
void AutomatedItemCommand(int index);
// Deferred action 200: the file of AutoActionNumber read, then its action
// done again, asking only for the data file. Every end clears
// AutoActionNumber and AutoActionRunning, except that a replayed merge hands
// AutoActionRunning on to its own end.
void ReplayAutomated();

}  // namespace Export
