// tests/core/default_orders_test.cpp: the factory column orders and sort keys,
// "Restore Default", and the main window's state for each paperwork kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/default_sorts.h"
#include "layouts/print_prepare.h"
#include "platform/scripting/script.h"
#include "state/output_state.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"

namespace default_orders_test {

namespace {

std::vector<int> Keys(int definition) {
    std::vector<int> keys;
    for (int k = 1; k <= SortOrders(definition, 0); ++k) keys.push_back(SortOrders(definition, k));
    return keys;
}

std::vector<int> Columns(int sortOrder) {
    std::vector<int> columns;
    for (int k = 1; k <= WorkColumns(sortOrder, 0); ++k) columns.push_back(WorkColumns(sortOrder, k));
    return columns;
}

std::vector<int> ChosenKeys() {
    std::vector<int> keys;
    for (int k = 1; k <= RowList(0, 0); ++k) keys.push_back(RowList(0, k));
    return keys;
}

using Ints = std::vector<int>;

}  // namespace

using FactoryOrders = ShowTables;

TEST_F(FactoryOrders, PositionSortShowsItsNineColumnsAndSortsByPositionUnitType) {
    EXPECT_EQ(Columns(0), (Ints{12, 3, 13, 4, 11, 14, 15, 1, 2}));
    EXPECT_EQ(Keys(0), (Ints{12, 3, 13}));
}

TEST_F(FactoryOrders, NumberTextMarkAndCustomColumnsLeaveOutTheirCategories) {
    EXPECT_EQ(Columns(11), (Ints{8, 12, 3, 13, 4, 14, 15, 1, 2}));
    EXPECT_EQ(Columns(17), (Ints{20, 12, 3, 13, 4, 14, 15, 1, 2}));
    EXPECT_EQ(Columns(18), (Ints{0, 12, 3, 13, 14, 15, 1}));
    EXPECT_EQ(Columns(19), (Ints{12, 3, 13, 14, 15, 1}));
    EXPECT_EQ(Columns(2), (Ints{2, 16, 5, 12, 3, 13, 4, 11, 14, 15, 1}));
    EXPECT_EQ(WorkColumns(19, 7), 0);
}

TEST_F(FactoryOrders, CompactionHasTheOneKeyAndOtherRowsNone) {
    EXPECT_EQ(Keys(30), (Ints{30}));
    for (int d : {20, 21, 25, 29, 31, 32}) EXPECT_EQ(SortOrders(d, 0), 0) << d;
    EXPECT_EQ(Keys(9), (Ints{6, 1, 12, 3, 13}));
    EXPECT_EQ(Keys(7), (Ints{16, 5, 12, 3, 13}));
}

struct RestoreCase {
    const char* name;
    int16_t definition;
    Ints want;
};

class RestoreDefault : public ShowTables, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreDefault, PutsTheFactoryKeysIntoTheChosenList) {
    for (int k = 0; k <= 8; ++k) RowList(0, k) = 99;
    SortOrders(GetParam().definition, 0) = 0;
    Misc::RestoreDefaultSorts(GetParam().definition);
    EXPECT_EQ(ChosenKeys(), GetParam().want);
    EXPECT_EQ(RowList(0, 8), 99);  // past the keys nothing changes
    EXPECT_EQ(SortOrders(GetParam().definition, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(SortOrders, RestoreDefault,
                         ::testing::Values(RestoreCase{"Custom", 19, {12, 1, 13}},
                                           RestoreCase{"Mark", 18, {0, 12, 3, 13, 4}},
                                           RestoreCase{"Number2", 11, {8, 12, 3, 13}},
                                           RestoreCase{"Type", 4, {13, 12, 3}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FactoryOrders, RestoreDefaultOutsideTheWorksheetOrdersOnlyBeeps) {
    for (int16_t d : {int16_t(20), int16_t(30), int16_t(-1)}) {
        RowList(0, 0) = 2;
        RowList(0, 1) = 7;
        Misc::RestoreDefaultSorts(d);
        EXPECT_EQ(RowList(0, 0), 2);
        EXPECT_EQ(RowList(0, 1), 7);
    }
    EXPECT_EQ(pf::script::Sounds(), (std::vector<std::string>{"beep", "beep", "beep"}));
}

struct PrepareCase {
    const char* name;
    int16_t kind;
    int16_t wantKind;
    int16_t wantSort;
    int16_t wantMajor;
};

class PaperworkPreparation : public ShowTables, public ::testing::WithParamInterface<PrepareCase> {};

TEST_P(PaperworkPreparation, SetsSortMajorAndViewAll) {
    gPwork = GetParam().kind;
    gDIO = 19;
    gMajorTyp = -5;
    gIT = 3;
    Misc::PrintPrepare();
    EXPECT_EQ(gPwork, GetParam().wantKind);
    EXPECT_EQ(gDIO, GetParam().wantSort);
    EXPECT_EQ(gMajorTyp, GetParam().wantMajor);
    EXPECT_EQ(gIT, 23);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PaperworkPreparation,
    ::testing::Values(PrepareCase{"WorksheetAsMarks", 0, 1, 0, 0}, PrepareCase{"OutOfRange", 24, 1, 0, 0},
                      PrepareCase{"Negative", -3, 1, 0, 0}, PrepareCase{"Instrument", 4, 4, 0, 12},
                      PrepareCase{"CircuitName", 5, 5, 7, 16}, PrepareCase{"CircuitNumber", 6, 6, 8, 5},
                      PrepareCase{"System", 7, 7, 9, 6}, PrepareCase{"Template", 9, 9, 6, 15},
                      PrepareCase{"Number3", 12, 12, 12, 9}, PrepareCase{"Text1", 14, 14, 14, 17},
                      PrepareCase{"FocusTwoColumns", 19, 19, 0, 12}, PrepareCase{"DimmerInformation", 21, 21, 1, 0},
                      PrepareCase{"ReportChangesOnlyTheView", 23, 23, 19, -5}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace default_orders_test
