// layouts/worksheet_restore.h: the main window back in its mode after a job
// or dialog that borrowed its view.
#pragma once

namespace MainCode4 {

// From what Misc::WorksheetSave kept: in worksheet mode the View, its chosen
// value or group and the sort order come back, the rows are found and sorted
// again and the window repainted; in page-layout mode the saved paperwork
// kind (1 to 23, else the Channel Hookup) is current again. Normal pointer.
void WorksheetRestore();

}  // namespace MainCode4
