// tests/model/item_ids_test.cpp: giving item IDs and repairing duplicates.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/item_ids.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"

namespace item_ids_test {

namespace {

void SetIds(const std::vector<int32_t>& ids) {
    gTN = int16_t(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) ItemIds(int(i)) = ids[i];
}

}  // namespace

using ItemIdsTest = ShowTables;

TEST_F(ItemIdsTest, NewIdIsBasePlusRaisedCounterAndMarksShowChanged) {
    ItemIdBase = 300000;
    ItemIdCounter = 41;
    qw::AssignItemID(3);
    EXPECT_EQ(ItemIds(3), 300042);
    EXPECT_EQ(ItemIdCounter, 42);
    EXPECT_EQ(DocDirty(DocShow), -1);
    EXPECT_EQ(ShowChanged, -1);
}

TEST_F(ItemIdsTest, ItemWithAnIdKeepsItAndShowStaysUnchanged) {
    ItemIds(0) = 17;
    qw::AssignItemID(0);
    EXPECT_EQ(ItemIds(0), 17);
    EXPECT_EQ(ItemIdCounter, 0);
    EXPECT_EQ(DocDirty(DocShow), 0);
    EXPECT_EQ(ShowChanged, 0);
}

// The counter never passes the bound the show reader takes: past it the count
// starts again at 1, passing over the IDs the table holds.
struct CounterCase {
    const char* name;
    int32_t counter;
    std::vector<int32_t> held;  // the IDs of items 0.. (base 100000)
    int32_t id;                 // the ID the next item gets
    int32_t after;              // the counter then
};

class CounterNearTheBound : public ShowTables, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CounterNearTheBound, GivesAnIdNoItemHoldsWithinTheBound) {
    const CounterCase& c = GetParam();
    ItemIdBase = 100000;
    ItemIdCounter = c.counter;
    SetIds(c.held);
    const int item = gTN;
    ItemIds(item) = 0;
    qw::AssignItemID(item);
    EXPECT_EQ(ItemIds(item), c.id);
    EXPECT_EQ(ItemIdCounter, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Counters, CounterNearTheBound,
    ::testing::Values(
        CounterCase{
            "BelowTheBound", LargestItemIdCounter - 1, {5}, 100000 + LargestItemIdCounter, LargestItemIdCounter},
        CounterCase{"AtTheBound", LargestItemIdCounter, {5}, 100001, 1},
        CounterCase{"AtTheBoundWithTheFirstIdsHeld", LargestItemIdCounter, {100002, 100001, 100004}, 100003, 3},
        CounterCase{"AnIdHeldBelowTheBound", 6, {100007, 100008}, 100009, 9}),
    [](const auto& row) { return std::string(row.param.name); });

// Items added and deleted many times over a counter near its bound: every ID
// stays distinct and the counter within what the reader takes.
TEST_F(ItemIdsTest, ManyItemsAddedAndDeletedKeepDistinctIdsWithinTheBound) {
    ItemIdBase = LargestItemIdBase;
    ItemIdCounter = LargestItemIdCounter - 20;
    gTN = 30;
    for (int item = 0; item < gTN; ++item) qw::AssignFreshItemID(item);
    for (int round = 0; round < 200; ++round) {
        qw::AssignFreshItemID(round * 7 % gTN);
        ASSERT_LE(ItemIdCounter, LargestItemIdCounter) << round;
        ASSERT_GE(ItemIdCounter, 1) << round;
    }
    std::vector<int32_t> ids(ItemIds.data(), ItemIds.data() + gTN);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST_F(ItemIdsTest, ThreeEqualIdsGetTwoNewOnesAndOneMessage) {
    ItemIdBase = 500000;
    SetIds({7, 7, 7});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    qw::RepairItemIDs();
    EXPECT_EQ(ItemIds(0), 7);
    EXPECT_EQ(ItemIds(1), 500001);
    EXPECT_EQ(ItemIds(2), 500002);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    const auto& shown = pf::script::Messages()[0];
    EXPECT_EQ(shown.prompt, " 2 Qwendolrake ID's were broken and have been fixed");
    EXPECT_EQ(shown.style, pf::vbOKOnly + pf::vbExclamation);
    EXPECT_EQ(shown.title, "Qwendolrake 3");
}

TEST_F(ItemIdsTest, ANewIdPassesOverTheIdOfALaterItem) {
    // The next ID is item 2's: item 1 gets the one after, and item 2 keeps its own.
    ItemIdBase = 100000;
    SetIds({5, 5, 100001});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    qw::RepairItemIDs();
    EXPECT_EQ(ItemIds(1), 100002);
    EXPECT_EQ(ItemIds(2), 100001);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, " 1 Qwendolrake ID's were broken and have been fixed");
}

TEST_F(ItemIdsTest, DistinctIdsStayAndNothingIsSaid) {
    SetIds({4, 9, 2, 0});
    qw::RepairItemIDs();
    EXPECT_EQ(ItemIds(3), 0);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(ItemIdsTest, NoItemsNothingHappens) {
    ItemIds(0) = 0;
    qw::RepairItemIDs();
    EXPECT_EQ(ItemIds(0), 0);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(ItemIdsTest, OneItemWithoutIdGetsOneWithoutMessage) {
    ItemIdBase = 200000;
    SetIds({0});
    qw::RepairItemIDs();
    EXPECT_EQ(ItemIds(0), 200001);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(ItemIdsTest, FullShowOfEqualIdsEndsAllDistinct) {
    ItemIdBase = 100000;
    std::vector<int32_t> ids(MaxItems, 1);
    SetIds(ids);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    qw::RepairItemIDs();
    EXPECT_EQ(pf::script::Messages().at(0).prompt, " 4999 Qwendolrake ID's were broken and have been fixed");
    for (int i = 1; i < MaxItems; ++i) ASSERT_EQ(ItemIds(i), 100000 + i);
}

}  // namespace item_ids_test
