// draw/line_heights.h: the line height the program keeps beside a font.
#pragma once
#include <cstdint>
#include <string>

namespace Init {

// The height of a line of the text "Happy?" in the face at the size, as a
// window measures it: whole screen pixels, in twips. A size below 1 or above
// 2048 is measured as 12.
int16_t HappyHeight(const std::string& face, double points);

}  // namespace Init
