// tests/dimmers/range_list_test.cpp: sorting, deleting and moving the dimmer
// ranges of a control system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dimmers/ControlWnd.h"
#include "dimmers/range_list.h"
#include "model/dimmer_storage.h"
#include "platform/scripting/script.h"
#include "state/dimmer_tables.h"
#include "state/show_state.h"
#include "support/ShowTables.h"

namespace range_list_test {

namespace {

struct Range {
    int group, start, end;
};

class RangeList : public ShowTables {
protected:
    void TearDown() override {
        ReleaseWindow<ControlWnd>();
        ShowTables::TearDown();
    }
    // Ranges 1.. of system s as given, each labelled "R<index>", with its index
    // in field 12 (carried along) and 100 + its index in field 0 (left alone
    // by the sort); complete ones get their entries.
    static void Lay(int s, const std::vector<Range>& ranges) {
        gSysNum = int16_t(s);
        for (int i = 1; i <= int(ranges.size()); ++i) {
            auto& r = DimmerRanges(s);
            r(i, RangeGroup) = int16_t(ranges[size_t(i - 1)].group);
            r(i, RangeStart) = int16_t(ranges[size_t(i - 1)].start);
            r(i, RangeEnd) = int16_t(ranges[size_t(i - 1)].end);
            r(i, 12) = int16_t(i);
            r(i, 0) = int16_t(100 + i);
            DimmerRangeLabels(s, i) = "R" + std::to_string(i);
            CurrentDimRange = int16_t(i);
            QW2::CheckDimStorage();
        }
        CurrentDimRange = 1;
        RecountRanges(s);
        ShowChanged = 0;
    }
    // The index each range had when laid, range by range from 1.
    static std::vector<int> Origins(int s, int count) {
        std::vector<int> origins;
        for (int i = 1; i <= count; ++i) origins.push_back(DimmerRanges(s)(i, 12));
        return origins;
    }
    static std::vector<int> Entries(int s, int r) {
        std::vector<int> numbers;
        const int first = DimmerRanges(s)(r, RangeFirstSlot), last = DimmerRanges(s)(r, RangeLastSlot);
        if (first > 0)
            for (int slot = first; slot <= last; ++slot) numbers.push_back(DimmerDetails(slot, DetailNumber));
        return numbers;
    }
};

struct SortCase {
    const char* name;
    std::vector<Range> ranges;
    std::vector<int> order;  // the laid index now at each range from 1
};

class Sort : public RangeList, public ::testing::WithParamInterface<SortCase> {};

TEST_P(Sort, OrdersByGroupThenStartAndCarriesFieldsAndLabels) {
    const SortCase& c = GetParam();
    Lay(2, c.ranges);
    CurrentDimRange = 3;
    DimNotes::DimsRangeSort();
    const int count = int(c.ranges.size());
    EXPECT_EQ(Origins(2, count), c.order);
    for (int i = 1; i <= count; ++i) {
        const int from = c.order[size_t(i - 1)];
        EXPECT_EQ(DimmerRangeLabels(2, i), "R" + std::to_string(from));
        EXPECT_EQ(DimmerRanges(2)(i, RangeStart), c.ranges[size_t(from - 1)].start);
        EXPECT_EQ(DimmerRanges(2)(i, RangeGroup), c.ranges[size_t(from - 1)].group);
        EXPECT_EQ(DimmerRanges(2)(i, 0), 100 + i);
        if (c.ranges[size_t(from - 1)].start && c.ranges[size_t(from - 1)].end) {
            EXPECT_EQ(Entries(2, i).front(), c.ranges[size_t(from - 1)].start);
        }
    }
    EXPECT_EQ(CurrentDimRange, 3);
    EXPECT_EQ(ShowChanged, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, Sort,
    ::testing::Values(SortCase{"GroupsFirstThenDimmersThenNonDims",
                               {{0, 101, 101}, {2, 50, 50}, {1, 300, 300}, {1, -4, -4}, {0, -3, -3}},
                               {3, 4, 2, 1, 5}},
                      // The third has no start; the sixth is above the last complete range.
                      SortCase{"NoStartLastAndNothingAboveTheLastComplete",
                               {{0, 201, 202}, {0, -5, -6}, {0, 0, 7}, {0, 101, 102}, {0, -2, -3}, {0, 1, 0}},
                               {4, 1, 5, 2, 3, 6}},
                      SortCase{"EqualRangesKeepTheirOrder", {{1, 10, 12}, {0, 5, 5}, {1, 10, 11}}, {1, 3, 2}},
                      SortCase{"NonDimsByMagnitude", {{0, -15, -16}, {0, -11, -12}, {0, -2, -3}}, {3, 2, 1}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RangeList, DeletingARangeClosesUpTheRangesAndTheirEntries) {
    Lay(0, {{0, 1, 10}, {0, 11, 20}, {0, 21, 30}, {0, 31, 40}, {0, 41, 50}, {0, 51, 60}, {0, 61, 70}, {0, 71, 80}});
    // A range of system B given its entries after them.
    Lay(1, {{0, 501, 504}});
    gSysNum = 0;
    DimmerRangeLabels(0, 60) = "Last";
    DimmerRanges(0)(60, RangeCapacity) = 2400;
    CurrentDimRange = 5;
    DimNotes::DelDimRange();
    EXPECT_EQ(Origins(0, 8), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 0}));
    for (int i = 5; i <= 7; ++i) {
        EXPECT_EQ(DimmerRangeLabels(0, i), "R" + std::to_string(i + 1));
        EXPECT_EQ(Entries(0, i).front(), i * 10 + 1);
        EXPECT_EQ(Entries(0, i).back(), i * 10 + 10);
    }
    EXPECT_EQ(DimmerRangeLabels(0, 59), "Last");
    EXPECT_EQ(DimmerRanges(0)(59, RangeCapacity), 2400);
    EXPECT_EQ(DimmerRangeLabels(0, 60), "");
    EXPECT_EQ(DimmerRanges(0)(60, RangeCapacity), 0);
    EXPECT_EQ(gHD(0), 7);
    EXPECT_EQ(DimmerDetails(0, 0), 74);
    EXPECT_EQ(Entries(1, 1), (std::vector<int>{501, 502, 503, 504}));
    EXPECT_EQ(Entries(0, 4).back(), 40);
    EXPECT_EQ(CurrentDimRange, 5);
    EXPECT_EQ(ShowChanged, -1);
}

TEST_F(RangeList, DeletingAnEmptyRangeAboveTheLastCompleteOneKeepsTheCount) {
    Lay(0, {{0, 1, 10}, {0, 11, 20}});
    CurrentDimRange = 10;
    DimNotes::DelDimRange();
    EXPECT_EQ(gHD(0), 2);
    EXPECT_EQ(DimmerDetails(0, 0), 20);
}

struct MoveCase {
    const char* name;
    int row;
    bool up;
    int rowAfter;
    std::vector<int> order;
};

class Move : public RangeList, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Move, ExchangesAllThirteenFieldsAndTheRowFollows) {
    const MoveCase& c = GetParam();
    std::vector<Range> ranges(60, Range{0, 0, 0});
    ranges[0] = {1, 1, 10};
    ranges[1] = {2, 11, 20};
    ranges[59] = {3, 31, 40};
    Lay(0, ranges);
    TheControlWnd().DimScrollBar.SetValue(c.row);
    ASSERT_EQ(CurrentDimRange, c.row);
    if (c.up) DimNotes::MoveRangeUp();
    else DimNotes::MoveRangeDown();
    EXPECT_EQ(CurrentDimRange, c.rowAfter);
    EXPECT_EQ(TheControlWnd().DimScrollBar.Value(), c.rowAfter);
    std::vector<int> firstTwoAndLastTwo = Origins(0, 2);
    firstTwoAndLastTwo.push_back(DimmerRanges(0)(59, 12));
    firstTwoAndLastTwo.push_back(DimmerRanges(0)(60, 12));
    EXPECT_EQ(firstTwoAndLastTwo, c.order);
    // Field 0 travels with its range too.
    for (int i : {1, 2, 59, 60}) EXPECT_EQ(DimmerRanges(0)(i, 0), 100 + DimmerRanges(0)(i, 12));
    EXPECT_EQ(Entries(0, c.order[0] == 1 ? 1 : 2), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

INSTANTIATE_TEST_SUITE_P(Moves, Move,
                         ::testing::Values(MoveCase{"Up", 2, true, 1, {2, 1, 59, 60}},
                                           MoveCase{"Down", 1, false, 2, {2, 1, 59, 60}},
                                           MoveCase{"UpOnRowOne", 1, true, 1, {1, 2, 59, 60}},
                                           MoveCase{"DownOnRowSixty", 60, false, 60, {1, 2, 59, 60}},
                                           MoveCase{"UpOnRowSixty", 60, true, 59, {1, 2, 60, 59}}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace range_list_test
