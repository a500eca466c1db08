// prefs/function_keys.cpp: label and playback text of a function-key entry,
// and the keys' playback. An entry is label, character 255, playback; without
// the separator the whole entry is both, and one separator at the very end is
// ignored.
#include "prefs/function_keys.h"

#include <string>
#include <string_view>

#include "core/error_trap.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/sendkeys.h"
#include "prefs/FKeyWnd.h"
#include "state/prefs_state.h"

namespace Preferences {

namespace {

// The entry without one trailing separator.
std::string_view EntryText(int16_t n) {
    std::string_view entry = FKeyTexts(n);
    if (!entry.empty() && entry.back() == FKeySeparator) entry.remove_suffix(1);
    return entry;
}

}  // namespace

std::string FNGetFKeyPlayStr(int16_t n) {
    ErrorTrap trap("FNGetFKeyPlayStr", "Preferences");
    std::string play;
    trap(1, [&] {
        const std::string_view entry = EntryText(n);
        const std::size_t at = entry.find(FKeySeparator);
        // A separator that is still the last character leaves the whole text.
        play = std::string(at != std::string_view::npos && at + 1 < entry.size() ? entry.substr(at + 1) : entry);
    });
    return play;
}

std::string FNGetFKeyLabelStr(int16_t n) {
    ErrorTrap trap("FNGetFKeyLabelStr", "Preferences");
    std::string label;
    trap(1, [&] {
        const std::string_view entry = EntryText(n);
        label = std::string(entry.substr(0, entry.find(FKeySeparator)));
    });
    return label;
}

void SetFKeyWnd() {
    ErrorTrap trap("SetFKeyWnd", "Preferences");
    trap(1, [] {
        FKeyWnd* strip = ExistingWindow<FKeyWnd>();
        if (!strip) return;
        for (int16_t n = 2; n <= 9; ++n) strip->FTxt(n).SetCaption(FNGetFKeyLabelStr(n));
    });
}

}  // namespace Preferences

namespace Display4 {

namespace {

constexpr int FirstPlaybackKey = pf::vbKeyF1 + 4;  // F5
constexpr int LastPlaybackKey = pf::vbKeyF1 + 11;  // F12
// F5 is entry 2 of the function-key table.
constexpr int PlaybackEntryOffset = pf::vbKeyF1 + 2;

}  // namespace

bool FNFKeyPlayback(int& keyCode) {
    ErrorTrap trap("FNFKeyPlayback", "Display4");
    if (keyCode < FirstPlaybackKey || keyCode > LastPlaybackKey) return false;
    trap(1, [&] {
        const int entry = keyCode - PlaybackEntryOffset;
        const std::string text = Preferences::FNGetFKeyPlayStr(static_cast<int16_t>(entry));
        // A text that types a function key would play itself back without end.
        for (const pf::KeyStroke& stroke : pf::ParseKeyString(text)) {
            if (stroke.keyCode >= FirstPlaybackKey && stroke.keyCode <= LastPlaybackKey) {
                pf::MsgBox({"Sorry!\r\nThe text of F" + std::to_string(entry + 3) +
                                " types a function key,\r\nso it is not played back.",
                            pf::Here()},
                           pf::vbOKOnly + pf::vbExclamation);
                return;
            }
        }
        pf::SendKeys(text);
    });
    return true;
}

}  // namespace Display4
