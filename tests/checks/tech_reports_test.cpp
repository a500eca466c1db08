// tests/checks/tech_reports_test.cpp: the technical reports as the deferred
// actions run them: the job's chain and stepping, the spare channels and
// dimmers, the cross listings, and the four destinations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DetectIdleTimeWnd.h"
#include "checks/tech_reports_run.h"
#include "model/dimmer_storage.h"
#include "model/special_queue.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/msgbox.h"
#include "state/dimmer_tables.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "support/report_end.h"
#include "tech_reports_fixture.h"
#include "worksheet/DisplayWnd.h"

namespace tech_reports_test {

namespace {

TEST_F(TechReports, NothingTickedGivesTheTitleAndTheEndThroughTheWholeChain) {
    Unit(10);
    gReportWhere = ReportToWindow;
    QW2::PushSpecial(ActionTechReportsStart);
    const std::vector<int16_t> ran = RunQueue();
    EXPECT_EQ(ran, (std::vector<int16_t>{ActionTechReportsStart, ActionTechReportsPart, ActionTechReportsPart,
                                         ActionTechReportsEnd}));
    EXPECT_EQ(TheReportsWnd().ReportTxt.Text(), std::string("TECH INFO\r\n\r\n") + ReportEnd);
    EXPECT_EQ(PrintCancelled, 0);
    EXPECT_EQ(gPrintItOut, 0);
    EXPECT_EQ(gProgressType, 0);
    EXPECT_EQ(gSortBy, SortDefScratch);
    EXPECT_EQ(gPwork, KindWorksheet);
}

TEST_F(TechReports, ShowWithoutItemsWritesNothingAndEndsTheReport) {
    Tick({1, 2});
    SystemSettings(SystemA, SysHighChannel) = 50;
    EXPECT_EQ(Shown(), ReportEnd);
}

TEST_F(TechReports, SystemOutsideAToFReportsSystemAAndIsSetBack) {
    Unit(30);
    Tick({2});
    gSysNum = 7;
    EXPECT_EQ(Shown(), Start + Heading("Channels in each position in System A:") + Heading("[No position]") +
                           Listed({"3"}) + ReportEnd);
    EXPECT_EQ(gSysNum, 0);
}

TEST_F(TechReports, TitleNamesTheChosenSystem) {
    Unit(30, SystemC);
    Unit(40, SystemA);
    Tick({2});
    gSysNum = SystemC;
    EXPECT_EQ(Shown(), Start + Heading("Channels in each position in System C:") + Heading("[No position]") +
                           Listed({"3"}) + ReportEnd);
}

TEST_F(TechReports, SpareChannelsAreTheUnusedOnesUpToTheHighest) {
    SystemSettings(SystemA, SysHighChannel) = 100;
    for (int channel : {10, 20, 50, 71}) Unit(channel);
    Unit(30, SystemB);  // another system's unit uses nothing of A
    Tick({1});
    EXPECT_EQ(Shown(), Start + Heading("Spare (unused) channels in System A:") +
                           Listed({"3", "4", "6", "8", "9", "10"}) + ReportEnd);
}

struct NothingCase {
    const char* name;
    int highest;
    std::vector<int> channels;
};
class SpareChannelsNone : public TechReports, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(SpareChannelsNone, WriteNotEvenTheTitle) {
    SystemSettings(SystemA, SysHighChannel) = int16_t(GetParam().highest);
    for (int channel : GetParam().channels) Unit(channel);
    Tick({1});
    EXPECT_EQ(Shown(), std::string(Start) + ReportEnd);
}

INSTANTIATE_TEST_SUITE_P(Shows, SpareChannelsNone,
                         ::testing::Values(NothingCase{"NoHighestChannel", 0, {10}},
                                           NothingCase{"EveryChannelUsed", 30, {10, 21, 30}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TechReports, UnitsOutsideTheLimitLeaveTheirChannelSpare) {
    const int16_t mover = AddName(InstrumentTypeList, "Spot");
    TypeDetails(mover, TypeKind) = 1;
    SystemSettings(SystemA, SysHighChannel) = 30;
    AddItem({{ChannelCategory, 10}, {TypeCategory, mover}});
    Unit(20);  // a Light: outside a limit to moving lights
    AddItem({{ChannelCategory, 30}, {TypeCategory, mover}});
    CurrentLimit = 3;
    LimitKinds(3) = 1 << 1;
    LimitCategory(3) = -1;
    Tick({1});
    EXPECT_EQ(Shown(), Start + Heading("Spare (unused) channels in System A:") + Listed({"2"}) + ReportEnd);
}

TEST_F(TechReports, SpareChannelsRunOnOnPaper) {
    SystemSettings(SystemA, SysHighChannel) = 100;
    for (int channel : {10, 20, 50, 71}) Unit(channel);
    Tick({1});
    pf::script::QueuePrintDialogAnswer({});
    gReportWhere = ReportToPrinter;
    QW2::PushSpecial(ActionTechReportsStart);
    RunQueue();
    ASSERT_EQ(Pages().size(), 1u);
    const std::vector<std::string> texts = Texts(0);
    std::string after;
    bool seen = false;
    for (const std::string& text : texts) {
        if (seen) after += text;
        if (text == "Spare (unused) channels in System A:") seen = true;
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(after.substr(0, 17), "3, 4, 6, 8, 9, 10");
    EXPECT_EQ(gPrintItOut, 0);
}

constexpr const char* NoRanges = "Sorry!\r\nCannot figure spare dimmers\r\nwithout dimmer range info!";

TEST_F(TechReports, SpareDimmersWithoutRangesSaySoAndTheRunGoesOn) {
    Unit(30);
    Tick({2, 4, 7});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    // A unit without a dimmer still opens its position's heading in report 7.
    EXPECT_EQ(Shown(), Start + Heading("Channels in each position in System A:") + Heading("[No position]") +
                           Listed({"3"}) + Heading("Dimmers used in each position in System A:") +
                           Heading("[No position]") + ReportEnd);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, NoRanges);
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbExclamation);
}

TEST_F(TechReports, SpareDimmersAreTheGoodUnusedOnes) {
    Range(1, 1, 5);
    Range(2, -10, -13);
    DimmerDetails(DimmerRanges(SystemA)(1, RangeFirstSlot) + 2, DetailStatus) = 1;  // dimmer 3 is Bad
    Unit(10, SystemA, 0, 20);
    Unit(10, SystemB, 0, 40);    // another system's unit uses nothing of A
    Unit(10, SystemA, 0, -121);  // N12A uses N12
    Unit(10, SystemA, 0, -100);
    Tick({4});
    EXPECT_EQ(Shown(), Start + Heading("Spare (unused) dimmers in System A:") + Listed({"1", "4", "5", "N11", "N13"}) +
                           ReportEnd);
    EXPECT_EQ(CurrentDimRange, 2);
}

// Two positions and a unit of each kind the cross listings tell apart.
class CrossListings : public TechReports {
protected:
    void SetUp() override {
        TechReports::SetUp();
        FillNames(PositionList, {"Pipe 1", "Boom"});
        const int16_t pipe = 1, boom = 2;
        Unit(50, SystemA, pipe, 100);
        Unit(50, SystemA, pipe, 100);
        Unit(51, SystemA, pipe, 110);
        Unit(50, SystemA, boom, 0);
        Unit(0, SystemA, boom, 120);
        Unit(70, SystemA, 0, 120);
        Unit(90, SystemB, boom, 130);  // never listed
    }
};

struct CrossCase {
    const char* name;
    int report;
    std::string body;
};
class CrossListing : public CrossListings, public ::testing::WithParamInterface<CrossCase> {};

TEST_P(CrossListing, ListsEachInnerValueOnceUnderItsHeading) {
    Tick({GetParam().report});
    EXPECT_EQ(Shown(), Start + GetParam().body + ReportEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, CrossListing,
    ::testing::Values(
        CrossCase{"ChannelsInEachPosition", 2,
                  Heading("Channels in each position in System A:") + Heading("[No position]") + Listed({"7"}) +
                      Heading("Pipe 1") + Listed({"5", "5A"}) + Heading("Boom") + Listed({"5"})},
        CrossCase{"PositionsInEachChannel", 3,
                  Heading("Positions in each channel in System A:") + Heading("Channel: ") + Listed({"Boom"}) +
                      Heading("Channel: 5") + Listed({"Pipe 1", "Boom"}) + Heading("Channel: 5A") + Listed({"Pipe 1"}) +
                      Heading("Channel: 7")},
        CrossCase{"DimmersUsedInEachPosition", 7,
                  Heading("Dimmers used in each position in System A:") + Heading("[No position]") + Listed({"12"}) +
                      Heading("Pipe 1") + Listed({"10", "11"}) + Heading("Boom") + Listed({"12"})},
        CrossCase{"PositionsInEachDimmer", 8,
                  Heading("Positions in each dimmer in System A:") + Heading("Dimmer: ") + Listed({"Boom"}) +
                      Heading("Dimmer: 10") + Listed({"Pipe 1"}) + Heading("Dimmer: 11") + Listed({"Pipe 1"}) +
                      Heading("Dimmer: 12") + Listed({"Boom"})}),
    [](const auto& info) { return std::string(info.param.name); });

struct DestinationCase {
    const char* name;
    ReportDestination where;
    const char* lead;  // before a listed value
};
class TechDestinations : public TechReports, public ::testing::WithParamInterface<DestinationCase> {};

TEST_P(TechDestinations, TakeTheReportInOneStep) {
    Unit(30);
    Tick({2});
    const std::string path = Folder() + "tech.txt";
    if (GetParam().where == ReportToFile) pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
    gReportWhere = GetParam().where;
    QW2::PushSpecial(ActionTechReportsStart);
    EXPECT_EQ(RunQueue(), (std::vector<int16_t>{ActionTechReportsStart, ActionTechReportsPart, ActionTechReportsPart,
                                                ActionTechReportsEnd}));
    const std::string want = "TECH INFO\r\n\r\n\r\nChannels in each position in System A:\r\n\r\n[No position]\r\n" +
                             std::string(GetParam().lead) + "3\r\n";
    if (GetParam().where == ReportToFile) {
        EXPECT_EQ(pf::ReadAll(path), want);
    } else {
        EXPECT_EQ(pf::clipboard::GetText(), want);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TechDestinations,
                         ::testing::Values(DestinationCase{"Clipboard", ReportToClipboard, "\t"},
                                           DestinationCase{"DiskFile", ReportToFile, "\t"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TechReports, CancelledPrinterDialogEndsTheRunWithoutAStep) {
    Unit(30);
    Tick({2});
    pf::script::QueuePrintDialogAnswer({.accept = false});
    gReportWhere = ReportToPrinter;
    QW2::PushSpecial(ActionTechReportsStart);
    EXPECT_EQ(RunQueue(), (std::vector<int16_t>{ActionTechReportsStart, ActionTechReportsEnd}));
    EXPECT_TRUE(Pages().empty());
    EXPECT_EQ(PrintCancelled, 0);
}

TEST_F(TechReports, CancelPrintingBetweenStepsEndsTheReportAtTheNextStep) {
    Unit(30);
    Tick({2});
    gReportWhere = ReportToWindow;
    QW2::PushSpecial(ActionTechReportsStart);
    idle_.CheckNulls();
    PrintCancelled = -1;
    EXPECT_EQ(RunQueue(), (std::vector<int16_t>{ActionTechReportsPart, ActionTechReportsEnd}));
    EXPECT_EQ(TheReportsWnd().ReportTxt.Text(), "");
    EXPECT_EQ(PrintCancelled, 0);
}

struct StepCase {
    const char* name;
    bool printing;
    int16_t reached, last;
    bool cancelled;
    int16_t next;
    bool done, newPage;
};
class Stepping : public ::testing::TestWithParam<StepCase> {};

TEST_P(Stepping, NextStepStartsAtTheReportReached) {
    const StepCase& c = GetParam();
    const Report::TechStepOutcome got = Report::NextTechStep(c.printing, c.reached, c.last, c.cancelled);
    EXPECT_EQ(got.next, c.next);
    EXPECT_EQ(got.done, c.done);
    EXPECT_EQ(got.newPage, c.newPage);
}

INSTANTIATE_TEST_SUITE_P(Steps, Stepping,
                         ::testing::Values(StepCase{"WindowAnyReached", false, 3, 12, false, 13, true, false},
                                           StepCase{"PrinterPastTheLast", true, 13, 12, false, 13, true, false},
                                           StepCase{"PrinterReportsRemain", true, 5, 12, false, 5, false, true},
                                           StepCase{"PrinterAtTheLast", true, 12, 12, false, 12, false, true},
                                           StepCase{"PrinterCancelled", true, 5, 12, true, 5, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The two report jobs share the step record and the work tables.
TEST_F(TechReports, RunAfterAnErrorCheckToTheWindow) {
    Unit(30);
    ScratchTable(1, 0) = -1;
    gReportWhere = ReportToWindow;
    QW2::PushSpecial(ActionErrorCheckStart);
    RunQueue();
    for (int i = 0; i <= 20; ++i) ScratchList(i) = 0;
    Tick({2});
    const std::string path = Folder() + "after.txt";
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
    gReportWhere = ReportToFile;
    QW2::PushSpecial(ActionTechReportsStart);
    const std::vector<int16_t> ran = RunQueue();
    EXPECT_EQ(ran.size(), 4u);
    EXPECT_FALSE(pf::ReadAll(path).empty());
}

}  // namespace

}  // namespace tech_reports_test
