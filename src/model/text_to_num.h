// model/text_to_num.h: typed text -> stored field value, by each category's
// interpretation code.
#pragma once
#include <cstdint>
#include <string_view>

namespace QW1 {

// Stored value of field 0-21 for typed text, or InvalidValue (the caller then
// stores nothing) after the text's warning has been shown. Blank text gives 0.
// mode goes to the phrase lookup (FNOneFifty): 1 looks up only, 2 adds without
// queueing the re-sort, others add and queue it.
int16_t FNTextToNum(std::string_view text, int field, int16_t mode);

}  // namespace QW1
