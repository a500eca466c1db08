// checks/table_printouts.h: the two printed tables: the dimmer details of
// the current range, and a phrase list as List Maintenance shows it.
#pragma once
#include <cstdint>

namespace Report1 {

// Prints "DIMMER DETAILS" of range CurrentDimRange of system gSysNum on the
// printer: a row of dimmer, type, status and phase per dimmer. A range
// without entries is refused with a message.
void PrintRackInfo();
// Prints phrase list 0-9 in its display order on the printer: kind, name,
// default wattage and stock for Instrument Types, name and note for
// Positions and Circuit Names, the name alone otherwise. A negative list
// does nothing; an empty one is refused with a message.
void PrintMaintList(int16_t list);

}  // namespace Report1
