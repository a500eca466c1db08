// dimmers/dimmer_use_report.h: the DIMMER USE REPORT after an automatic
// dimmer assigning run, always in the Reports window: per range of the
// current system its numbers, capacity, numbers in use and numbers left,
// then the run's notes.
#pragma once
#include <cstdint>
#include <string>

namespace Utilities {

// Writes and shows the report; noWatts and notFit non-zero add their notes.
// Each range's field 10 becomes its count of numbers in use.
void ShowAutoDimResults(int16_t noWatts, int16_t notFit);
// The text cut to width characters, or filled up to them with blanks.
std::string FNPadWidthStr(const std::string& text, int width);

}  // namespace Utilities
