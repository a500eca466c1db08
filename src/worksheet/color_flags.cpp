// worksheet/color_flags.cpp: color flag conditions and their texts.
#include "worksheet/color_flags.h"

#include <string_view>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/text_to_num.h"
#include "model/value_text.h"
#include "platform/runtime/rt.h"
#include "state/code_numbers.h"
#include "state/main_window_state.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/hit_test.h"

namespace {

enum Relation : int16_t { RelationIs = 0, RelationIsNot = 1, RelationContains = 2, RelationLacks = 3 };
constexpr int16_t FlagTrue = -1;

// Whether the item's value in the flag's category equals the flag's value
// (for Mark: its mark letters equal the flag's trimmed text).
bool IsEqual(int16_t item, int16_t flag) {
    const int16_t category = FlagCategory(flag);
    if (category != MarkCategory) return ItemTable(item, category) == FlagValue(flag);
    return QW1::FNMakeStringStr(item, MarkCategory) == QW2::TrimAll(FlagText(flag));
}

// Whether the flag's text lies in the item's cell text; an empty text finds
// only an empty cell.
bool Contains(int16_t item, int16_t flag) {
    const std::string cell = QW1::FNMakeStringStr(item, FlagCategory(flag));
    const std::string& text = FlagText(flag);
    if (text.empty()) return cell.empty();
    return cell.find(text) != std::string::npos;
}

std::string FlagDescription(int16_t flag) {
    static constexpr std::string_view RelationWords[] = {" is ", " is not ", " contains ", " does not contain "};
    std::string text = QW2::TrimAll(CategoryNames(FlagCategory(flag), MediumName));
    const int16_t relation = FlagRelation(flag);
    if (relation >= RelationIs && relation <= RelationLacks) text += RelationWords[relation];
    const std::string& flagText = FlagText(flag);
    text += flagText.empty() ? std::string("[nothing]") : "\"" + flagText + "\"";
    return text;
}

// The Choosing Flags window's six color boxes: their band and right edges, twips.
constexpr double BoxesTop = 241, BoxesBottom = 704, BoxesLeft = 391, BoxesRight = 4169;
constexpr double BoxRightEdges[5] = {1020, 1650, 2280, 2910, 3540};

}  // namespace

namespace Display {

int16_t FNColorFlag(int16_t item, int16_t flag) {
    ErrorTrap trap("FNColorFlag", "Display");
    int16_t result = 0;
    trap(1, [&] {
        if (FlagOn(flag) != FlagTrue) return;
        const int16_t kind = TypeDetails(ItemTable(item, TypeCategory), TypeKind);
        if (kind != FlagKind(flag) && FlagKind(flag) != FlagAnyKind) return;
        bool met = false;
        switch (FlagRelation(flag)) {
            case RelationIs: met = IsEqual(item, flag); break;
            case RelationIsNot: met = !IsEqual(item, flag); break;
            case RelationContains: met = Contains(item, flag); break;
            case RelationLacks: met = !Contains(item, flag); break;
            default: break;
        }
        if (met) result = FlagTrue;
    });
    return result;
}

std::string FNMakeFlagStr(int16_t flag) {
    ErrorTrap trap("FNMakeFlagStr", "Display");
    std::string result;
    if (flag < 1 || flag > 6) return result;
    trap(1, [&] { result = FlagDescription(flag); });
    return result;
}

std::string FNMagicBoxStr() {
    ErrorTrap trap("FNMagicBoxStr", "Display");
    std::string result;
    int16_t row = -1;
    trap(1, [&] {
        row = FNBodyFind();
        HoverRow = row;
    });
    if (row < 0) return result;
    trap(2, [&] {
        const int16_t item = RowList(1, row);
        if (OnFlagStripe != -1) {
            if (HoverCat >= 0) result = QW1::FNMakeStringStr(item, HoverCat);
            return;
        }
        for (int16_t flag = 1; flag <= 6; ++flag) {
            if (FNColorFlag(item, flag) == FlagTrue) {
                result = FNMakeFlagStr(flag);
                return;
            }
        }
    });
    return result;
}

void ShowHoverText() {
    pf::Label& label = TheDisplayWnd().DisplayMouseOver;
    const std::string text = FNMagicBoxStr();
    if (text != label.Caption()) label.SetCaption(text);
}

void FigureFlagValues() {
    ErrorTrap trap("FigureFlagValues", "Display");
    for (int16_t flag = 1; flag <= 6; ++flag) {
        trap(flag, [&] {
            const int16_t relation = FlagRelation(flag);
            FlagValue(flag) = relation == RelationIs || relation == RelationIsNot
                                  ? QW1::FNLookedUpNum(FlagText(flag), FlagCategory(flag))
                                  : int16_t{0};
        });
    }
}

}  // namespace Display

namespace Display4 {

std::string FNMakeFlagTextStr(double flag) {
    ErrorTrap trap("FNMakeFlagTextStr", "Display4");
    std::string result;
    if (!(flag > 0 && flag < 7)) return result;
    trap(1, [&] {
        const int16_t whole = pf::CInt(flag);
        if (whole >= 1 && whole <= 6) result = FlagDescription(whole);
    });
    return result;
}

std::string FNMagicFlagStr(double x, double y) {
    ErrorTrap trap("FNMagicFlagStr", "Display4");
    std::string result;
    if (y < BoxesTop || y > BoxesBottom || x < BoxesLeft || x > BoxesRight) return result;
    trap(1, [&] {
        int16_t flag = 6;
        for (int16_t k = 0; k < 5; ++k) {
            if (x < BoxRightEdges[k]) {
                flag = static_cast<int16_t>(k + 1);
                break;
            }
        }
        result = FNMakeFlagTextStr(flag);
    });
    return result;
}

}  // namespace Display4
