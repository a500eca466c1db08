// core/missing_fonts.h: the list of fonts that could not be used, and its warning.
#pragma once
#include <string_view>

namespace Misc {

// Adds the font once per place; the list holds at most MissingFontLimit entries.
void AddMissingFont(std::string_view fontName, int place);
// Shows the list of missing fonts, when there is any; the list stays.
void ReportMissingFonts();

}  // namespace Misc
