// platform/windows/sendkeys.h: typing a key string into the program's own focused
// window, for the function-key playback. The notation: + Shift, ^ Ctrl,
// % Alt and ~ Enter act on the key that follows (or on a group in
// parentheses); {NAME} is a named key ({ENTER}, {TAB}, {F5}, {LEFT}, ...),
// {NAME n} repeats it n times; any of + ^ % ~ ( ) [ ] { } is typed as itself
// in braces ("{+}", "{{}", "{}}").
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace pf {

struct KeyStroke {
    int keyCode = 0;   // the key's code (vbKeyReturn, vbKeyA, ...)
    int shift = 0;     // vbShiftMask, vbCtrlMask, vbAltMask held with it
    std::string text;  // the character it types, "" for none
    bool operator==(const KeyStroke&) const = default;
};

// The key strokes a key string stands for; error 5 for a string that breaks
// the notation (an unknown name, a brace or parenthesis left open).
std::vector<KeyStroke> ParseKeyString(std::string_view keys);

// Types the key string into the focused window of this program after the
// current handler has returned, one key at a time, as if typed. Never
// reaches another program; with no active window nothing is typed. Error 5
// for a bad string, raised before anything is typed.
void SendKeys(std::string_view keys);

}  // namespace pf
