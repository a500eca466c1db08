// platform/windows/key_map_internal.h: the program's key codes and Qt's keys.
#pragma once
#include <Qt>

namespace pf {

// The program's key code of a Qt key (0 for a key it has no code for).
int VbKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
// The Qt key for a key code.
Qt::Key QtKey(int vbKeyCode);
// The key code and shift state that type a character (cp1252) on a US
// keyboard; false for a character no key types.
bool KeyForChar(unsigned char ch, int& keyCode, int& shift);

}  // namespace pf
