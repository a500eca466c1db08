// tests/checks/reports_finish_test.cpp: the end of a report on each
// destination, final or not, and the lighter end that only sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProgressWnd.h"
#include "core/one_window.h"
#include "draw/report_text.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "report_fixture.h"
#include "state/report_open_state.h"
#include "state/settings_state.h"

namespace reports_finish_test {

namespace {

constexpr int16_t NoDocument = -1, DocumentOpen = 0, DocumentEnded = 1;

struct FinishCase {
    const char* name;
    ReportDestination where;
    int16_t isFinal;
    const char* window;      // the Reports window's text afterwards
    const char* reportText;  // ReportText afterwards
    const char* clipboard;
    int16_t document;
    bool progressStays;
};

class Finish : public ReportJob, public ::testing::WithParamInterface<FinishCase> {
protected:
    void TearDown() override {
        ReleaseWindow<ProgressWnd>();
        ReportJob::TearDown();
    }
};

// Before: the window shows an earlier report, the user's clipboard holds
// "Mine", the progress window is up and the report's text is "Body".
TEST_P(Finish, EndsOnlyWhatTheDestinationAndFinalityAskFor) {
    const FinishCase& c = GetParam();
    SoundsOn = 0;
    if (c.where == ReportToPrinter) {
        OpenOnPrinter();
        qw::ReportsNewPage(1);
    } else if (c.where == ReportToFile) {
        pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "report.txt"));
        Open(ReportToFile);
        qw::AddToReportFile("Body\r\n");
    } else {
        gReportWhere = c.where;
        PrintCancelled = 0;
    }
    TheReportsWnd().Show(pf::vbModeless);
    TheReportsWnd().ReportTxt.SetText("Earlier");
    pf::clipboard::SetText("Mine");
    OneWindow<ProgressWnd>().Load();
    ReportText = "Body";
    gPwork = KindReport;
    pf::SetScreenMousePointer(pf::vbHourglass);

    Report::ReportsFinito(c.isFinal);

    EXPECT_EQ(TheReportsWnd().ReportTxt.Text(), c.window);
    EXPECT_EQ(ReportText, c.reportText);
    EXPECT_EQ(pf::clipboard::GetText(), c.clipboard);
    const auto& docs = pf::script::PrintedDocuments();
    EXPECT_EQ(docs.empty() ? NoDocument : docs.back().ended ? DocumentEnded : DocumentOpen, c.document);
    EXPECT_EQ(LoadedWindow<ProgressWnd>() != nullptr, c.progressStays);
    EXPECT_TRUE(pf::script::Sounds().empty());
    if (c.where == ReportToFile) {
        EXPECT_EQ(pf::ReadAll(Folder() + "report.txt"), "Body\r\n");
        EXPECT_EQ(ReportFileName, "");
    }
    EXPECT_EQ(gPwork, 0);
    EXPECT_EQ(pf::ScreenMousePointer(), pf::vbDefault);
}

