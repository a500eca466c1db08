// tests/checks/tech_reports_loads_test.cpp: the load reports: the system's
// total with the amps per phase of each range and of all ranges, and each
// dimmer's capacity, load and headroom; on the window, a file and paper.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/msgbox.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"
#include "support/report_end.h"
#include "tech_reports_fixture.h"

namespace tech_reports_loads_test {

namespace {

constexpr const char* TotalTitle = "Total load of entire show in System A:";
constexpr const char* DimmerTitle = "Current & maximum loads on each dimmer in System A:";
constexpr const char* Note = "Note: Totals may not agree due to rounding errors\r\n";

std::string RangesHeading() { return Heading("Loads on each rack/range:\r\n"); }
std::string SummaryHeading() { return Heading("Load Summary:\r\n"); }

class LoadReports : public TechReports {
protected:
    static int16_t Load(int dimmer, int watts, int system = SystemA) {
        return AddItem({{SystemCategory, system}, {DimmerCategory, dimmer}, {WattageCategory, watts}});
    }
    // A range of system A with its label, its dimmers' phases from the first on.
    static void LabelledRange(int16_t range, int16_t start, int16_t end, const char* label,
                              std::initializer_list<int16_t> phases = {}) {
        Range(range, start, end);
        DimmerRangeLabels(SystemA, range) = label;
        int16_t entry = DimmerRanges(SystemA)(range, RangeFirstSlot);
        for (int16_t phase : phases) DimmerDetails(entry++, DetailPhase) = phase;
    }
};

// Two racks: 1-4 (phases A, B, none, none) and 11-12 (A, none).
class TwoRacks : public LoadReports {
protected:
    void SetUp() override {
        LoadReports::SetUp();
        LabelledRange(1, 1, 4, "Rack A", {1, 2});
        LabelledRange(2, 11, 12, "Rack B", {1});
        Load(10, 1000);
        Load(11, 440);  // 1A belongs to dimmer 1
        Load(20, 500);
        Load(110, 1200);
        Load(120, 360);
        Load(0, 1500);      // no dimmer: in the total, on no phase
        Load(30, 9999, 1);  // another system's
        Load(-50, 0);       // a non-dim outside every range
    }
};

TEST_F(TwoRacks, TotalLoadGivesAmpsPerPhaseOfEachRangeAndOfAll) {
    Tick({5});
    EXPECT_EQ(Shown(), Start + Heading(TotalTitle) + Listed({"5,000 watts", "41 amps at 120 volts"}) + RangesHeading() +
                           Listed({" 1- Rack A", "Phase A:  12 amps", "Phase B:  4 amps", " 2- Rack B",
                                   "No Phase:  3 amps", "Phase A:  10 amps"}) +
                           SummaryHeading() +
                           Listed({"No Phase:  3 amps", "Phase A:  22 amps", "Phase B:  4 amps", Note}) + ReportEnd);
    // A system at 0 volts is taken at 120 and keeps them.
    EXPECT_EQ(SystemSettings(SystemA, SysVoltage), 120);
}

TEST_F(TwoRacks, DimmerInTwoRangesLoadsBoth) {
    LabelledRange(3, 2, 2, "Spare", {2});
    SystemSettings(SystemA, SysVoltage) = 100;
    Tick({5});
    EXPECT_EQ(Shown(), Start + Heading(TotalTitle) + Listed({"5,000 watts", "50 amps at 100 volts"}) + RangesHeading() +
                           Listed({" 1- Rack A", "Phase A:  14 amps", "Phase B:  5 amps", " 2- Rack B",
                                   "No Phase:  3 amps", "Phase A:  12 amps", " 3- Spare", "Phase B:  5 amps"}) +
                           SummaryHeading() +
                           Listed({"No Phase:  3 amps", "Phase A:  26 amps", "Phase B:  10 amps", Note}) + ReportEnd);
}

struct TotalCase {
    const char* name;
    int volts;
    std::vector<int> watts;
    std::vector<std::string> lines;  // under the title
};
class TotalWithoutRanges : public LoadReports, public ::testing::WithParamInterface<TotalCase> {};

TEST_P(TotalWithoutRanges, WritesTheTotalsBothHeadingsAndTheNote) {
    SystemSettings(SystemA, SysVoltage) = int16_t(GetParam().volts);
    for (int watts : GetParam().watts) Load(10, watts);
    Tick({5});
    EXPECT_EQ(Shown(), Start + Heading(TotalTitle) + Listed(GetParam().lines) + RangesHeading() + SummaryHeading() +
                           Listed({Note}) + ReportEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Totals, TotalWithoutRanges,
    ::testing::Values(
        TotalCase{"NoWattage", 120, {0, 0}, {" watts"}},
        TotalCase{"UnderOneAmp", 120, {100}, {"100 watts", " amps at 120 volts"}},
        TotalCase{"AmpsRoundedDown", 120, {250}, {"250 watts", "2 amps at 120 volts"}},
        TotalCase{"SystemVolts", 240, {5000}, {"5,000 watts", "20 amps at 240 volts"}},
        TotalCase{"Millions", 120, std::vector<int>(35, 30000), {"1,050,000 watts", "8,750 amps at 120 volts"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TwoRacks, TotalLoadInAFileTakesEveryLineAsItsOwn) {
    SystemSettings(SystemA, SysVoltage) = 120;
    Tick({5});
    const std::string path = Folder() + "loads.txt";
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
    gReportWhere = ReportToFile;
    QW2::PushSpecial(ActionTechReportsStart);
    RunQueue();
    EXPECT_EQ(pf::ReadAll(path),
              std::string(Start) + Heading(TotalTitle) + "\t5,000 watts\r\n\t41 amps at 120 volts\r\n" +
                  RangesHeading() + "\t 1- Rack A\r\n\tPhase A:  12 amps\r\n\tPhase B:  4 amps\r\n\t 2- Rack B\r\n" +
                  "\tNo Phase:  3 amps\r\n\tPhase A:  10 amps\r\n" + SummaryHeading() +
                  "\tNo Phase:  3 amps\r\n\tPhase A:  22 amps\r\n\tPhase B:  4 amps\r\n\t" + Note + "\r\n");
}

TEST_F(TwoRacks, TotalLoadIsIndentedOnPaperOnly) {
    FillNames(PositionList, {"Pipe 1"});
    AddItem({{SystemCategory, SystemA}, {PositionCategory, 1}, {DimmerCategory, 10}});
    Tick({5, 7});
    pf::script::QueuePrintDialogAnswer({});
    gReportWhere = ReportToPrinter;
    QW2::PushSpecial(ActionTechReportsStart);
    RunQueue();
    ASSERT_EQ(Pages().size(), 1u);
    const int left = TextX(TotalTitle);
    ASSERT_GE(left, 0);
    EXPECT_EQ(TextX("5,000 watts") - left, 720);
    EXPECT_EQ(TextX(" 1- Rack A") - left, 720);
    EXPECT_EQ(TextX("Phase B:  4 amps") - left, 1440);
    EXPECT_EQ(TextX("Phase A:  22 amps") - left, 720);
    // The next report stands at the edge again.
    EXPECT_EQ(TextX("Pipe 1"), left);
    EXPECT_EQ(TextX("Dimmers used in each position in System A:"), left);
}

// Ranges enough for the indented lines to run onto a second page: that
// page's header stands where the first page's does, and the line that broke
// onto it keeps its indent.
TEST_F(LoadReports, OnPaperTheIndentStaysOffTheNextPagesHeader) {
    for (int16_t range = 1; range <= 40; ++range) {
        LabelledRange(range, range, range, "Rack", {1});
        Load(range * 10, 1000);
    }
    Tick({5});
    pf::script::QueuePrintDialogAnswer({});
    gReportWhere = ReportToPrinter;
    QW2::PushSpecial(ActionTechReportsStart);
    RunQueue();
    ASSERT_GE(Pages().size(), 2u);
    // The x of the first recorded operation of the page that holds the text.
    const auto x = [](size_t page, const std::string& text) {
        for (const std::string& line : Pages()[page])
            if (line.find(text) != std::string::npos) return std::stoi(line.substr(line.find(' ') + 1));
        return -1;
    };
    for (const char* header : {"\"TECH INFO\"", "\"Untitled\"", "Line "}) {
        SCOPED_TRACE(header);
        ASSERT_GE(x(0, header), 0);
        EXPECT_EQ(x(1, header), x(0, header));
    }
    const std::vector<std::string> second = Texts(1);
    ASSERT_GE(second.size(), 5u);
    ASSERT_EQ(second[4], "Phase A:  8 amps");
    EXPECT_EQ(x(1, "\"Phase A:  8 amps\"") - x(0, "\"Total load of entire show in System A:\""), 1440);
}

TEST_F(LoadReports, DimmerLoadsListEveryDimmerOfARangeWithCapacity) {
    LabelledRange(1, 11, 13, "Rack A");
    DimmerRanges(SystemA)(1, RangeCapacity) = 2400;
    LabelledRange(2, 20, 21, "No capacity");
    Load(120, 1000);
    Load(130, 600);
    Load(131, 2000);  // 13A loads dimmer 13
    Load(110, 500, 1);
    Load(200, 100);
    Tick({6});
    EXPECT_EQ(Shown(), Start + Heading(DimmerTitle) +
                           Listed({"Dimmer 11:  Capacity: 2,400w  Load: w  Avail: 2,400w",
                                   "Dimmer 12:  Capacity: 2,400w  Load: 1,000w  Avail: 1,400w",
                                   "Dimmer 13:  Capacity: 2,400w  Load: 2,600w  Avail: -200w"}) +
                           ReportEnd);
    EXPECT_EQ(CurrentDimRange, 2);
}

TEST_F(LoadReports, DimmerLoadsOfNoRangeWithCapacityWriteNothing) {
    LabelledRange(1, 11, 13, "Rack A");
    Load(120, 1000);
    Tick({6});
    EXPECT_EQ(Shown(), std::string(Start) + ReportEnd);
}

TEST_F(LoadReports, DimmerLoadsWithoutRangesSaySoAndTheRunGoesOn) {
    SystemSettings(SystemA, SysVoltage) = 120;
    Load(10, 1200);
    Tick({5, 6, 12});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Shown(), Start + Heading(TotalTitle) + Listed({"1,200 watts", "10 amps at 120 volts"}) + RangesHeading() +
                           SummaryHeading() + Listed({Note}) +
                           Heading("Actual # of circuits in use in each dimmer, ordinary in System A:") +
                           Listed({"Dimmer: 1"}) + ReportEnd);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Sorry!\r\nCannot figure loads on each dimmer\r\nwithout dimmer range info!");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbExclamation);
}

}  // namespace

}  // namespace tech_reports_loads_test
