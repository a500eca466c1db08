// worksheet/editing/adding_items.h: turning the Adding Units rows into new items:
// positions, unit numbers, ranges, letter runs and the Multiplier.
#pragma once

namespace Adding {

// The add buttons' common body: the fields saved, the items made, the sound.
void HandleAdd();
// Makes the items the rows describe, one per unit and copy, positions first
// to last; stops at the item limit, at a full Position list, or before any
// item when a row's text cannot be read.
void AddingGo();
// Leaving the Instrument Type row: a known type's default wattage goes into
// every Wattage row.
void AddingLookup();

}  // namespace Adding
