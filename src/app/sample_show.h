// app/sample_show.h: the show offered for designing layouts while the show
// open has no items, written into a new program folder.
#pragma once
#include <string_view>

namespace Init {

// Writes the layout sample show (units on five positions) into the folder,
// under the name the Layout tab looks for.
void WriteSampleShow(std::string_view folder);

}  // namespace Init
