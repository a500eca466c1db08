// model/dim_numbers.cpp: channel, circuit and dimmer numbers with their
// suffix letter, stored as number x 10 + letter (A-I = 1-9).
#include "model/dim_numbers.h"

#include <cstdlib>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/ucase.h"
#include "platform/runtime/rt.h"
#include "state/show_tables.h"

namespace QW2 {

std::string FNFMTStr(int16_t value) {
    ErrorTrap trap("FNFMTStr", "QW2");
    std::string text;
    trap(1, [&] {
        if (value == 0) return;
        const int magnitude = std::abs(int(value));
        text = std::to_string(magnitude / 10);
        const int letter = magnitude % 10;
        if (letter != 0) text += char('A' + letter - 1);
        if (value < 0) text = "N" + text;
    });
    return text;
}

int16_t ParseDimNumber(std::string_view text) {
    try {
        std::string t = TrimAll(UCase(text));
        if (t.empty()) return 0;
        if (t.front() == '(') t.erase(0, 1);
        if (!t.empty() && t.back() == ')') t.pop_back();
        t = TrimAll(t);
        int sign = 1;
        if (!t.empty() && t.front() == 'N') {
            t.erase(0, 1);
            sign = -1;
        }
        if (t.empty()) return 0;
        const char last = t.back();
        if (last >= 'A' && last <= 'I') return pf::CInt((std::abs(pf::Val(t) * 10) + (last - 'A' + 1)) * sign);
        const int16_t number = pf::CInt(pf::Val(t));
        if (number > 3000) return InvalidValue;
        return pf::ToInt16(int32_t(number) * 10 * sign);
    } catch (...) {
        // A number too large for its field (such as "5000A") is simply not a dimmer.
        return InvalidValue;
    }
}

}  // namespace QW2
