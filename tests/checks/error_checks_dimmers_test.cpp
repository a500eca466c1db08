// tests/checks/error_checks_dimmers_test.cpp: checks 25 to 32: dimmers outside
// every range, overloaded dimmers (multiplexed ones by side), bad dimmers in
// use, dimmers in two channels, overloaded circuits and circuits fed by two
// dimmers, ordinary and multi-cable, each control system under its own heading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "error_check_fixture.h"
#include "model/dimmer_storage.h"
#include "model/text_to_num.h"
#include "state/dimmer_tables.h"
#include "state/phrase_tables.h"

namespace error_checks_dimmers_test {

namespace {

// One unit: its control system, stored dimmer (number x 10 + letter),
// channel, circuit, circuit name and wattage.
struct Unit {
    int system = 0;
    int dimmer = 0;
    int channel = 0;
    int circuit = 0;
    const char* cable = "";
    int watts = 0;
};

class DimmerChecks : public ErrorChecks {
protected:
    // Range r of the system from start to end (plain numbers), each dimmer of
    // the capacity, with its dimmer entries made.
    static void Range(int system, int16_t r, int start, int end, int capacity) {
        DimmerRanges(system)(r, RangeStart) = int16_t(start);
        DimmerRanges(system)(r, RangeEnd) = int16_t(end);
        DimmerRanges(system)(r, RangeCapacity) = int16_t(capacity);
        if (r > gHD(system)) gHD(system) = r;
        gSysNum = int16_t(system);
        CurrentDimRange = r;
        QW2::CheckDimStorage();
    }
    // The entry of dimmer number in the system's first range.
    static int16_t& Detail(int system, int number, int field) {
        const int16_t first = DimmerRanges(system)(1, RangeFirstSlot);
        return DimmerDetails(first + number - DimmerRanges(system)(1, RangeStart), field);
    }
    static void AddUnits(const std::vector<Unit>& units) {
        for (const Unit& u : units) {
            const int16_t item = Item("Pipe 1", "Wash",
                                      {{SystemCategory, u.system},
                                       {DimmerCategory, u.dimmer},
                                       {ChannelCategory, u.channel},
                                       {CircuitNumCategory, u.circuit},
                                       {WattageCategory, u.watts}});
            ItemTable(item, CircuitNameCategory) = QW1::FNTextToNum(u.cable, CircuitNameCategory, 0);
        }
    }
};

struct OutsideCase {
    const char* name;
    int system;
    int dimmer;
    const char* found;
};
class OutsideRanges : public DimmerChecks, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(OutsideRanges, ItemOfASystemWithRangesOutsideThemIsListedWithoutColumnHeader) {
    Range(SystemA, 1, 1, 24, 2400);
    Item("Pipe 1", "Wash", {{SystemCategory, GetParam().system}, {DimmerCategory, GetParam().dimmer}});
    EXPECT_EQ(Found({25}), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Dimmers, OutsideRanges,
    ::testing::Values(OutsideCase{"InRange", SystemA, 120, ""}, OutsideCase{"LetterInRange", SystemA, 242, ""},
                      OutsideCase{"AboveRange", SystemA, 250, "\r\nDimmer number outside range:\r\n\tPipe 1\tWash\r\n"},
                      OutsideCase{"NoDimmer", SystemA, 0, "\r\nDimmer number outside range:\r\n\tPipe 1\tWash\r\n"},
                      OutsideCase{"NonDim", SystemA, -30, "\r\nDimmer number outside range:\r\n\tPipe 1\tWash\r\n"},
                      OutsideCase{"SystemWithoutRanges", SystemB, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DimmerChecks, NoDimmerLiesInARangeThatSpansZero) {
    DimmerRanges(SystemA)(1, RangeStart) = -5;
    DimmerRanges(SystemA)(1, RangeEnd) = 5;
    gHD(SystemA) = 1;
    Item("Pipe 1", "Wash");
    EXPECT_EQ(Found({25}), "");
}

TEST_F(DimmerChecks, OutsideRangesHeadingIsWrittenPerSystemInPositionOrder) {
    Range(SystemA, 1, 1, 24, 2400);
    Range(SystemC, 1, 1, 24, 2400);
    Item("Pipe 1", "Wash", {{DimmerCategory, 300}});
    Item("Pipe 2", "Spot", {{DimmerCategory, 310}});
    Item("Pipe 3", "Fill", {{SystemCategory, SystemC}, {DimmerCategory, 320}});
    Item("Pipe 1", "Spot", {{DimmerCategory, 330}});
    EXPECT_EQ(Found({25}),
              "\r\nDimmer number outside range:\r\n\tPipe 1\tWash\r\n\tPipe 1\tSpot\r\n\tPipe 2\tSpot\r\n"
              "\r\nDimmer number outside range:\r\n\tPipe 3\tFill\r\n");
}

struct LoadCase {
    const char* name;
    int capacity;
    bool multiplexed;
    std::vector<Unit> units;
    const char* found;
};
class OverloadedDimmers : public DimmerChecks, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(OverloadedDimmers, LoadAboveTheRangesCapacityIsReportedWithBothAmounts) {
    Range(SystemA, 1, 1, 24, GetParam().capacity);
    Detail(SystemA, 12, DetailMultiplexed) = GetParam().multiplexed ? -1 : 0;
    AddUnits(GetParam().units);
    EXPECT_EQ(Found({26}), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, OverloadedDimmers,
    ::testing::Values(
        LoadCase{"Overloaded",
                 2400,
                 false,
                 {{.dimmer = 120, .watts = 1000}, {.dimmer = 120, .watts = 1000}, {.dimmer = 121, .watts = 750}},
                 "\r\nSystem A dimmers overloaded:\r\n\t12:  Capacity is 2,400w  Load is 2,750w\r\n"},
        LoadCase{"AtCapacity", 2400, false, {{.dimmer = 120, .watts = 1400}, {.dimmer = 120, .watts = 1000}}, ""},
        LoadCase{
            "OtherDimmersApart", 2400, false, {{.dimmer = 110, .watts = 2000}, {.dimmer = 130, .watts = 2000}}, ""},
        LoadCase{
            "MultiplexedSides",
            1200,
            true,
            {{.dimmer = 122, .watts = 1500}, {.dimmer = 120, .watts = 500}},
            "\r\nSystem A dimmers overloaded:\r\n\t12:  Capacity is 1,200w  Load is 500w/1,500w (Multiplexed)\r\n"},
        LoadCase{"MultiplexedEachSideWithin",
                 1200,
                 true,
                 {{.dimmer = 122, .watts = 1000}, {.dimmer = 121, .watts = 1000}},
                 ""},
        LoadCase{"MultiplexedOneSideEmpty",
                 1200,
                 true,
                 {{.dimmer = 122, .watts = 1500}},
                 "\r\nSystem A dimmers overloaded:\r\n\t12:  Capacity is 1,200w  Load is w/1,500w (Multiplexed)\r\n"},
        LoadCase{"LetterBOfAnOrdinaryDimmer",
                 1200,
                 false,
                 {{.dimmer = 122, .watts = 1000}, {.dimmer = 120, .watts = 500}},
                 "\r\nSystem A dimmers overloaded:\r\n\t12:  Capacity is 1,200w  Load is 1,500w\r\n"},
        LoadCase{"NoCapacity", 0, false, {{.dimmer = 120, .watts = 5000}}, ""},
        LoadCase{"OtherSystemsDimmer", 1000, false, {{.system = SystemB, .dimmer = 120, .watts = 5000}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DimmerChecks, OverloadedDimmersLookOnlyAtListedItemsAndBringEntriesInLineFirst) {
    Range(SystemA, 1, 1, 24, 1000);
    // Widened after its entries were made: the check makes entries for 25 to 30.
    DimmerRanges(SystemA)(1, RangeEnd) = 30;
    Range(SystemB, 1, 1, 10, 1000);
    AddUnits({{.dimmer = 280, .watts = 1500},
              {.dimmer = 30, .watts = 1500},
              {.system = SystemB, .dimmer = 50, .watts = 1200}});
    ItemTable(1, PurposeCategory) = AddName(PurposeList, "Spot");
    EXPECT_EQ(Found({26}),
              "\r\nSystem A dimmers overloaded:\r\n\t3:  Capacity is 1,000w  Load is 1,500w\r\n"
              "\t28:  Capacity is 1,000w  Load is 1,500w\r\n"
              "\r\nSystem B dimmers overloaded:\r\n\t5:  Capacity is 1,000w  Load is 1,200w\r\n");
    EXPECT_EQ(gSysNum, SystemB) << "left at the last system looked at";
    EXPECT_EQ(CurrentDimRange, 1);
    LimitToSpot();
    EXPECT_EQ(Found({26}), "\r\nSystem A dimmers overloaded:\r\n\t3:  Capacity is 1,000w  Load is 1,500w\r\n");
}

struct BadCase {
    const char* name;
    int16_t status;
    std::vector<Unit> units;
    const char* found;
};
class BadDimmers : public DimmerChecks, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadDimmers, BadOrMissingDimmerInUseIsAnEntry) {
    Range(SystemA, 1, 1, 24, 2400);
    Range(SystemB, 1, 1, 24, 2400);
    Detail(SystemA, 5, DetailStatus) = GetParam().status;
    AddUnits(GetParam().units);
    EXPECT_EQ(Found({27}), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, BadDimmers,
    ::testing::Values(BadCase{"Bad", 1, {{.dimmer = 50}}, "\r\nSystem A bad dimmer being used:\r\n\t5\r\n"},
                      BadCase{"NonExistentTwice",
                              2,
                              {{.dimmer = 51}, {.dimmer = 52}},
                              "\r\nSystem A bad dimmer being used:\r\n\t5\r\n"},
                      BadCase{"Good", 0, {{.dimmer = 50}}, ""}, BadCase{"BadNotUsed", 1, {{.dimmer = 60}}, ""},
                      BadCase{"SameNumberInOtherSystem", 1, {{.system = SystemB, .dimmer = 50}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DimmerChecks, BadDimmerOfAnUnlistedItemIsNotReported) {
    Range(SystemA, 1, 1, 24, 2400);
    Detail(SystemA, 5, DetailStatus) = 1;
    AddUnits({{.dimmer = 50}});
    LimitToSpot();
    EXPECT_EQ(Found({27}), "");
}

struct ChannelCase {
    const char* name;
    std::vector<Unit> units;
    const char* found;
};
class SharedDimmers : public DimmerChecks, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(SharedDimmers, DimmerInTwoChannelsIsOneEntry) {
    AddUnits(GetParam().units);
    EXPECT_EQ(Found({28}), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Channels, SharedDimmers,
    ::testing::Values(
        ChannelCase{"ThreeChannels",
                    {{.dimmer = 120, .channel = 50}, {.dimmer = 120, .channel = 70}, {.dimmer = 120, .channel = 90}},
                    "\r\nDimmers used in more than one channel:\r\n\t12\r\n"},
        ChannelCase{"NoChannelThenFive",
                    {{.dimmer = 120, .channel = 50}, {.dimmer = 120}},
                    "\r\nDimmers used in more than one channel:\r\n\t12\r\n"},
        ChannelCase{"OneChannel", {{.dimmer = 120, .channel = 50}, {.dimmer = 120, .channel = 50}}, ""},
        ChannelCase{"NoDimmer", {{.channel = 50}, {.channel = 70}}, ""},
        ChannelCase{
            "LettersAreDimmersOfTheirOwn", {{.dimmer = 121, .channel = 50}, {.dimmer = 122, .channel = 70}}, ""},
        ChannelCase{
            "SystemB",
            {{.system = SystemB, .dimmer = 120, .channel = 50}, {.system = SystemB, .dimmer = 120, .channel = 70}},
            "\r\nDimmers used in more than one channel:\r\n\t12 in System B\r\n"},
        ChannelCase{"SameDimmerInTwoSystems",
                    {{.dimmer = 120, .channel = 50}, {.system = SystemB, .dimmer = 120, .channel = 70}},
                    ""},
        ChannelCase{"OneHeadingForAllSystems",
                    {{.system = SystemC, .dimmer = 30, .channel = 10},
                     {.system = SystemC, .dimmer = 30, .channel = 20},
                     {.dimmer = 121, .channel = 10},
                     {.dimmer = 121, .channel = 20}},
                    "\r\nDimmers used in more than one channel:\r\n\t12A\r\n\t3 in System C\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CircuitCase {
    const char* name;
    int check;
    std::vector<Unit> units;
    const char* found;
};
class CircuitChecks : public DimmerChecks, public ::testing::WithParamInterface<CircuitCase> {};

TEST_P(CircuitChecks, CircuitsAreGroupedByNumberOrByNameAndNumber) {
    for (int s : {SystemA, SystemB}) {
        SystemSettings(s, SysCircuitAmps) = 20;
        SystemSettings(s, SysVoltage) = 120;
    }
    AddUnits(GetParam().units);
    EXPECT_EQ(Found({GetParam().check}), GetParam().found);
}

const std::vector<Unit> OnCircuit7 = {
    {.circuit = 70, .watts = 1000}, {.circuit = 70, .watts = 1000}, {.circuit = 70, .watts = 750}};
const std::vector<Unit> OverTwoCables = {{.circuit = 70, .cable = "Box 1", .watts = 1000},
                                         {.circuit = 70, .cable = "Box 2", .watts = 1000},
                                         {.circuit = 70, .cable = "Box 1", .watts = 750}};
const std::vector<Unit> OnOneCable = {{.circuit = 70, .cable = "Box", .watts = 1000},
                                      {.circuit = 70, .cable = "Box", .watts = 1000},
                                      {.circuit = 70, .cable = "Box", .watts = 750}};

INSTANTIATE_TEST_SUITE_P(
    Circuits, CircuitChecks,
    ::testing::Values(
        CircuitCase{"Overloaded", 29, OnCircuit7,
                    "\r\nSystem A circuits overloaded:\r\n\t7:  Capacity is 2,400w   Load is 2,750w\r\n"},
        CircuitCase{"LastGroupToo",
                    29,
                    {{.circuit = 70, .watts = 2500},
                     {.circuit = 30, .watts = 100},
                     {.circuit = 90, .watts = 2000},
                     {.circuit = 90, .watts = 1000}},
                    "\r\nSystem A circuits overloaded:\r\n\t7:  Capacity is 2,400w   Load is 2,500w\r\n"
                    "\t9:  Capacity is 2,400w   Load is 3,000w\r\n"},
        CircuitCase{"NoCircuit", 29, {{.watts = 2000}, {.watts = 2000}}, ""},
        CircuitCase{"CablesIgnoredByOrdinary", 29, OverTwoCables,
                    "\r\nSystem A circuits overloaded:\r\n\t7:  Capacity is 2,400w   Load is 2,750w\r\n"},
        CircuitCase{"SplitOverCables", 30, OverTwoCables, ""},
        CircuitCase{"OneCable", 30, OnOneCable,
                    "\r\nSystem A circuits overloaded (multi-cable method):\r\n"
                    "\tBox7:  Capacity is 2,400w   Load is 2,750w\r\n"},
        CircuitCase{"CableWithoutNumber",
                    30,
                    {{.cable = "Box", .watts = 2000}, {.cable = "Box", .watts = 1000}},
                    "\r\nSystem A circuits overloaded (multi-cable method):\r\n"
                    "\tBox:  Capacity is 2,400w   Load is 3,000w\r\n"},
        CircuitCase{"CableOfSystemB",
                    30,
                    {{.system = SystemB, .circuit = 70, .cable = "Box", .watts = 2500}},
                    "\r\nSystem B circuits overloaded (multi-cable method):\r\n"
                    "\tBox in System B7:  Capacity is 2,400w   Load is 2,500w\r\n"},
        CircuitCase{"TwoDimmers",
                    31,
                    {{.dimmer = 30, .circuit = 70}, {.circuit = 70}},
                    "\r\nSystem A circuits used in more than one dimmer:\r\n\t7\r\n"},
        CircuitCase{"OneDimmer", 31, {{.dimmer = 30, .circuit = 70}, {.dimmer = 30, .circuit = 70}}, ""},
        CircuitCase{"NoCircuitTwoDimmers", 31, {{.dimmer = 30}, {.dimmer = 40}}, ""},
        CircuitCase{"DimmersOfTwoSystems",
                    31,
                    {{.dimmer = 30, .circuit = 70}, {.system = SystemB, .dimmer = 40, .circuit = 70}},
                    ""},
        CircuitCase{"CablesWithADimmerEach",
                    32,
                    {{.dimmer = 30, .circuit = 70, .cable = "Box 1"}, {.dimmer = 40, .circuit = 70, .cable = "Box 2"}},
                    ""},
        CircuitCase{"CableWithTwoDimmers",
                    32,
                    {{.dimmer = 30, .circuit = 70, .cable = "Box"}, {.dimmer = 40, .circuit = 70, .cable = "Box"}},
                    "\r\nSystem A circuits used in more than one dimmer (multi-cable method):\r\n\tBox7\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DimmerChecks, CircuitLoadsArePassedOverWithoutRatingOrVoltage) {
    SystemSettings(SystemA, SysCircuitAmps) = 20;
    SystemSettings(SystemA, SysVoltage) = 0;
    SystemSettings(SystemB, SysCircuitAmps) = 0;
    SystemSettings(SystemB, SysVoltage) = 120;
    AddUnits({{.circuit = 70, .watts = 5000}, {.system = SystemB, .circuit = 70, .cable = "Box", .watts = 5000}});
    EXPECT_EQ(Found({29, 30}), "");
}

TEST_F(DimmerChecks, CircuitChecksOfTwoSystemsWriteTwoHeadingsAndHonourTheLimit) {
    SystemSettings(SystemA, SysVoltage) = 120;
    SystemSettings(SystemC, SysVoltage) = 100;
    AddUnits({{.system = SystemC, .circuit = 10, .watts = 2500}, {.circuit = 20, .watts = 2500}});
    EXPECT_EQ(Found({29}),
              "\r\nSystem A circuits overloaded:\r\n\t2:  Capacity is 2,400w   Load is 2,500w\r\n"
              "\r\nSystem C circuits overloaded:\r\n\t1:  Capacity is 2,000w   Load is 2,500w\r\n");
    ItemTable(0, PurposeCategory) = AddName(PurposeList, "Spot");
    LimitToSpot();
    EXPECT_EQ(Found({29}), "\r\nSystem C circuits overloaded:\r\n\t1:  Capacity is 2,000w   Load is 2,500w\r\n");
}

TEST_F(DimmerChecks, ItemWithAnImpossibleSystemIsCheckedAsSystemA) {
    Range(SystemA, 1, 1, 24, 2400);
    AddUnits({{.system = 9, .dimmer = 300}});
    EXPECT_EQ(Found({25}), "\r\nDimmer number outside range:\r\n\tPipe 1\tWash\r\n");
}

TEST_F(DimmerChecks, EntriesOfSeveralDimmersShareOnePrintedLine) {
    AddUnits({{.dimmer = 30, .channel = 10},
              {.dimmer = 30, .channel = 20},
              {.dimmer = 40, .channel = 10},
              {.dimmer = 40, .channel = 20}});
    Run({28}, ReportToPrinter);
    ASSERT_EQ(Pages().size(), 1u);
    ASSERT_NE(TextY("Dimmers used in more than one channel:"), -1);
    ASSERT_NE(TextY("3"), -1);
    EXPECT_EQ(TextY(", 4"), TextY("3"));
}

}  // namespace

}  // namespace error_checks_dimmers_test
