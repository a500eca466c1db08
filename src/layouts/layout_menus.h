// layouts/layout_menus.h: the page-layout menus of the main window (Header,
// Body, Ganging, the block's Context Layout menu) and File > Print Setup:
// their handlers (members of DisplayWnd, defined in layout_menus.cpp), the
// enabling of their entries for the kind shown, and the redraw that ends them.
#pragma once

namespace Layout {

// The page drawing and window repaint that end a layout command: the menus
// take the states the drawing leaves them in, and the main window repaints.
// In worksheet mode, where no page is shown, only the menus' states.
void RedrawPageView();
// The Body, Header and Ganging menus' states for the kind shown.
void SetLayoutMenuStates();

}  // namespace Layout

namespace PrintChoices {

// Enables the Body and Ganging menus and the Body entries for the kind shown;
// a body picture whose file is gone takes its block off the page.
void UpdateBodyMenu();
// Enables each Header entry whose block is not on the page; a header picture
// whose file is gone takes its block off the page.
void UpdateHeaderMenu();

}  // namespace PrintChoices
