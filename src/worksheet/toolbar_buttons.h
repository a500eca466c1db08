// worksheet/toolbar_buttons.h: the captions of the six view buttons, the
// worksheet-mode controls of the main window, and the toolbar set-up
// window's pointer arrow.
#pragma once
#include <cstdint>
#include <string>

namespace pf {
class Form;
}

namespace Display2 {

// The caption of button 11..16 in the set in use: the trimmed short name of
// its View's or sort order's category, "Mrkd", "Unmrk", "Flag", "All" or
// "Custom" for those without; "" for any other number.
std::string FNDisplayBtnNameStr(int16_t button);
// Captions the window's buttons "ViewBtn11".."ViewBtn16" and repaints each.
void DisplayBtnsUpdate(pf::Form& window);
// Shows the main window's worksheet-mode controls, hides the page view's
// text box, relabels the buttons and renews the category menus.
void DisplayBtnBuild();

}  // namespace Display2

namespace Display4 {

// Paints the toolbar set-up window's arrow under ToolbarEditButton.
void DrawToolArrow();

}  // namespace Display4
