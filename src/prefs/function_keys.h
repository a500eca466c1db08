// prefs/function_keys.h: the function-key table's entries split into the
// label the strip shows and the text the key types.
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
