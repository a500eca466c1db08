// worksheet/pop_special.h: the main window's ends of the deferred-action
// queue: taking the oldest code off, and posting the command-line file.
#pragma once
#include <cstdint>

namespace Display3 {

// The oldest waiting code of SpecialQueue, removed from it, a code kept
// aside for want of room taking the place; 0 when empty.
int16_t FNPopSpecial();

}  // namespace Display3

// The main window's paint: the first time CommandLineFile is not empty,
// drops its leading "%" and posts deferred action 106, which opens that file.
void PostCommandLineFile();
