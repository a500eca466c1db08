// model/print_limits.cpp: testing items against the active printout limit, its heading text, and the per-system filter.
#include "model/print_limits.h"
#include "state/code_numbers.h"
#include "state/show_state.h"

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/text_to_num.h"
#include "model/value_text.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"
#include "state/show_tables.h"

namespace QW1 {
namespace {

// The kind of the item's instrument type; an item without one is a Light.
int16_t ItemKind(int16_t item) {
    // A negative slot means no type is set; testing it first keeps it from indexing TypeDetails.
    const int16_t slot = ItemTable(item, TypeCategory);
    if (slot < 0) return 0;
    return TypeDetails(slot, 5);
}

// kinds holds one bit per kind: 5 (bits 0 and 2) admits kinds 0 and 2 and refuses kind 1. Unless
// any kind is allowed, a kind outside 0 to 14 is refused, which also keeps the shift within the
// positive bits of an int16_t.
bool KindAllowed(int16_t kinds, int16_t kind) {
    if (kinds == LimitAnyKind) return true;
    if (kind < 0 || kind > 14) return false;
    return (kinds & (1 << kind)) != 0;
}

// Only "is" (0) and "is not" (1) compare with LimitValue; the "contains" operators search for
// LimitText, so they need no value.
bool ValueMatters(int16_t limit) {
    return LimitCategory(limit) >= 0 && (LimitOperator(limit) == 0 || LimitOperator(limit) == 1);
}

}  // namespace

// A number out of range, or a limit that makes no use of its value, counts as found and changes
// nothing. Otherwise the result is stored even when it is InvalidValue, and that is what makes the
// return false.
bool FindLimitAgain(int16_t n) {
    if (n < 1 || n > LimitCount || !ValueMatters(n)) return true;
    LimitValue(n) = FNLookedUpNum(LimitText(n), LimitCategory(n));
    return LimitValue(n) != InvalidValue;
}

// The first test that calls decide settles the result and the later ones are skipped. Limit 0, a
// negative item or a limit number outside 1 to 10 passes; then the item's kind can refuse it; then
// category -1 passes, since the kind was the whole condition. What remains is the comparison
// chosen by the operator, where an unknown operator refuses the item.
int16_t FNLimitOK(int16_t item) {
    ErrorTrap trap("FNLimitOK", "QW1");
    int16_t result = 0;
    bool decided = false;
    const int16_t limit = CurrentLimit;
    auto decide = [&](bool pass) {
        result = pass ? -1 : 0;
        decided = true;
    };
    trap(1, [&] {
        if (limit == 0 || item < 0) decide(true);
    });
    if (decided) return result;
    trap(2, [&] {
        if (limit < 0 || limit > 10) decide(true);
    });
    if (decided) return result;
    trap(3, [&] {
        if (!KindAllowed(LimitKinds(limit), ItemKind(item))) decide(false);
    });
    if (decided) return result;
    trap(4, [&] {
        if (LimitCategory(limit) == -1) decide(true);
    });
    if (decided) return result;
    trap(5, [&] {
        const int16_t category = LimitCategory(limit);
        const std::string& wanted = LimitText(limit);
        auto same = [&] {
            // Category 0 is compared as text, letter case included; other categories compare the
            // stored number.
            if (category == 0) return FNMakeStringStr(item, 0) == wanted;
            return ItemTable(item, category) == LimitValue(limit);
        };
        auto cellHasText = [&] {
            const std::string cell = FNMakeStringStr(item, category);
            // An empty text would be found in every cell, so it is taken to ask for an empty cell.
            // With "12" wanted, a cell reading "112" matches.
            if (wanted.empty()) return cell.empty();
            return cell.find(wanted) != std::string::npos;
        };
        switch (LimitOperator(limit)) {
            case 0: decide(same()); break;
            case 1: decide(!same()); break;
            case 2: decide(cellHasText()); break;
            case 3: decide(!cellHasText()); break;
            default: decide(false); break;
        }
    });
    return result;
}

}  // namespace QW1

namespace qw {

// Appends the kinds, lowest bit first, then category, operator and text. With any kind allowed,
// category 2 under its factory name, operator 0 and text "12", the result is "Limited to Dim is
// 12".
std::string FNMakeLimitStr() {
    static constexpr const char* kindNames[6] = {"Lights", "Moving Lights", "Devices", "Accessories", "Power", "Misc"};
    static constexpr const char* operatorTexts[4] = {" is ", " is not ", " contains ", " does not contain "};
    static constexpr std::string_view lead = "Limited to ";
    ErrorTrap trap("FNMakeLimitStr", "QW");
    std::string result;
    const int16_t limit = CurrentLimit;
    // A limit number outside 1..10 lets every item pass, so it describes none.
    if (limit < 1 || limit > 10) return result;
    trap(2, [&] { result = lead; });
    trap(3, [&] {
        if (LimitKinds(limit) == LimitAnyKind) return;
        std::string kinds;
        for (int bit = 0; bit < 6; ++bit)
            if (LimitKinds(limit) & (1 << bit)) kinds = QW2::CommaPrefix(kinds) + kindNames[bit];
        result += kinds;
    });
    trap(4, [&] {
        const int16_t category = LimitCategory(limit);
        if (category == -1) return;
        // Text beyond the lead means kind names were added; only then is a joining word needed.
        if (result.size() > lead.size()) result += " and ";
        result += QW2::TrimAll(CategoryNames(category, MediumName));
        const int16_t op = LimitOperator(limit);
        if (op >= 0 && op <= 3) result += operatorTexts[op];
        result += LimitText(limit).empty() ? std::string("[blank]") : QW2::TrimAll(LimitText(limit));
    });
    return result;
}

std::string DefaultLimitLabel(int n) { return "Limit " + std::to_string(n); }

}  // namespace qw

namespace QW2 {

int16_t FNSysOK(int16_t item) {
    ErrorTrap trap("FNSysOK", "QW2");
    int16_t result = 0;
    bool decided = false;
    trap(1, [&] {
        // With the split flag at 0 this paperwork is not divided by system, so the item passes
        // without being looked at.
        if (PrintSteps(gPwork, PrintStepSplitFlag) == 0) {
            result = -1;
            decided = true;
        }
    });
    if (decided) return result;
    trap(2, [&] { result = ItemTable(item, SystemCategory) == PrintSteps(gPwork, PrintStepSystem) ? -1 : 0; });
    return result;
}

}  // namespace QW2
