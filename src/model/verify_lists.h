// model/verify_lists.h: checking the phrase lists after a show is read.
#pragma once

// Whether slot 0 holds no name and the list's display order names only
// slots 1 to gHX, each at one position whose reverse pointer points back to it.
bool OrderIsSound(int list);
// Whether the slot is 0 (no name) or one that a position of the list's
// display order names; the order must be sound.
bool SlotIsNamed(int slot, int list);

namespace MainCode {

// Checks the ten lists after a show is read: an item whose slot holds no
// name gets none, a list whose display order does not show each of its
// names once is rebuilt from them, and a slot holding no name keeps nothing
// for the next name stored there. True when it repaired any; it tells nothing.
bool RepairLists();
// The one message for all the repairs of the lists of a show read.
void ListsRepairedNote();
// RepairLists, then its message when it repaired any.
void VerifyLists();

}  // namespace MainCode
