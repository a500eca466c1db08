// state/reset.cpp: every owner's reset, in one place.
#include "state/reset.h"

#include "state/adding_state.h"
#include "state/auto_assign_state.h"
#include "state/automation_state.h"
#include "state/checks_state.h"
#include "state/clipboard_state.h"
#include "state/compare_state.h"
#include "state/counting_state.h"
#include "state/dimmer_tables.h"
#include "state/dimmers_state.h"
#include "state/drag_state.h"
#include "state/error_state.h"
#include "state/file_state.h"
#include "state/import_window_state.h"
#include "state/interchange_state.h"
#include "state/keyboard_state.h"
#include "state/layout_tables.h"
#include "state/main_window_state.h"
#include "state/other_show_state.h"
#include "state/output_state.h"
#include "state/page_rows_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/prefs_state.h"
#include "state/print_choices_state.h"
#include "state/print_state.h"
#include "state/rearrange_state.h"
#include "state/report_open_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/text_reader_state.h"
#include "state/view_choice_state.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"

void ResetShowTables() {
    ResetItemTables();
    ResetVocabulary();
    ResetShowNotes();
    ResetPhraseLists();
    ResetDimmerStorage();
    ResetShowState();
    ResetErrorState();
    ResetPrefsState();
    ResetFileState();
    ResetSettings();
    ResetOutput();
    ResetDragState();
    ResetWorksheetState();
    ResetWorksheetGeometry();
    ResetLayoutTables();
    ResetPrintState();
    ResetPrintChoicesState();
    ResetPageRows();
    ResetDimmersState();
    ResetCountingState();
    ResetPhrasesState();
    ResetAddingState();
    ResetInterchangeState();
    ResetImportWindowState();
    ResetChecksState();
    ResetTextReader();
    ResetClipboardState();
    ResetMainWindowState();
    ResetKeyboardState();
    ResetViewChoiceState();
    ResetRearrangeState();
    ResetAutoAssignState();
    ResetReportOpenState();
    ResetAutomationState();
    ResetOtherShowState();
    ResetCompareState();
}
