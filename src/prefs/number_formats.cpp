// prefs/number_formats.cpp: the checks and rescaling of a number format change.
#include "prefs/number_formats.h"

#include <cmath>
#include <string>

#include "core/error_trap.h"
#include "model/doc_slots.h"
#include "model/value_text.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"

namespace Preferences {

namespace {

// The limits used with it keep products within 16 bits: 3200 * 10 and 320 * 100 both give 32000.
bool Outside(int v, int limit) { return v < -limit || v > limit; }

// Whether a stored value v changes its meaning from one format to the other.
bool Changes(int16_t oldCode, int16_t newCode, int v) {
    // The key is the old code followed by the new: 56 is whole to tenths, 75 hundredths to whole.
    // Going finer, a value changes only when it is too large to scale; going coarser, only when
    // digits would be dropped.
    switch (oldCode * 10 + newCode) {
        case 56: return Outside(v, 3200);
        case 57: return Outside(v, 320);
        case 65: return FNFRAC(float(v), 10.0f) != 0;
        case 67: return Outside(v, 3200);
        case 75: return FNFRAC(float(v), 100.0f) != 0;
        case 76: return FNFRAC(float(v), 10.0f) != 0;
        default: return false;
    }
}

// Whole part of v / divisor toward minus infinity, divided in single precision.
int16_t Floored(int v, float divisor) { return static_cast<int16_t>(pf::Int(float(v) / divisor)); }

// Must use the same keys and limits as Changes, or the user is not asked about a value that moves.
// Whole 12 becomes 120 in tenths; 1234 hundredths become 12 whole and -1234 become -13. Values too
// large to scale become 0.
int16_t Rescaled(int16_t oldCode, int16_t newCode, int v) {
    switch (oldCode * 10 + newCode) {
        case 56: return Outside(v, 3200) ? 0 : static_cast<int16_t>(v * 10);
        case 57: return Outside(v, 320) ? 0 : static_cast<int16_t>(v * 100);
        case 65: return Floored(v, 10.0f);
        case 67: return Outside(v, 3200) ? 0 : static_cast<int16_t>(v * 10);
        case 75: return Floored(v, 100.0f);
        case 76: return Floored(v, 10.0f);
        default: return static_cast<int16_t>(v);
    }
}

// A limit's or flag's value follows its column's items; where the change
// moved it, its text names the value it now holds, as the column shows it.
void ConvertKept(int16_t oldCode, int16_t newCode, int16_t category, int16_t& value, std::string& text) {
    if (value == InvalidValue) return;
    // Has to be worked out before value is overwritten. When nothing moved the text stays: whole
    // 15 turns into 150 tenths, which still reads as 15.
    const bool moved = Changes(oldCode, newCode, value);
    value = Rescaled(oldCode, newCode, value);
    if (moved) text = QW1::FNMakeBareStringStr(value, category);
}

// Limits and flags with any other relation code keep both value and text through a format change.
bool ByValue(int16_t relation) { return relation == 0 || relation == 1; }

void ConvertKeptChoices(int16_t oldCode, int16_t newCode, int16_t category) {
    for (int n = 1; n <= LimitCount; ++n)
        if (LimitCategory(n) == category && ByValue(LimitOperator(n)))
            ConvertKept(oldCode, newCode, category, LimitValue(n), LimitText(n));
    for (int flag = 1; flag <= 6; ++flag)
        if (FlagCategory(flag) == category && ByValue(FlagRelation(flag)))
            ConvertKept(oldCode, newCode, category, FlagValue(flag), FlagText(flag));
}

}  // namespace

void ShowNumBtns(int16_t number, int16_t option) {
    ErrorTrap trap("ShowNumBtns", "Preferences");
    if (number < 1 || number > 4 || option < 0 || option > 2) return;
    // Relies on the three format codes being consecutive: option 2 gives 5 + 2 = 7, hundredths.
    const int16_t code = static_cast<int16_t>(FormatWhole + option);
    const int16_t category = static_cast<int16_t>(FirstNumberCategory - 1 + number);
    trap(1, [&] {
        if (FNShowNumsOK(code, category)) ShowNumsSwitch(code, category);
    });
}

int16_t FNShowNumsOK(int16_t newCode, int16_t category) {
    ErrorTrap trap("FNShowNumsOK", "Preferences");
    // Starts as consent: the early returns below leave only the lambda, so the same format, or a
    // change that alters no item, is accepted without a question.
    int16_t ok = -1;
    trap(1, [&] {
        if (Interpretations(category) == newCode) return;
        if (!FNShowNumsCheck(newCode, category)) return;
        pf::SetScreenMousePointer(pf::vbDefault);
        const int answer = pf::MsgBox(
            "Some numbers you are already using\r\nwill be changed to fit the number\r\n"
            "range you have selected.\r\nDo you want to continue anyway?",
            pf::vbYesNo | pf::vbExclamation);
        ok = answer == pf::vbYes ? -1 : 0;
    });
    return ok;
}

// Looks at items only and stops at the first that would change. A limit or flag whose value would
// move does not by itself bring up the question.
int16_t FNShowNumsCheck(int16_t newCode, int16_t category) {
    ErrorTrap trap("FNShowNumsCheck", "Preferences");
    int16_t found = 0;
    trap(1, [&] {
        const int16_t oldCode = Interpretations(category);
        if (oldCode == newCode) return;
        for (int item = 0; item < gTN; ++item)
            if (Changes(oldCode, newCode, ItemTable(item, category))) {
                found = -1;
                return;
            }
    });
    return found;
}

// Asks nothing itself, so callers go through FNShowNumsOK first; values that do not fit are zeroed
// or rounded down here without a message.
void ShowNumsSwitch(int16_t newCode, int16_t category) {
    ErrorTrap trap("ShowNumsSwitch", "Preferences");
    trap(1, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
    // Starts equal to newCode, so unless the read below succeeds the rescaling is skipped. It also
    // keeps the old format at hand once Interpretations is overwritten.
    int16_t oldCode = newCode;
    trap(2, [&] { oldCode = Interpretations(category); });
    if (oldCode != newCode) {
        trap(3, [&] {
            for (int item = 0; item < gTN; ++item)
                ItemTable(item, category) = Rescaled(oldCode, newCode, ItemTable(item, category));
        });
        trap(4, [&] {
            // Set before the limits and flags are converted, because their new text is made from
            // value and category alone, with no format passed along.
            Interpretations(category) = newCode;
            ConvertKeptChoices(oldCode, newCode, category);
        });
        // The stored values changed as well as the preferences: both are saved.
        trap(5, [] {
            DocDirty(DocPrefs) = -1;
            QW2::MarkShowChanged();
        });
    }
    trap(6, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

void TakeNumberFormats(const std::vector<int16_t>& codes) {
    ErrorTrap trap("TakeNumberFormats", "Preferences");
    // Taken before the loop because ShowNumsSwitch sets these marks as it goes.
    const int16_t prefsDirty = DocDirty(DocPrefs), showDirty = DocDirty(DocShow);
    const int16_t currentDirty = DocDirty(CurrentDoc), changed = ShowChanged;
    for (int16_t category = FirstNumberCategory; category <= LastNumberCategory; ++category)
        trap(category, [&] {
            // Indexed by category, so codes must reach at least LastNumberCategory; at() throws on
            // a shorter list instead of reading past it. A No for one column leaves the others to
            // be handled in their turn.
            const int16_t code = codes.at(std::size_t(category));
            if (FNShowNumsOK(code, category)) ShowNumsSwitch(code, category);
        });
    // The preferences are the file's: the switch marks them changed.
    DocDirty(DocPrefs) = prefsDirty;
    // With items in the show, rescaled values may need saving, so its marks stay as the switch
    // left them; only the preferences mark was put back.
    if (gTN != 0) return;
    DocDirty(DocShow) = showDirty;
    DocDirty(CurrentDoc) = currentDirty;
    ShowChanged = changed;
}

// 25 / 10 gives 2.5 and so -1; 20 / 10 gives 2 and so 0. Negative values work alike, since only
// equality with the floor is tested.
int16_t FNFRAC(float a, float b) {
    ErrorTrap trap("FNFRAC", "Preferences");
    int16_t fractional = 0;
    trap(1, [&] {
        // Floating-point division by zero would give infinity or NaN and not stop by itself, so
        // the error is raised by hand.
        if (b == 0) pf::Raise(pf::ErrDivisionByZero);
        const float quotient = a / b;
        fractional = std::floor(quotient) != quotient ? -1 : 0;
    });
    return fractional;
}

}  // namespace Preferences
