// counting/count_templates.h: the template count, plainly and broken down by
// hanging position: per marked template of the counting list, how often the
// units name it, by their instrument types, on the report's destination.
#pragma once
#include <cstdint>

namespace Count {

// One step of the plain template report (deferred action 14): the counting
// list from the Report row of PrintSteps, the finished flag set once written.
void CountTempsRoutine();
// One step of the report broken down by hanging position (action 16).
void CountTempPosRoutine();

// Writes the blocks of the counting-list positions first to last over the
// rows firstRow to lastRow of the item order (ScratchList); a unit's own
// entry is read from SavedPhrases. Returns last + 1; the Report row's column 7
// holds the next page number.
int16_t FNCountTempRegular(int16_t first, int16_t last, int16_t firstRow, int16_t lastRow);
// As FNCountTempRegular for the Position list's positions first to last,
// each marked position with units that use a marked template under its own
// heading. Returns last + 1.
int16_t FNCountTempPositions(int16_t first, int16_t last);

}  // namespace Count
