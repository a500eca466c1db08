// worksheet/context_menu.h: the worksheet's context menu (a right press over
// the titles or the cells opens it): automatic column widths, widening the
// column pressed on, the worksheet's columns and its font.
#pragma once

class DisplayWnd;

namespace Display {

// Connects the context menu's items to the commands below.
void WireContextMenus(DisplayWnd& window);

// Every text column measured by its texts again.
void ContextAutoColumnItem_Click();
// The column under the press that opened the menu is measured by the widest
// name of its list, and becomes the current column; on no column nothing.
void ContextWidenItem_Click();
// The Worksheet Columns window, opened by the idle run once the menu has closed.
void ContextColumnsItem_Click();
// The font dialog for the worksheet's font and whole size (1 to 100 points);
// the worksheet's rows take the new line height. Cancel changes nothing.
void ContextFontSizeItem_Click();

}  // namespace Display
