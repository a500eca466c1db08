// tests/model/patch_list_test.cpp: the soft-patch change list a comparison
// collects: one row per dimmer, the first channel seen on each side kept.
#include <gtest/gtest.h>

#include <vector>

#include "model/patch_list.h"
#include "state/show_state.h"
#include "support/ShowTables.h"

namespace patch_list_test {

namespace {

using PatchList = ShowTables;

struct Entry {
    int dimmer, before, after;
    bool operator==(const Entry&) const = default;
};

std::vector<Entry> Entries() {
    std::vector<Entry> entries;
    for (int r = 1; r <= ScratchTable(PatchCountRow, PatchCountColumn); ++r)
        entries.push_back({ScratchTable(r, PatchDimmerColumn), ScratchTable(r, PatchBeforeColumn),
                           ScratchTable(r, PatchAfterColumn)});
    return entries;
}

TEST_F(PatchList, FirstChannelOnEachSideWins) {
    Misc::AddToPatchList(500, 0, 120);
    Misc::AddToPatchList(500, 110, 130);
    Misc::AddToPatchList(510, 0, 0);
    Misc::AddToPatchList(510, 0, 140);
    EXPECT_EQ(Entries(), (std::vector<Entry>{{500, 110, 120}, {510, 0, 140}}));
}

TEST_F(PatchList, NoDimmerChangesNothing) {
    Misc::AddToPatchList(0, 10, 20);
    Misc::AddToPatchList(-50, 10, 20);
    EXPECT_TRUE(Entries().empty());
}

TEST_F(PatchList, StartsAtRowOneWhateverTheTableHeld) {
    for (int r = 0; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) ScratchTable(r, c) = 500;
    ScratchTable(PatchCountRow, PatchCountColumn) = 0;
    Misc::AddToPatchList(500, 10, 20);
    EXPECT_EQ(Entries(), (std::vector<Entry>{{500, 10, 20}}));
}

TEST_F(PatchList, DimmersPastTheCapacityAreDroppedQuietly) {
    for (int d = 1; d <= PatchListCapacity + 1; ++d) Misc::AddToPatchList(int16_t(d), 1, 2);
    EXPECT_EQ(ScratchTable(PatchCountRow, PatchCountColumn), PatchListCapacity);
    EXPECT_EQ(ScratchTable(PatchListCapacity, PatchDimmerColumn), PatchListCapacity);
    // A listed dimmer is still found at the last row.
    Misc::AddToPatchList(int16_t(PatchListCapacity), 0, 0);
    EXPECT_EQ(ScratchTable(PatchCountRow, PatchCountColumn), PatchListCapacity);
}

}  // namespace

}  // namespace patch_list_test
