// worksheet/editing/adding_chooser_answers.h: the Adding Units window's
// answers to the name chooser, which app/ connects as the chooser's road.
#pragma once

namespace Lists {

// The chosen name into the field that asked: after the chooser's OK, the
// field of AddingEditIndex, the chooser hidden and unloaded; deferred after a
// double-click, the field saved then (ChosenEditIndex), the chooser left alone.
void AddingUnitsTakesName(bool deferred);
// The chooser's Cancel: the asking field focused again, the chooser unloaded.
void AddingUnitsCancelsChoice();

}  // namespace Lists
