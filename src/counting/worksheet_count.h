// counting/worksheet_count.h: the quick count of the instrument types of the
// rows the worksheet lists, written at once into the Reports window.
#pragma once

namespace Count2 {

// Counts the units per type and wattage of the listed rows into the Reports
// window, whatever report destination is chosen; changes no show data.
void WorksheetCount();

}  // namespace Count2
