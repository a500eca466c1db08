// worksheet/worksheet_warnings.cpp: dimmer, numbering and circuit warnings.
#include "worksheet/worksheet_warnings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/error_trap.h"
#include "model/dimmer_storage.h"
#include "model/unit_numbers.h"
#include "platform/runtime/rt.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"

namespace {

constexpr int16_t PlainUnitOne = 1;
// 16641 is 65 * 256 + 1: the character code of A in the high byte, the number 1 in the low one.
constexpr int16_t LetteredUnitOne = 16641;  // A1

// The watts of the listed items of one control system.
int32_t SystemLoad(int16_t system) {
    // 32 bits, because 60 units of 575 W already make 34500, past int16_t.
    int32_t load = 0;
    // gNF is the last row's index, not a count; at -1 the loop is skipped and the load is 0.
    for (int row = gNF; row >= 0; --row) {
        const int16_t item = RowList(1, row);
        if (item >= 0 && ItemTable(item, SystemCategory) == system) load += ItemTable(item, WattageCategory);
    }
    return load;
}

std::string DimmerWarning() {
    const int16_t dimmer = gChosenHIX;
    for (int16_t system = 0; system < SystemCount; ++system) {
        const int16_t range = QW2::FNFindDimRange(dimmer, system);
        // The first system with a range holding the dimmer decides the answer; later systems are
        // not looked at. A capacity of 0 or less gives no warning.
        if (range == -1) continue;
        const int32_t capacity = DimmerRanges(system)(range, RangeCapacity);
        return capacity > 0 && SystemLoad(system) > capacity ? "Dimmer Overload" : "";
    }
    return "Dimmer# out of range";
}

// Whether unit v may follow unit u on one position.
bool Follows(int16_t u, int16_t v) {
    // After plain 5 come 6 or A1; a second 5, a 7 or B1 break the sequence. A plain unit with a
    // letter can be followed only by A1.
    const bool uPlain = QW2::FNPREFIX(u) == 0;
    if (uPlain) {
        if (v == LetteredUnitOne) return true;
        if (QW2::FNPREFIX(v) != 0) return false;
        if (QW2::FNLETTER(u) != 0) return false;
        return QW2::FNNUM(v) == QW2::FNNUM(u) + 1;
    }
    // A change of letter is accepted whatever the number, so B3 may follow A7; within one letter
    // the number must rise by exactly 1.
    if (QW2::FNLETTER(v) != QW2::FNLETTER(u)) return true;
    return QW2::FNNUM(v) == QW2::FNNUM(u) + 1;
}

// The first unit out of sequence among the listed rows (rows without an
// item left out), or none when the numbering is regular.
std::optional<int16_t> IrregularUnit() {
    std::vector<int16_t> units;
    for (int row = 0; row <= gNF; ++row) {
        const int16_t item = RowList(1, row);
        if (item >= 0) units.push_back(ItemTable(item, UnitCategory));
    }
    if (units.empty()) return std::nullopt;
    // A list that starts at neither 1 nor A1 is reported by its first unit.
    if (units[0] != PlainUnitOne && units[0] != LetteredUnitOne) return units[0];
    // The unit returned is the one before the break: 1, 2, 4 gives 2. Writing i + 1 < size()
    // avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < units.size(); ++i)
        if (!Follows(units[i], units[i + 1])) return units[i];
    return std::nullopt;
}

// Units() works through the shared UnitCode and UnitText, so their previous contents are lost.
std::string UnitShown(int16_t unit) {
    UnitCode = unit;
    UnitText.clear();
    QW1::Units();
    return UnitText;
}

std::string CircuitWarning() {
    int32_t maximum = 0;
    for (int16_t system = 0; system < SystemCount; ++system) {
        // Amps times volts passes 16 bits (20 A at 1000 V would not fit).
        const int32_t limit = int32_t{SystemSettings(system, SysCircuitAmps)} *
                              int32_t{SystemSettings(system, SysVoltage)};
        // An overloaded system's limit replaces that of an earlier one. At 20 A and 120 V the
        // limit is 2400, so five 575 W units (2875) exceed it.
        if (limit > 0 && SystemLoad(system) > limit) maximum = limit;
    }
    if (maximum == 0) return "";
    // Str supplies the space before the number.
    return "Overload! Max=" + pf::Str(static_cast<long>(maximum));
}

}  // namespace

namespace Display3 {

void DisplayWarnings() {
    ErrorTrap trap("DisplayWarnings", "Display3");
    // Cleared before the early return, so an empty list or another view leaves no old warning
    // standing.
    trap(1, [] { WorksheetWarning.clear(); });
    if (gNF == -1) return;
    trap(2, [] {
        if (gIT == ViewDimmer) {
            WorksheetWarning = DimmerWarning();
        } else if (gIT == ViewPosition && gDIO == SortDefPosition) {
            if (const auto unit = IrregularUnit()) WorksheetWarning = "Irregular numbering at # " + UnitShown(*unit);
        } else if (gIT == ViewCircuitNum) {
            WorksheetWarning = CircuitWarning();
        }
    });
}

}  // namespace Display3
