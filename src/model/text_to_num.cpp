// model/text_to_num.cpp: typed text to the stored value of a field.
#include "model/text_to_num.h"

#include <cmath>
#include <optional>

#include "core/error_trap.h"
#include "core/scoped_value.h"
#include "core/text_edits.h"
#include "model/bad_num.h"
#include "model/dim_numbers.h"
#include "model/phrase_lists.h"
#include "model/ucase.h"
#include "model/unit_numbers.h"
#include "model/value_text.h"
#include "platform/drawing/strings.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "state/dimmer_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace {

constexpr int MaxSuffixed = 30009;  // 3000I
constexpr int MinDimmer = -990;     // N99

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Surrounding double quotes or apostrophes come off.
std::string StripQuotes(std::string text) {
    if (text.size() > 1) {
        const char first = text.front(), last = text.back();
        if ((first == '"' && last == '"') || (first == '\'' && last == '\'')) text = text.substr(1, text.size() - 2);
        text = QW2::TrimAll(text);
    }
    return text;
}

// The number made whole (halves to even) when it lies within lo..hi.
bool WholeWithin(double number, double lo, double hi) {
    const double whole = std::nearbyint(number);
    return whole >= lo && whole <= hi;
}

// Numbers are typed starting with a digit; signed fields also take a leading
// sign or point. Anything else (a "/" too, which reads as 0 and would clear
// the cell) is refused before it is read, so that a warning never comes with a
// stored value.
bool StartsLikeNumber(std::string_view text, bool isSigned) {
    if (text.empty()) return false;
    const char c = text.front();
    if (IsDigit(c)) return true;
    return isSigned && (c == '+' || c == '-' || c == '.');
}

// A text that does not look like a number is refused with one warning.
bool Refused(std::string_view text, int field, bool looksLikeNumber) {
    if (looksLikeNumber) return false;
    QW2::BadNum(field, text);
    return true;
}

// A channel, circuit or dimmer number as written: in parentheses or not, an
// "N" for a non-dim, a number (with a sign when isSigned) and at most one
// letter A to I. A letter anywhere else ("dim5", "12K") would be read as the
// number it happens to hold, or as none, without a word.
bool IsDimNumberText(std::string_view typed, bool isSigned) {
    const std::string upper = QW2::TrimAll(UCase(typed));
    std::string_view t = upper;
    if (!t.empty() && t.front() == '(') t.remove_prefix(1);
    if (!t.empty() && t.back() == ')') t.remove_suffix(1);
    t = QW2::TrimAllView(t);
    if (!t.empty() && t.front() == 'N') t.remove_prefix(1);
    std::size_t p = 0;
    if (isSigned && p < t.size() && (t[p] == '+' || t[p] == '-')) {
        ++p;
        while (p < t.size() && t[p] == ' ') ++p;
    }
    bool digits = false, point = false;
    for (; p < t.size(); ++p) {
        if (IsDigit(t[p])) digits = true;
        else if (t[p] == '.' && !point) point = true;
        else break;
    }
    while (p < t.size() && t[p] == ' ') ++p;
    if (p < t.size() && t[p] >= 'A' && t[p] <= 'I') ++p;
    return digits && p == t.size();
}

// A number past its range, or the one that reads as no value (-32000), would
// leave the cell as it was without a word.
int16_t Stored(int16_t value, std::string_view text, int field) {
    if (value == InvalidValue) QW2::BadNum(field, text);
    return value;
}

int16_t WholeNumber(const std::string& text) {
    const double number = pf::ValUnbounded(text);
    if (!WholeWithin(number, -32766, 32767)) return InvalidValue;
    return pf::CInt(number);
}

int16_t CheckedWholeNumber(const std::string& text, int field) {
    if (Refused(text, field, StartsLikeNumber(text, true))) return InvalidValue;
    return Stored(WholeNumber(text), text, field);
}

int16_t Suffixed(const std::string& text, int field) {
    if (Refused(text, field, IsDimNumberText(text, false))) return InvalidValue;
    const int16_t value = QW2::ParseDimNumber(text);
    if (Refused(text, field, value >= 0 && value <= MaxSuffixed)) return InvalidValue;
    return value;
}

