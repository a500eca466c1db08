// worksheet/refind.h: the worksheet found again for the View's value, as the
// windows that hand the main window a value do it.
#pragma once

namespace Display {

// A full redraw asked for; ChosenText taken as the View's value; the rows
// found and sorted by the current sort order (with their selection), so
// no longer in an order dragged by hand.
void RefindAndSort();

}  // namespace Display
