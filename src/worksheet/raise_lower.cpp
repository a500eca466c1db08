// worksheet/raise_lower.cpp: the step of each interpretation with its bounds.
#include "worksheet/raise_lower.h"

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/text_to_num.h"
#include "model/undo.h"
#include "model/unit_numbers.h"
#include "model/value_text.h"
#include "platform/windows/sound.h"
#include "state/keyboard_state.h"
#include "state/main_window_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/cell_commit.h"

namespace {

// The value Interpretations gives for a column picks the road in FNStepText: UnitCodeText goes
// through SteppedUnit, the values StepOf knows through a numeric step, and any other one beeps.
enum Interpretation : int16_t {
    NumberWithLetter = 2,
    Watts = 3,
    Whole = 5,
    Tenths = 6,
    Hundredths = 7,
    UnitCodeText = 8,
    SystemLetter = 9,
    UniverseDimmer = 10,
    PlainDimmer = 11,
};

struct Step {
    int16_t amount;
    int16_t upper;  // the raise's bound
    int16_t lower;  // the lower's bound
};

// The stored-value step of a numeric interpretation; false for one without a number.
bool StepOf(int16_t interpretation, Step& step) {
    switch (interpretation) {
        // A step of 10 leaves the last digit of the stored value alone except at a bound: 123 goes
        // to 133, but 29995 stops at 30000 and 5 goes down to 0.
        case NumberWithLetter:
        case UniverseDimmer:
        case PlainDimmer: step = {10, 30000, 0}; return true;
        case Watts: step = {10, 32000, 0}; return true;
        case Whole: step = {1, 32000, -32000}; return true;
        case Tenths: step = {10, 32000, -32000}; return true;
        case Hundredths: step = {100, 32000, -32000}; return true;
        case SystemLetter: step = {1, 5, 0}; return true;
        default: return false;
    }
}

// Each direction checks just its own bound, and a direction of 0 counts as a lower.
int16_t Stepped(int16_t value, int16_t amount, int16_t direction, int16_t upper, int16_t lower) {
    return direction > 0 ? Display2::FNPlus2Limit(value, amount, upper) : Display2::FNMinus2Limit(value, amount, lower);
}

constexpr int16_t MaxUnitLetter = 26;

// Letter-first units step their letter, the others their number.
std::string SteppedUnit(const std::string& text, int16_t direction) {
    if (text.empty()) {
        // An empty cell steps from no unit at all, not from the codec's last unit.
        UnitNumber = 0;
        UnitLetter = 0;
        UnitPrefix = 0;
    } else {
        // Units works on shared state: here it takes UnitText apart into UnitPrefix, UnitLetter
        // and UnitNumber.
        UnitText = text;
        QW1::Units();
    }
    // Letters stop at 1 and 26 without wrapping, so a letter of 0 comes out as 1 in either
    // direction.
    if (UnitPrefix != 0) UnitLetter = Stepped(UnitLetter, 1, direction, MaxUnitLetter, 1);
    else UnitNumber = Stepped(UnitNumber, 1, direction, MaxUnitNumber, 0);
    // With the text emptied and the code at -1, the second call composes UnitText from the parts
    // just stepped.
    UnitText.clear();
    UnitCode = -1;
    QW1::Units();
    return UnitText;
}

int16_t StepEditLine(int16_t direction) {
    pf::TextBox& editLine = TheDisplayWnd().DisplayEditBox;
    std::string text = editLine.Text();
    const int16_t category = Display2::FNStepText(text, direction);
    // A return of 0 can still change the box, since a column without a number has its text
    // trimmed.
    if (text != editLine.Text()) editLine.SetText(text);
    return category;
}

}  // namespace

namespace Display2 {

// Expects b not to be negative, since only the upper side is limited: 31995 + 10 with limit 32000
// gives 32000.
int16_t FNPlus2Limit(int16_t a, int16_t b, int16_t limit) {
    const int sum = int(a) + int(b);
    return sum > limit ? limit : static_cast<int16_t>(sum);
}

// The mirror case: 5 - 10 with limit 0 gives 0, not -5.
int16_t FNMinus2Limit(int16_t a, int16_t b, int16_t limit) {
    const int difference = int(a) - int(b);
    return difference < limit ? limit : static_cast<int16_t>(difference);
}

int16_t FNStepText(std::string& text, int16_t direction) {
    ErrorTrap trap("FNStepText", "Display2");
    const int16_t before = LastClickCat;
    const int16_t category = gCid;
    int16_t result = 0;
    trap(1, [&] {
        if (category < 0 || category > 21) return;
        const int16_t interpretation = Interpretations(category);
        // The step is made on a copy, so a return before the end leaves the caller's text as it
        // was.
        std::string stepped = text;
        Step step{};
        if (interpretation == UnitCodeText) {
            stepped = SteppedUnit(text, direction);
        } else if (StepOf(interpretation, step)) {
            const int16_t value = QW1::FNTextToNum(text, category, 0);
            // The warning is shown; a made-up value must not be committed.
            if (value == InvalidValue) return;
            stepped =
                QW1::FNMakeBareStringStr(Stepped(value, step.amount, direction, step.upper, step.lower), category);
        } else {
            pf::Beep();
            text = QW2::TrimAll(text);
            return;
        }
        // Text and result are set together as the last act, once the step has succeeded.
        text = QW2::TrimAll(stepped);
        result = category;
    });
    // Written on refusal too, which puts back the entry value whatever the calls above did to it.
    LastClickCat = result != 0 ? result : before;
    EditOneRow = 0;
    return result;
}

int16_t FNRaiseNumber() { return StepEditLine(1); }

int16_t FNLowerNumber() { return StepEditLine(-1); }

void RaiseLowerItem(int16_t direction) {
    ErrorTrap trap("RaiseLowerItem", "Display2");
    int16_t category = 0;
    trap(1, [&] { category = direction > 0 ? FNRaiseNumber() : FNLowerNumber(); });
    if (category == 0) return;
    // The undo copy must precede FNEditGo, which overwrites the cells; a refused step has returned
    // above and leaves no copy.
    trap(2, [] { Undo::UndoSave(CellEditUndo); });
    trap(3, [&] { Display::FNEditGo(category, 0, 0, 0); });
}

}  // namespace Display2
