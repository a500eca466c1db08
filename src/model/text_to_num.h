// model/text_to_num.h: typed text -> stored field value, by each category's
// interpretation code.
#pragma once
#include <cstdint>
#include <string_view>

namespace QW1 {

// The phrase lookup's modes a caller names.
constexpr int16_t LookUpOnly = 1;

// Stored value of field 0-21 for typed text, or InvalidValue (the caller then
// stores nothing) after the text's warning has been shown. Blank text gives 0.
// mode goes to the phrase lookup (FNOneFifty): 1 looks up only, 2 adds without
// queueing the re-sort, others add and queue it.
int16_t FNTextToNum(std::string_view text, int field, int16_t mode);
// The stored value a text kept from show to show (a limit's, a worksheet
// flag's) names for the show in the tables, looked up without adding a name
// or a word to the user: a name by its slot, a number in its column's format.
// InvalidValue, which no item holds, for a name the show's list lacks, a
// text the category cannot read or a number its format cannot hold ("12.5"
// where the numbers are whole); blank text gives 0.
int16_t FNLookedUpNum(std::string_view text, int field);
// As FNTextToNum, but InvalidValue also for a text whose warning came with a
// value all the same (a number past its field's range, a name its full list
// has no room for, a unit number past 250), so that the cell keeps its value.
int16_t FNTextToKeptNum(std::string_view text, int field, int16_t mode);
// The lowest and highest stored value a typed text of field 0-21 can give,
// for numbers with a letter, dimmers, and whole, tenth and hundredth
// numbers; false for the other interpretations.
bool StoredNumberRange(int field, int32_t& low, int32_t& high);

}  // namespace QW1
