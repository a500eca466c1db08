// tests/model/selection_test.cpp: the worksheet rows' selection bits.
#include <gtest/gtest.h>

#include "model/selection.h"
#include "state/show_state.h"
#include "support/ShowTables.h"

namespace selection_test {

using SelectionBitsTest = ShowTables;

TEST_F(SelectionBitsTest, ClearingABitRebuildsTheMaskFromCategoriesOnly) {
    gSel(12) = (1 << 3) | (1 << 25);
    QW2::UnSetTheBit(12, 5);
    EXPECT_EQ(gSel(12), 1 << 3);
    gSel(12) = (1 << 3) | (1 << 21);
    QW2::UnSetTheBit(12, 3);
    EXPECT_EQ(gSel(12), 1 << 21);
}

TEST_F(SelectionBitsTest, SetAndTestTouchOnlyTheirRowAndBit) {
    EXPECT_EQ(QW2::FNTestTheBit(5000, 0), 0);
    QW2::SetTheBit(5000, 30);
    QW2::SetTheBit(0, 0);
    EXPECT_EQ(gSel(5000), 1 << 30);
    EXPECT_EQ(QW2::FNTestTheBit(5000, 30), -1);
    EXPECT_EQ(QW2::FNTestTheBit(5000, 29), 0);
    EXPECT_EQ(QW2::FNTestTheBit(4999, 30), 0);
    EXPECT_EQ(gSel(0), 1);
}

TEST_F(SelectionBitsTest, ClearItemOrderEmptiesTheFirst2001Entries) {
    ScratchList(0) = 4;
    ScratchList(2000) = 9;
    ScratchList(2001) = 7;
    QW2::ClearItemOrder();
    EXPECT_EQ(ScratchList(0), 0);
    EXPECT_EQ(ScratchList(2000), 0);
    EXPECT_EQ(ScratchList(2001), 7);
}

}  // namespace selection_test
