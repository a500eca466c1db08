// draw/output.h: where text and shapes go (a window or the printer), and
// where reports go.
#pragma once
#include <cstdint>

namespace pf {
class Form;
}

// -1 while text is measured and drawn on the printer instead of OutputForm.
extern int16_t gRouteToPrinter;
// The window drawing goes to when it does not go to the printer; null for none.
extern pf::Form* OutputForm;
// Twips per pixel of the current output, across and down.
extern int16_t gOutputTwipsX;
extern int16_t gOutputTwipsY;
// Where a report goes: 0 window, 1 printout, 2 clipboard, 3 disk file.
extern int16_t gReportWhere;
// The major category of the paperwork kind last given to QW2::SetOnlyMajor; -1 = none.
extern int16_t gMajorTyp;

void ResetOutput();
