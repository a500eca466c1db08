// checks/error_check_lists.h: the two check lists drawn on the Error Checking
// window: "Missing Information:" (checks 1 to 22, ScratchTable column 0) and
// "Other:" (checks 23 to 35, column 1), with what does not apply to the show.
#pragma once
#include <cstdint>
#include <string>

namespace ErrorChks {

constexpr int16_t MissingList = 0, OtherList = 1;
// Rows of the Other list that need dimmer ranges, and the one that needs a
// Bad or Non-Existent dimmer.
constexpr int16_t OutsideRangesRow = 3, OverloadedRow = 4, BadDimmerRow = 5;

// Draws the list in font slot 38 from its scroll bar's row on, and its count line.
void RefreshErrors(int16_t list);
// The row (1 to n) of the list under MouseY, or -1.
int16_t FNErrorCheckRow(int16_t list);
// Whether (x, y), twips, lies in the list's rectangle that answers a press.
bool InList(int16_t list, int x, int y);
// The caption of row r of the list.
std::string ErrorCheckCaption(int16_t list, int16_t r);
// No control system has a dimmer range.
bool NoDimmerRanges();
// Some dimmer of some range is Bad or Non-Existent.
bool AnyBadDimmer();
// Whether row r of the list can be chosen in this show.
bool ErrorCheckAllowed(int16_t list, int16_t r);

}  // namespace ErrorChks
