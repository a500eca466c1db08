// tests/dimmers/auto_assign_test.cpp: automatic dimmer assigning's run and
// allocation pass on a small show of system A: twofer sets by load and
// capacity, added ranges and their renumbering, existing ranges with spares,
// bad and used dimmers, non-dims, striplights, marks, erasing and the spares
// question.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "dimmers/auto_assign_pass.h"
#include "dimmers/auto_assign_run.h"
#include "dimmers/dim_details.h"
#include "model/dimmer_storage.h"
#include "model/unit_numbers.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/auto_assign_state.h"
#include "state/dimmer_tables.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"

namespace auto_assign_test {

namespace {

constexpr int16_t Bad = 1;

class AutoAssign : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        AutoAssignTo = AssignAllKinds;
        AutoAssignWhat = 0;
    }

    // Adding ranges of these capacities in watts.
    static void AddRanges(std::initializer_list<int16_t> capacities) {
        AutoAssignMethod = AssignAddRanges;
        int k = 1;
        for (int16_t capacity : capacities) AutoAssignCapacities(k++) = capacity;
    }
    // An existing range of system A with its dimmer entries.
    static void Range(int r, int start, int end, int capacity, int rack = 0, int type = 0) {
        AutoAssignMethod = AssignExistingRanges;
        auto& ranges = DimmerRanges(0);
        ranges(r, RangeStart) = int16_t(start);
        ranges(r, RangeEnd) = int16_t(end);
        ranges(r, RangeCapacity) = int16_t(capacity);
        ranges(r, RangeRackSize) = int16_t(rack);
        ranges(r, RangeType) = int16_t(type);
        gSysNum = 0;
        CurrentDimRange = int16_t(r);
        QW2::CheckDimStorage();
    }
    static void SetStatus(int dimmer, int16_t status) {
        DimmerDetails(Utilities::FNLocateDimDetail(int16_t(dimmer * 10), 0), DetailStatus) = status;
    }
    // A unit on the channel (number x 10 + letter) with its load.
    static int16_t Unit(int channel, int watts, int16_t position = 0, int16_t unitCode = 0, int16_t dimmer = 0,
                        int system = 0) {
        return AddItem({{ChannelCategory, channel},
                        {WattageCategory, watts},
                        {PositionCategory, position},
                        {UnitCategory, unitCode},
                        {DimmerCategory, dimmer},
                        {SystemCategory, system}});
    }
    static int16_t Dimmer(int16_t item) { return ItemTable(item, DimmerCategory); }
    static std::set<int16_t> DimmersOf(const std::vector<int16_t>& items) {
        std::set<int16_t> dimmers;
        for (int16_t item : items)
            if (Dimmer(item) != 0) dimmers.insert(Dimmer(item));
        return dimmers;
    }
    static int16_t Field(int r, int field) { return DimmerRanges(0)(r, field); }
};

TEST_F(AutoAssign, TwoUnitsShareADimmerOfTheSmallestRangeTheirLoadFits) {
    AddRanges({1200, 2400});
    const int16_t a = Unit(50, 1000), b = Unit(50, 1000);
    Utilities::AutoDimmerAssign();
    EXPECT_EQ(Dimmer(a), 10);
    EXPECT_EQ(Dimmer(b), 10);
    EXPECT_EQ(gHD(0), 2);
    EXPECT_EQ(DimmerRangeLabels(0, 1), "(Not Needed)");
    EXPECT_EQ(Field(1, RangeStart), 0);
    EXPECT_EQ(Field(1, RangeEnd), 0);
    EXPECT_EQ(Field(1, RangeCapacity), 1200);
    EXPECT_EQ(DimmerRangeLabels(0, 2), "** Added **");
    EXPECT_EQ(Field(2, RangeCapacity), 2400);
    EXPECT_EQ(Field(2, RangeStart), 1);
    EXPECT_EQ(Field(2, RangeEnd), 6);
    EXPECT_EQ(AutoAssignNotFit, 0);
}

