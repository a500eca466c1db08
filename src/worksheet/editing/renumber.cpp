// worksheet/editing/renumber.cpp: renumbering by the category's kind of
// value, in 32 bits and checked before each store.
#include "worksheet/editing/renumber.h"

#include <string>

#include "core/error_trap.h"
#include "model/doc_slots.h"
#include "model/selection.h"
#include "model/unit_numbers.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"

namespace {

constexpr int32_t HighestSuffixed = 30000;  // channel 3000
constexpr int32_t HighestPlain = 32000;     // as List Maintenance allows
constexpr int32_t HighestSystem = 5;        // F
constexpr int32_t LastLetter = 26;          // Z

// Distance in stored units between one whole value and the next: 10 where the last digit holds a
// letter or tenth, 100 for hundredths. Unit codes give 0 because Run builds them in NextUnit
// instead of by adding.
int32_t StepOf(int16_t kind) {
    switch (kind) {
        case InterpNumberLetter:
        case InterpUniverseDimmer:
        case InterpPlainDimmer:
        case InterpTenths: return 10;
        case InterpHundredths: return 100;
        case InterpUnitCode: return 0;
        default: return 1;
    }
}

// The limit applies to the stored value, so tenths stop at 3200.0 and hundredths at 320.00. Each
// limit fits in 16 bits, which keeps the casts in Next and Same lossless.
int32_t HighestOf(int16_t kind) {
    switch (kind) {
        case InterpNumberLetter:
        case InterpUniverseDimmer:
        case InterpPlainDimmer: return HighestSuffixed;
        case InterpSystem: return HighestSystem;
        default: return HighestPlain;
    }
}

// Renumber leaves a category of any other kind untouched. A kind added here also needs a case in
// StepOf unless its step is 1.
bool Steps(int16_t kind) {
    switch (kind) {
        case InterpNumberLetter:
        case InterpWatts:
        case InterpInteger:
        case InterpTenths:
        case InterpHundredths:
        case InterpSystem:
        case InterpUniverseDimmer:
        case InterpPlainDimmer:
        case InterpUnitCode: return true;
        default: return false;
    }
}

// The renumbering under way.
class Run {
public:
    Run(int16_t category, int16_t first) : category_(category), kind_(Interpretations(category)) {
        if (kind_ == InterpUnitCode) {
            StartUnits(first);
            return;
        }
        int32_t f = first;
        // 0 is a real system value, so it is kept here, while the other kinds treat it as no start
        // given.
        if (kind_ == InterpSystem) {
            if (f < 0 || f > HighestSystem) f = 0;
        } else if (f <= 0) {
            // The category's own 1 (channel 1, not the stored 1 that is 0A).
            f = StepOf(kind_);
        }
        // Held one step back so that Next yields the first value by its ordinary addition: a
        // channel start of 50 is held as 40, and the items get 50, 60, 70.
        value_ = f - StepOf(kind_);
    }

    // The next value into the item; false when it would pass the range (the
    // item is then left as it was).
    bool Next(int item) {
        if (kind_ == InterpUnitCode) return NextUnit(item, ItemTable(item, UnitCategory));
        const int32_t next = value_ + StepOf(kind_);
        if (next > HighestOf(kind_)) return false;
        value_ = next;
        ItemTable(item, category_) = int16_t(value_);
        return true;
    }
    // The value given last, again.
    void Same(int item) {
        // Relies on UnitCode still holding what the last NextUnit left there, so a Next must have
        // succeeded before.
        if (kind_ == InterpUnitCode) ItemTable(item, UnitCategory) = UnitCode;
        else ItemTable(item, category_) = int16_t(value_);
    }
    bool IsSystem() const { return kind_ == InterpSystem; }

private:
    // A first unit with a letter starts from its number, or from its letter
    // when the letter comes first.
    void StartUnits(int16_t first) {
        int32_t start = first;
        if (first > 0) {
            start = QW2::FNPREFIX(first) == 1 ? QW2::FNLETTER(first) : QW2::FNNUM(first);
        }
        if (start <= 0) start = 1;
        // Both counters start from the same figure: a start of 3 gives the first plain unit 3 and
        // the first lettered group C.
        number_ = start - 1;
        letter_ = start - 1;
    }

