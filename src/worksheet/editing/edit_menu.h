// worksheet/editing/edit_menu.h: the Edit menu's Undo, Cut, Copy, Paste, Clear, Delete Items, Balance,
// Clone (worksheet mode), Show Clipboard, Search & Replace, Renumber, Snapshot and Show List. Cut, Copy,
// Paste, Clear and Delete Items act only while the main window is active in worksheet mode.
#pragma once

class DisplayWnd;

namespace Display {

// Connects those items of the main window to their commands.
void WireEditMenus(DisplayWnd& w);

// Puts the undo copy back and finds the rows again; "Could not find undo
// data" when there is none to read.
void UndoItem_Click();
// Copies the selection; on the user's Yes removes the fully selected rows'
// items (the delete undo copy taken first) and empties the other selected
// cells, then finds the rows again.
void CutItem_Click();
void CopyItem_Click();
// The clipboard's text into the selected cells; an error ends it silently.
void PasteItem_Click();
// Empties the selected cells (the cell-edit undo copy taken first); the rows
// stay listed until the next re-find.
void ClearItem_Click();
// On the user's Yes removes the fully selected rows' items and empties the
// other selected cells, then finds the rows again.
void DeleteItemsItem_Click();
// Worksheet mode: the Clone window opened for the View's category.
void CloneItem_Click();
// The Windows Clipboard window shown, focused and filled from the clipboard.
void ShowClipboardItem_Click();
// The current row's item into the Adding Units rows (the View's value into
// its own row), without opening the window; the camera sound.
void SnapshotItem_Click();
// The Marks Editor for the Mark column, the name chooser for a list column or
// for the Adding Units row being edited.
void ShowListItem_Click();

}  // namespace Display
