// platform/windows/key_codes.h: the key codes the program's key events carry.
#pragma once

namespace pf {

constexpr int vbKeyBack = 8;
constexpr int vbKeyTab = 9;
constexpr int vbKeyReturn = 13;
constexpr int vbKeyShift = 16;
constexpr int vbKeyControl = 17;
constexpr int vbKeyMenu = 18;  // Alt
constexpr int vbKeyPause = 19;
constexpr int vbKeyCapital = 20;
constexpr int vbKeyEscape = 27;
constexpr int vbKeySpace = 32;
constexpr int vbKeyPageUp = 33;
constexpr int vbKeyPageDown = 34;
constexpr int vbKeyEnd = 35;
constexpr int vbKeyHome = 36;
constexpr int vbKeyLeft = 37;
constexpr int vbKeyUp = 38;
constexpr int vbKeyRight = 39;
constexpr int vbKeyDown = 40;
constexpr int vbKeyPrint = 42;
constexpr int vbKeyInsert = 45;
constexpr int vbKeyDelete = 46;
constexpr int vbKeyHelp = 47;
constexpr int vbKey0 = 48;  // to 57 for 9
constexpr int vbKeyA = 65;  // to 90 for Z
constexpr int vbKeyNumpad0 = 96;
constexpr int vbKeyMultiply = 106;
constexpr int vbKeyAdd = 107;
constexpr int vbKeySubtract = 109;
constexpr int vbKeyDecimal = 110;
constexpr int vbKeyDivide = 111;
constexpr int vbKeyF1 = 112;  // to 123 for F12, 127 for F16
constexpr int vbKeyNumlock = 144;
constexpr int vbKeyScrollLock = 145;
// The character a KeyPress sees for Ctrl+L.
constexpr int CtrlL = 12;

}  // namespace pf
