// platform/scripting/user_actions.h: what a user does, done by a test. Each action goes
// through the same road as the real input (key preview, default and cancel
// buttons, focus, menu enabling), on windows that need not be shown.
#pragma once
#include <string_view>

namespace pf {

class Control;
class Form;
class Menu;
class ScrollBar;

namespace user {

// A click on a control: a button is pressed, a check box toggled, an option
// selected; any other control gets MouseDown, MouseUp and Click.
void Click(Control& control);
void DblClick(Control& control);
// One key stroke to the window's focused control (or the window itself):
// KeyDown, the character when the key types one, KeyUp.
void Key(Form& form, int keyCode, int shift = 0);
// Each character typed as its key stroke.
void Type(Form& form, std::string_view text1252);
// Mouse on the window's inside, twips of its scale.
void MouseDown(Form& form, int button, int shift, double x, double y);
void MouseMove(Form& form, int button, int shift, double x, double y);
void MouseUp(Form& form, int button, int shift, double x, double y);
// A press and release at one point: MouseDown, MouseUp, Click.
void ClickAt(Form& form, int button, int shift, double x, double y);
// A double click at one point: the first click, then the second press as a
// double click (DblClick) and its release.
void DblClickAt(Form& form, int button, int shift, double x, double y);
// The window's close box.
void CloseBox(Form& form);
// A menu item chosen from its menu; nothing happens while it or a menu above
// it is disabled or hidden (hidden menus count only for the bar's own).
void ChooseMenu(Menu& item);
// The scroll bar's arrow (steps -1 or 1) or page area (-2 or 2).
void ScrollStep(ScrollBar& bar, int step);
// The thumb dragged to a value: Scroll while dragging, one Change at the end.
void DragThumb(ScrollBar& bar, int value);
// Runs the window's Paint now, as the window system's repaint would.
void Paint(Form& form);

}  // namespace user
}  // namespace pf
