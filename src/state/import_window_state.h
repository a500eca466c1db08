// state/import_window_state.h: what the Importing window keeps while it is
// open: the record shown, the categories still free and the drag under way.
// The file being read stays in FileImage, its read position in ReadPos and
// the unsplit rest of a record in ParseLine (state/text_reader_state.h).
#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/checked_array.h"
#include "state/interchange_state.h"

// The field texts of the record shown, field n in element n.
extern pf::Arr<std::string, 0, MapFields> ImportFieldValues;
// The record shown, 1 for the first.
extern int16_t ImportRecordNumber;
// The categories no field holds, in category order: element 0 their count.
constexpr int ImportableCategories = 24;
extern pf::Arr<int16_t, 0, ImportableCategories> ImportAvailable;

// A drag on the Importing window: from the category column of the field
// list or from the available list, the row pressed and the pointer's last
// place, twips.
enum ImportDragSource : int16_t { NoImportDrag = 0, DragFromFields = 1, DragFromAvailable = 2 };
struct ImportDragState {
    int16_t source;
    int16_t row;
    int16_t lastX, lastY;
};
extern ImportDragState ImportDrag;

// Nothing shown, nothing dragged.
void ResetImportWindowState();
