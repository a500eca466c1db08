// model/dim_numbers.h: numbers stored as number x 10 + letter (channels,
// circuits, dimmers) to text and back.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace QW2 {

// Value stored as number x 10 + letter (1-9 = A-I) as text: 122 "12B",
// -120 "N12", 0 "".
std::string FNFMTStr(int16_t value);
// number x 10 + letter for a channel, circuit or dimmer text ("N" makes it
// negative), 0 for blank, InvalidValue when it cannot be read. Never reports.
int16_t ParseDimNumber(std::string_view text);

}  // namespace QW2
