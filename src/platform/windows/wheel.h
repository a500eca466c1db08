// platform/windows/wheel.h: which scroll bar the mouse wheel moves in a window
// with more than one scrolled list.
#pragma once

namespace pf {

class VScrollBar;

// The part of the window's inside, in twips, whose mouse wheel moves the bar:
// the list it scrolls. A bar without one takes the wheel wherever no other
// bar's area lies.
void SetWheelArea(VScrollBar& bar, int left, int top, int width, int height);

}  // namespace pf
