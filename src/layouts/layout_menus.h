// layouts/layout_menus.h: the page-layout menus of the main window (Header,
// Body, Ganging, the block's Context Layout menu) and File > Print Setup:
// their captions and handlers, the enabling of their entries for the kind
// shown, and the redraw that ends them.
#pragma once
#include <cstdint>

class DisplayWnd;

namespace Layout {

// Captions the Body and Ganging entries, hides the page-layout menus (page
// mode shows them) and connects every entry to its handler below.
void WireLayoutMenus(DisplayWnd& w);
// Header > Show Title .. Time (slots 0 to 4): the block put on the page.
void HeaderItem_Click(int16_t slot);
// Header > Graphic: the picture chosen for the headers of every kind.
void HeaderGraphicItem_Click();
// Body entry index: a column added to the kind's sequence, or the body's
// picture or fixed text put on the page.
void BodyItem_Click(int index);
// Ganging entry index: the kind's ganging, checked in the menu.
void GangingItem_Click(int index);
// Context Layout > Attributes: the selected blocks' hug (entries 0 to 3) or
// box (0 to 9), checked in the menu.
void HugItem_Click(int index);
void BoxItem_Click(int index);
// Context Layout > Font & Size: the font dialog for the selected blocks.
void LayoutFontSizeItem_Click();
// File > Print Setup...: the printer's set-up dialog, its orientation kept
// with the layouts and the page measured again.
void PageSetupItem_Click();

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
