// platform/windows/input_hold.h: the program's windows held from the user's
// input while a job runs that an edit would spoil, without a modal loop.
#pragma once
#include <string>
#include <vector>

namespace pf {

// While a job holds the input, the program's windows take no mouse, wheel,
// key or close-box input, except the windows named in letThrough; message
// boxes, dialogs and menus, which are windows of their own, take theirs. No
// event loop runs for it: the program's timers and idle run go on.
void HoldWindowInput(std::vector<std::string> letThrough);
void ReleaseWindowInput();
bool WindowInputHeld();

}  // namespace pf
