// files/version2_losses.h: what a version-2 show file cannot keep of the show
// in memory, as the lines of the Version 2 Export Warnings. The test of
// whether anything is lost and the warning list are one reading.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Init {

// One line per kind of data the version-2 file would lose, in the list's
// order; none when it keeps everything.
std::vector<std::string> Version2Losses();
// -1 when the version-2 file would lose anything, else 0. Reads only.
int16_t FNLoseThings();
// Appends the text and a line end to the warning list.
void AddToLoseThings(std::string_view text);
// The warning list filled from the show, shown from its top.
void FillLoseWnd();

}  // namespace Init
