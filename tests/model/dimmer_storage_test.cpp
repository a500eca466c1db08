// tests/model/dimmer_storage_test.cpp: each range's run of per-dimmer
// entries kept in step with its numbers, across all six systems.
#include <gtest/gtest.h>

#include <vector>

#include "model/QW2_doc_slots.h"
#include "model/dimmer_storage.h"
#include "model/tables.h"
#include "platform/msgbox.h"
#include "platform/script.h"
#include "support/ShowTables.h"

namespace {

constexpr int SystemA = 0;
constexpr int SystemB = 1;

int Count() { return DimmerDetails(0, 0); }
int First(int s, int r) { return DimmerRanges(s)(r, RangeFirstSlot); }
int Last(int s, int r) { return DimmerRanges(s)(r, RangeLastSlot); }

// Sets a range's numbers and brings its entries in step, as the Dimmers window does.
void SetRange(int s, int r, int start, int end) {
    DimmerRanges(s)(r, RangeStart) = int16_t(start);
    DimmerRanges(s)(r, RangeEnd) = int16_t(end);
    gSysNum = int16_t(s);
    CurrentDimRange = int16_t(r);
    QW2::CheckDimStorage();
}

std::vector<int> Numbers(int first, int last) {
    std::vector<int> numbers;
    for (int slot = first; slot <= last; ++slot) numbers.push_back(DimmerDetails(slot, DetailNumber));
    return numbers;
}

std::vector<int> Sequence(int from, int to) {
    std::vector<int> numbers;
    for (int n = from; from <= to ? n <= to : n >= to; n += from <= to ? 1 : -1) numbers.push_back(n);
    return numbers;
}

const char* const TooMany =
    "Sorry!\r\nYou are using too many dimmers!\r\nThere is an overall maximum of\r\n 5000 allowed.";

}  // namespace

using DimmerStorage = ShowTables;

TEST_F(DimmerStorage, FirstRangeTakesItsEntriesNumberedFromItsStart) {
    SetRange(SystemA, 1, 1, 24);
    EXPECT_EQ(Count(), 24);
    EXPECT_EQ(First(SystemA, 1), 1);
    EXPECT_EQ(Last(SystemA, 1), 24);
    EXPECT_EQ(Numbers(1, 24), Sequence(1, 24));
    EXPECT_EQ(gHD(SystemA), 1);
    EXPECT_EQ(ShowChanged, -1);
}

TEST_F(DimmerStorage, NonDimRangeCountsDownFromTheNumberNearestZero) {
    SetRange(SystemA, 1, -1, -10);
    EXPECT_EQ(Numbers(1, 10), Sequence(-1, -10));
    EXPECT_EQ(Count(), 10);
}

TEST_F(DimmerStorage, NoCurrentRangeChangesNothing) {
    DimmerRanges(SystemA)(1, RangeStart) = 1;
    DimmerRanges(SystemA)(1, RangeEnd) = 24;
    for (int16_t none : {int16_t(0), int16_t(-1)}) {
        CurrentDimRange = none;
        QW2::CheckDimStorage();
        EXPECT_EQ(Count(), 0);
        EXPECT_EQ(ShowChanged, 0);
    }
}

TEST_F(DimmerStorage, GrowingARangeMovesTheOtherSystemsRunsBehindIt) {
    SetRange(SystemA, 1, 1, 12);
    SetRange(SystemB, 1, 101, 110);
    SetRange(SystemA, 2, 201, 205);
    DimmerDetails(5, DetailStatus) = 1;  // dimmer 5 is bad
    DimmerDetails(13, DetailPhase) = 2;  // B's dimmer 101 on phase B
    SetRange(SystemA, 1, 1, 24);
    EXPECT_EQ(Count(), 39);
    EXPECT_EQ(Last(SystemA, 1), 24);
    EXPECT_EQ(First(SystemB, 1), 25);
    EXPECT_EQ(Last(SystemB, 1), 34);
    EXPECT_EQ(First(SystemA, 2), 35);
    EXPECT_EQ(Numbers(1, 24), Sequence(1, 24));
    EXPECT_EQ(Numbers(25, 34), Sequence(101, 110));
    EXPECT_EQ(Numbers(35, 39), Sequence(201, 205));
    EXPECT_EQ(DimmerDetails(5, DetailStatus), 1);
    EXPECT_EQ(DimmerDetails(25, DetailPhase), 2);
    for (int slot = 13; slot <= 24; ++slot)
        for (int field = DetailType; field <= DetailTaken; ++field)
            EXPECT_EQ(DimmerDetails(slot, field), 0) << "slot " << slot << " field " << field;
}

