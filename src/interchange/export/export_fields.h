// interchange/export/export_fields.h: the Export Field Order window's drawn
// lists (the export positions and their include flags): geometry in window
// twips, drawing, the include toggle, the move of a dragged position; and
// the selected-rows check every export of selected rows makes.
#pragma once
#include <cstdint>

#include "state/drag_state.h"

namespace Export {

// The boxes of the two lists; the list scrolls while a dragged field is
// held above or below them.
constexpr DragEdges FieldListBox{255, 210, 2880, 1665};
constexpr DragEdges IncludeBox{2910, 210, 3630, 1665};
// The limit field.
constexpr int16_t LimitFieldLeft = 1380, LimitFieldTop = 5040, LimitFieldWidth = 3000;
constexpr DragEdges LimitField{1380, 5040, 4380, 5340};
// Where the dragged field's outline spans.
constexpr int16_t FieldTextLeft = 285, FieldTextRight = 2850;

// The height of "Test" in the window's font; the pitch of the rows (one
// screen pixel more); the rows shown.
int16_t ExportRowHeight();
int16_t ExportRowPitch();
int16_t ExportVisibleRows();
// The position under a pointer at y with the list scrolled to first; valid
// when it lies between 1 and ExportFieldCount.
int16_t PositionAt(int first, int y);
// The top of visible row k of the text.
int16_t ExportRowTop(int k);

// Keeps only the positions whose category is 0 to 26, with their flags, in
// order; the positions past the new count are emptied.
void CompactExportFields();
// Moves the entry of position from to position to, the ones between
// closing up; nothing when either is not a position or they are the same.
void MoveExportField(int from, int to);

// Both boxes and both lists, from the window's scroll bar; the field list;
// the include column.
void ExportRefresh();
void ExportLRefresh();
void ExportRRefresh();

// Whether a row 0..gNF of the worksheet is fully selected; when none is,
// says so ("There aren't any rows") and gives false.
bool FNAnyRowSelected();

}  // namespace Export
