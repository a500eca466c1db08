// worksheet/editing/free_space.h: the room left in the show's fixed tables,
// as the Free Space window shows it.
#pragma once

namespace Display3 {

// Fills the Free Space window's labels: the items still free and in use out
// of 5000, and per phrase list the names it can still take out of 2000 beside
// the list's category name.
void UpdateFreeSpace();

}  // namespace Display3
