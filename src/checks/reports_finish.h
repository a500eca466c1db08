// checks/reports_finish.h: the end of every report on its destination, and the
// lighter end of a report that needs no closing.
#pragma once
#include <cstdint>

namespace Report {

// Ends the report on gReportWhere (after the arrow pointer and gPwork 0 for
// any destination). isFinal non-zero: the Reports window gets the text and
// the closing line, and a printed report whose document was begun is ended
// (progress window closed, fanfare when sounds are on). isFinal 0 ends only
// what holds no output yet: the window and the clipboard keep what they show,
// the report file is written and closed either way.
void ReportsFinito(int16_t isFinal);
// The arrow pointer back, and the fanfare when isFinal is non-zero and sounds
// are on.
void ReportsReady(int16_t isFinal);
// From a report job's OK to its end action the program's windows take no
// input but the progress and error windows': another report chosen meanwhile
// would interleave its steps with this one's in the idle queue and share its
// step record, destination, choices and text. The end action releases it.
void HoldInputForReportJob();

}  // namespace Report
