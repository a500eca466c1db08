// worksheet/editing/clone.h: Clone: the listed units copied to another value
// of the View's category (another position, channel, ...), or to each name
// of a group chosen in the name chooser.
#pragma once
#include <string_view>

namespace Adding {

// The target that stands for the names chosen in the View's list.
constexpr std::string_view GroupTarget = "(Group)";

// The text as a value of the View's category, or "(Group)" for the names
// chosen in the View's list; onlySelected copies only the rows with a
// selected cell and only their selected cells; flip flips the copies'
// Purpose in a list category's View. When items were added the View shows
// the target and the count is reported.
void Dupe(std::string_view text, bool flip, bool onlySelected);

}  // namespace Adding
