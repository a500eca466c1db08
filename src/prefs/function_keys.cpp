// prefs/function_keys.cpp: label and playback text of a function-key entry.
// An entry is label, character 255, playback; without the separator the whole
// entry is both, and one separator at the very end is ignored.
#include "prefs/function_keys.h"

#include <string_view>

#include "core/error_trap.h"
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
