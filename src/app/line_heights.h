// app/line_heights.h: the line height the program keeps beside a font.
#pragma once
#include <cstdint>
#include <string>

namespace Init {

// The height in whole twips of the text "Happy?" in the face at the size; a
// size below 1 or above 2048 is measured as 12.
int16_t HappyHeight(const std::string& face, double points);

}  // namespace Init