int16_t Watts(const std::string& typed, int field) {
    // Watts are never negative, and text without a digit is no number at all.
    if (Refused(typed, field, StartsLikeNumber(typed, false))) return InvalidValue;
    const std::string text = UCase(typed);
    const double number = pf::ValUnbounded(text);
    const bool kilo = text.find(pf::LoadResString(pf::StrKiloSuffix)) != std::string::npos;
    const double scale = kilo ? 1000 : 1;
    // The range test uses the number made whole: "32.5K" passes as 32K.
    const double whole = std::nearbyint(number) * scale;
    if (Refused(typed, field, whole >= 0 && whole <= 32000)) return InvalidValue;
    return pf::ToInt16(int64_t(pf::Int(number * scale)));
}

int16_t MarkBits(std::string text) {
    if (text.empty()) return InvalidValue;
    text = QW2::TrimAll(UCase(text));
    const std::string_view symbols = std::string_view(MarkSymbols).substr(0, 15);
    int bits = 0;
    for (char c : text) {
        const std::size_t p = symbols.find(c);
        if (p != std::string_view::npos) bits |= 1 << p;
    }
    return int16_t(bits);
}

int16_t Tenths(const std::string& text, int field) {
    if (Refused(text, field, StartsLikeNumber(text, true))) return InvalidValue;
    // Checked before single precision, which the largest doubles overflow.
    const double read = pf::ValUnbounded(text);
    if (!WholeWithin(read, -3200, 3200)) {
        QW2::BadNum(field, text);
        return 0;
    }
    const float number = pf::CSng(read);
    const float tenths = number * 10.0f;
    return Stored(pf::ToInt16(int64_t(pf::Int(tenths))), text, field);
}

int16_t Hundredths(const std::string& text, int field) {
    if (Refused(text, field, StartsLikeNumber(text, true))) return InvalidValue;
    const double read = pf::ValUnbounded(text);
    if (!WholeWithin(read, -320, 320)) {
        QW2::BadNum(field, text);
        return 0;
    }
    const float number = pf::CSng(read);
    const float hundredths = number * 100.0f;
    return Stored(pf::CInt(hundredths), text, field);
}

int16_t UnitCodeOf(const std::string& text) {
    UnitPrefix = 0;
    UnitNumber = 0;
    UnitLetter = 0;
    if (text.empty()) {
        UnitCode = 0;
        UnitText.assign(1, '0');
    } else {
        UnitText = text;
        UnitCode = -1;
        QW1::Units();
    }
    return UnitCode;
}

// One of the letters A to F; any other text would be read as system A
// without a word.
int16_t SystemLetter(const std::string& text, int field) {
    const std::string upper = QW2::TrimAll(UCase(text));
    if (upper.empty()) return 0;
    const char c = upper.front();
    if (Refused(text, field, upper.size() == 1 && c >= 'A' && c <= 'F')) return InvalidValue;
    return int16_t(c - 'A');
}

// The universe of gSysNow named before the "/": by label (the last that
// matches), else by number 1-10, else universe 1. Held at index 0-9; -1 for
// a name that is neither a label nor a number.
int UniverseNamed(std::string_view text, std::size_t slash) {
    const std::string name = QW2::TrimAll(text.substr(0, slash));
    int universe = -1;
    for (int u = 0; u < UniverseCount; ++u) {
        const std::string label = QW2::TrimAll(UCase(DmxUniverseLabels(gSysNow, u)));
        if (!label.empty() && label == name) universe = u;
    }
    if (universe >= 0) return universe;
    if (!StartsLikeNumber(name, false)) return -1;
    const double number = std::nearbyint(pf::ValUnbounded(text));
    return number >= 1 && number <= UniverseCount ? int(number) - 1 : 0;
}

int16_t Dimmer(const std::string& typed, int field) {
    const std::string text = QW2::TrimAll(UCase(typed));
    int32_t value = InvalidValue;
    // A "/" in first place names no universe; one further on does.
    const std::size_t slash = text.find('/', 1);
    if (slash == std::string::npos) {
        if (IsDimNumberText(text, true)) value = QW2::ParseDimNumber(text);
        if (value < MinDimmer || value > MaxSuffixed) value = InvalidValue;
    } else {
        const int universe = UniverseNamed(text, slash);
        const std::string address = slash + 1 < text.size() ? text.substr(slash + 1) : std::string("0");
        if (universe >= 0 && IsDimNumberText(address, false)) {
            value = QW2::ParseDimNumber(address);
            if (value < 0 || value > MaxSuffixed) value = InvalidValue;
            const int first = DmxUniverses(gSysNow)(universe, 0);
            if (value != InvalidValue && first > 0) {
                // Address 1 is the universe's first dimmer; the letter stays.
                value += 10 * (first - 1);
                if (value < 0 || value > MaxSuffixed) value = InvalidValue;
            }
        }
    }
    if (value == InvalidValue) QW2::BadNum(field, typed);
    return int16_t(value);
}

