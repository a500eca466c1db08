// tests/print/print_to_file_test.cpp: printing to a PDF file on the real
// path. The file chosen in the print dialog is the file the job writes;
// a job that starts without the dialog asks for its file, and asks again
// before replacing one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/drawing/printer.h"
#include "platform/windows/form.h"
#include "platform/windows/key_codes.h"
#include "print/printer_dialogs.h"
#include "support/pdf_pages.h"
#include "support/real_user.h"

namespace print_to_file_test {

namespace {

using PrintToFileRealPath = real::RealPath;

// The print dialog answered by keys: the file printer from the list of
// printers (its last entry), the file's name typed over the one offered, Enter.
void ChooseFileInPrintDialog(const std::string& path) {
    real::WhenModalOpens([path] {
        if (real::FocusDialogField("printers")) real::Key(pf::vbKeyEnd);
        ASSERT_TRUE(real::FocusDialogField("filename"));
        real::Key(pf::vbKeyA, pf::vbCtrlMask);
        real::Type(path);
        real::Key(pf::vbKeyReturn);
    });
}

void PrintOnePage() {
    pf::Printer& printer = pf::ThePrinter();
    printer.SetTextPosition(0, 0);
    printer.PrintText("Channel Hookup");
    printer.EndDoc();
}

std::string Start(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(5, '\0');
    in.read(bytes.data(), 5);
    return in ? bytes : std::string();
}

}  // namespace

TEST_F(PrintToFileRealPath, TheFileChosenInThePrintDialogIsTheOneWritten) {
    pf::SelectPrinter("PDF");
    const std::string chosen = Folder() + "Hookup.pdf";
    ChooseFileInPrintDialog(chosen);
    ASSERT_EQ(PrinterAPI::ShowPrinterDialog(nullptr), -1);
    PrintOnePage();
    EXPECT_EQ(Start(chosen), "%PDF-");
    const CommandReport check = QpdfCheck(chosen);
    EXPECT_EQ(check.status, 0) << check.text;
    EXPECT_FALSE(std::filesystem::exists(Folder() + "Printout.pdf"));
}

TEST_F(PrintToFileRealPath, AJobWithoutTheDialogAsksForItsFileAndBeforeReplacingIt) {
    pf::SelectPrinter("PDF");
    const std::string chosen = Folder() + "Error report.pdf";
    std::ofstream(chosen) << "old";
    std::string question;
    real::WhenModalOpens([chosen, &question] {
        real::WhenModalOpens([&question] {
            question = real::MessageBoxText();
            real::Key(pf::vbKeyA + 24);  // Y: the question's Yes
        });
        real::Key(pf::vbKeyA, pf::vbCtrlMask);
        real::Type(chosen);
        real::Key(pf::vbKeyReturn);
    });
    PrintOnePage();
    EXPECT_NE(question.find("already exists"), std::string::npos) << question;
    EXPECT_EQ(Start(chosen), "%PDF-");
    const CommandReport check = QpdfCheck(chosen);
    EXPECT_EQ(check.status, 0) << check.text;
    EXPECT_FALSE(std::filesystem::exists(Folder() + "Printout.pdf"));
}

}  // namespace print_to_file_test