TEST_F(DimmerStorage, ShrinkingRemovesTheTopEntriesAndClearsTheTableAboveTheCount) {
    SetRange(SystemA, 1, 1, 24);
    SetRange(SystemB, 1, 101, 110);
    DimmerDetails(5, DetailStatus) = 1;
    SetRange(SystemA, 1, 1, 12);
    EXPECT_EQ(Count(), 22);
    EXPECT_EQ(First(SystemB, 1), 13);
    EXPECT_EQ(Numbers(13, 22), Sequence(101, 110));
    EXPECT_EQ(DimmerDetails(5, DetailStatus), 1);
    for (int slot = 23; slot <= 34; ++slot) EXPECT_EQ(DimmerDetails(slot, DetailNumber), 0) << slot;
}

TEST_F(DimmerStorage, MovingARangeRenumbersItsEntriesKeepingTheirAttributes) {
    SetRange(SystemA, 1, 1, 12);
    DimmerDetails(3, DetailStatus) = 2;
    SetRange(SystemA, 1, 13, 24);
    EXPECT_EQ(Numbers(1, 12), Sequence(13, 24));
    EXPECT_EQ(DimmerDetails(3, DetailStatus), 2);
}

TEST_F(DimmerStorage, ClearingAnEndRemovesTheRunAndMovesLaterRunsDown) {
    SetRange(SystemA, 1, 1, 12);
    SetRange(SystemB, 1, 101, 110);
    SetRange(SystemA, 1, 1, 0);
    EXPECT_EQ(First(SystemA, 1), 0);
    EXPECT_EQ(Last(SystemA, 1), 0);
    EXPECT_EQ(First(SystemB, 1), 1);
    EXPECT_EQ(Last(SystemB, 1), 10);
    EXPECT_EQ(Numbers(1, 10), Sequence(101, 110));
    EXPECT_EQ(Count(), 10);
}

TEST_F(DimmerStorage, ANewRunStartsPlainWhateverADeletedOneHeld) {
    SetRange(SystemA, 1, 1, 4);
    DimmerDetails(2, DetailStatus) = 1;
    DimmerDetails(2, DetailMultiplexed) = -1;
    SetRange(SystemA, 1, 0, 4);
    SetRange(SystemA, 2, 7, 10);
    EXPECT_EQ(Numbers(1, 4), Sequence(7, 10));
    for (int field = DetailType; field <= DetailTaken; ++field) EXPECT_EQ(DimmerDetails(2, field), 0);
}

struct LimitCase {
    const char* name;
    int end;  // of a second range, after a first of 4990 dimmers
    bool refused;
};

class DimmerLimit : public ShowTables, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(DimmerLimit, FiveThousandEntriesInAllAndNoMore) {
    SetRange(SystemA, 1, 1, 2990);
    SetRange(SystemB, 1, 1, 2000);
    if (GetParam().refused) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    SetRange(SystemB, 2, 2001, GetParam().end);
    if (GetParam().refused) {
        ASSERT_EQ(pf::script::Messages().size(), 1u);
        EXPECT_EQ(pf::script::Messages()[0].prompt, TooMany);
        EXPECT_EQ(pf::script::Messages()[0].style, pf::vbExclamation);
        EXPECT_EQ(Count(), 4990);
        EXPECT_EQ(First(SystemB, 2), 0);
    } else {
        EXPECT_TRUE(pf::script::Messages().empty());
        EXPECT_EQ(Count(), GetParam().end - 2000 + 4990);
        EXPECT_EQ(DimmerDetails(Count(), DetailNumber), GetParam().end);
    }
}

