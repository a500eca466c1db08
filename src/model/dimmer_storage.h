// model/dimmer_storage.h: keeping each dimmer range's run of entries in step
// with its numbers, finding ranges, and which systems the items use.
#pragma once
#include <cstdint>

#include "state/dimmer_tables.h"

// The message of a range that would take the dimmer entries past 5000.
inline constexpr const char* TooManyDimmersText =
    "Sorry!\r\nYou are using too many dimmers!\r\nThere is an overall maximum of\r\n 5000 allowed.";

// gSysNum, first set to 0 (system A) when it lies outside 0-5.
int16_t CurrentSystem();
// gHD(system) recounted: the highest range, looked for from 60 down, whose
// start and end are both set; 0 when there is none.
void RecountRanges(int system);

namespace QW2 {

// Empties the dimmer information of all six systems; circuit and twofer
// ratings go back to 20 and 15. Does not mark the show changed.
void ClearDimInfo();
// The first range 1 to gHD(system) of the system that holds the stored dimmer
// value (number x 10 + letter, negative non-dim), or -1.
int16_t FNFindDimRange(int16_t dimmer, int16_t system);
// Recomputes SystemInUse and SystemsInUse from the items; a System value
// outside 0-5 is set to 0 and the show marked changed.
void SysUsed();
// Gives range CurrentDimRange of system gSysNum exactly |start - end| + 1
// entries numbered from its start; refuses to pass 5000 entries with a message.
void CheckDimStorage();
// Grows the run first..last to wanted slots, moving every later run up.
void DimStorAdd(int16_t first, int16_t last, int16_t wanted);
// Removes slots first..last, moving every later run down.
void DimStorDelete(int16_t first, int16_t last);

}  // namespace QW2

namespace QW1 {

// Puts the default kinds (60 times "D") in place of an empty RangeKindsV2.
void EnsureRangeKinds();

}  // namespace QW1
