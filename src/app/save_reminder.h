// app/save_reminder.h: the idle run's reminder to save a changed show.
#pragma once
#include <cstdint>

namespace Misc {

// -1 when the user has just answered Yes to "Do you want to save now?".
// Asks only when the interval has run out since the show changed or since
// the last question, the main window is active and no operation is under way.
int16_t FNTryTime();

}  // namespace Misc
