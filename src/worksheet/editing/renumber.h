// worksheet/editing/renumber.h: new consecutive values for one numeric
// category of the worksheet's rows, in row order.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/windows/msgbox.h"

namespace Display3 {

constexpr int16_t RenumberPlain = 1;
constexpr int16_t RenumberByChanges = 2;
constexpr int16_t RenumberAll = 1;
constexpr int16_t RenumberSelected = 2;
// One Hanging Position's rows are renumbered only up to this many.
constexpr int16_t MostPositionRows = 250;

// Gives the rows (all, or those whose cell of the category is selected) new
// values from first (a stored value of the category) on: every row the next
// one (plain), or the next one only where the old value changes. A value past
// the category's range stops the run with a message, the rows before keeping
// their new values.
void Renumber(int16_t type, int16_t what, int16_t category, int16_t first);
// "Sorry!" and each line that is not empty, in an error box.
void SorryMsg(std::string_view line1, std::string_view line2, std::string_view line3, pf::BoxSite site = pf::Here());
// The rows whose cell of the category is selected.
int16_t SelectedCellCount(int16_t category);

}  // namespace Display3
