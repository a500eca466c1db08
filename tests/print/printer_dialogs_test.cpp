// tests/print/printer_dialogs_test.cpp: the print dialog of a job and the
// print-setup dialog: what they take over after OK and what Cancel leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/drawing/printer.h"
#include "platform/scripting/printer_script.h"
#include "print/choose_printer.h"
#include "print/printer_dialogs.h"
#include "state/layout_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "support/ShowTables.h"

namespace printer_dialogs_test {

namespace {

using PrinterDialogs = ShowTables;

pf::script::PrintDialogAnswer Accept(int orientation = 0, int paperSize = 0, std::string printer = "") {
    pf::script::PrintDialogAnswer answer;
    answer.orientation = orientation;
    answer.paperSize = paperSize;
    answer.printer = std::move(printer);
    return answer;
}

TEST_F(PrinterDialogs, ChoosePrinterCancelledChangesNothing) {
    PrinterInfo(1) = pf::vbPRORPortrait;
    FirstPageNumber = 0;
    pf::script::QueuePrintDialogAnswer({false, pf::vbPRORLandscape, 2, 0});
    EXPECT_EQ(Print2::FNChoosePrinter(), 0);
    EXPECT_EQ(PrinterInfo(1), pf::vbPRORPortrait);
    EXPECT_EQ(pf::ThePrinter().Orientation(), pf::vbPRORPortrait);
    EXPECT_EQ(pf::ThePrinter().Copies(), 1);
    EXPECT_EQ(FirstPageNumber, 0);
    EXPECT_EQ(SpecialsOnHold, 0);
    EXPECT_EQ(DocDirty(DocLayouts), 0);
}

TEST_F(PrinterDialogs, ChoosePrinterAcceptedInLandscapeStoresTheOrientation) {
    PrinterInfo(1) = pf::vbPRORPortrait;
    FirstPageNumber = 0;
    pf::script::QueuePrintDialogAnswer(Accept(pf::vbPRORLandscape));
    EXPECT_EQ(Print2::FNChoosePrinter(), -1);
    EXPECT_EQ(PrinterInfo(1), pf::vbPRORLandscape);
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    EXPECT_EQ(FirstPageNumber, 1);
    EXPECT_EQ(SpecialsOnHold, 0);
}

TEST_F(PrinterDialogs, ChoosePrinterOpensOnTheLayoutsOrientation) {
    PrinterInfo(1) = pf::vbPRORLandscape;
    FirstPageNumber = 4;
    pf::script::QueuePrintDialogAnswer(Accept());
    EXPECT_EQ(Print2::FNChoosePrinter(), -1);
    ASSERT_EQ(pf::script::PrintDialogs().size(), 1u);
    EXPECT_EQ(pf::script::PrintDialogs()[0].orientation, pf::vbPRORLandscape);
    EXPECT_FALSE(pf::script::PrintDialogs()[0].setup);
    EXPECT_EQ(FirstPageNumber, 4);
    EXPECT_EQ(DocDirty(DocLayouts), 0);  // the orientation did not change
}

TEST_F(PrinterDialogs, PaperSizeIsTakenByThePrintDialogOnly) {
    pf::script::QueuePrintDialogAnswer(Accept(0, pf::vbPRPSA4));
    EXPECT_EQ(PrinterAPI::ShowPrinterDialog(nullptr), -1);
    EXPECT_EQ(pf::ThePrinter().PaperSize(), pf::vbPRPSA4);

    pf::script::PrintDialogAnswer setup = Accept(pf::vbPRORLandscape, pf::vbPRPSLegal);
    setup.copies = 3;
    setup.duplex = pf::vbPRDPVertical;
    pf::script::QueuePrintDialogAnswer(setup);
    MorePrinterAPI::ShowPrinterSetupDialog(nullptr, 64);
    EXPECT_EQ(pf::ThePrinter().PaperSize(), pf::vbPRPSA4);
    EXPECT_EQ(pf::ThePrinter().Orientation(), pf::vbPRORLandscape);
    EXPECT_EQ(pf::ThePrinter().Copies(), 3);
    EXPECT_EQ(pf::ThePrinter().Duplex(), pf::vbPRDPVertical);
    ASSERT_EQ(pf::script::PrintDialogs().size(), 2u);
    EXPECT_TRUE(pf::script::PrintDialogs()[1].setup);
}

TEST_F(PrinterDialogs, PrintDialogCancelledKeepsFirstPageNumberAndSettings) {
    FirstPageNumber = 0;
    pf::script::QueuePrintDialogAnswer({false, pf::vbPRORLandscape, 2, 2, pf::vbPRPSA4, ""});
    EXPECT_EQ(PrinterAPI::ShowPrinterDialog(nullptr), 0);
    EXPECT_EQ(FirstPageNumber, 0);
    EXPECT_EQ(pf::ThePrinter().PaperSize(), pf::vbPRPSLetter);
    EXPECT_EQ(pf::ThePrinter().Orientation(), pf::vbPRORPortrait);
}

struct ChoiceCase {
    const char* name;
    bool setup;
    std::vector<std::string> installed;
    std::string chosen;
    std::string current;
};
class PrinterChoice : public ShowTables, public ::testing::WithParamInterface<ChoiceCase> {};

// Two printers whose names differ only in case show whether the current one
// was selected again.
TEST_P(PrinterChoice, IsRecognisedByItsNameInCapitals) {
    const ChoiceCase& c = GetParam();
    pf::script::SetInstalledPrinters(c.installed);
    pf::script::QueuePrintDialogAnswer(Accept(0, 0, c.chosen));
    if (c.setup) MorePrinterAPI::ShowPrinterSetupDialog(nullptr, 64);
    else EXPECT_EQ(PrinterAPI::ShowPrinterDialog(nullptr), -1);
    EXPECT_EQ(pf::ThePrinter().DeviceName(), c.current);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PrinterChoice,
    ::testing::Values(
        ChoiceCase{"CurrentInLowerCase", false, {"Booth Laser", "BOOTH LASER"}, "booth laser", "Booth Laser"},
        ChoiceCase{"CurrentInLowerCaseSetup", true, {"Booth Laser", "BOOTH LASER"}, "booth laser", "Booth Laser"},
        ChoiceCase{"AnotherInLowerCase", false, {"Booth Laser", "Shop Inkjet"}, "shop inkjet", "Shop Inkjet"},
        ChoiceCase{"AnotherInLowerCaseSetup", true, {"Booth Laser", "Shop Inkjet"}, "shop inkjet", "Shop Inkjet"},
        ChoiceCase{"UnknownKeepsTheCurrent", false, {"Booth Laser"}, "Gone Printer", "Booth Laser"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace printer_dialogs_test
