// tests/model/special_queue_test.cpp: the deferred-action queue.
#include <gtest/gtest.h>

#include <vector>

#include "model/special_queue.h"
#include "state/show_state.h"
#include "support/ShowTables.h"
#include "worksheet/pop_special.h"

namespace special_queue_test {

namespace {

std::vector<int16_t> Waiting() {
    std::vector<int16_t> codes;
    for (int k = 1; k <= SpecialQueue(0); ++k) codes.push_back(SpecialQueue(k));
    return codes;
}

std::vector<int16_t> PopAll() {
    std::vector<int16_t> codes;
    while (int16_t code = Display3::FNPopSpecial()) codes.push_back(code);
    return codes;
}

}  // namespace

using SpecialQueueTest = ShowTables;

TEST_F(SpecialQueueTest, KeepsTheFirstTenOfElevenAndPopsOldestFirst) {
    const std::vector<int16_t> codes{3, 18, 21, 30, 50, 51, 52, 54, 60, 102};
    for (int16_t code : codes) QW2::PushSpecial(code);
    QW2::PushSpecial(106);
    EXPECT_EQ(Waiting(), codes);
    EXPECT_EQ(Display3::FNPopSpecial(), 3);
    QW2::PushSpecial(106);  // room again
    EXPECT_EQ(PopAll(), (std::vector<int16_t>{18, 21, 30, 50, 51, 52, 54, 60, 102, 106}));
}

// A code that must not be lost waits aside while ten are queued, once
// however often posted, and takes the place the next code popped frees;
// withdrawn, it is gone from there too.
TEST_F(SpecialQueueTest, ACodePostedSurelyWaitsAsideForRoom) {
    const std::vector<int16_t> codes{3, 18, 21, 30, 50, 51, 52, 54, 60, 102};
    for (int16_t code : codes) QW2::PushSpecial(code);
    QW2::PushSpecialSurely(55);
    QW2::PushSpecialSurely(55);
    QW2::PushSpecialSurely(1);
    EXPECT_EQ(Waiting(), codes);
    QW2::WithdrawSpecial(1);
    EXPECT_EQ(PopAll(), (std::vector<int16_t>{3, 18, 21, 30, 50, 51, 52, 54, 60, 102, 55}));
    QW2::PushSpecialSurely(55);
    EXPECT_EQ(Waiting(), std::vector<int16_t>{55});
}

TEST_F(SpecialQueueTest, AWaitingCodeIsDroppedWhereverItStands) {
    for (int16_t code : {50, 51, 54}) QW2::PushSpecial(code);
    QW2::PushSpecial(50);  // oldest
    QW2::PushSpecial(54);  // newest
    QW2::PushSpecial(51);
    EXPECT_EQ(Waiting(), (std::vector<int16_t>{50, 51, 54}));
}

TEST_F(SpecialQueueTest, AWithdrawnCodeLeavesTheOthersInTheirOrder) {
    for (int16_t code : {50, 51, 54}) QW2::PushSpecial(code);
    QW2::WithdrawSpecial(51);
    EXPECT_EQ(Waiting(), (std::vector<int16_t>{50, 54}));
    EXPECT_FALSE(QW2::SpecialWaiting(51));
    QW2::WithdrawSpecial(3);  // not waiting
    EXPECT_EQ(PopAll(), (std::vector<int16_t>{50, 54}));
}

TEST_F(SpecialQueueTest, APoppedCodeMayBePostedAgain) {
    QW2::PushSpecial(4);
    EXPECT_EQ(Display3::FNPopSpecial(), 4);
    QW2::PushSpecial(4);
    EXPECT_EQ(Waiting(), (std::vector<int16_t>{4}));
}

TEST_F(SpecialQueueTest, AnyValueNotWaitingIsAccepted) {
    for (int16_t code : {32767, -5, 0, 1}) QW2::PushSpecial(code);
    EXPECT_EQ(Waiting(), (std::vector<int16_t>{32767, -5, 0, 1}));
}

TEST_F(SpecialQueueTest, EmptyQueuePopsZeroAndStaysEmpty) {
    EXPECT_EQ(Display3::FNPopSpecial(), 0);
    EXPECT_EQ(SpecialQueue(0), 0);
    QW2::PushSpecial(7);
    Display3::FNPopSpecial();
    EXPECT_EQ(Display3::FNPopSpecial(), 0);
    EXPECT_EQ(SpecialQueue(0), 0);
}

}  // namespace special_queue_test
