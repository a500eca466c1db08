// dimmers/dmx_universes.h: the DMX Universes window's fields to the universe
// tables and back, the range check of each number, and the consistency check
// of all six systems' universes.
#pragma once
#include "platform/windows/msgbox.h"

namespace DimNotes {

// What the range check returns for a number it refused.
constexpr float RefusedDmxDimmer = -32000;
// The highest dimmer number a universe may start or end on.
constexpr float HighestDmxDimmer = 3000;

// Fills the DMX Universes window's thirty fields from the universes of
// gSysNum: the labels, and each number above 0 with a sign position (" 513").
void SetDMXFields();
// Takes the thirty fields into the universes of gSysNum: labels trimmed and
// cleaned, numbers range checked and rounded down. Only when something
// changed is the show marked changed and the consistency check run; true when
// that check reported a problem.
bool GetDMXFields();
// The value when it lies in 0 to 3000; otherwise the out-of-range message and
// RefusedDmxDimmer.
float FNCheckDMXDimmer(float value, pf::BoxSite site = pf::Here());
// Reports the first problem among the universes of all six systems (out of
// order before missing numbers before overlaps) and then marks the show
// changed; changes nothing else. True when it reported a problem.
bool CheckDMXUniverses();

}  // namespace DimNotes
