// checks/error_checks_values.h: error checks 1 to 24: a category without a
// value (1 to 21), the color-frame details of the instrument types (22),
// similar names in the phrase lists (23) and the unit numbering (24).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class ErrorFindings;

namespace ErrorChks {

constexpr int16_t FirstValueCheck = 1;
constexpr int16_t LastValueCheck = 24;

// Runs check n (1 to 24) and writes its findings.
void RunValueCheck(int16_t n, ErrorFindings& out);
// The normal form of a name for the similar-names check: upper case, the
// characters of codes 0 to 47 and 123 to 254 dropped.
std::string FNErrorMushStr(std::string_view text);
// -1 when the unit numbers of the items on ScratchList rows first to last
// (one position, sorted) are irregular, else 0.
int16_t FNErrorChkOrder(int16_t first, int16_t last);

}  // namespace ErrorChks
