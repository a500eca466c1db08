// prefs/function_keys.h: the function-key table's entries split into the
// label the strip shows and the text the key types, and the playback of that
// text, which every window with the keys shares.
#pragma once
#include <cstdint>
#include <string>

namespace Preferences {

// Entry n (0 to 9) of FKeyTexts: the text typed when its key is pressed.
std::string FNGetFKeyPlayStr(int16_t n);
// Entry n (0 to 9) of FKeyTexts: the label on the function-key strip.
std::string FNGetFKeyLabelStr(int16_t n);
// Puts the labels of entries 2 to 9 on the function-key strip, when it exists.
void SetFKeyWnd();

}  // namespace Preferences

namespace Display4 {

// F5 to F12 (key codes 116 to 123, whatever modifiers are held) type their
// playback text into the program's focused window once this key's handlers
// have returned; true when the key was such a key. A text that would play
// back a function key itself is refused with a message rather than typed.
bool FNFKeyPlayback(int& keyCode);

}  // namespace Display4