struct SetCase {
    const char* name;
    std::vector<std::vector<int>> units;  // channel, watts, position slot
    size_t dimmers;                       // distinct dimmers handed out
    std::vector<size_t> without;          // units left without a dimmer
    int16_t notFit;
};
class OneSmallRange : public AutoAssign, public ::testing::WithParamInterface<SetCase> {};

TEST_P(OneSmallRange, SplitsTwoferSetsByCapacityChannelAndGroup) {
    const int16_t pipe1 = AddName(PositionList, "Pipe 1"), pipe2 = AddName(PositionList, "Pipe 2");
    DimmerGroups(pipe1) = 1;
    DimmerGroups(pipe2) = 2;
    const int16_t positions[3] = {0, pipe1, pipe2};
    AddRanges({1200});
    std::vector<int16_t> items;
    for (const auto& u : GetParam().units) items.push_back(Unit(u[0], u[1], positions[u[2]]));
    Utilities::AutoDimmerAssign();
    EXPECT_EQ(DimmersOf(items).size(), GetParam().dimmers);
    std::vector<size_t> without;
    for (size_t k = 0; k < items.size(); ++k)
        if (Dimmer(items[k]) == 0) without.push_back(k);
    EXPECT_EQ(without, GetParam().without);
    EXPECT_EQ(AutoAssignNotFit, GetParam().notFit);
}

INSTANTIATE_TEST_SUITE_P(
    Units, OneSmallRange,
    ::testing::Values(SetCase{"ThreeOf600HalveThenOneAlone", {{50, 600, 0}, {50, 600, 0}, {50, 600, 0}}, 2, {}, 0},
                      SetCase{"ThreeOf1000EachAlone", {{50, 1000, 0}, {50, 1000, 0}, {50, 1000, 0}}, 3, {}, 0},
                      SetCase{"HeavierThanEveryRange", {{50, 1000, 0}, {50, 1500, 0}}, 1, {1}, -1},
                      SetCase{"LetteredChannelApart", {{120, 600, 0}, {121, 600, 0}}, 2, {}, 0},
                      SetCase{"OtherGroupApart", {{50, 600, 1}, {50, 600, 2}}, 2, {}, 0},
                      SetCase{"SameGroupShares", {{50, 600, 1}, {50, 600, 1}}, 1, {}, 0},
                      SetCase{"NoChannelNoDimmer", {{0, 600, 0}}, 0, {0}, 0},
                      SetCase{"NoLoadNoDimmerNoNote", {{50, 0, 0}}, 0, {0}, 0}),
    [](const auto& row) { return std::string(row.param.name); });

struct RenumberCase {
    const char* name;
    int small, large;  // units of 1000 W (each on its own 1200 W dimmer) and of 2000 W
    int16_t smallEnd, largeStart, largeEnd;
};
class Renumbering : public AutoAssign, public ::testing::WithParamInterface<RenumberCase> {};

TEST_P(Renumbering, LaysTheUsedRangesOutInRacksOfSix) {
    AddRanges({1200, 2400});
    std::vector<int16_t> small, large;
    int channel = 10;
    for (int k = 0; k < GetParam().small; ++k) small.push_back(Unit(channel += 10, 1000));
    for (int k = 0; k < GetParam().large; ++k) large.push_back(Unit(channel += 10, 2000));
    Utilities::AutoDimmerAssign();
    EXPECT_EQ(Field(1, RangeStart), 1);
    EXPECT_EQ(Field(1, RangeEnd), GetParam().smallEnd);
    EXPECT_EQ(Field(2, RangeStart), GetParam().largeStart);
    EXPECT_EQ(Field(2, RangeEnd), GetParam().largeEnd);
    for (size_t k = 0; k < small.size(); ++k) EXPECT_EQ(Dimmer(small[k]), int16_t((k + 1) * 10));
    for (size_t k = 0; k < large.size(); ++k) EXPECT_EQ(Dimmer(large[k]), int16_t((GetParam().largeStart + k) * 10));
}

