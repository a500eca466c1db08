// draw/wrapped_text.h: texts broken into lines that fit a width, written into
// a rectangle, and their wrapped heights.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pf {
class Surface;
}

// Alignment codes of a text in its rectangle; any other value is left.
constexpr int16_t AlignLeft = 0;
constexpr int16_t AlignCentre = 1;
constexpr int16_t AlignRight = -1;

namespace qw {

// The first line of the text that fits the width: up to its first CR LF, then
// cut after the last break character that lets it fit, else character by
// character down to one. A text of more than two characters that begins with
// CR LF gives CR LF (an empty line).
std::string FNBreakStr(pf::Surface& window, std::string_view text, int16_t width);
// Height in twips of the text wrapped to the width on the printer or
// OutputForm. It breaks lines 2 twips narrower than QW2::TextBox and counts a
// closing CR LF as a line, so a measured block never comes out short.
int16_t FNFigureBoxHt(std::string_view text, int16_t width);

}  // namespace qw

namespace QW2 {

// Writes the text wrapped into the rectangle, aligned; lines that would end
// below the bottom are dropped, the first line always written. On a window
// the rectangle is erased first and the text is black.
void TextBox(pf::Surface& window, std::string_view text, int16_t top, int16_t left, int16_t bottom, int16_t right,
             int16_t alignment);

}  // namespace QW2
