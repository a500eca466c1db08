// tests/checks/report_output_test.cpp: a report opened, paged and ended on the
// Reports window, a text file, the clipboard and the printer, and the Report
// layout's widths in characters of the Reports window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "draw/report_text.h"
#include "model/value_text.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/msgbox.h"
#include "report_fixture.h"
#include "state/settings_state.h"
#include "state/show_state.h"

namespace report_output_test {

namespace {

using ReportOutput = ReportJob;

// WriteTwoPages on the clipboard and in the file: no end line, TAB-led lines.
constexpr char TabLedReport[] =
    "ERROR CHECK\r\n\r\n"
    "\r\nUnits without a channel\r\n"
    "\tUnit 3\r\n"
    "\tPosition\tPurpose\r\n"
    "\tBox Boom\tWash\r\n"
    "\tUnit 9\r\n";

// Two pages with a heading, two body messages, the column header and a row.
void WriteTwoPages(int16_t row) {
    qw::ReportsNewPage(1);
    int16_t page = qw::FNShowErrChkMsg("Units without a channel", ReportLineY, 1, ReportHeading, -1);
    page = qw::FNShowErrChkMsg("Unit 3", ReportLineY, page, ReportBody, -1);
    page = qw::FNShowErrorHeader(ReportLineY, page);
    page = qw::FNShowErrorRow(row, ReportLineY, page);
    qw::ReportsNewPage(2);
    qw::FNShowErrChkMsg("Unit 9", ReportLineY, 2, ReportBody, -1);
}

TEST_F(ReportOutput, WindowStaysEmptyUntilTheFinishGivesItTheWholeReport) {
    const int16_t row = AddTypedItem({{12, "Box Boom"}, {11, "Wash"}});
    Open(ReportToWindow);
    ReportsWnd& window = TheReportsWnd();
    EXPECT_EQ(PrintCancelled, 0);
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(WindowOpen(ReportsWnd::WindowNumber), -1);
    EXPECT_EQ(window.ReportTxt.Text(), "");
    SetColumns(KindReport, {{12, 8}, {11, 7}});
    WriteTwoPages(row);
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.ReportTxt.Text(), "");
    Report::ReportsFinito(-1);
    EXPECT_EQ(window.ReportTxt.Text(),
              "ERROR CHECK\r\n\r\n"
              "\r\nUnits without a channel\r\n"
              "    Unit 3\r\n"
              "Position_Purpose_\r\n"
              "Box Boom Wash    \r\n"
              "\r\n\r\n"
              "    Unit 9\r\n"
              "\r\n----- End of Report -----\r\n");
    EXPECT_EQ(ReportText, "");
}

TEST_F(ReportOutput, WindowPageStartClosesTheWindowAndOpensItWhereItWas) {
    Open(ReportToWindow);
    ReportsWnd& window = TheReportsWnd();
    window.Move(1230, 870);
    qw::ReportsNewPage(1);
    // Closing stored the placement, opening took it back.
    EXPECT_EQ(WindowPlace(ReportsWnd::WindowNumber, PlaceLeft), 1230);
    EXPECT_EQ(WindowPlace(ReportsWnd::WindowNumber, PlaceTop), 870);
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.Left(), 1230);
    EXPECT_EQ(window.Top(), 870);
    EXPECT_EQ(WindowOpen(ReportsWnd::WindowNumber), -1);
    EXPECT_EQ(OutputForm, &window);
    EXPECT_EQ(ReportText, "ERROR CHECK\r\n\r\n");
}

TEST_F(ReportOutput, FileHoldsTheTitleThenItsLinesEndingWithCrLf) {
    const int16_t row = AddTypedItem({{12, "Box Boom"}, {11, "Wash"}});
    const std::string path = Folder() + "report.txt";
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
    Open(ReportToFile);
    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    const pf::CommonDialog& asked = pf::script::Dialogs()[0].settings;
    EXPECT_EQ(pf::script::Dialogs()[0].kind, pf::DialogKind::Save);
    EXPECT_EQ(asked.dialogTitle, "Save Report as File");
    EXPECT_EQ(asked.fileName, "");
    EXPECT_EQ(asked.filter, "All|*.*|Text|*.txt");
    EXPECT_EQ(asked.filterIndex, 1);
    EXPECT_EQ(asked.flags, 2054);
    EXPECT_TRUE(asked.cancelError);
    EXPECT_EQ(PrintCancelled, 0);
    SetColumns(KindReport, {{12, 1000}, {11, 800}});
    WriteTwoPages(row);
    Report::ReportsFinito(-1);
    EXPECT_EQ(pf::ReadAll(path), TabLedReport);
    EXPECT_EQ(ReportFileName, "");
}

