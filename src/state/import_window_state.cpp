// state/import_window_state.cpp: the Importing window's record and drag.
#include "state/import_window_state.h"

pf::Arr<std::string, 0, MapFields> ImportFieldValues;
int16_t ImportRecordNumber;
pf::Arr<int16_t, 0, ImportableCategories> ImportAvailable;
ImportDragState ImportDrag;

void ResetImportWindowState() {
    for (int n = 0; n <= MapFields; ++n) ImportFieldValues(n).clear();
    ImportRecordNumber = 1;
    ImportAvailable.Fill(0);
    ImportDrag = {NoImportDrag, 0, 0, 0};
}
