// tests/model/dimmer_storage_test.cpp: each range's run of per-dimmer
// entries kept in step with its numbers, across all six systems.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "model/dimmer_storage.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/dimmer_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"

namespace dimmer_storage_test {

namespace {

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
                         ::testing::Values(LimitCase{"Exactly5000", 2010, false}, LimitCase{"One5001st", 2011, true}),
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

INSTANTIATE_TEST_SUITE_P(Dimmers, FindingDimRange,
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

namespace {

using Slot = std::array<int16_t, 6>;

std::vector<Slot> Slots(int first, int last) {
    std::vector<Slot> slots;
    for (int slot = first; slot <= last; ++slot) {
        Slot fields{};
        for (int f = 0; f <= 5; ++f) fields[std::size_t(f)] = DimmerDetails(slot, f);
        slots.push_back(fields);
    }
    return slots;
}

struct PlacedRun {
    int system;
    int range;
    int firstSlot;  // before anything moves
};

// Runs of three systems lying alternately in the table, in slot order.
constexpr PlacedRun AlternateRuns[] = {{SystemA, 1, 1}, {SystemB, 1, 4}, {SystemA, 2, 7}, {SystemC, 1, 9}};

}  // namespace

// Every slot carries attributes of its own, so a slot that lands in the wrong
// place or loses a field shows.
class MovingRuns : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        SetRange(SystemA, 1, 1, 3);
        SetRange(SystemB, 1, 101, 103);
        SetRange(SystemA, 2, 201, 202);
        SetRange(SystemC, 1, -1, -2);
        for (int slot = 1; slot <= 10; ++slot) {
            DimmerDetails(slot, DetailType) = int16_t(slot % 5);
            DimmerDetails(slot, DetailStatus) = int16_t(slot % 3);
            DimmerDetails(slot, DetailPhase) = int16_t(slot % 4);
            DimmerDetails(slot, DetailMultiplexed) = int16_t(-(slot % 2));
            DimmerDetails(slot, DetailTaken) = int16_t(-1);
        }
        before_ = Slots(1, 10);
        for (const PlacedRun& run : AlternateRuns)
            runs_.push_back(Slots(First(run.system, run.range), Last(run.system, run.range)));
        ShowChanged = 0;
    }

    // Every run but the one that began at slot `touched` still owns exactly
    // its old entries, wherever they now lie.
    void ExpectOtherRunsKeepTheirEntries(int touched) const {
        for (std::size_t i = 0; i < std::size(AlternateRuns); ++i) {
            const PlacedRun& run = AlternateRuns[i];
            if (run.firstSlot == touched) continue;
            EXPECT_EQ(Slots(First(run.system, run.range), Last(run.system, run.range)), runs_[i])
                << "system " << run.system << " range " << run.range;
        }
    }

    std::vector<Slot> before_;
    std::vector<std::vector<Slot>> runs_;
};

struct GrowCase {
    const char* name;
    int first, last, wanted;
    int added;  // plain slots put in behind `last`
};

class GrowingRun : public MovingRuns, public ::testing::WithParamInterface<GrowCase> {};

TEST_P(GrowingRun, InsertsPlainSlotsAndMovesEveryLaterRunOfEverySystemUp) {
    const GrowCase& c = GetParam();
    QW2::DimStorAdd(int16_t(c.first), int16_t(c.last), int16_t(c.wanted));
    std::vector<Slot> want = before_;
    want.insert(want.begin() + c.last, std::size_t(c.added), Slot{});
    EXPECT_EQ(Count(), 10 + c.added);
    EXPECT_EQ(Slots(1, Count()), want);
    ExpectOtherRunsKeepTheirEntries(c.first);
    // The grown run's own slots are its caller's to set.
    const auto own = std::find_if(std::begin(AlternateRuns), std::end(AlternateRuns),
                                  [&](const PlacedRun& r) { return First(r.system, r.range) == c.first; });
    ASSERT_NE(own, std::end(AlternateRuns));
    EXPECT_EQ(Last(own->system, own->range), c.last);
    EXPECT_EQ(ShowChanged, 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, GrowingRun,
                         ::testing::Values(GrowCase{"FirstRun", 1, 3, 5, 2},
                                           GrowCase{"OtherSystemsRunInTheMiddle", 4, 6, 6, 3},
                                           GrowCase{"LastRunMovesNothing", 9, 10, 4, 2},
                                           GrowCase{"SameSize", 4, 6, 3, 0}, GrowCase{"Smaller", 4, 6, 2, 0},
                                           GrowCase{"NothingWanted", 4, 6, 0, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

struct RemoveCase {
    const char* name;
    int first, last;
    int removed;
};

class RemovingSlots : public MovingRuns, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(RemovingSlots, TakesTheSlotsOutAndMovesEveryLaterRunOfEverySystemDown) {
    const RemoveCase& c = GetParam();
    QW2::DimStorDelete(int16_t(c.first), int16_t(c.last));
    std::vector<Slot> want = before_;
    if (c.removed > 0) want.erase(want.begin() + (c.first - 1), want.begin() + c.last);
    EXPECT_EQ(Count(), 10 - c.removed);
    EXPECT_EQ(Slots(1, Count()), want);
    ExpectOtherRunsKeepTheirEntries(c.removed > 0 ? c.first : 0);
    EXPECT_EQ(ShowChanged, -1);
}

INSTANTIATE_TEST_SUITE_P(Slots, RemovingSlots,
                         ::testing::Values(RemoveCase{"OtherSystemsRunInTheMiddle", 4, 6, 3},
                                           RemoveCase{"FirstRun", 1, 3, 3}, RemoveCase{"LastRunMovesNothing", 9, 10, 2},
                                           RemoveCase{"LastBeforeFirst", 6, 4, 0}, RemoveCase{"NoFirstSlot", 0, 3, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(MovingRuns, RemovingTheTopOfARunLeavesItsSlotsToTheCaller) {
    QW2::DimStorDelete(2, 3);
    EXPECT_EQ(First(SystemA, 1), 1);
    EXPECT_EQ(Last(SystemA, 1), 3);
    EXPECT_EQ(First(SystemB, 1), 2);
    EXPECT_EQ(Last(SystemB, 1), 4);
    EXPECT_EQ(Slots(2, 4), runs_[1]);
}

}  // namespace dimmer_storage_test
