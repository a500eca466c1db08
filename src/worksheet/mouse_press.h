// worksheet/mouse_press.h: what a press on the main window means in
// worksheet mode, tested against the places the worksheet is drawn at.
#pragma once

namespace Display4 {

// A press at (x, y), twips, with button 1 left, 2 right or 4 middle; the
// modifiers are those QW2::ReadModifierKeys read. The first of these places
// that holds the point decides (right and bottom edges lie outside): the
// worksheet tab, the Layout tab, the View and Sorted by fields, the context
// menu (right button over the titles, the cells and below them), the LIMITED
// badge while a limit is active, the column titles, the corner, the cells,
// the row markers, the padlock, the two View arrows, the space below the
// rows (Adding Units); anywhere else the selection is cleared.
void DisplayMouseDown(int button, float x, float y);

}  // namespace Display4
