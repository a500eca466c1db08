// worksheet/editing/clone.cpp: copies of the listed units under another value.
//
// Order of the copies: value by value (a group's names in the list's display
// order), and for each value the listed rows top to bottom.
#include "worksheet/editing/clone.h"

#include <string>
#include <vector>

#include "core/error_trap.h"
#include "model/text_to_num.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/sound.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/editing/adding_rows.h"
#include "worksheet/editing/item_copies.h"
#include "worksheet/editing/stage_flips.h"
#include "worksheet/view_group.h"

namespace Adding {

namespace {

// The slots of the names chosen in the list, in display order.
std::vector<int16_t> ChosenNames(int list) {
    std::vector<int16_t> names;
    for (int k = 1; k <= gEX(list); ++k)
        if (GroupChoice(k) == -1) names.push_back(CategoryOrderPointers(k, list));
    return names;
}

// Copies of the rows with the value in the category; false when the item
// limit stopped them, which ends the clone: its box is told once.
bool CloneTo(int16_t value, int category, bool flip, bool onlySelected, int& added) {
    for (int row = 0; row <= gNF; ++row) {
        const int32_t selected = gSel(row);
        if (onlySelected && selected == 0) continue;
        const int source = RowList(1, row);
        if (source < 0) continue;
        if (!RoomForAnotherItem()) return false;
        if (gTN == MaxItems - 1) {
            pf::SetScreenMousePointer(pf::vbDefault);
            pf::MsgBox("Warning!\r\nOnly ONE MORE ITEM can be added\r\nbefore limit is reached!", pf::vbExclamation);
        }
        const int copy = AppendItem();
        ++added;
        for (int field = 0; field <= LastStoredCategory; ++field) {
            const bool copied = !onlySelected || (selected & (int32_t(1) << field)) != 0;
            ItemTable(copy, field) = copied ? ItemTable(source, field) : int16_t(0);
        }
        ItemTable(copy, category) = value;
        if (flip && category >= FirstListCategory)
            ItemTable(copy, PurposeCategory) = FlippedPurpose(ItemTable(copy, PurposeCategory));
    }
    return true;
}

}  // namespace

void Dupe(std::string_view text, bool flip, bool onlySelected) {
    ErrorTrap trap("Dupe", "Adding");
    if (text.empty()) {
        pf::Beep();
        return;
    }
    int16_t category = -1;
    trap(1, [&] {
        pf::SetScreenMousePointer(pf::vbHourglass);
        ForgetApprovedFlips();
        category = FNCurrentCat();
    });
    const bool group = text == GroupTarget && category >= FirstListCategory;
    std::vector<int16_t> values;
    trap(2, [&] {
        if (category == -1) return;
        if (group) {
            ChosenIsGroup = -1;
            values = ChosenNames(category - FirstListCategory);
            return;
        }
        const int16_t value = QW1::FNTextToNum(text, category, 0);
        ChosenIsGroup = 0;
        ChosenShown = std::string(text);
        if (value == InvalidValue) pf::Beep();
        else values.push_back(value);
    });
    int added = 0;
    trap(3, [&] {
        for (int16_t value : values)
            if (!CloneTo(value, category, flip, onlySelected, added)) break;
    });
    trap(4, [&] {
        if (added == 0) return;
        if (gIT != ViewAll) {
            if (group) Display::TakeChooserGroup();
            else gChosenHIX = gChosenHIX2 = values.front();
            ChosenText = std::string(text);
        }
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::MsgBox({pf::Str(added) + " items were added", pf::Here()}, pf::vbInformation);
    });
    trap(5, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

}  // namespace Adding
