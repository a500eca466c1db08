// counting/report_step.h: one step of a color or template count's report, as
// the Report row of PrintSteps says where it stands.
#pragma once
#include <cstdint>
#include <functional>

namespace Count {

// The report's writer: given the next and the last list position and the
// first and last row of the item order, it writes from there and returns the
// position after the last one it handled.
using ReportWriter = std::function<int16_t(int16_t next, int16_t last, int16_t firstRow, int16_t lastRow)>;

// Runs write on the Report row's positions, on the printer while printing
// (a page begun first when one is in progress), and moves the row on; the
// finished flag is set once the last position is reached, at once when there
// are no items, and after a cancel. Errors go out under procedure and module.
void ReportStep(const char* procedure, const char* module, const ReportWriter& write);

}  // namespace Count
