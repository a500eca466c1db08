// tests/worksheet/worksheet_warnings_test.cpp: the warning under the worksheet
// for a dimmer, a hanging position and a circuit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/text_to_num.h"
#include "model/unit_numbers.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"
#include "worksheet/worksheet_warnings.h"

namespace worksheet_warnings_test {

namespace {

constexpr int16_t SortPosition = 0, SortChannel = 1;

class Warnings : public ShowTables {
protected:
    // A listed row for a new item of the system with the given watts.
    int16_t Row(int16_t watts, int16_t system = 0) {
        return ListRow(AddItem({{WattageCategory, watts}, {SystemCategory, system}}));
    }
    static void Range(int16_t system, int16_t first, int16_t last, int16_t capacity) {
        const int16_t r = ++gHD(system);
        DimmerRanges(system)(r, RangeStart) = first;
        DimmerRanges(system)(r, RangeEnd) = last;
        DimmerRanges(system)(r, RangeCapacity) = capacity;
    }
    static std::string Warning() {
        Display3::DisplayWarnings();
        return WorksheetWarning;
    }
};

TEST_F(Warnings, NoRowsNoWarning) {
    gIT = ViewCircuitNum;
    WorksheetWarning = "old";
    EXPECT_EQ(Warning(), "");
}

TEST_F(Warnings, DimmerIsJudgedByTheFirstSystemWithARangeHoldingIt) {
    gIT = ViewDimmer;
    gChosenHIX = 120;  // dimmer 12
    Range(0, 100, 200, 1000);
    Range(1, 1, 24, 2400);
    Row(2000, 1);
    Row(1000, 1);
    EXPECT_EQ(Warning(), "Dimmer Overload");  // system B's 3000 W on 2400 W
    DimmerRanges(1)(1, RangeCapacity) = 0;
    EXPECT_EQ(Warning(), "");  // capacity 0 is no limit
}

TEST_F(Warnings, DimmerInNoRangeIsOutOfRangeNeverOverloaded) {
    gIT = ViewDimmer;
    gChosenHIX = 990;
    Range(0, 1, 24, 100);
    Row(5000);
    EXPECT_EQ(Warning(), "Dimmer# out of range");
}

struct NumberingCase {
    std::vector<const char*> units;
    const char* want;  // "" for no warning
};
class Numbering : public Warnings, public ::testing::WithParamInterface<NumberingCase> {};

TEST_P(Numbering, WarnsAtTheFirstUnitOutOfSequence) {
    gIT = ViewPosition;
    gDIO = SortPosition;
    for (const char* unit : GetParam().units) {
        if (std::string(unit) == "-") {
            RowList(1, ++gNF) = -1;  // a row without an item
            continue;
        }
        ItemTable(Row(0), UnitCategory) = QW1::FNTextToNum(unit, UnitCategory, 0);
    }
    const std::string want = GetParam().want;
    if (want.empty()) {
        EXPECT_EQ(Warning(), "");
        return;
    }
    // The unit as the codec writes it.
    UnitCode = QW1::FNTextToNum(want, UnitCategory, 0);
    UnitText.clear();
    QW1::Units();
    EXPECT_EQ(Warning(), "Irregular numbering at # " + UnitText);
}
INSTANTIATE_TEST_SUITE_P(Units, Numbering,
                         ::testing::Values(NumberingCase{{"1", "2", "3"}, ""}, NumberingCase{{"1", "2", "4"}, "2"},
                                           NumberingCase{{"1", "2", "2A"}, "2"}, NumberingCase{{"1", "2", "3A"}, ""},
                                           NumberingCase{{"1", "2", "3A", "4"}, "3A"}, NumberingCase{{"2", "3"}, "2"},
                                           NumberingCase{{"1", "2", "A1", "A2", "B1"}, ""},
                                           NumberingCase{{"1", "2", "A2"}, "2"}, NumberingCase{{"A1", "A1"}, "A1"},
                                           NumberingCase{{"A1"}, ""}, NumberingCase{{"1", "-", "2"}, ""}));

TEST_F(Warnings, NumberingIsCheckedOnlyWhenSortedByPosition) {
    gIT = ViewPosition;
    gDIO = SortChannel;
    ItemTable(Row(0), UnitCategory) = QW1::FNTextToNum("5", UnitCategory, 0);
    EXPECT_EQ(Warning(), "");
}

TEST_F(Warnings, CircuitOverAmpsTimesVoltsShowsTheMaximum) {
    gIT = ViewCircuitNum;
    SystemSettings(0, SysCircuitAmps) = 20;
    SystemSettings(0, SysVoltage) = 120;
    Row(1500);
    Row(1000);
    Row(3000, 1);  // another system's load does not count
    EXPECT_EQ(Warning(), "Overload! Max= 2400");
    SystemSettings(0, SysVoltage) = 0;
    EXPECT_EQ(Warning(), "");
}

// 40 A at 1000 V is 40000 W, more than 16 bits hold.
TEST_F(Warnings, CircuitLimitBeyondSixteenBitsIsKeptWhole) {
    gIT = ViewCircuitNum;
    SystemSettings(0, SysCircuitAmps) = 40;
    SystemSettings(0, SysVoltage) = 1000;
    Row(25000);
    EXPECT_EQ(Warning(), "");
    Row(25000);
    EXPECT_EQ(Warning(), "Overload! Max= 40000");
}

}  // namespace

}  // namespace worksheet_warnings_test
