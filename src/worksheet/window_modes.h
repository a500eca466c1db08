// worksheet/window_modes.h: the main window's two modes: which controls and
// menus each shows, the mode tabs and the trash picture, the Show Title
// window's fields, and closing the secondary windows.
#pragma once
#include <cstdint>
#include <vector>

class DisplayWnd;
namespace pf {
class Control;
class Form;
}  // namespace pf

namespace Display2 {

// The controls shown in worksheet mode only, in the order they are shown.
std::vector<pf::Control*> WorksheetModeControls(DisplayWnd& window);
// Hides the worksheet-mode controls.
void HideWorksheetControls();
// Page-layout mode: the scroll bars over the printer's page, the drawing
// origin at their values, the four layout menus and the horizontal bar shown.
void LayoutBtnBuild();
// Hides the layout menus and the horizontal bar and commits the fixed-text box.
void HideLayoutMenus();
// The Show Title window's texts into ShowInfo.
void GetShowTitleWnd();
// The Show Title window's fields from ShowInfo with the header override
// fonts, and its two override boxes.
void FillShowTitleWnd();

}  // namespace Display2

namespace Display3 {

constexpr int16_t WorksheetTabs = 477;  // the Worksheet tab in front
constexpr int16_t LayoutTabs = 479;

// The mode tabs (477 Worksheet in front, 479 Layout in front) under the
// body; they keep their place in the window while the page scrolls.
void DrawTabPict(int16_t number);
// True when (x, y), in drawing coordinates, lies on the tab of that mode
// (WorksheetTabs or LayoutTabs), wherever the page is scrolled.
bool FNOnModeTab(int16_t tab, float x, float y);
// Where the trash picture stands in the window's drawing coordinates: in the
// tab strip just left of the mode tabs, the same place of the window whatever
// the page's scroll, 16 by 16 pixels.
int16_t TrashTop();
int16_t TrashLeft();
// Paints the trash picture there (page-layout mode).
void DrawTrashPict();
// Inverts the trash picture's pixels: the highlight while a dragged block is
// over it; a second call takes it off.
void InvertTrashPict();
// True when (x, y), in drawing coordinates, lies on the trash picture.
bool FNOnTrash(float x, float y);

}  // namespace Display3

namespace Display4 {

// Closes each open secondary window (the chooser, Free Space, Clone, Adding
// Units, Dimmers, Clipboard, List Maintenance, Search & Replace, Color Frames,
// Show Title, Dimmer Details, Notes and Reports) so that its own closing runs.
void UnloadSecondaryWnds();
// A tool window's place as it loads: where it was last closed (position only)
// or, never closed before, over the worksheet clear of the main window's menu
// bar, else centred.
void PlaceSecondaryWnd(pf::Form& window, int slot);

}  // namespace Display4