// A plain decimal number (a sign, digits, a point), or nothing for any other text.
std::optional<double> PlainNumber(std::string_view text) {
    std::size_t p = 0;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
    bool digits = false, point = false;
    for (; p < text.size(); ++p) {
        if (IsDigit(text[p])) digits = true;
        else if (text[p] == '.' && !point) point = true;
        else return std::nullopt;
    }
    if (!digits) return std::nullopt;
    return pf::ValUnbounded(std::string(text));
}

// Whether a plain number's stored value, written in the column's format, is
// another number: the format holds fewer decimals than the text gives.
bool LosesDigits(const std::string& text, int16_t value, int field) {
    const std::optional<double> given = PlainNumber(text);
    if (!given) return false;
    const std::optional<double> held = PlainNumber(QW2::TrimAll(QW1::FNMakeBareStringStr(value, field)));
    return held && std::fabs(*held - *given) > 1e-9;
}

}  // namespace

namespace QW1 {

int16_t FNTextToNum(std::string_view text, int field, int16_t mode) {
    ErrorTrap trap("FNTextToNum", "QW1");
    int16_t result = InvalidValue;
    if (field < 0 || field > 21) return result;
    std::string t;
    int16_t code = -1;
    trap(2, [&] {
        if (gSysNow < 0) gSysNow = 0;
        t = QW2::TrimAll(text);
        if (t.empty()) result = 0;
        else code = Interpretations(field);
    });
    if (t.empty()) return result;
    trap(3, [&] {
        switch (code) {
            case 0: result = WholeNumber(StripQuotes(t)); break;
            case 5: result = CheckedWholeNumber(StripQuotes(t), field); break;
            case 1: {
                const int16_t list = int16_t(field - 11);
                if (FNOneFifty(t, list, mode) == 1) QW2::NamesFull(list);
                result = gHIX;
                break;
            }
            case 2: result = Suffixed(StripQuotes(t), field); break;
            case 3: result = Watts(StripQuotes(t), field); break;
            case 4: result = MarkBits(StripQuotes(t)); break;
            case 6: result = Tenths(StripQuotes(t), field); break;
            case 7: result = Hundredths(StripQuotes(t), field); break;
            case 8: result = UnitCodeOf(StripQuotes(QW2::TrimAll(t))); break;
            case 9: result = SystemLetter(StripQuotes(t), field); break;
            case 10:
            case 11: result = Dimmer(StripQuotes(t), field); break;
            default: result = InvalidValue; break;
        }
    });
    return result;
}

int16_t FNLookedUpNum(std::string_view typed, int field) {
    const std::string text = QW2::TrimAll(typed);
    if (text.empty()) return 0;
    if (field < 0 || field > 21) return InvalidValue;
    if (Interpretations(field) == InterpPhrase) {
        FNOneFifty(text, int16_t(field - FirstListCategory), LookUpOnly);
        return gHIX != 0 ? gHIX : int16_t(InvalidValue);
    }
    const ScopedValue<int16_t> quiet(EntryWarningsOff, -1);
    const int16_t value = FNTextToNum(text, field, LookUpOnly);
    // A kept "12.5" in a column of whole numbers would mean the units of 12.
    if (value != InvalidValue && LosesDigits(text, value, field)) return InvalidValue;
    return value;
}

int16_t FNTextToKeptNum(std::string_view text, int field, int16_t mode) {
    const int32_t refusedBefore = ValuesRefused;
    const int16_t value = FNTextToNum(text, field, mode);
    return ValuesRefused == refusedBefore ? value : InvalidValue;
}

bool StoredNumberRange(int field, int32_t& low, int32_t& high) {
    if (field < 0 || field > 21) return false;
    switch (Interpretations(field)) {
        case 5: low = -32766, high = 32767; return true;
        case 2: low = 0, high = MaxSuffixed; return true;
        // -32000 itself would read as no valid value.
        case 6:
        case 7: low = InvalidValue + 1, high = 32000; return true;
        case 10:
        case 11: low = MinDimmer, high = MaxSuffixed; return true;
        default: return false;
    }
}

}  // namespace QW1
