// tests/model/empty_items_test.cpp: the item count lowered past emptied items,
// and a comparison's added items removed with the show's own order kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/empty_items.h"
#include "state/code_numbers.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"

namespace empty_items_test {

namespace {

using EmptyItems = ShowTables;

std::vector<int> ChannelsInItemOrder() {
    std::vector<int> channels;
    for (int item = 0; item < gTN; ++item) channels.push_back(ItemTable(item, ChannelCategory));
    return channels;
}

TEST_F(EmptyItems, FindTNStopsAtTheLastItemWithAnyField) {
    gTN = 5;
    ItemTable(0, ChannelCategory) = 10;
    EXPECT_EQ((ClipStuff::FindTN(), gTN), 1);
    gTN = 5;
    ItemTable(3, 21) = 1;  // the last stored field counts too
    EXPECT_EQ((ClipStuff::FindTN(), gTN), 4);
    ItemTable(0, ChannelCategory) = 0;
    ItemTable(3, 21) = 0;
    EXPECT_EQ((ClipStuff::FindTN(), gTN), 0);
}

TEST_F(EmptyItems, CompareRestoreRemovesTheAddedItemsOnly) {
    for (int c : {30, 10, 20, 40, 50}) AddItem({{ChannelCategory, c}});
    ScratchLongs(3) = ScratchLongs(4) = -2;
    ComparePaperwork = -1;
    gProgressType = 7;
    MainCode::CompareRestore();
    EXPECT_EQ(ChannelsInItemOrder(), (std::vector<int>{30, 10, 20}));
    EXPECT_EQ(ComparePaperwork, 0);
    EXPECT_EQ(gProgressType, 0);
}

// The next item made in a freed slot must not take the other show's IDs.
TEST_F(EmptyItems, CompareRestoreFreesTheIdsOfTheAddedItems) {
    for (int c : {30, 10, 40}) AddItem({{ChannelCategory, c}});
    for (int item = 0; item < 3; ++item) {
        ItemIds(item) = 100 + item;
        ExternalIds(item) = "X" + std::string(ExternalIdWidth - 1, ' ');
    }
    ScratchLongs(2) = -2;
    MainCode::CompareRestore();
    EXPECT_EQ(gTN, 2);
    EXPECT_EQ(ItemIds(1), 101);
    EXPECT_EQ(ItemIds(2), 0);
    EXPECT_EQ(ExternalIds(2), BlankExternalId());
}

TEST_F(EmptyItems, CompareRestoreWithoutAddedItemsStillDropsTrailingEmptyOnes) {
    ItemTable(0, ChannelCategory) = 10;
    gTN = 3;
    MainCode::CompareRestore();
    EXPECT_EQ(gTN, 1);
}

}  // namespace

}  // namespace empty_items_test
