// model/interpretation_codes.h: which interpretation codes each stored
// category can hold, for the readers of files that carry them.
#pragma once
#include <cstdint>

namespace StoredCodes {

// Older files' code for a plain dimmer, read as InterpPlainDimmer.
constexpr int16_t OldPlainDimmer = 2;

// True when the program itself can give the category that code (the
// preferences' number formats and universe dimmers, and the old plain-dimmer
// code the readers turn into its newer twin). Any other code leaves the
// category's values without a reading and its commands without a range.
bool InterpretationKnown(int category, int16_t code);

}  // namespace StoredCodes
