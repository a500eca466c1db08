// tests/model/item_ids_test.cpp: giving item IDs and repairing duplicates.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "model/item_ids.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"
#include "support/raised_error.h"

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

TEST_F(ItemIdsTest, CounterPastThirtyTwoBitsReachesTheCaller) {
    ItemIdCounter = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(RaisedError([] { qw::AssignItemID(0); }), pf::ErrOverflow);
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

TEST_F(ItemIdsTest, ANewIdThatMeetsALaterItemIsRepairedToo) {
    // Item 1's new ID equals item 2's: the later comparison sees it.
    ItemIdBase = 100000;
    SetIds({5, 5, 100001});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    qw::RepairItemIDs();
    EXPECT_EQ(ItemIds(1), 100001);
    EXPECT_EQ(ItemIds(2), 100002);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, " 2 Qwendolrake ID's were broken and have been fixed");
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
