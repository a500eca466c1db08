// interchange/import/import_lists.h: the Importing window's two drawn lists,
// the fields of the record shown with their categories and the categories
// still free: their rows, drawing and hit tests, in window twips.
#pragma once
#include <cstdint>

#include "state/drag_state.h"

namespace Import {

// The lists' frames, and where rows start.
constexpr DragEdges FieldsFrame{390, 1245, 5805, 3285};
constexpr DragEdges AvailableFrame{6165, 1245, 8565, 3285};
constexpr int16_t FirstRowTop = 1275;
// A press here drags a field's category; a drop here lands on a field.
constexpr DragEdges CategoryColumn{3405, 1245, 5805, 3285};
constexpr DragEdges FieldsDrop{420, 1275, 5775, 3255};
// The outline of a dragged row spans these.
constexpr int16_t CategoryRowLeft = 3405, CategoryRowRight = 5805;
constexpr int16_t AvailableRowLeft = 6195, AvailableRowRight = 8535;

// One line of text in the window's font, whole twips; a row's pitch (one
// screen pixel more); the rows a list shows.
int16_t RowHeight();
int16_t RowStep();
int16_t VisibleRows();
// The row at y counted from the top row shown (truncated toward zero).
int16_t RowOffset(int y);

// The whole window: frames, the field list, the free categories made again
// (the right list back at its top) and drawn.
void ImportRefresh();
// The field list from its scroll bar, the caption above it and the scan buttons.
void ImportLRefresh();
// The free categories from their scroll bar.
void ImportRRefresh();

}  // namespace Import
