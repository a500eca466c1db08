// print/choose_printer.h: the printer for a print job, chosen by the user.
#pragma once
#include <cstdint>

namespace Print2 {

// Gives the printer the layouts' orientation and shows the Print dialog above
// the window active now, which is active again as it closes (a report just
// shown in the Reports window stays in front), with the deferred actions held
// meanwhile. -1 when the user
// accepted (a changed orientation goes into the layouts, marking them
// changed), else 0.
int16_t FNChoosePrinter();

}  // namespace Print2
