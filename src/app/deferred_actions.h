// app/deferred_actions.h: what each deferred action code does when the
// dispatcher takes it off the queue.
#pragma once
#include <cstdint>

class ErrorTrap;

// Runs the action of code through the dispatcher's trap, so that a failing
// step is reported under the dispatcher and the remaining steps go on. A code
// without an action does nothing.
void RunDeferredAction(int16_t code, ErrorTrap& trap);
