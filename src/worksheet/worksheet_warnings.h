// worksheet/worksheet_warnings.h: the one-line warning under the worksheet
// body for the Dimmer, Hanging Position and Circuit # views.
#pragma once

namespace Display3 {

// Sets WorksheetWarning: "Dimmer Overload" or "Dimmer# out of range" for the
// dimmer shown, "Irregular numbering at # <unit>" for a position sorted by
// Position whose units skip or repeat, "Overload! Max= <watts>" for a circuit
// loaded past its system's amps times volts; "" otherwise.
void DisplayWarnings();

}  // namespace Display3
