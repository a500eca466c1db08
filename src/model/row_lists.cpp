// model/row_lists.cpp: the row lists, selection masks, sort definitions and
// work arrays, and the one reset of the tables kept with them.
#include "model/row_lists.h"

#include "core/Misc_common.h"
#include "counting/frame_sizes.h"
#include "dimmers/dim_details_state.h"
#include "draw/high_low_nums.h"
#include "draw/report_state.h"
#include "files/v2_dimmer_list.h"
#include "layouts/layout_tables.h"
#include "model/print_limits.h"
#include "model/progress.h"
#include "model/show_notes.h"
#include "prefs/electrical_defaults.h"
#include "print/print_job.h"
#include "worksheet/worksheet_redraw.h"

// Holds the shared row lists, selection masks, sort definitions and work arrays as globals, and
// returns them to their start values in one call. ResetWorkTables clears these arrays itself and
// then calls the reset routines of the tables kept elsewhere. A table added here needs its own
// line there, or its old contents outlive the reset.
pf::Arr2<int16_t, 0, 1, 0, 7000> RowList;
int16_t gNF = -1;
pf::Arr<int32_t, 0, 5000> gSel;
pf::Arr2<int16_t, 0, 32, 0, 21> SortOrders;
pf::Arr<int16_t, 0, 7000> ScratchList;
pf::Arr<int32_t, 0, 7000> ScratchLongs;
pf::Arr2<int16_t, 0, 7000, 0, 5> ScratchTable;

void ResetWorkTables() {
    RowList.Fill(0);
    // Rows count from 0, so -1 is the empty list; 0 would claim one row.
    gNF = -1;
    gSel.Fill(0);
    SortOrders.Fill(0);
    ScratchList.Fill(0);
    ScratchLongs.Fill(0);
    ScratchTable.Fill(0);
    ResetPrintLimits();
    ResetProgress();
    ResetCommonRoutines();
    ResetPrintJob();
    ResetLayoutTables();
    ResetFrameSizes();
    ResetShowNotes();
    ResetElectricalDefaults();
    ResetDimDetailsState();
    ResetV2DimmerList();
    ResetHighLowNums();
    ResetReportState();
    ResetWorksheetRedraw();
}