INSTANTIATE_TEST_SUITE_P(Uses, Renumbering,
                         ::testing::Values(RenumberCase{"PartOfARack", 4, 2, 6, 7, 12},
                                           RenumberCase{"AWholeRack", 6, 2, 6, 7, 12},
                                           RenumberCase{"OneMoreThanARack", 7, 1, 12, 13, 18}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(AutoAssign, AddedRangesComeInAscendingCapacityAndUnusedOnesStayAsAdded) {
    AddRanges({6000, 0, 2400, 1200});
    Utilities::AutoDimmerAssign();
    ASSERT_EQ(gHD(0), 3);
    const int16_t capacities[3] = {1200, 2400, 6000};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(Field(r, RangeCapacity), capacities[r - 1]);
        EXPECT_EQ(Field(r, RangeSequence), r);
        EXPECT_EQ(Field(r, RangeStart), 1);
        EXPECT_EQ(Field(r, RangeEnd), 1);
        EXPECT_EQ(Field(r, RangeRackSize), 6);
        EXPECT_EQ(DimmerRangeLabels(0, r), "** Added **");
    }
}

TEST_F(AutoAssign, AddingRangesRemovesEveryOldRangeLabelAndEntryOfTheSystemOnly) {
    Range(1, 1, 24, 2400);
    Range(2, 101, 112, 1200);
    DimmerRangeLabels(0, 45) = "Old note";
    gSysNum = 1;
    CurrentDimRange = 1;
    DimmerRanges(1)(1, RangeStart) = 1;
    DimmerRanges(1)(1, RangeEnd) = 6;
    QW2::CheckDimStorage();
    gSysNum = 0;
    const int16_t kept = Unit(50, 500, 0, 0, 30, 1);
    AddRanges({2400});
    Utilities::AutoDimmerAssign();
    EXPECT_EQ(gHD(0), 1);
    EXPECT_EQ(DimmerRangeLabels(0, 45), "");
    EXPECT_EQ(DimmerDetails(0, 0), 6);
    EXPECT_EQ(DimmerRanges(1)(1, RangeFirstSlot), 1);
    EXPECT_EQ(DimmerDetails(6, DetailNumber), 6);
    EXPECT_EQ(Dimmer(kept), 30);
}

TEST_F(AutoAssign, ExistingRangeSkipsUsedBadAndSpareDimmers) {
    Range(1, 1, 24, 2400, 12);
    SetStatus(3, Bad);
    AutoAssignSpares = 2;
    Unit(900, 500, 0, 0, 10);
    Unit(910, 500, 0, 0, 20);
    std::vector<int16_t> units;
    for (int k = 1; k <= 10; ++k) units.push_back(Unit(k * 10, 500));
    Utilities::AutoDimmerAssign();
    std::vector<int16_t> given;
    for (int16_t item : units) given.push_back(int16_t(Dimmer(item) / 10));
    EXPECT_EQ(given, (std::vector<int16_t>{4, 5, 6, 7, 8, 9, 10, 13, 14, 15}));
    // The range's dimmers that the run did not hand out.
    EXPECT_EQ(Field(1, RangeLastGiven), 14);
}

TEST_F(AutoAssign, SparesCountRacksFromZeroNotFromTheRangeStart) {
    Range(1, 101, 124, 2400, 12);
    AutoAssignSpares = 2;
    std::vector<int16_t> units;
    for (int k = 1; k <= 7; ++k) units.push_back(Unit(k * 10, 500));
    Utilities::AutoDimmerAssign();
    EXPECT_EQ(Dimmer(units[5]), 1060);
    EXPECT_EQ(Dimmer(units[6]), 1090);
}

TEST_F(AutoAssign, AUnitOnALetteredDimmerKeepsItsDimmerFromBeingHandedOut) {
    Range(1, 1, 24, 2400);
    for (int d = 1; d <= 11; ++d) Unit(900 + d, 500, 0, 0, int16_t(d * 10));
    Unit(950, 500, 0, 0, 121);
    const int16_t unit = Unit(10, 500);
    Utilities::AutoDimmerAssign();
    EXPECT_EQ(Dimmer(unit), 130);
}

TEST_F(AutoAssign, AFullRangeHandsOutNothing) {
    Range(1, 1, 3, 2400);
    SetStatus(2, Bad);
    Unit(900, 500, 0, 0, 10);
    Unit(910, 500, 0, 0, 30);
    const int16_t unit = Unit(10, 500);
    Utilities::AutoDimmerAssign();
    EXPECT_EQ(Dimmer(unit), 0);
    EXPECT_EQ(AutoAssignNotFit, -1);
}

TEST_F(AutoAssign, NonDimsAreWalkedByMagnitude) {
    AutoAssignWhat = 1;
    Range(1, -1, -12, 100, 6, 1);
    AutoAssignSpares = 2;
    Unit(900, 100, 0, 0, -10);
    Unit(910, 100, 0, 0, -20);
    std::vector<int16_t> units;
    for (int k = 1; k <= 3; ++k) units.push_back(Unit(k * 10, 100));
    Utilities::AutoDimmerAssign();
    // N3 and N4 free, then N5 and N6 left as the rack's spares.
    EXPECT_EQ(Dimmer(units[0]), -30);
    EXPECT_EQ(Dimmer(units[1]), -40);
    EXPECT_EQ(Dimmer(units[2]), -70);
}

TEST_F(AutoAssign, StriplightsFirstShareOnlyWithEachOther) {
    AddRanges({2400});
    AutoAssignStripsFirst = -1;
    const int16_t a1 = Unit(50, 1000, 0, QW1::MakeUnitCode(1, 1, 1));
    const int16_t n1 = Unit(50, 1000, 0, QW1::MakeUnitCode(1, 0, 0));
    const int16_t a2 = Unit(50, 1000, 0, QW1::MakeUnitCode(2, 1, 1));
    const int16_t n2 = Unit(50, 1000, 0, QW1::MakeUnitCode(2, 0, 0));
    Utilities::AutoDimmerAssign();
    EXPECT_EQ(Dimmer(a1), 10);
    EXPECT_EQ(Dimmer(a2), 10);
    EXPECT_EQ(Dimmer(n1), 20);
    EXPECT_EQ(Dimmer(n2), 20);
}

TEST_F(AutoAssign, PeripheralControlServesOnlyUnitsWithoutLoad) {
    AutoAssignWhat = AssignPeripheral;
    AddRanges({1200});
    const int16_t a = Unit(50, 0), b = Unit(50, 0), lamp = Unit(60, 500);
    Utilities::AutoDimmerAssign();
    EXPECT_EQ(Dimmer(a), 10);
    EXPECT_EQ(Dimmer(b), 10);
    EXPECT_EQ(Dimmer(lamp), 0);
    EXPECT_EQ(AutoAssignNotFit, -1);
    EXPECT_EQ(Field(1, RangeType), AssignPeripheral);
    EXPECT_EQ(Field(1, RangeRackSize), 512);
    EXPECT_EQ(Field(1, RangeEnd), 6);
}

TEST_F(AutoAssign, ErasingFreesDimmersOfTheSystemAndNotesUnitsWithoutWattage) {
    Range(1, 1, 24, 2400);
    AutoAssignErase = -1;
    const int16_t had = Unit(10, 500, 0, 0, 50);
    const int16_t dark = Unit(20, 0, 0, 0, 60);
    const int16_t other = Unit(10, 500, 0, 0, 70, 1);
    Utilities::AutoDimmerAssign();
    EXPECT_EQ(Dimmer(had), 10);
    EXPECT_EQ(Dimmer(dark), 0);
    EXPECT_EQ(Dimmer(other), 70);
    EXPECT_EQ(AutoAssignNoWatts, -1);
    EXPECT_EQ(AutoAssignNotFit, 0);
}

TEST_F(AutoAssign, WithoutErasingAssignedUnitsKeepTheirDimmers) {
    Range(1, 1, 24, 2400);
    const int16_t had = Unit(10, 500, 0, 0, 50);
    const int16_t unit = Unit(20, 500);
    Utilities::AutoDimmerAssign();
    EXPECT_EQ(Dimmer(had), 50);
    EXPECT_EQ(Dimmer(unit), 10);
    EXPECT_EQ(AutoAssignNoWatts, 0);
}

TEST_F(AutoAssign, OnlyTheChosenKindReceivesDimmers) {
    const int16_t light = AddName(InstrumentTypeList, "Leko"), mover = AddName(InstrumentTypeList, "Spot");
    TypeDetails(mover, TypeKind) = 1;
    AutoAssignTo = 1;
    AddRanges({2400});
    const int16_t a = AddItem({{ChannelCategory, 10}, {WattageCategory, 500}, {TypeCategory, light}});
    const int16_t b = AddItem({{ChannelCategory, 20}, {WattageCategory, 500}, {TypeCategory, mover}});
    Utilities::AutoDimmerAssign();
    EXPECT_EQ(Dimmer(a), 0);
    EXPECT_EQ(Dimmer(b), 10);
}

struct MarkCase {
    const char* name;
    int16_t mark;
    const char* letter;
    int16_t want;
};
class Marks : public AutoAssign, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(Marks, AssignedItemGainsTheMarkLetterAndKeepsItsOthers) {
    AddRanges({2400});
    const int16_t unit = AddItem({{MarkCategory, 1}, {ChannelCategory, 10}, {WattageCategory, 500}});
    AutoAssignMark = GetParam().mark;
    MarkLetterStr = GetParam().letter;
    Utilities::AutoDimmerAssign();
    EXPECT_EQ(ItemTable(unit, MarkCategory), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Letters, Marks,
                         ::testing::Values(MarkCase{"P", -1, "P", 1 | 64}, MarkCase{"NotChosen", 0, "P", 1},
                                           MarkCase{"NoLetter", -1, "", 1}, MarkCase{"NotAMarkLetter", -1, "Z", 1},
                                           MarkCase{"LowerCaseIsNot", -1, "p", 1}),
                         [](const auto& row) { return std::string(row.param.name); });

struct SparesCase {
    const char* name;
    int16_t spares;
    int answer;  // 0: no question expected
    int16_t want;
};
class RackSpares : public AutoAssign, public ::testing::WithParamInterface<SparesCase> {};

TEST_P(RackSpares, AsksWhenARackIsSmallerThanTheSpares) {
    Range(1, 1, 12, 2400, 12);
    Range(2, 13, 18, 2400, 6);
    AutoAssignSpares = GetParam().spares;
    if (GetParam().answer != 0) pf::script::QueueMsgBoxAnswer(GetParam().answer);
    EXPECT_EQ(Utilities::FNCheckRackSpares(1), GetParam().want);
    const auto& shown = pf::script::Messages();
    ASSERT_EQ(shown.size(), GetParam().answer != 0 ? 1u : 0u);
    if (shown.empty()) return;
    EXPECT_EQ(
        shown[0].prompt,
        "Your rack sizes are smaller\r\nthan the number of spares you want.\r\n\r\nDo you want to go ahead anyway?");
    EXPECT_EQ(shown[0].style, pf::vbYesNo + pf::vbQuestion + pf::vbDefaultButton2);
}

INSTANTIATE_TEST_SUITE_P(Answers, RackSpares,
                         ::testing::Values(SparesCase{"No", 8, pf::vbNo, 0}, SparesCase{"Yes", 8, pf::vbYes, 1},
                                           SparesCase{"RacksLargeEnough", 6, 0, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(AutoAssign, DeletingARangeTakesItsEntriesAndMovesTheRestUp) {
    Range(1, 1, 6, 2400);
    Range(2, 7, 12, 1200);
    DimmerRangeLabels(0, 2) = "Second";
    Utilities::DelDmrRange(1);
    EXPECT_EQ(gHD(0), 1);
    EXPECT_EQ(Field(1, RangeStart), 7);
    EXPECT_EQ(DimmerRangeLabels(0, 1), "Second");
    EXPECT_EQ(Field(1, RangeFirstSlot), 1);
    EXPECT_EQ(DimmerDetails(0, 0), 6);
    EXPECT_EQ(DimmerDetails(1, DetailNumber), 7);
    Utilities::DelDmrRange(0);
    EXPECT_EQ(gHD(0), 1);
}

}  // namespace

}  // namespace auto_assign_test
