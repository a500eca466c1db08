// counting/count_road.h: the counting road, the deferred actions 3 to 17 that
// run a count one step per idle run: the show's snapshot, the list to count,
// the Counting List, the report and the end that puts the show back. From
// the Counting window's OK to the count's end the program's other windows
// take no input, so that no edit meets the snapshot's read-back or a list
// put back.
#pragma once
#include <cstdint>
#include <functional>

#include "state/show_tables.h"

namespace Count {

// The count reports' number format: thousands separated, 0 left empty.
constexpr const char* CountFormat = "#,###";
// The spare item, its fields all 0, that closes a count's walk over the
// sorted items.
constexpr int16_t CountEndItem = MaxItems;
// The Report row of PrintSteps (row 23) while a color or template report
// runs one step per idle run: the next and the last list position to
// report, the finished flag (-1), the next page number, the printed name
// column's width in twips, and the first and last row of the item order.
constexpr int StepCount = 0, StepCurrent = 1, StepNext = 2, StepDone = 4, StepLast = 5, StepWidest = 9, StepPage = 7,
              StepFirstIndex = 10, StepLastIndex = 11, StepSheets = 12;

// The routines of the instrument-type, color and template counts, which sit
// above the road; app/ connects them.
struct CountRoads {
    // Count2::FNAsmTypes: 1 when the Instrument Type list ran full.
    std::function<int16_t()> assembleTypes;
    // Count2::FNAsmList(category): saves the list (CountListSaved -1) and
    // rebuilds it with the single names; 1 when it ran full.
    std::function<int16_t(int16_t)> assembleList;
    // Count::CountTypesRegular(stock): the whole instrument-type report.
    std::function<void(int16_t)> countTypes;
    // One page of the color report of the page action's code.
    std::function<void(int16_t)> page;
    // One step of the template report of the page action's code (14 plain,
    // 16 by position).
    std::function<void(int16_t)> templatePage;
    // Print2::PrintColorPage: the Color Frames page on the report's printer.
    std::function<void()> printColorPage;
};
CountRoads& Roads();

// The Counting window's OK: the road queued for gCountCat and gCountHow
// (the snapshot first for instrument types), the other windows held.
void StartCount();
// Runs deferred action code 3 to 17.
void RunCountAction(int16_t code);
// The Counting List's OK: the counted list after the position step,
// otherwise the report.
void CountListOK();
// The Counting List's Cancel: the show put back by the road's ends, or for a
// text category the count ended at once.
void CountListCancel();

// 2 after "Your footnote phrase is blank!" when a footnote with text is to be
// broken down while the footnote word is empty; else 0.
int16_t FNCheckFootPhrase();
// Puts the saved copy of the counted list back as list gCountCat - 11.
void StoreCountList();

}  // namespace Count