INSTANTIATE_TEST_SUITE_P(Totals, DimmerLimit,
                         ::testing::Values(LimitCase{"Exactly5000", 2010, false},
                                           LimitCase{"One5001st", 2011, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(DimmerStorage, RefusedGrowthKeepsTheOldNumbersWithTheOldRun) {
    SetRange(SystemA, 1, 1, 4000);
    SetRange(SystemB, 1, 1, 990);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    SetRange(SystemB, 1, 1, 1011);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, TooMany);
    EXPECT_EQ(DimmerRanges(SystemB)(1, RangeStart), 1);
    EXPECT_EQ(DimmerRanges(SystemB)(1, RangeEnd), 990);
    EXPECT_EQ(First(SystemB, 1), 4001);
    EXPECT_EQ(Last(SystemB, 1), 4990);
    EXPECT_EQ(Numbers(4001, 4990), Sequence(1, 990));
    EXPECT_EQ(Count(), 4990);
}

struct FindCase {
    const char* name;
    int16_t dimmer;  // stored form: number x 10 + letter, negative non-dim
    int16_t want;
};

class FindingDimRange : public ShowTables, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindingDimRange, FindsTheFirstRangeThatHoldsTheDimmer) {
    SetRange(SystemB, 1, 1, 24);
    SetRange(SystemB, 2, 13, 48);
    SetRange(SystemB, 3, -1, -10);
    EXPECT_EQ(QW2::FNFindDimRange(GetParam().dimmer, int16_t(SystemB)), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Dimmers, FindingDimRange,
    ::testing::Values(FindCase{"Dimmer12A", 121, 1}, FindCase{"Dimmer12B", 122, 1},
                      FindCase{"HeldByTwoGivesTheLower", 200, 1}, FindCase{"SecondRange", 480, 2},
                      FindCase{"AboveEveryRange", 490, -1}, FindCase{"NonDimN1", -10, 3},
                      FindCase{"NonDimN5BInsideItsRange", -52, 3}, FindCase{"NonDimN10", -100, 3},
                      FindCase{"NonDimBeyondTheRange", -110, -1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DimmerStorage, SystemWithoutRangesFindsNothing) {
    SetRange(SystemA, 1, 1, 24);
    EXPECT_EQ(QW2::FNFindDimRange(121, int16_t(SystemB)), -1);
}

TEST_F(DimmerStorage, SystemsInUseComeFromTheItemsAndBadSystemsAreRepaired) {
    QW2::SysUsed();
    EXPECT_EQ(SystemsInUse, 0);
    gTN = 3;
    ItemTable(0, 6) = 0;
    ItemTable(1, 6) = 7;
    ItemTable(2, 6) = 4;
    QW2::SysUsed();
    EXPECT_EQ(ItemTable(1, 6), 0);
    EXPECT_EQ(SystemInUse(0), -1);
    EXPECT_EQ(SystemInUse(4), -1);
    EXPECT_EQ(SystemInUse(1), 0);
    EXPECT_EQ(SystemsInUse, 2);
    EXPECT_EQ(ShowChanged, -1);
}

TEST_F(DimmerStorage, EmptyingLeavesDefaultRatingsAndNoRanges) {
    SetRange(SystemB, 1, 1, 24);
    SystemSettings(SystemB, SysCircuitAmps) = 30;
    SystemSettings(SystemB, SysVoltage) = 230;
    DimmerRangeLabels(SystemB, 1) = "Rack 1";
    QW2::ClearDimInfo();
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(DimmerRanges(SystemB)(1, RangeEnd), 0);
    EXPECT_EQ(DimmerRangeLabels(SystemB, 1), "");
    EXPECT_EQ(gHD(SystemB), 0);
    EXPECT_EQ(SystemSettings(SystemB, SysCircuitAmps), 20);
    EXPECT_EQ(SystemSettings(SystemB, SysTwoferAmps), 15);
    EXPECT_EQ(SystemSettings(SystemB, SysVoltage), 230);
}

TEST_F(DimmerStorage, RangeKindsDefaultOnlyWhenEmpty) {
    RangeKindsV2.clear();
    QW1::EnsureRangeKinds();
    EXPECT_EQ(RangeKindsV2, std::string(60, 'D'));
    RangeKindsV2 = "DN";
    QW1::EnsureRangeKinds();
    EXPECT_EQ(RangeKindsV2, "DN");
}
