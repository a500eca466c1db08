// print/printer_dialogs.h: the system's print and print-setup dialogs over a
// window of the program, and taking over what the user chose.
#pragma once
#include <cstdint>

namespace pf {
class Form;
}

namespace PrinterAPI {

// The Print dialog of a print job, opened on the printer's settings above the
// owner. After OK: FirstPageNumber at least 1; the printer chosen (by its name
// in capitals) becomes current; copies, duplex, orientation and a numbered
// paper size are applied; returns -1. Cancel, or a printer that cannot be
// read, changes nothing and returns 0.
int16_t ShowPrinterDialog(const pf::Form* owner);

}  // namespace PrinterAPI

namespace MorePrinterAPI {

// The dialog with the print-setup flag 64 (the Print Setup command), else the
// Print dialog; after OK the chosen printer, copies, duplex and orientation are
// taken over, never the paper size. A printer that cannot be read ends the
// call with the error reported.
void ShowPrinterSetupDialog(const pf::Form* owner, int32_t flags);

}  // namespace MorePrinterAPI