INSTANTIATE_TEST_SUITE_P(
    Destinations, Finish,
    ::testing::Values(FinishCase{"WindowFinal", ReportToWindow, -1, "Body\r\n----- End of Report -----\r\n", "", "Mine",
                                 NoDocument, true},
                      FinishCase{"WindowAnyNonZeroIsFinal", ReportToWindow, 1, "Body\r\n----- End of Report -----\r\n",
                                 "", "Mine", NoDocument, true},
                      FinishCase{"WindowNotFinal", ReportToWindow, 0, "Earlier", "Body", "Mine", NoDocument, true},
                      FinishCase{"PrinterFinal", ReportToPrinter, -1, "Earlier", "Body", "Mine", DocumentEnded, false},
                      FinishCase{"PrinterNotFinal", ReportToPrinter, 0, "Earlier", "Body", "Mine", DocumentOpen, true},
                      FinishCase{"ClipboardFinal", ReportToClipboard, -1, "Earlier", "", "Body", NoDocument, true},
                      FinishCase{"ClipboardNotFinalKeepsTheUsersText", ReportToClipboard, 0, "Earlier", "", "Mine",
                                 NoDocument, true},
                      FinishCase{"FileFinal", ReportToFile, -1, "Earlier", "Body", "Mine", NoDocument, true},
                      FinishCase{"FileNotFinal", ReportToFile, 0, "Earlier", "Body", "Mine", NoDocument, true},
                      FinishCase{"UnknownDestination", static_cast<ReportDestination>(7), -1, "Earlier", "Body", "Mine",
                                 NoDocument, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportJob, WindowOfACancelledReportGetsItsTextWithoutTheClosingLine) {
    gReportWhere = ReportToWindow;
    ReportText = "Partial";
    PrintCancelled = -1;
    Report::ReportsFinito(-1);
    EXPECT_EQ(TheReportsWnd().ReportTxt.Text(), "Partial");
    EXPECT_TRUE(TheReportsWnd().Visible());
    EXPECT_EQ(ReportText, "");
}

// Every report to the window ends here: one left open behind another window
// comes forward with its text, as a fresh one does.
TEST_F(ReportJob, WindowLeftBehindAnotherComesForwardWithTheReport) {
    TheReportsWnd().Show(pf::vbModeless);
    pf::Form other("OtherWnd", 3000, 2000);
    other.Show(pf::vbModeless);
    ASSERT_EQ(pf::ActiveFormName(), "OtherWnd");
    gReportWhere = ReportToWindow;
    PrintCancelled = 0;
    ReportText = "Body";
    Report::ReportsFinito(-1);
    EXPECT_EQ(pf::ActiveFormName(), "ReportsWnd");
    EXPECT_EQ(TheReportsWnd().ReportTxt.Text(), "Body\r\n----- End of Report -----\r\n");
    other.Unload();
}

TEST_F(ReportJob, FileDestinationWithNoFileOpenEndsQuietly) {
    gReportWhere = ReportToFile;
    Report::ReportsFinito(-1);
    EXPECT_TRUE(pf::ListFolder(Folder(), "*").empty());
    EXPECT_TRUE(pf::script::Messages().empty());
}

// A destination that failed to open, as each one fails: the Reports window
// that could not be shown, the printer dialog cancelled, the clipboard (which
// cannot be made to fail here, so the open's flag is left as a failure
// leaves it) and the report file that cannot be made.
struct FailedOpen {
    const char* name;
    ReportDestination where;
    void (*fail)(const std::string& folder);
};

class FailedDestination : public ReportJob, public ::testing::WithParamInterface<FailedOpen> {};

TEST_P(FailedDestination, EndOfTheReportDoesNothing) {
    const FailedOpen& c = GetParam();
    TheReportsWnd().Show(pf::vbModeless);
    TheReportsWnd().ReportTxt.SetText("Earlier");
    pf::clipboard::SetText("Mine");
    gReportWhere = c.where;
    c.fail(Folder());
    EXPECT_EQ(PrintCancelled, -1);
    // A job's end code, as the error check's and the technical reports' run it.
    ReportText = "Stale";
    Report::ReportsFinito(-1);
    EXPECT_EQ(TheReportsWnd().ReportTxt.Text(), "Earlier");
    EXPECT_EQ(pf::clipboard::GetText(), "Mine");
    EXPECT_TRUE(pf::script::PrintedDocuments().empty());
    EXPECT_EQ(pf::ListFolder(Folder(), "*.txt"), std::vector<std::string>{});
    EXPECT_EQ(pf::ScreenMousePointer(), pf::vbDefault);
    // The next report opens and ends as ever.
    PrintCancelled = 0;
    gReportWhere = ReportToWindow;
    MainCode::ReportsInit();
    qw::AddToReport("Next");
    Report::ReportsFinito(-1);
    EXPECT_EQ(TheReportsWnd().ReportTxt.Text(), "Next\r\n----- End of Report -----\r\n");
}

INSTANTIATE_TEST_SUITE_P(Destinations, FailedDestination,
                         ::testing::Values(FailedOpen{"Window", ReportToWindow,
                                                      [](const std::string&) {
                                                          qw::Roads().showWindow = []() -> pf::Form& { pf::Raise(70); };
                                                          pf::script::QueueMsgBoxAnswer(pf::vbOK);
                                                          MainCode::ReportsInit();
                                                          Init::ConnectReportsWindow();
                                                      }},
                                           FailedOpen{"PrinterDialogCancelled", ReportToPrinter,
                                                      [](const std::string&) {
                                                          pf::script::QueuePrintDialogAnswer({.accept = false});
                                                          MainCode::ReportsInit();
                                                      }},
                                           FailedOpen{"Clipboard", ReportToClipboard,
                                                      [](const std::string&) {
                                                          PrintCancelled = -1;
                                                          ReportNotOpened = -1;
                                                      }},
                                           FailedOpen{"FileThatCannotBeMade", ReportToFile,
                                                      [](const std::string& folder) {
                                                          pf::script::QueueDialogAnswer(
                                                              pf::DialogAnswer::File(folder + "missing/report.txt"));
                                                          pf::script::QueueMsgBoxAnswer(pf::vbOK);
                                                          MainCode::ReportsInit();
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadyCase {
    const char* name;
    int16_t isFinal;
    int16_t soundsOn;
    size_t sounds;
};
class Ready : public ReportJob, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(Ready, RestoresThePointerAndSoundsOnlyAFinalEndWithSoundsOn) {
    SoundsOn = GetParam().soundsOn;
    pf::MkDir(Folder() + "Sounds");
    pf::SafeWrite(Folder() + "Sounds/Trumpets.WAV", "RIFF");
    pf::SetScreenMousePointer(pf::vbHourglass);
    Report::ReportsReady(GetParam().isFinal);
    EXPECT_EQ(pf::ScreenMousePointer(), pf::vbDefault);
    EXPECT_EQ(pf::script::Sounds().size(), GetParam().sounds);
}

INSTANTIATE_TEST_SUITE_P(Cases, Ready,
                         ::testing::Values(ReadyCase{"FinalSoundsOn", -1, -1, 1}, ReadyCase{"FinalSoundsOff", -1, 0, 0},
                                           ReadyCase{"NotFinalSoundsOn", 0, -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace reports_finish_test
