// layouts/block_selection.cpp: selected blocks, boxes, hugging and their menu checks.
#include "layouts/block_selection.h"

#include "core/error_trap.h"
#include "platform/windows/controls.h"
#include "platform/windows/menu.h"
#include "platform/windows/msgbox.h"
#include "state/layout_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"

namespace {

// Keeps the block selection of kind gPwork and applies box styles and hugging to it. Selection is
// itself an attribute in PInfo, next to the box and hug values, so each operation scans all slots
// and acts on those flagged. SetBox and ToggleHugs write the attributes and mark the layouts
// changed; FNSelectedAttr and FNSelectedHugs read them back, and the two menu functions turn a
// style or a set of hug bits into check marks.
bool Selected(int slot) { return PInfo(gPwork, slot, AttrSelected) != 0; }

// Depends on the six long header slots being numbered consecutively.
bool IsLongHeader(int slot) { return slot >= SlotLongHeader1 && slot <= SlotLongHeader6; }
bool IsFooter(int slot) { return slot == SlotFootnotes || slot == SlotRightFooter; }

}  // namespace

namespace Layout {

void ClearSelection() {
    ErrorTrap trap("ClearSelection", "Layout");
    trap(1, [] {
        for (int slot = 0; slot <= LastSlot; ++slot) PInfo(gPwork, slot, AttrSelected) = 0;
    });
}

// The last nonzero value in slot order wins: selected blocks holding 2, 0 and 3 give 3. Zero means
// nothing is selected or no selected block has a value.
int16_t FNSelectedAttr(int16_t attribute) {
    ErrorTrap trap("FNSelectedAttr", "Layout");
    int16_t value = 0;
    trap(1, [&] {
        for (int slot = 0; slot <= LastSlot; ++slot)
            if (Selected(slot) && PInfo(gPwork, slot, attribute) != 0) value = PInfo(gPwork, slot, attribute);
    });
    return value;
}

// Combines the bits of all selected blocks, so a bit is set as soon as one of them has it.
int16_t FNSelectedHugs() {
    ErrorTrap trap("FNSelectedHugs", "Layout");
    int16_t bits = 0;
    trap(1, [&] {
        for (int slot = 0; slot <= LastSlot; ++slot)
            if (Selected(slot)) bits = static_cast<int16_t>(bits | PInfo(gPwork, slot, AttrHugs));
    });
    return bits;
}

void SetBox(int16_t style) {
    ErrorTrap trap("SetBox", "Layout");
    const int kind = gPwork;
    bool longHeader = false, footer = false;
    trap(1, [&] {
        for (int slot = 0; slot <= LastSlot; ++slot) {
            if (!Selected(slot)) continue;
            PInfo(kind, slot, AttrBox) = style;
            longHeader = longHeader || IsLongHeader(slot);
            footer = footer || IsFooter(slot);
        }
    });
    // The long header is boxed as one block.
    trap(2, [&] {
        if (!longHeader) return;
        for (int slot = SlotLongHeader1; slot <= SlotLongHeader6; ++slot) PInfo(kind, slot, AttrBox) = style;
    });
    trap(3, [&] {
        if (!footer) return;
        // Has to follow step 1, which has already given the selected footer the style. Both slots
        // are reset even if only one was selected.
        PInfo(kind, SlotFootnotes, AttrBox) = BoxNone;
        PInfo(kind, SlotRightFooter, AttrBox) = BoxNone;
        pf::MsgBox("Sorry!\r\nFooters & footnotes\r\ncannot be boxed", pf::vbCritical);
    });
    trap(4, [] { DocDirty(DocLayouts) = -1; });
}

void CheckBoxMenu(pf::ControlArray<pf::Menu>& boxItem, int16_t style) {
    ErrorTrap trap("CheckBoxMenu", "Layout");
    trap(1, [&] {
        // All entries are cleared first, so exactly one stays checked; the style has to be a valid
        // index of the menu array.
        for (int entry = BoxNone; entry <= LastBoxStyle; ++entry) boxItem(entry).SetChecked(false);
    });
    trap(2, [&] { boxItem(style).SetChecked(true); });
}

void CheckHugMenu(pf::ControlArray<pf::Menu>& hugItem, int16_t hugBits) {
    ErrorTrap trap("CheckHugMenu", "Layout");
    trap(1, [&] {
        // Unlike the box menu, several entries can be checked at once, one for each bit present.
        for (int entry = 0; entry <= 3; ++entry) hugItem(entry).SetChecked((hugBits & HugBits[entry]) != 0);
    });
}

}  // namespace Layout

namespace Layout2 {

void ToggleHugs(int16_t bit) {
    ErrorTrap trap("ToggleHugs", "Layout2");
    trap(1, [&] {
        for (int slot = 0; slot <= LastSlot; ++slot) {
            if (!Selected(slot)) continue;
            // Flips the bit for each block separately, so in a mixed selection some gain it and
            // others lose it. A block with left and top given right ends with right and top; a
            // second toggle leaves top alone.
            int bits = PInfo(gPwork, slot, AttrHugs) ^ bit;
            // Left, right and center exclude each other; top goes with any.
            if (bit == HugLeft) bits &= ~(HugCenter | HugRight);
            if (bit == HugCenter) bits &= ~(HugLeft | HugRight);
            if (bit == HugRight) bits &= ~(HugLeft | HugCenter);
            PInfo(gPwork, slot, AttrHugs) = static_cast<int16_t>(bits);
        }
    });
    trap(2, [] { DocDirty(DocLayouts) = -1; });
}

}  // namespace Layout2
