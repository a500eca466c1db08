// tests/model/item_sort_test.cpp: the item sort: each category's order, the
// exact place of equal keys, the arrays moved along, and compacting the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/frmError.h"
#include "model/item_sort.h"
#include "platform/runtime/datetime.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/controls.h"
#include "state/error_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"

namespace item_sort_test {

namespace {

constexpr int16_t TestDef = 19;  // the worksheet's Custom order

class ItemSort : public ShowTables {
protected:
    // Items 0..n-1 with the given values of one field, listed on rows 0..n-1 of list 1.
    void MakeItems(int field, const std::vector<int16_t>& values) {
        gTN = static_cast<int16_t>(values.size());
        for (int i = 0; i < gTN; ++i) {
            ItemTable(i, field) = values[std::size_t(i)];
            RowList(1, i) = static_cast<int16_t>(i);
        }
    }
    static void Define(int16_t def, std::initializer_list<int16_t> keys) {
        SortOrders(def, 0) = static_cast<int16_t>(keys.size());
        int level = 1;
        for (int16_t key : keys) SortOrders(def, level++) = key;
    }
    static std::vector<int16_t> Rows(int list = 1) {
        std::vector<int16_t> rows;
        for (int r = 0; r < gTN; ++r) rows.push_back(list == 1 ? RowList(1, r) : RowList(0, r));
        return rows;
    }
    static std::vector<int16_t> FieldByRow(int field) {
        std::vector<int16_t> values;
        for (int r = 0; r < gTN; ++r) values.push_back(ItemTable(RowList(1, r), field));
        return values;
    }
};

struct KeyCase {
    const char* name;
    int16_t category;
    std::vector<int16_t> values;  // stored values of items 0..n-1
    std::vector<int16_t> sorted;  // the values row by row after the sort
};

class CategoryOrder : public ItemSort, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CategoryOrder, RowsFollowTheCategorysRule) {
    const KeyCase& c = GetParam();
    // Color list display order: Blue (slot 2), Amber (slot 3), Red (slot 1): not alphabetical.
    CategoryReversePointers(1, 3) = 3;
    CategoryReversePointers(2, 3) = 1;
    CategoryReversePointers(3, 3) = 2;
    MakeItems(c.category, c.values);
    Define(TestDef, {c.category});
    QW1::SortF(TestDef, 1, 6, gTN);
    EXPECT_EQ(FieldByRow(c.category), c.sorted);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, CategoryOrder,
    ::testing::Values(
        // none, 1, 2A, 10, N1, N2
        KeyCase{"DimmersThenNonDims", 2, {100, -20, 21, 0, -10, 10}, {0, 10, 21, 100, -10, -20}},
        // 1, 1A, 2, A1, A2, B1
        KeyCase{
            "UnitsNumberFirstThenLetterFirst", 3, {16897, 2, 16641, 257, 16642, 1}, {1, 257, 2, 16641, 16642, 16897}},
        // 12, 12A, 12B, 13
        KeyCase{"ChannelLettersFollowTheirNumber", 1, {130, 122, 120, 121}, {120, 121, 122, 130}},
        KeyCase{"NumbersAreSigned", 7, {5, -3, 0, 32767, -32768}, {-32768, -3, 0, 5, 32767}},
        // no mark, $, A, AB, B: by the letters' character codes
        KeyCase{"MarksByTheirLetters", 0, {2, 3, 0, 2048, 1}, {0, 2048, 1, 3, 2}},
        KeyCase{"ColorsByTheListsDisplayOrder", 14, {1, 0, 3, 2}, {0, 2, 3, 1}},
        KeyCase{"NegativeSlotIsNeverMoved", 14, {-1, 3, 2}, {-1, 2, 3}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ItemSort, FixedUnitOrderComesBeforeTheUnitNumber) {
    MakeItems(3, {1, 16897, 257});
    ItemTable(0, 21) = 3;
    ItemTable(1, 21) = 1;
    ItemTable(2, 21) = 2;
    Define(TestDef, {3});
    QW1::SortF(TestDef, 1, 6, gTN);
    EXPECT_EQ(Rows(), (std::vector<int16_t>{1, 2, 0}));
}

// Equal keys end where this Shell sort leaves them, not in their first order:
// worked out by hand for channels 2, 1, 2, 1, 2, 1.
TEST_F(ItemSort, EqualKeysKeepTheOrderThePrintoutsShow) {
    MakeItems(1, {20, 10, 20, 10, 20, 10});
    Define(TestDef, {1});
    QW1::SortF(TestDef, 1, 6, gTN);
    EXPECT_EQ(Rows(), (std::vector<int16_t>{3, 1, 5, 0, 4, 2}));
}

TEST_F(ItemSort, SecondKeyDecidesOnlyBetweenEqualFirstKeys) {
    MakeItems(12, {2, 1, 2, 1, 1});  // Position display positions
    for (int slot = 1; slot <= 2; ++slot) CategoryReversePointers(slot, PositionList) = int16_t(slot);
    for (int i = 0; i < gTN; ++i) ItemTable(i, 3) = (i == 4) ? 2 : 1;
    Define(0, {12, 3});
    QW1::SortF(0, 1, 6, gTN);
    EXPECT_EQ(Rows(), (std::vector<int16_t>{1, 3, 4, 0, 2}));
}

TEST_F(ItemSort, SelectionTravelsWithItsRow) {
    MakeItems(1, {20, 10, 20, 10, 20, 10});
    for (int r = 0; r < gTN; ++r) {
        gSel(r) = 1 << r;
        RowList(0, r) = static_cast<int16_t>(100 + r);
    }
    Define(TestDef, {1});
    QW1::SortF(TestDef, 1, QW1::MoveRowList1 | QW1::MoveSelection, gTN);
    for (int r = 0; r < gTN; ++r) {
        EXPECT_EQ(gSel(r), 1 << RowList(1, r)) << "row " << r;
        EXPECT_EQ(RowList(0, r), 100 + r) << "list 0 is not in the mask";
    }
}

struct CarryCase {
    const char* name;
    int16_t mask;
    bool secondListMoves;
    bool scratchMoves;
};

class CarriedArrays : public ItemSort, public ::testing::WithParamInterface<CarryCase> {};

// Rows start as items 0..5, so after the sort RowList(1, r) is also the row
// each entry came from: a carried array holds its old row r' value there.
TEST_P(CarriedArrays, OnlyTheMaskedArraysMoveWithTheSortedList) {
    MakeItems(1, {20, 10, 20, 10, 20, 10});
    for (int r = 0; r < gTN; ++r) {
        RowList(0, r) = static_cast<int16_t>(100 + r);
        ScratchList(r) = static_cast<int16_t>(200 + r);
    }
    Define(TestDef, {1});
    QW1::SortF(TestDef, 1, GetParam().mask, gTN);
    for (int r = 0; r < gTN; ++r) {
        const int from = RowList(1, r);
        EXPECT_EQ(RowList(0, r), 100 + (GetParam().secondListMoves ? from : r)) << "row " << r;
        EXPECT_EQ(ScratchList(r), 200 + (GetParam().scratchMoves ? from : r)) << "row " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Masks, CarriedArrays,
                         ::testing::Values(CarryCase{"SortedListAlone", 2, false, false},
                                           CarryCase{"SecondListAlong", 2 | 1, true, false},
                                           CarryCase{"ScratchAlong", 2 | 8, false, true},
                                           CarryCase{"EveryArrayAlong", 2 | 1 | 4 | 8, true, true}),
                         [](const auto& row) { return std::string(row.param.name); });

struct ArrayCase {
    const char* name;
    int16_t list;
    int16_t mask;
};

class OrderArrays : public ItemSort, public ::testing::WithParamInterface<ArrayCase> {};

TEST_P(OrderArrays, EachListSortsTheSame) {
    MakeItems(1, {20, 10, 20, 10, 20, 10});
    for (int r = 0; r < gTN; ++r) RowList(0, r) = ScratchList(r) = static_cast<int16_t>(r);
    Define(TestDef, {1});
    QW1::SortF(TestDef, GetParam().list, GetParam().mask, gTN);
    std::vector<int16_t> rows;
    for (int r = 0; r < gTN; ++r)
        rows.push_back(GetParam().list == 0 ? RowList(0, r) : GetParam().list == 1 ? RowList(1, r) : ScratchList(r));
    EXPECT_EQ(rows, (std::vector<int16_t>{3, 1, 5, 0, 4, 2}));
}

INSTANTIATE_TEST_SUITE_P(Lists, OrderArrays,
                         ::testing::Values(ArrayCase{"SecondList", 0, 1}, ArrayCase{"FindList", 1, 2},
                                           ArrayCase{"Scratch", 2, 8}, ArrayCase{"AnyHigherListIsScratch", 7, 8},
                                           // Without its own bit the sort would never come to rest.
                                           ArrayCase{"MaskWithoutTheSortedArray", 1, 4}),
                         [](const auto& row) { return std::string(row.param.name); });

struct StopCase {
    const char* name;
    std::vector<int16_t> keys;
    int16_t count;  // entry 0 of the definition
    std::vector<int16_t> rows;
};

class KeyLevels : public ItemSort, public ::testing::WithParamInterface<StopCase> {};

TEST_P(KeyLevels, OnlyTheKeysReachedAreConsulted) {
    MakeItems(1, {30, 20, 10});
    Define(TestDef, {});
    for (std::size_t level = 0; level < GetParam().keys.size(); ++level)
        SortOrders(TestDef, int(level + 1)) = GetParam().keys[level];
    SortOrders(TestDef, 0) = GetParam().count;
    QW1::SortF(TestDef, 1, 6, gTN);
    EXPECT_EQ(Rows(), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Definitions, KeyLevels,
                         ::testing::Values(StopCase{"NoKeyCountStillSortsByTheFirst", {1}, 0, {2, 1, 0}},
                                           StopCase{"FixedUnitOrderKeyStops", {21, 1}, 2, {0, 1, 2}},
                                           StopCase{"PositionOrderKeyStops", {25, 1}, 2, {0, 1, 2}},
                                           StopCase{"KeysAfterTheCountAreIgnored", {4, 1}, 1, {0, 1, 2}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ItemSort, FewerThanTwoRowsMakeNoCursorStep) {
    pf::SetTestClock(pf::DateTime{2003, 3, 5, 12, 0, 0});
    MakeItems(1, {10});
    Define(TestDef, {1});
    QW1::SortF(TestDef, 1, 6, 1);
    QW1::SortF(TestDef, 1, 6, 0);
    EXPECT_EQ(MouseIconId, 0);
    QW1::SortF(TestDef, 1, 6, 2);
    EXPECT_EQ(MouseIconId, 511);
    pf::UseSystemClock();
}

// A definition beyond the 33 is a program fault: it is reported, twice at
// most, and the sort ends instead of running on.
TEST_F(ItemSort, UnknownDefinitionIsReportedAndTheSortEnds) {
    MakeItems(1, {40, 30, 20, 10});
    for (int i = 0; i < 2; ++i)
        pf::script::QueueModal([](pf::Form& form) { pf::user::Click(*form.FindControl("cmdContinue")); });
    QW1::SortF(40, 1, 6, gTN);
    EXPECT_EQ(pf::script::ModalWindows().size(), 2u);
    EXPECT_EQ(LastError.procedure, "SortF");
    EXPECT_EQ(LastError.number, 9);
    EXPECT_EQ(Rows(), (std::vector<int16_t>{0, 1, 2, 3}));
}

class Compaction : public ItemSort {
protected:
    // Items: empty, A, B, C with IDs 11..14 and External IDs "E0".."E3".
    void SetUp() override {
        ItemSort::SetUp();
        gTN = 4;
        for (int i = 0; i < 4; ++i) {
            ItemIds(i) = 11 + i;
            ExternalIds(i) = ("E" + std::to_string(i)) + std::string(ExternalIdWidth - 2, ' ');
            if (i > 0) ItemTable(i, 1) = static_cast<int16_t>(10 * i);  // A = 10, B = 20, C = 30
        }
        ItemTable(2, 21) = 5;  // B carries every field along
        SortOrders(SortDefCompact, 0) = 1;
        SortOrders(SortDefCompact, 1) = SortDefCompact;
    }
};

TEST_F(Compaction, EmptyItemsMoveBehindTheOthersWithoutIds) {
    QW1::SortF(SortDefCompact, 1, 6, 0);  // the count is taken from gTN
    EXPECT_EQ(ItemTable(0, 1), 20);
    EXPECT_EQ(ItemTable(0, 21), 5);
    EXPECT_EQ(ItemTable(1, 1), 10);
    EXPECT_EQ(ItemTable(2, 1), 30);
    EXPECT_EQ(ItemTable(3, 1), 0);
    EXPECT_EQ(ItemTable(3, 21), 0);
    EXPECT_EQ((std::vector<int32_t>{ItemIds(0), ItemIds(1), ItemIds(2), ItemIds(3)}),
              (std::vector<int32_t>{13, 12, 14, 0}));
    EXPECT_EQ(ExternalIds(0).substr(0, 2), "E2");
    EXPECT_EQ(ExternalIds(1).substr(0, 2), "E1");
    EXPECT_EQ(ExternalIds(2).substr(0, 2), "E3");
    EXPECT_EQ(ExternalIds(3), BlankExternalId());
}

// Items A, empty, B, empty, C: the filled items close up in their order and
// both empty items end last, neither keeping its IDs.
TEST_F(ItemSort, CompactionMovesEveryEmptyItemToTheEnd) {
    gTN = 5;
    for (int i = 0; i < 5; ++i) {
        ItemIds(i) = 1 + i;
        ExternalIds(i) = ("E" + std::to_string(i)) + std::string(ExternalIdWidth - 2, ' ');
    }
    ItemTable(0, 1) = 10;
    ItemTable(2, 1) = 20;
    ItemTable(4, 1) = 30;
    Define(SortDefCompact, {SortDefCompact});
    QW1::SortF(SortDefCompact, 1, 6, 0);
    EXPECT_EQ(
        (std::vector<int16_t>{ItemTable(0, 1), ItemTable(1, 1), ItemTable(2, 1), ItemTable(3, 1), ItemTable(4, 1)}),
        (std::vector<int16_t>{10, 20, 30, 0, 0}));
    EXPECT_EQ((std::vector<int32_t>{ItemIds(0), ItemIds(1), ItemIds(2), ItemIds(3), ItemIds(4)}),
              (std::vector<int32_t>{1, 3, 5, 0, 0}));
    EXPECT_EQ(ExternalIds(2).substr(0, 2), "E4");
    EXPECT_EQ(ExternalIds(3), BlankExternalId());
    EXPECT_EQ(ExternalIds(4), BlankExternalId());
}

TEST_F(Compaction, RowListsAndSelectionAreNotTouched) {
    for (int r = 0; r < 4; ++r) {
        RowList(1, r) = static_cast<int16_t>(3 - r);
        gSel(r) = r + 1;
    }
    QW1::SortF(SortDefCompact, 1, 6, 0);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(RowList(1, r), 3 - r);
        EXPECT_EQ(gSel(r), r + 1);
    }
}

TEST_F(Compaction, FullTableIsLeftAsItIs) {
    ItemTable(0, 13) = 4;
    QW1::SortF(SortDefCompact, 1, 6, 0);
    EXPECT_EQ((std::vector<int32_t>{ItemIds(0), ItemIds(1), ItemIds(2), ItemIds(3)}),
              (std::vector<int32_t>{11, 12, 13, 14}));
}

// A full show of 5000 items with many equal keys, drawn from a fixed
// sequence: negative slots, non-dims, letter-first units, marks.
class FullShow : public ShowTables {
protected:
    uint32_t Next(uint32_t below) {
        seed_ = seed_ * 1103515245u + 12345u;
        return (seed_ >> 8) % below;
    }
    void MakeShow() {
        gTN = 5000;
        for (int slot = 1; slot <= 40; ++slot) CategoryReversePointers(slot, PositionList) = int16_t(41 - slot);
        for (int slot = 1; slot <= 60; ++slot) CategoryReversePointers(slot, 3) = int16_t((slot * 7) % 61);
        for (int i = 0; i < gTN; ++i) {
            ItemTable(i, 0) = int16_t(Next(4) == 0 ? 1 << Next(15) : 0);
            ItemTable(i, 1) = int16_t(10 * Next(300));
            ItemTable(i, 2) = int16_t(Next(8) == 0 ? -10 * int(1 + Next(40)) : 10 * int(Next(500)));
            ItemTable(i, 3) =
                int16_t(1 + Next(30) + (Next(5) == 0 ? 256 * int(1 + Next(3)) : 0) + (Next(9) == 0 ? 16384 : 0));
            ItemTable(i, 12) = int16_t(Next(30) == 0 ? -1 : int(Next(41)));
            ItemTable(i, 14) = int16_t(Next(20) == 0 ? -1 : int(Next(61)));
            RowList(1, i) = int16_t(i);
            gSel(i) = i;
        }
    }
    // FNV-1a over the rows' items and their selection masks.
    static uint32_t Digest() {
        uint32_t hash = 2166136261u;
        for (int r = 0; r < gTN; ++r)
            for (int32_t v : {int32_t(RowList(1, r)), gSel(r)}) hash = (hash ^ uint32_t(v)) * 16777619u;
        return hash;
    }
    uint32_t seed_ = 2026;
};

struct DigestCase {
    const char* name;
    std::vector<int16_t> keys;
    uint32_t digest;  // of the order the Shell sort walked step by step left
};

class FullShowOrder : public FullShow, public ::testing::WithParamInterface<DigestCase> {};

// Every entry of a full show, the places of equal keys included, ends where
// comparing the items at each step of the walk leaves it.
TEST_P(FullShowOrder, IsTheOrderOfTheStepByStepWalk) {
    MakeShow();
    const std::vector<int16_t>& keys = GetParam().keys;
    SortOrders(TestDef, 0) = static_cast<int16_t>(keys.size());
    for (std::size_t level = 0; level < keys.size(); ++level) SortOrders(TestDef, int(level + 1)) = keys[level];
    QW1::SortF(TestDef, 1, QW1::MoveRowList1 | QW1::MoveSelection, gTN);
    EXPECT_EQ(Digest(), GetParam().digest);
    for (int r = 0; r < gTN; ++r) ASSERT_EQ(gSel(r), RowList(1, r)) << "row " << r;
}

INSTANTIATE_TEST_SUITE_P(Definitions, FullShowOrder,
                         ::testing::Values(DigestCase{"PositionUnitColorDimmer", {12, 3, 14, 2}, 4240569797u},
                                           DigestCase{"MarksThenChannel", {0, 1}, 2999574789u},
                                           DigestCase{"ColorDimmerUnit", {14, 2, 3}, 1506810253u}),
                         [](const auto& row) { return std::string(row.param.name); });

struct TieCase {
    const char* name;
    std::vector<int16_t> keys;
    std::vector<std::pair<int, std::vector<int16_t>>> fields;  // field, values of items 0..n-1
    std::vector<int16_t> rows;                                 // the rows the Shell sort leaves
};

class TiedKeys : public ItemSort, public ::testing::WithParamInterface<TieCase> {
protected:
    void SetUp() override {
        ItemSort::SetUp();
        for (int slot = 1; slot <= 5; ++slot) CategoryReversePointers(slot, PositionList) = int16_t(6 - slot);
    }
};

// Nine entries make gaps of 4, 2 and 1, so entries of equal keys meet in
// different chains and cross each other before the last pass.
TEST_P(TiedKeys, EndWhereTheShellSortLeavesThem) {
    for (const auto& [field, values] : GetParam().fields) MakeItems(field, values);
    Define(TestDef, {});
    for (std::size_t level = 0; level < GetParam().keys.size(); ++level)
        SortOrders(TestDef, int(level + 1)) = GetParam().keys[level];
    SortOrders(TestDef, 0) = int16_t(GetParam().keys.size());
    QW1::SortF(TestDef, 1, 6, gTN);
    EXPECT_EQ(Rows(), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Definitions, TiedKeys,
    ::testing::Values(
        TieCase{"AllEqual", {1}, {{1, {5, 5, 5, 5, 5, 5, 5, 5, 5}}}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        TieCase{"TwoValuesAlternating", {1}, {{1, {2, 1, 2, 1, 2, 1, 2, 1, 2}}}, {1, 3, 5, 7, 0, 2, 4, 6, 8}},
        TieCase{
            "NoDimmerNonDimsAndDimmers", {2}, {{2, {0, -10, 10, 0, -10, 20, 10, 0, -20}}}, {0, 3, 7, 2, 6, 5, 4, 1, 8}},
        TieCase{"EqualUnitsThenChannel",
                {3, 1},
                {{3, {2, 1, 2, 16385, 1, 16385, 2, 1, 258}}, {1, {9, 9, 8, 7, 9, 7, 8, 8, 9}}},
                {7, 4, 1, 2, 6, 0, 8, 5, 3}},
        TieCase{"FixedUnitOrderBeforeTies",
                {3},
                {{3, {1, 1, 2, 2, 1, 2, 1, 2, 1}}, {21, {0, 1, 0, 1, 0, 0, 1, 0, 0}}},
                {0, 4, 8, 5, 7, 2, 1, 6, 3}},
        TieCase{"PositionsTiedThenChannel",
                {12, 1},
                {{12, {1, 2, 1, 0, 2, 1, 0, 2, 1}}, {1, {3, 3, 2, 1, 1, 2, 3, 2, 1}}},
                {3, 6, 4, 7, 1, 8, 2, 5, 0}},
        TieCase{"NegativeSlotAmongTies",
                {1, 12},
                {{1, {1, 2, 1, 2, 1, 2, 1, 2, 1}}, {12, {2, -1, 1, 3, -1, 1, 3, 2, 1}}},
                {6, 0, 4, 2, 8, 1, 3, 7, 5}},
        TieCase{"NegativeSlotInTheFirstKey",
                {12, 1},
                {{12, {2, -1, 1, 3, -1, 1, 3, 2, 1}}, {1, {4, 3, 2, 1, 4, 3, 2, 1, 0}}},
                {6, 1, 3, 0, 4, 7, 8, 2, 5}},
        TieCase{"MarksTiedThenChannel",
                {0, 1},
                {{0, {0, 2, 1, 2, 0, 1, 4, 2, 0}}, {1, {5, 4, 3, 2, 1, 5, 4, 3, 2}}},
                {4, 8, 0, 2, 5, 3, 7, 1, 6}}),
    [](const auto& row) { return std::string(row.param.name); });

// Definitions whose keys never meet a negative slot, so every pair of
// entries compares both ways: equal keys still end where the walk leaves them.
INSTANTIATE_TEST_SUITE_P(Ties, FullShowOrder,
                         ::testing::Values(DigestCase{"Channel", {1}, 1100986317u},
                                           DigestCase{"Unit", {3}, 1905823837u},
                                           DigestCase{"DimmerThenUnit", {2, 3}, 4284461581u},
                                           DigestCase{"MarksAlone", {0}, 878008269u},
                                           DigestCase{"ChannelMarksDimmer", {1, 0, 2}, 1196795997u}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace item_sort_test
