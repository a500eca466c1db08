// tests/dimmers/dim_details_test.cpp: finding a dimmer's entry through its range.
#include <gtest/gtest.h>

#include "dimmers/dim_details.h"
#include "state/dimmer_tables.h"
#include "support/ShowTables.h"

namespace dim_details_test {

namespace {

struct Case {
    const char* name;
    int16_t value;
    int16_t system;
    int16_t want;
};

class DimDetailLookup : public ShowTables, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        // System A: range 1 holds dimmers 1-24 at slots 11-34, range 2 holds 30-31
        // without entries, range 3 holds non-dims N1-N3 at slots 1-3.
        auto& ranges = DimmerRanges(0);
        ranges(1, RangeStart) = 1;
        ranges(1, RangeEnd) = 24;
        ranges(1, RangeFirstSlot) = 11;
        ranges(1, RangeLastSlot) = 34;
        for (int d = 1; d <= 24; ++d) DimmerDetails(10 + d, DetailNumber) = static_cast<int16_t>(d);
        ranges(2, RangeStart) = 30;
        ranges(2, RangeEnd) = 31;
        ranges(3, RangeStart) = -1;
        ranges(3, RangeEnd) = -3;
        ranges(3, RangeFirstSlot) = 1;
        ranges(3, RangeLastSlot) = 3;
        for (int d = 1; d <= 3; ++d) DimmerDetails(d, DetailNumber) = static_cast<int16_t>(-d);
        // Dimmer 20's entry not yet brought in line with its range.
        DimmerDetails(30, DetailNumber) = 99;
        gHD(0) = 3;
    }
};

TEST_P(DimDetailLookup, FindsTheEntryOfAWholeDimmer) {
    EXPECT_EQ(Utilities::FNLocateDimDetail(GetParam().value, GetParam().system), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Values, DimDetailLookup,
                         ::testing::Values(Case{"Dimmer12", 120, 0, 22}, Case{"WithLetter", 125, 0, -1},
                                           Case{"NoRange", 250, 0, -1}, Case{"SystemOutsideReadAsA", 120, 7, 22},
                                           Case{"RangeWithoutEntries", 300, 0, -1}, Case{"EntryNotInLine", 200, 0, -1},
                                           Case{"NonDim2", -20, 0, 2}, Case{"OtherSystem", 120, 1, -1}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace dim_details_test
