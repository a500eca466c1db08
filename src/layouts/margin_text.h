// layouts/margin_text.h: page dimensions (margins, short-header heights) as
// the user reads and types them, in inches or millimetres by the metric
// preference; stored in hundredths of an inch.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/windows/msgbox.h"

namespace Layout {

// The dimension as shown: whole millimetres (empty for 0) or inches with two
// decimals and no leading zero (".75"); 0 inches is "0".
std::string FNMakeMarginStr(int16_t hundredths);
// The dimension typed, in hundredths of an inch, rounded down; nothing beyond
// 32000 either way, where its twips would not fit 16 bits.
std::optional<int16_t> FNCalcMarginNumber(std::string_view text);
// "Sorry! Dimension: <text> is outside of legal ranges", with the stop icon.
void ReportIllegalDimension(std::string_view text, pf::BoxSite site = pf::Here());

}  // namespace Layout
