// interchange/compare/compare_results.h: the end both comparisons share: the
// reports and comparison paperwork chosen, and the show put back.
#pragma once
#include <cstdint>

namespace Compare {

// Whether any of the five reports is chosen.
bool ReportsWanted();
// Makes the reports and the paperwork chosen in the File Compare window;
// tellNextStep: a notice between printed reports and the printouts. The
// items the comparison appended are gone on every way out, and the
// worksheet is back.
void ProduceResults(int16_t startCount, bool tellNextStep);
// Removes the appended items, puts the show back as the comparison found it
// (the names its records added to the lists go too) and gives the
// worksheet back.
void PutShowBack();

}  // namespace Compare