TEST_F(ReportOutput, FileCancelledMakesNoFileAndAbortsTheReport) {
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    Open(ReportToFile);
    EXPECT_EQ(PrintCancelled, -1);
    ReportText = "kept";
    qw::AddToReport("more");
    qw::ReportsNewPage(1);
    qw::FNShowErrChkMsg("Unit 3", 0, 1, ReportBody, -1);
    Report::ReportsFinito(-1);
    EXPECT_EQ(ReportText, "kept");
    EXPECT_TRUE(pf::ListFolder(Folder(), "*").empty());
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(ReportOutput, FileThatCannotBeMadeIsToldOnceAndAbortsTheReport) {
    const std::string path = Folder() + "missing folder/report.txt";
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Open(ReportToFile);
    EXPECT_EQ(PrintCancelled, -1);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    qw::ReportsNewPage(1);
    qw::FNShowErrChkMsg("Unit 3", 0, 1, ReportBody, -1);
    qw::FNShowErrorHeader(0, 1);
    Report::ReportsFinito(-1);
    EXPECT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(ReportFileText, "");
}

TEST_F(ReportOutput, ClipboardGetsTheTitleAndTabLedLines) {
    const int16_t row = AddTypedItem({{12, "Box Boom"}, {11, "Wash"}});
    pf::clipboard::SetText("old");
    Open(ReportToClipboard);
    EXPECT_EQ(PrintCancelled, 0);
    EXPECT_FALSE(pf::clipboard::HasText());
    SetColumns(KindReport, {{12, 1000}, {11, 800}});
    WriteTwoPages(row);
    Report::ReportsFinito(-1);
    EXPECT_EQ(pf::clipboard::GetText(), TabLedReport);
    EXPECT_EQ(ReportText, "");
}

TEST_F(ReportOutput, PrinterDialogCancelledAbortsTheReport) {
    pf::script::QueuePrintDialogAnswer({false});
    Open(ReportToPrinter);
    EXPECT_EQ(PrintCancelled, -1);
    EXPECT_EQ(gPrintItOut, 0);
    ReportText = "kept";
    qw::AddToReport("more");
    qw::AddTextToClip("more");
    qw::ReportsNewPage(1);
    Report::ReportsFinito(-1);
    EXPECT_EQ(ReportText, "kept");
    EXPECT_TRUE(pf::script::PrintedDocuments().empty());
}

TEST_F(ReportOutput, UnknownDestinationLeavesTheReportAborted) {
    Open(static_cast<ReportDestination>(4));
    EXPECT_EQ(PrintCancelled, -1);
}

TEST_F(ReportOutput, PrintedPagesCarryTheShortHeaderAndOnlyPageOneTheLongHeaderAndLimitNote) {
    ShowInfo(2) = "Head A line";
    CurrentLimit = 3;
    LimitLabel(3) = "Moving lights";
    PageOpts(KindReport, OptLongHeaderEvery) = 0;
    OpenOnPrinter();
    EXPECT_EQ(PrintCancelled, 0);
    EXPECT_EQ(gPrintItOut, -1);
    qw::ReportsNewPage(1);
    EXPECT_EQ(PrintSteps(0, PrintStepPageStarted), -1);
    const int firstLine = ReportLineY;
    qw::ReportsNewPage(2);
    Report::ReportsFinito(-1);
    ASSERT_EQ(Pages().size(), 2u);
    EXPECT_TRUE(pf::script::PrintedDocuments().back().ended);
    const auto has = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    for (size_t page : {0u, 1u}) EXPECT_TRUE(has(Texts(page), "ERROR CHECK")) << page;
    EXPECT_TRUE(has(Texts(0), "Head A line"));
    EXPECT_TRUE(has(Texts(0), "THIS PRINTOUT IS LIMITED TO:  Moving lights"));
    EXPECT_FALSE(has(Texts(1), "Head A line"));
    EXPECT_FALSE(has(Texts(1), "THIS PRINTOUT IS LIMITED TO:  Moving lights"));
    EXPECT_LT(ReportLineY, firstLine);
}

TEST_F(ReportOutput, LongHeaderOnEveryPageWithPageOptionThree) {
    ShowInfo(2) = "Head A line";
    PageOpts(KindReport, OptLongHeaderEvery) = -1;
    OpenOnPrinter();
    qw::ReportsNewPage(1);
    qw::ReportsNewPage(2);
    const auto texts = Texts(1);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Head A line"), texts.end());
}

TEST_F(ReportOutput, PrintedReportEndsWithTheFanfareWhenSoundsAreOn) {
    SoundsOn = -1;
    pf::MkDir(Folder() + "Sounds");
    pf::SafeWrite(Folder() + "Sounds/Trumpets.WAV", "RIFF");
    OpenOnPrinter();
    qw::ReportsNewPage(1);
    Report::ReportsFinito(-1);
    ASSERT_EQ(pf::script::Sounds().size(), 1u);
    EXPECT_NE(pf::script::Sounds()[0].find("Trumpets.WAV"), std::string::npos);
}

// A widths case: the columns as twips of the text box before, what each
// becomes in characters (-1: the box's share of it), the sequence's count.
TEST_F(ReportOutput, WindowWidthsAreCharactersOfAtLeastThree) {
    Open(ReportToWindow);
    SetColumns(KindReport, {{12, 4800}, {1, 100}, {ItemEndMarker, 0}, {2, 777}});
    // A count past the end marker: the loop still stops at it.
    PrintSeq(KindReport, 0) = 5;
    PageOpts(KindReport, OptWidthsLocked) = -1;
    qw::ReportsWndWidths();
    const int box = TheReportsWnd().ReportTxt.Width();
    const int chars = box / QW1::FNTextWidth("e");
    EXPECT_EQ(ColumnWidths(KindReport, 1), chars * 4800 / box);
    EXPECT_EQ(ColumnWidths(KindReport, 2), 3);
    EXPECT_EQ(ColumnWidths(KindReport, 4), 777);
    EXPECT_EQ(QW1::FNTextWidth("e"), QW1::FNTextWidth("W")) << "the window measures in its fixed-pitch font";
}

// A column whose share of the window is narrower than what its cells show
// takes the longest; each row then shows every cell whole.
TEST_F(ReportOutput, WindowColumnsShowTheirLongestCellsWhole) {
    const int16_t wide = AddItem({{ChannelCategory, 3010}, {UnitCategory, 99}});
    const int16_t narrow = AddItem({{ChannelCategory, 10}, {UnitCategory, 1}});
    Open(ReportToWindow);
    SetColumns(KindReport, {{ChannelCategory, 30}, {UnitCategory, 30}});
    qw::ReportsWndWidths();
    ASSERT_EQ(QW1::FNMakeStringStr(wide, ChannelCategory), "(301)");
    EXPECT_EQ(ColumnWidths(KindReport, 1), 5);
    EXPECT_EQ(ColumnWidths(KindReport, 2), 3) << "a share under three characters still gives three";
    ReportText.clear();
    qw::FNShowErrorRow(wide, ReportLineY, 1);
    qw::FNShowErrorRow(narrow, ReportLineY, 1);
    EXPECT_EQ(ReportText, "(301) 99  \r\n(1)   1   \r\n");
}

TEST_F(ReportOutput, WindowWidthsAreLeftAloneForOtherDestinations) {
    gReportWhere = ReportToClipboard;
    SetColumns(KindReport, {{12, 4800}});
    qw::ReportsWndWidths();
    EXPECT_EQ(ColumnWidths(KindReport, 1), 4800);
}

}  // namespace

}  // namespace report_output_test
