// model/chop_text.h: shortening text to a width on the current output.
#pragma once
#include <string>
#include <string_view>

namespace pf {
class Surface;
}

namespace QW2 {

// The text shortened from its end until it fits width twips (never below one
// character), measured on the printer while output goes there, else on the
// given window's or picture's surface.
std::string FNChopStr(pf::Surface& form, std::string_view text, int width);
// The text when it fits width twips, else shortened and ended with "...".
std::string FNEllipsisStr(pf::Surface& form, std::string_view text, int width);

}  // namespace QW2
