// tests/dimmers/version2_dimmers_test.cpp: a version-2 show's system A ranges
// get their dimmer entries, and the dimmers its file listed become Bad.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "dimmers/version2_dimmers.h"
#include "model/dimmer_storage.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "support/ShowTables.h"

namespace version2_dimmers_test {

namespace {

struct V2Case {
    const char* name;
    std::vector<std::pair<int16_t, int16_t>> ranges;
    // The file's list from index 0, and the count line's last index.
    std::vector<int16_t> listed;
    int16_t lastIndex;
    int entries;
    std::vector<int16_t> bad;  // dimmer numbers of the Bad entries, in slot order
};

class Version2Dimmers : public ShowTables, public ::testing::WithParamInterface<V2Case> {};
class Version2DimmerList : public ShowTables {};

}  // namespace

TEST_P(Version2Dimmers, GetEntriesWithTheListedDimmersBad) {
    const V2Case& c = GetParam();
    for (std::size_t r = 0; r < c.ranges.size(); ++r) {
        DimmerRanges(SystemA)(int(r) + 1, RangeStart) = c.ranges[r].first;
        DimmerRanges(SystemA)(int(r) + 1, RangeEnd) = c.ranges[r].second;
    }
    RecountRanges(SystemA);
    for (std::size_t m = 0; m < c.listed.size(); ++m) BadDimmersV2(int(m)) = c.listed[m];
    BadDimmerLastV2 = c.lastIndex;
    gSysNum = 3;
    CurrentDimRange = 7;

    DimNotes::Dims2to3();

    EXPECT_EQ(gSysNum, SystemA);
    EXPECT_EQ(CurrentDimRange, c.ranges.empty() ? 7 : 1);
    ASSERT_EQ(DimmerDetails(0, 0), c.entries);
    std::vector<int16_t> bad;
    for (int slot = 1; slot <= c.entries; ++slot) {
        if (DimmerDetails(slot, DetailStatus) == 1) bad.push_back(DimmerDetails(slot, DetailNumber));
        else EXPECT_EQ(DimmerDetails(slot, DetailStatus), 0) << slot;
    }
    EXPECT_EQ(bad, c.bad);
}

INSTANTIATE_TEST_SUITE_P(
    Shows, Version2Dimmers,
    ::testing::Values(V2Case{"TwoRangesTwoListed", {{1, 24}, {101, 124}}, {3, 105}, 1, 48, {3, 105}},
                      V2Case{"NoRangesNoEntries", {}, {3}, 0, 0, {}},
                      V2Case{"CountMinusOneMarksNothing", {{1, 10}}, {3}, -1, 10, {}},
                      V2Case{"ZeroAndUnknownNumbersSkipped", {{1, 10}}, {0, 5, 50}, 2, 10, {5}},
                      V2Case{"NumberInTwoRangesMarksBoth", {{1, 10}, {6, 12}}, {7}, 0, 17, {7, 7}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Version2DimmerList, NoIndexPastTheListIsRead) {
    DimmerRanges(SystemA)(1, RangeStart) = 1;
    DimmerRanges(SystemA)(1, RangeEnd) = 10;
    RecountRanges(SystemA);
    BadDimmersV2(BadDimmersV2.UBound) = 9;
    BadDimmerLastV2 = 150;
    DimNotes::Dims2to3();
    EXPECT_EQ(DimmerDetails(9, DetailStatus), 1);
    EXPECT_EQ(DimmerDetails(8, DetailStatus), 0);
}

}  // namespace version2_dimmers_test
