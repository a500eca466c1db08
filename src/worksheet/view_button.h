// worksheet/view_button.h: applying a View just chosen, and the main window's
// toolbar buttons that choose Views and sort orders.
#pragma once

class DisplayWnd;

namespace MainCode5 {

// Applies the View gIT that a caller has just set: forgets the choice of
// another View, gives Views 1, 2, 3, 4, 8 and 9 their own sort order, finds
// View 23 at once and asks the others for their value, then paints the
// View and Sorted by fields again.
void ViewButton();

// ViewBtn11..13: with Shift, the other set of buttons; else the button's
// View. ViewBtn14..16: the button's sort order. "All": View 23.
void ViewBtnClick(int button, int shift);
void SortBtnClick(int button);
void AllBtnClick();
// Connects the main window's seven toolbar buttons: their clicks, and a right
// press on any of them opens the toolbar set-up window.
void WireToolbarButtons(DisplayWnd& window);

}  // namespace MainCode5
