// tests/checks/report_lines_test.cpp: message lines, column headers and item
// rows of a report on the four destinations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/report_text.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/dialogs.h"
#include "report_fixture.h"
#include "state/dimmer_tables.h"

namespace report_lines_test {

namespace {

using ReportLines = ReportJob;

int Height(int slot) { return PInfo(KindReport, slot, AttrLineHt); }

// Opens the report on a destination that takes text.
void OpenForText(ReportDestination where, const std::string& folder) {
    if (where == ReportToFile) pf::script::QueueDialogAnswer(pf::DialogAnswer::File(folder + "report.txt"));
    gReportWhere = where;
    MainCode::ReportsInit();
}

// What the destination holds so far.
std::string Written(ReportDestination where) { return where == ReportToFile ? ReportFileText : ReportText; }

struct TextCase {
    const char* name;
    ReportDestination where;
    const char* heading;
    const char* body;
    const char* table;  // the header and a row of columns Position (8) and Purpose (7)
};
class TextLines : public ReportJob, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextLines, HeadingsBodyLinesHeaderAndRowsTakeTheDestinationsForm) {
    const TextCase& c = GetParam();
    const int16_t row = AddTypedItem({{12, "Box Boom"}, {11, "Wash"}});
    OpenForText(c.where, Folder());
    ASSERT_EQ(PrintCancelled, 0);
    // Lines and extra space in the sequence make no column.
    SetColumns(KindReport, {{12, 8}, {ItemThinLine, 0}, {ItemExtraSpace, 0}, {11, 7}});
    const std::string before = Written(c.where);
    qw::FNShowErrChkMsg("Circuits overloaded", 0, 1, ReportHeading, -1);
    EXPECT_EQ(Written(c.where), before + c.heading);
    qw::FNShowErrChkMsg("Circuit 4", 0, 1, ReportBody, -1);
    EXPECT_EQ(Written(c.where), before + c.heading + c.body);
    qw::FNShowErrorHeader(0, 1);
    qw::FNShowErrorRow(row, 0, 1);
    EXPECT_EQ(Written(c.where), before + c.heading + c.body + c.table);
}

INSTANTIATE_TEST_SUITE_P(Destinations, TextLines,
                         ::testing::Values(TextCase{"Window", ReportToWindow, "\r\nCircuits overloaded\r\n",
                                                    "    Circuit 4\r\n", "Position_Purpose_\r\nBox Boom Wash    \r\n"},
                                           TextCase{"Clipboard", ReportToClipboard, "\r\nCircuits overloaded\r\n",
                                                    "\tCircuit 4\r\n", "\tPosition\tPurpose\r\n\tBox Boom\tWash\r\n"},
                                           TextCase{"File", ReportToFile, "\r\nCircuits overloaded\r\n",
                                                    "\tCircuit 4\r\n", "\tPosition\tPurpose\r\n\tBox Boom\tWash\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

class NoColumns : public ReportJob, public ::testing::WithParamInterface<ReportDestination> {};

TEST_P(NoColumns, HeaderAndRowWriteNothingNotEvenALineEnd) {
    const int16_t row = AddTypedItem({{12, "Box Boom"}});
    OpenForText(GetParam(), Folder());
    PrintSeq(KindReport, 0) = 0;
    const std::string before = Written(GetParam());
    PrintSteps(0, PrintStepPageStarted) = 0;
    qw::FNShowErrorHeader(0, 1);
    EXPECT_EQ(PrintSteps(0, PrintStepPageStarted), -1) << "the page is marked in progress on every destination";
    qw::FNShowErrorRow(row, 0, 1);
    EXPECT_EQ(Written(GetParam()), before);
}

INSTANTIATE_TEST_SUITE_P(Destinations, NoColumns, ::testing::Values(ReportToWindow, ReportToClipboard, ReportToFile),
                         [](const auto& info) {
                             return std::string(info.param == ReportToWindow      ? "Window"
                                                : info.param == ReportToClipboard ? "Clipboard"
                                                                                  : "File");
                         });

TEST_F(ReportLines, WindowHeaderTakesTheShortNameWhenTheMediumNameFillsTheField) {
    OpenForText(ReportToWindow, Folder());
    SetColumns(KindReport, {{12, 7}, {13, 5}});
    ReportText.clear();
    qw::FNShowErrorHeader(0, 1);
    // "Position" fills 7 + 1 characters; "Type" leaves room.
    EXPECT_EQ(ReportText, "Pos_____Type__\r\n");
}

TEST_F(ReportLines, WindowRowCutsALongCellAndConvertsInTheItemsSystem) {
    const int16_t row = AddTypedItem({{12, "Box Boom"}, {6, "B"}});
    OpenForText(ReportToWindow, Folder());
    SetColumns(KindReport, {{12, 3}});
    ReportText.clear();
    gSysNow = 0;
    qw::FNShowErrorRow(row, 0, 1);
    EXPECT_EQ(ReportText, "Box \r\n");
    EXPECT_EQ(gSysNow, 1);
}

// Printed lines, on the scripted printer after page 1's headers.
class PrintedLines : public ReportJob {
protected:
    void SetUp() override {
        ReportJob::SetUp();
        // Every page alike: the long header on each, no limit note.
        PageOpts(KindReport, OptLongHeaderEvery) = -1;
        OpenOnPrinter();
        qw::ReportsNewPage(1);
        firstLine_ = ReportLineY;
    }
    // Where page 1's lines begin, and so every page's.
    int FirstLine() const { return firstLine_; }
    static int Ty() { return gOutputTwipsY; }
    // The highest y at which a line of the class still begins on this page
    // without a break (whole -1 adds 6 pixels before the room test).
    static int LastFittingY(int need) { return gPrintB - Height(SlotRightFooter) - 13 * Ty() - need - 6 * Ty(); }

private:
    int firstLine_ = 0;
};

TEST_F(PrintedLines, RunOnMessagesJoinWithACommaAndWrapWithoutIt) {
    int16_t page = qw::FNShowErrChkMsg("Channels used twice:", ReportLineY, 1, ReportBody, -1);
    std::vector<std::string> names;
    for (int i = 101; i <= 140; ++i) {
        names.push_back("Channel " + std::to_string(i));
        page = qw::FNShowErrChkMsg(names.back(), ReportLineY, page, ReportBody, 0);
    }
    EXPECT_EQ(page, 1);
    const int firstY = TextY(names[0]);
    ASSERT_GT(firstY, TextY("Channels used twice:"));
    int wraps = 0, lineY = firstY;
    for (size_t i = 1; i < names.size(); ++i) {
        const int joinedY = TextY(", " + names[i]);
        if (joinedY >= 0) {
            EXPECT_EQ(joinedY, lineY) << names[i];
            continue;
        }
        ASSERT_GT(TextY(names[i]), lineY) << names[i] << " is neither run on nor wrapped";
        EXPECT_EQ(TextX(names[i]), TextX(names[0])) << names[i];
        lineY = TextY(names[i]);
        ++wraps;
    }
    EXPECT_GE(wraps, 1);
}

TEST_F(PrintedLines, WholeLineMessageBeginsEighteenPixelsBelowY) {
    const int16_t y = ReportLineY;
    qw::FNShowErrChkMsg("Unit 3", y, 1, ReportBody, -1);
    EXPECT_EQ(TextY("Unit 3"), y + 18 * Ty());
    EXPECT_EQ(ReportLineY, y + 18 * Ty() + Height(SlotBodyRows) + 2 * Ty());
}

TEST_F(PrintedLines, HeadingRuleIsDashedSixPixelsAboveItsText) {
    const int16_t y = ReportLineY;
    qw::FNShowErrChkMsg("Circuits overloaded", y, 1, ReportHeading, -1);
    const std::string rule = "Line " + Recorded(gPrintL, y + 12 * Ty()) + " " + Recorded(gPrintR, y + 12 * Ty());
    bool found = false;
    for (const std::string& line : Pages().back())
        if (line.rfind(rule, 0) == 0) found = line.find(" dash") != std::string::npos;
    EXPECT_TRUE(found) << rule;
    EXPECT_EQ(TextY("Circuits overloaded"), y + 18 * Ty());
}

struct RoomCase {
    const char* name;
    int16_t textClass;
    int beyond;  // twips below the last y that fits
    int16_t page;
};
class PrintedRoom : public PrintedLines, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(PrintedRoom, LineStartsANewPageOnlyWhenItsRoomIsShort) {
    const RoomCase& c = GetParam();
    const int need = c.textClass == ReportHeading ? 960 * Ty() : Height(SlotBodyRows) + 2 * Ty();
    const int16_t y = static_cast<int16_t>(LastFittingY(need) + c.beyond);
    EXPECT_EQ(qw::FNShowErrChkMsg("Line", y, 1, c.textClass, -1), c.page);
    EXPECT_EQ(Pages().size(), static_cast<size_t>(c.page));
    // After a break the line begins 12 pixels below the new page's first line.
    EXPECT_EQ(TextY("Line"), c.page == 2 ? FirstLine() + 12 * Ty() : y + 18 * Ty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintedRoom,
                         ::testing::Values(RoomCase{"HeadingFits", ReportHeading, 0, 1},
                                           RoomCase{"HeadingBreaks", ReportHeading, 1, 2},
                                           RoomCase{"BodyFits", ReportBody, 0, 1},
                                           RoomCase{"BodyBreaks", ReportBody, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintedLines, HeaderAndRowCellsStandSideBySideInTheColumnWidths) {
    const int16_t row = AddTypedItem({{12, "Box Boom"}, {11, "Wash"}});
    SetColumns(KindReport, {{12, 2000}, {ItemThinLine, 0}, {11, 900}});
    const int16_t y = ReportLineY;
    qw::FNShowErrorHeader(y, 1);
    EXPECT_EQ(ReportLineY, y + Height(SlotBodyRows) + Ty());
    qw::FNShowErrorRow(row, ReportLineY, 1);
    EXPECT_EQ(TextY("Position"), y);
    EXPECT_EQ(TextY("Box Boom"), y + Height(SlotBodyRows) + Ty());
    EXPECT_EQ(TextX("Purpose") - TextX("Position"), 2000 + gOutputTwipsX);
    EXPECT_EQ(TextX("Wash") - TextX("Box Boom"), 2000 + gOutputTwipsX);
}

TEST_F(PrintedLines, RowStartsANewPageWhenItsRoomIsShort) {
    const int16_t row = AddTypedItem({{12, "Box Boom"}});
    SetColumns(KindReport, {{12, 2000}});
    const int lastFit = gPrintB - Height(SlotRightFooter) - Ty() - Height(SlotMajorTitle) - 3 * Ty() -
                        Height(SlotBodyRows);
    EXPECT_EQ(qw::FNShowErrorRow(row, static_cast<int16_t>(lastFit), 1), 1);
    EXPECT_EQ(qw::FNShowErrorRow(row, static_cast<int16_t>(lastFit + 1), 1), 2);
    EXPECT_EQ(Pages().size(), 2u);
}

}  // namespace

}  // namespace report_lines_test
