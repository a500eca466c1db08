// print/choose_printer.cpp: the printer for a print job.
#include "print/choose_printer.h"

#include "core/error_trap.h"
#include "platform/drawing/printer.h"
#include "print/printer_dialogs.h"
#include "state/layout_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"

namespace Print2 {

int16_t FNChoosePrinter() {
    // A step that fails is skipped: the dialog still decides.
    int16_t result = 0;
    IgnoreErrors([] { SpecialsOnHold = -1; });
    IgnoreErrors([] { pf::ThePrinter().SetOrientation(PrinterInfo(1)); });
    // Owned by the window the user is in, not the main window: a report the
    // job's road has just shown must not end up behind the main window.
    IgnoreErrors([&] { result = PrinterAPI::ShowPrinterDialog(nullptr); });
    IgnoreErrors([] { SpecialsOnHold = 0; });
    IgnoreErrors([&] {
        const int orientation = pf::ThePrinter().Orientation();
        if (result == -1 && orientation != PrinterInfo(1)) {
            PrinterInfo(1) = static_cast<int16_t>(orientation);
            DocDirty(DocLayouts) = -1;
        }
    });
    return result;
}

}  // namespace Print2
