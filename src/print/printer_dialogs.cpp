// print/printer_dialogs.cpp: the print and print-setup dialogs.
#include "print/printer_dialogs.h"

#include <string>
#include <vector>

#include "core/error_trap.h"
#include "model/ucase.h"
#include "platform/drawing/printer.h"
#include "platform/windows/input.h"
#include "state/print_state.h"

namespace {

constexpr int32_t PrintSetupFlag = 64;

// The current printer's settings as the dialog is opened on them.
struct CurrentPrinter {
    std::string deviceName;
    int orientation = 0, paperSize = 0, duplex = 0;
};

CurrentPrinter ReadCurrent() {
    pf::Printer& printer = pf::ThePrinter();
    CurrentPrinter current{printer.DeviceName(), printer.Orientation(), printer.PaperSize(), 0};
    IgnoreErrors([&] { current.duplex = printer.Duplex(); });
    return current;
}

// Makes the chosen printer current when it is another one. Names are compared
// in capitals; every installed printer of that name is taken in turn.
void ReselectPrinter(const std::string& chosenName, const std::string& currentName) {
    const std::string chosen = UCase(chosenName.substr(0, chosenName.find('\0')));
    if (chosen == UCase(currentName)) return;
    std::vector<std::string> names;
    IgnoreErrors([&] { names = pf::PrinterNames(); });
    for (const std::string& name : names)
        if (UCase(name) == chosen) IgnoreErrors([&] { pf::SelectPrinter(name); });
}

// Takes over the dialog's settings; a setting the printer refuses is skipped.
void ApplyChoice(const pf::PrintDialogChoice& choice, bool withPaper) {
    pf::DoEvents();
    pf::Printer& printer = pf::ThePrinter();
    IgnoreErrors([&] { printer.SetCopies(choice.copies); });
    IgnoreErrors([&] { printer.SetDuplex(choice.duplex); });
    IgnoreErrors([&] { printer.SetOrientation(choice.orientation); });
    if (withPaper && choice.paperSize != 0) IgnoreErrors([&] { printer.SetPaperSize(choice.paperSize); });
    if (!choice.outputFile.empty()) printer.SetOutputFile(choice.outputFile);
}

}  // namespace

namespace PrinterAPI {

int16_t ShowPrinterDialog(const pf::Form* owner) {
    CurrentPrinter current;
    try {
        current = ReadCurrent();
    } catch (...) {
        return 0;  // no printer to print on: the caller takes it as Cancel
    }
    pf::PrintDialogChoice choice;
    bool accepted = false;
    IgnoreErrors([&] { accepted = pf::AskPrintDialog(false, choice, owner); });
    if (!accepted) return 0;
    if (FirstPageNumber < 1) FirstPageNumber = 1;
    ReselectPrinter(choice.deviceName, current.deviceName);
    ApplyChoice(choice, true);
    return -1;
}

}  // namespace PrinterAPI

namespace MorePrinterAPI {

void ShowPrinterSetupDialog(const pf::Form* owner, int32_t flags) {
    ErrorTrap trap("ShowPrinterSetupDialog", "MorePrinterAPI");
    // One statement: a failure outside the skippable steps ends the call.
    trap(1, [&] {
        const CurrentPrinter current = ReadCurrent();
        pf::PrintDialogChoice choice;
        if (!pf::AskPrintDialog((flags & PrintSetupFlag) != 0, choice, owner)) return;
        ReselectPrinter(choice.deviceName, current.deviceName);
        ApplyChoice(choice, false);
    });
}

}  // namespace MorePrinterAPI
