// layouts/block_selection.h: the blocks selected in the page view and what is
// done to them: boxes, margin hugging, and the check marks of the Hug and Box
// menu entries.
#pragma once
#include <cstdint>

#include "state/layout_tables.h"

namespace pf {
class Menu;
template <class T>
class ControlArray;
}  // namespace pf

// The hugging bits in the order of the Hug menu's entries.
constexpr int16_t HugBits[4] = {HugTop, HugLeft, HugRight, HugCenter};

namespace Layout {

// Unselects all 24 blocks of the current kind.
void ClearSelection();
// Among the selected blocks of the current kind, in slot order, the attribute's
// value of the last one whose value is not 0; 0 when there is none.
int16_t FNSelectedAttr(int16_t attribute);
// The hugging bits of all selected blocks of the current kind, OR-ed together.
int16_t FNSelectedHugs();
// Gives the selected blocks the box style; a long-header line boxes all six,
// and footers are refused with a message. Marks the layouts changed.
void SetBox(int16_t style);
// Checks the one Box entry (0 to 9) of the style.
void CheckBoxMenu(pf::ControlArray<pf::Menu>& boxItem, int16_t style);
// Checks the Hug entries (0 top, 1 left, 2 right, 3 center) whose bit is set.
void CheckHugMenu(pf::ControlArray<pf::Menu>& hugItem, int16_t hugBits);

}  // namespace Layout

namespace Layout2 {

// Toggles one hugging bit on every selected block of the current kind; left,
// right and center then exclude each other. Marks the layouts changed.
void ToggleHugs(int16_t bit);

}  // namespace Layout2
