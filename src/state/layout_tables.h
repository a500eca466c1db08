// state/layout_tables.h: the titles of the paperwork kinds and the show's own
// fonts for the title and page-header slots.
#pragma once
#include <cstdint>
#include <string>

#include "platform/checked_array.h"

extern pf::Arr<std::string, 0, 23> PaperworkTitles;
// Slots 0..10 by attribute 0..9: 0 on (-1) or off, 3 size in points, 9 style word.
extern pf::Arr2<int16_t, 0, 10, 0, 9> HeaderOverrideAttrs;
// Face of each slot's override, empty for none.
extern pf::Arr<std::string, 0, 10> HeaderOverrideFonts;

// Factory titles, no header overrides.
void ResetLayoutTables();
