// worksheet/chooser_answers.h: the main window's answers to the name
// chooser: the View field takes the chosen name as its value, a cell takes it
// as typed text. app/ connects them as the chooser's roads.
#pragma once

namespace Lists {

// The View takes the name (or the chosen group) as its value.
void BackToView();
// The chooser's Cancel for the View: the View and sort order before it.
void CancelViewChoice();
// The name goes into the edit line and from there into the selected cells,
// after an undo copy, whether chosen by OK or by a double-click.
void BackToCell();

}  // namespace Lists
