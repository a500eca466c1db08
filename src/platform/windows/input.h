// platform/windows/input.h: the keyboard and mouse as the program asks for them at
// any moment, the mouse pointer, and yielding to the window system.
#pragma once

namespace pf {

class Form;

// Lets the window system deliver what is pending (paint, timer, mouse),
// then returns. Long work and drag loops call it on every pass.
void DoEvents();

// The modifier keys held at this moment: vbShiftMask, vbCtrlMask, vbAltMask.
int ModifierKeys();

// The mouse position in the window's inside, twips of its scale.
void PointerPosition(const Form& form, double& x, double& y);

// Every mouse event goes to the window until ReleaseCapture.
void SetCapture(Form& form);
void ReleaseCapture();

// The pointer over every window of the program (vbDefault, vbHourglass,
// vbCustom); set absolutely, so one vbDefault undoes any earlier setting.
void SetScreenMousePointer(int pointer);
int ScreenMousePointer();
// The numbered cursor shown while the screen's pointer is vbCustom.
void SetScreenMouseIcon(int cursorId);

}  // namespace pf
