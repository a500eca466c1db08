// model/QW1_limits.cpp: whether an item passes the active printout limit.
#include "model/print_limits.h"

#include "core/ErrorTrap.h"
#include "model/QW1_convert.h"
#include "model/phrase_lists.h"
#include "model/tables.h"

namespace QW1 {
namespace {

// The kind of the item's instrument type; an item without one is a Light.
int16_t ItemKind(int16_t item) {
    // Column 13 holds the item's type slot; a negative value means it has no type.
    const int16_t slot = ItemTable(item, 13);
    if (slot < 0) return 0;
    return TypeDetails(slot, 5);
}

// Each kind has one bit in the mask: kind 3 passes when bit 8 (1 << 3) is set. Only 0 to 14 can be
// tested, but LimitAnyKind lets every kind through before the range is checked.
bool KindAllowed(int16_t kinds, int16_t kind) {
    if (kinds == LimitAnyKind) return true;
    if (kind < 0 || kind > 14) return false;
    return (kinds & (1 << kind)) != 0;
}

}  // namespace

int16_t FNLimitOK(int16_t item) {
    ErrorTrap trap("FNLimitOK", "QW1");
    int16_t result = 0;
    bool decided = false;
    // Read once, so all the steps judge by the same limit.
    const int16_t limit = CurrentLimit;
    // A return inside a step leaves only that step, so decided carries the verdict out; the first
    // step to decide wins.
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
        // Only a refusal decides here. An allowed kind must still pass the category test below.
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
            // Category 0 is compared as text, the others by stored value without converting the
            // cell.
            if (category == 0) return FNMakeStringStr(item, 0) == wanted;
            return ItemTable(item, category) == LimitValue(limit);
        };
        auto cellHasText = [&] {
            const std::string cell = FNMakeStringStr(item, category);
            // Searching for an empty text would succeed in every cell, so an empty wanted text
            // matches only empty cells.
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
