// print/system_printing.h: which paperwork kinds a print job runs once per
// control system, and for which systems.
#pragma once
#include <cstdint>

namespace Misc {

// Counts the systems in use, clears every kind's split flag and system being
// printed, and with two systems or more in use marks the kinds to split: those
// whose major category is broken down by system, the hookups of Channel,
// Dimmer, Circuit Name, Circuit# and System and the Dimmer Information always,
// the focus charts with Position; never the Worksheet nor the Footnotes.
void SysPrintInit();
// -1 when kind gPwork is printed for the system: the active limit on System
// allows it (only when the kind's major category is broken down by system)
// and at least one item belongs to it; else 0.
int16_t FNIsSysPrintable(int16_t system);

}  // namespace Misc