    // The first Units call splits the old code into prefix, letter and number; the second builds
    // the new code from the changed parts. UnitPrefix is not altered here, so the unit keeps its
    // form.
    bool NextUnit(int item, int16_t code) {
        UnitCode = code;
        UnitText.clear();
        QW1::Units();
        if (UnitPrefix == 0) {
            if (number_ + 1 > MaxUnitNumber) return false;
            ++number_;
            UnitLetter = 0;
            UnitNumber = int16_t(number_);
        } else if (UnitLetter != lastOldLetter_) {
            // A changed old letter opens a new group: C5, C9, F2 started from 1 become A1, A2, B1.
            // Plain units in between do not end a group, as they leave lastOldLetter_ alone.
            if (letter_ + 1 > LastLetter) return false;
            lastOldLetter_ = UnitLetter;
            ++letter_;
            inGroup_ = 1;
            UnitLetter = int16_t(letter_);
            UnitNumber = 1;
        } else {
            if (inGroup_ + 1 > MaxUnitNumber) return false;
            ++inGroup_;
            UnitLetter = int16_t(letter_);
            UnitNumber = int16_t(inGroup_);
        }
        UnitCode = -1;
        UnitText.clear();
        QW1::Units();
        ItemTable(item, UnitCategory) = UnitCode;
        return true;
    }

    int16_t category_;
    int16_t kind_;
    int32_t value_ = 0;
    int32_t number_ = 0, letter_ = 0, lastOldLetter_ = 0, inGroup_ = 0;
};

}  // namespace

namespace Display3 {

void SorryMsg(std::string_view line1, std::string_view line2, std::string_view line3, pf::BoxSite site) {
    ErrorTrap trap("SorryMsg", "Display3");
    trap(1, [&] {
        pf::SetScreenMousePointer(pf::vbDefault);
        std::string text = "Sorry!";
        for (std::string_view line : {line1, line2, line3})
            if (!line.empty()) text += "\r\n" + std::string(line);
        pf::MsgBox({text, site}, pf::vbCritical);
    });
}

// gNF is the last row's index, so a negative one gives 0. Rows without an item count too, although
// Renumber skips them.
int16_t SelectedCellCount(int16_t category) {
    int16_t count = 0;
    for (int16_t r = 0; r <= gNF; ++r)
        if (QW2::FNTestTheBit(r, category)) ++count;
    return count;
}

void Renumber(int16_t type, int16_t what, int16_t category, int16_t first) {
    ErrorTrap trap("Renumber", "Display3");
    // Rows run from 0, so gNF 249 means 250 rows and still passes.
    if (gIT == ViewPosition && gNF >= MostPositionRows) {
        SorryMsg("", "Too many items to renumber", "");
        return;
    }
    trap(2, [] {
        QW2::MarkAllChanged();
        UnitCode = 0;
    });
    trap(5, [&] {
        // Checked before the category is used as an index into Interpretations.
        if (category < ChannelCategory || category > LastNumberCategory) return;
        if (!Steps(Interpretations(category))) return;
        if (type != RenumberPlain && type != RenumberByChanges) return;
        Run run(category, first);
        // -1 marks the start of the run, so the first item is always a change;
        // an old value of -1 is therefore a change each time.
        int32_t previous = -1;
        for (int16_t r = 0; r <= gNF; ++r) {
            // A row passed over does not touch previous, so the rows on either side of it are
            // compared as neighbours.
            if (what != RenumberAll && !QW2::FNTestTheBit(r, category)) continue;
            const int item = RowList(1, r);
            if (item < 0) continue;
            const int16_t old = ItemTable(item, category);
            // Only the last row handled is compared: old integers 5, 5, 7, 5 started from 10
            // become 10, 10, 11, 12.
            if (type == RenumberByChanges && previous != -1 && old == previous) {
                run.Same(item);
                continue;
            }
            previous = old;
            if (!run.Next(item)) {
                if (run.IsSystem()) SorryMsg("System letters got too high!", "", "");
                else SorryMsg("", "Numbers got too high!", "");
                return;
            }
        }
    });
}

}  // namespace Display3
