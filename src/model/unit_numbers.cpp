// model/unit_numbers.cpp: the unit-number codec and the same-unit test.
#include "model/unit_numbers.h"
#include "state/code_numbers.h"
#include "state/show_state.h"

#include <cmath>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/bad_num.h"
#include "model/ucase.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "state/show_tables.h"

namespace {

struct UnitParts {
    int16_t number;
    int16_t letter;
    int16_t prefix;
};

// Splits a code as the formatter does: a letter outside 0-26 reads as none.
UnitParts Split(int16_t code) {
    int16_t letter = QW2::FNLETTER(code);
    if (letter < 0 || letter > 26) letter = 0;
    return {int16_t(code & int16_t(0x80FF)), letter, int16_t(int16_t(code & int16_t(0xC000)) / 16384)};
}

// The number part of a typed unit, or -1 when it is not 0-250 once made whole
// (halves to even: 250.5 is 250, 251.5 is 252).
int ReadUnitNumber(std::string_view text) {
    const double whole = std::nearbyint(pf::ValUnbounded(text));
    if (whole < 0 || whole > MaxUnitNumber) return -1;
    return pf::CInt(whole);
}

bool IsLowerAsciiLetter(char c) { return c >= 'a' && c <= 'z'; }

void ParseUnitText() {
    std::string text = QW2::TrimAll(UnitText);
    if (text.size() > 1 && text[0] == '#') text.erase(0, 1);
    UnitText = text;
    const std::string trimmed = QW2::TrimAll(UnitText);
    if (!UnitText.empty() && IsLowerAsciiLetter(UnitText[0]) && !trimmed.empty() &&
        IsLowerAsciiLetter(trimmed.back())) {
        // A lower-case letter alone ("a", "ab"): a suffix letter without a number.
        UnitNumber = 0;
        UnitLetter = int16_t(UnitText[0] - 'a' + 1);
        UnitPrefix = 0;
        return;
    }
    UnitText = QW2::TrimAll(UCase(UnitText));
    UnitNumber = 0;
    UnitLetter = 0;
    if (!UnitText.empty() && UnitText[0] >= 'A' && UnitText[0] <= 'Z') {
        UnitPrefix = 1;
        UnitLetter = int16_t(UnitText[0] - 'A' + 1);
        const std::string rest = UnitText.substr(1);
        const int number = ReadUnitNumber(rest);
        if (number >= 0) UnitNumber = int16_t(number);
        else QW2::BadNum(UnitCategory, rest);
    } else {
        UnitPrefix = 0;
        const int number = ReadUnitNumber(UnitText);
        if (number < 0) {
            QW2::BadNum(UnitCategory, UnitText);
        } else {
            UnitNumber = int16_t(number);
            const auto last = UnitText.empty() ? 0 : static_cast<unsigned char>(UnitText.back());
            if (last > '9') UnitLetter = int16_t(last - 64);
        }
    }
    // A last character such as ":" or "[" gives no letter.
    if (UnitLetter < 0 || UnitLetter > 26) UnitLetter = 0;
}

std::string FormatUnit() {
    const std::string numberText = UnitNumber == 0 ? std::string(" ") : std::to_string(UnitNumber);
    if (UnitLetter == 0) return numberText;
    if (UnitPrefix == 1) return char(64 + UnitLetter) + numberText;
    return numberText + char(96 + UnitLetter);
}

int16_t BuildCode() { return pf::ToInt16(int32_t(UnitLetter) * 256 + UnitNumber + int32_t(UnitPrefix) * 16384); }

}  // namespace

namespace QW1 {

void Units() {
    ErrorTrap trap("Units", "QW1");
    if (!UnitText.empty()) {
        trap(1, [] { ParseUnitText(); });
        trap(4, [] {
            UnitCode = BuildCode();
            UnitText = FormatUnit();
        });
        return;
    }
    trap(1, [] {
        if (UnitCode == -1) {
            if (UnitLetter < 0 || UnitLetter > 26) UnitLetter = 0;
            UnitCode = BuildCode();
        } else {
            const UnitParts parts = Split(UnitCode);
            UnitNumber = parts.number;
            UnitLetter = parts.letter;
            UnitPrefix = parts.prefix;
        }
    });
    trap(2, [] { UnitText = FormatUnit(); });
}

int16_t MakeUnitCode(int16_t number, int16_t letter, int16_t prefix) {
    UnitNumber = number;
    UnitLetter = letter;
    UnitPrefix = prefix;
    UnitText.clear();
    UnitCode = -1;
    Units();
    return UnitCode;
}

bool FNSameUnits(int16_t a, int16_t b, int16_t byValue) {
    ErrorTrap trap("FNSameUnits", "QW1");
    bool same = true;
    int16_t codeA = a, codeB = b;
    trap(1, [&] {
        if (byValue != 0) {
            if (a == 0 || b == 0) same = false;
        } else {
            if (ItemTable(a, PositionCategory) != ItemTable(b, PositionCategory)) same = false;
            codeA = ItemTable(a, UnitCategory);
            codeB = ItemTable(b, UnitCategory);
            if (codeA == 0 || codeB == 0) same = false;
        }
    });
    if (!same) return false;
    UnitParts pa{}, pb{};
    trap(2, [&] {
        pa = Split(codeA);
        pb = Split(codeB);
        if (pa.prefix != pb.prefix) same = false;
    });
    if (!same) return false;
    trap(3, [&] {
        if (pa.prefix == 0 && pb.prefix == 0 && (pa.number != pb.number || pa.letter != pb.letter)) same = false;
    });
    trap(4, [&] {
        if (pa.prefix == 1 && pb.prefix == 1 && pa.letter != pb.letter) same = false;
    });
    return same;
}

}  // namespace QW1

namespace QW2 {

int16_t FNPREFIX(int16_t u) {
    ErrorTrap trap("FNPREFIX", "QW2");
    int16_t result = 0;
    trap(1, [&] { result = int16_t(int16_t(u & int16_t(0xC000)) / 16384); });
    return result;
}

int16_t FNNUM(int16_t u) {
    ErrorTrap trap("FNNUM", "QW2");
    int16_t result = 0;
    trap(1, [&] { result = int16_t(u & int16_t(0x80FF)); });
    return result;
}

int16_t FNLETTER(int16_t u) { return int16_t(int16_t(u & int16_t(0xBF00)) / 256); }

}  // namespace QW2
