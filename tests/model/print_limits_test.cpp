// tests/model/print_limits_test.cpp: describing the active printout limit,
// and the per-system filter of paperwork kinds printed once per system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/phrase_lists.h"
#include "model/print_limits.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"

namespace print_limits_test {

namespace {

// Makes limit n the active one.
void ActivateLimit(int n, int16_t kinds, int16_t category, int16_t op, const char* text, int16_t value = 0) {
    LimitKinds(n) = kinds;
    LimitCategory(n) = category;
    LimitOperator(n) = op;
    LimitText(n) = text;
    LimitValue(n) = value;
    CurrentLimit = static_cast<int16_t>(n);
}

struct LimitCase {
    const char* name;
    int16_t kinds;
    int16_t category;
    int16_t op;
    const char* text;
    const char* description;
};

class LimitDescription : public ShowTables, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitDescription, DescribesTheActiveLimit) {
    const LimitCase& c = GetParam();
    ActivateLimit(4, c.kinds, c.category, c.op, c.text);
    EXPECT_EQ(qw::FNMakeLimitStr(), c.description);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, LimitDescription,
    ::testing::Values(LimitCase{"KindsOnly", 1 | 2, -1, 0, "", "Limited to Lights, Moving Lights"},
                      LimitCase{"ColorContains", 63, 14, 2, "R", "Limited to Color contains R"},
                      LimitCase{"DevicesAndChannel", 4, 1, 1, "12", "Limited to Devices and Chn is not 12"},
                      LimitCase{"BlankText", 63, 14, 0, "", "Limited to Color is [blank]"},
                      LimitCase{"TextIsTrimmed", 63, 11, 3, "  spot ", "Limited to Purpose does not contain spot"},
                      LimitCase{"AllButLights", 2 | 4 | 8 | 16 | 32, -1, 0, "",
                                "Limited to Moving Lights, Devices, Accessories, Power, Misc"},
                      LimitCase{"EveryKindNoCategory", 63, -1, 0, "", "Limited to "}),
    [](const auto& row) { return std::string(row.param.name); });

using LimitHeading = ShowTables;

TEST_F(LimitHeading, NoActiveLimitIsDescribedAsNothing) {
    LimitKinds(1) = 4;
    LimitCategory(1) = 1;
    CurrentLimit = 0;
    EXPECT_EQ(qw::FNMakeLimitStr(), "");
    CurrentLimit = 11;  // a stray settings value lets every item pass, so it names no limit
    EXPECT_EQ(qw::FNMakeLimitStr(), "");
}

TEST_F(LimitHeading, RenamedCategoryAppearsInTheDescription) {
    SetCategoryName(14, MediumName, "Gel");
    ActivateLimit(2, LimitAnyKind, 14, 0, "R02");
    EXPECT_EQ(qw::FNMakeLimitStr(), "Limited to Gel is R02");
}

// Items: 0 marked A, channel 12, Purpose "Spot", a Device; 1 marked A and B,
// channel 12A, no purpose, a Light; 2 unmarked, no channel, Purpose "Wash",
// no instrument type.
class LimitTest : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        gTN = 3;
        SetPhrase(1, 0, "Spot");
        SetPhrase(2, 0, "Wash");
        TypeDetails(1, TypeKind) = 2;
        TypeDetails(2, TypeKind) = 0;
        ItemTable(0, 0) = 1;
        ItemTable(0, 1) = 120;
        ItemTable(0, 11) = 1;
        ItemTable(0, 13) = 1;
        ItemTable(1, 0) = 3;
        ItemTable(1, 1) = 121;
        ItemTable(1, 13) = 2;
        ItemTable(2, 11) = 2;
    }
    static std::vector<bool> Passing() {
        std::vector<bool> pass;
        for (int16_t item = 0; item < 3; ++item) pass.push_back(QW1::FNLimitOK(item) == -1);
        return pass;
    }
};

struct PassCase {
    const char* name;
    int16_t kinds;
    int16_t category;
    int16_t op;
    const char* text;
    int16_t value;
    std::vector<bool> pass;
};

class ItemsPassingALimit : public LimitTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(ItemsPassingALimit, OnlyMatchingItemsPass) {
    const PassCase& c = GetParam();
    ActivateLimit(7, c.kinds, c.category, c.op, c.text, c.value);
    EXPECT_EQ(Passing(), c.pass);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ItemsPassingALimit,
    ::testing::Values(PassCase{"MarkIsA", 63, 0, 0, "A", 0, {true, false, false}},
                      PassCase{"MarkIsNotA", 63, 0, 1, "A", 0, {false, true, true}},
                      PassCase{"MarkContainsA", 63, 0, 2, "A", 0, {true, true, false}},
                      PassCase{"ChannelIs12NotIts12A", 63, 1, 0, "12", 120, {true, false, false}},
                      PassCase{"ContainsNothingMeansEmptyCell", 63, 11, 2, "", 0, {false, true, false}},
                      PassCase{"DoesNotContainNothingMeansFilledCell", 63, 11, 3, "", 0, {true, false, true}},
                      PassCase{"ContainsIsCaseSensitive", 63, 11, 2, "spot", 0, {false, false, false}},
                      PassCase{"DoesNotContain", 63, 11, 3, "Spot", 0, {false, true, true}},
                      PassCase{"DevicesOnly", 4, -1, 0, "", 0, {true, false, false}},
                      PassCase{"LightsIncludeItemsWithoutAType", 1, -1, 0, "", 0, {false, true, true}},
                      PassCase{"NoKindAtAll", 0, -1, 0, "", 0, {false, false, false}},
                      PassCase{"WrongKindFailsWhateverTheCategory", 1, 0, 0, "A", 0, {false, false, false}},
                      PassCase{"UnknownOperator", 63, 0, 4, "A", 0, {false, false, false}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(LimitTest, NoValidLimitLetsEveryItemPass) {
    LimitKinds.Fill(0);
    for (int16_t limit : {0, -1, 11}) {
        CurrentLimit = limit;
        EXPECT_EQ(Passing(), (std::vector<bool>{true, true, true})) << "limit " << limit;
    }
    CurrentLimit = 1;
    EXPECT_EQ(QW1::FNLimitOK(-1), -1);
}

class SystemFilter : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        gTN = 2;
        ItemTable(0, 6) = 0;  // system A
        ItemTable(1, 6) = 2;  // system C
        gPwork = 3;
    }
};

TEST_F(SystemFilter, KindNotSplitBySystemLetsEveryItemThrough) {
    PrintSteps(3, PrintStepSplitFlag) = 0;
    PrintSteps(3, PrintStepSystem) = 2;
    EXPECT_EQ(QW2::FNSysOK(0), -1);
    EXPECT_EQ(QW2::FNSysOK(1), -1);
}

TEST_F(SystemFilter, SplitKindTakesOnlyTheSystemBeingPrinted) {
    PrintSteps(3, PrintStepSplitFlag) = -1;
    PrintSteps(3, PrintStepSystem) = 2;
    EXPECT_EQ(QW2::FNSysOK(0), 0);
    EXPECT_EQ(QW2::FNSysOK(1), -1);
    // Another kind's state does not count.
    gPwork = 4;
    EXPECT_EQ(QW2::FNSysOK(0), -1);
}

}  // namespace

}  // namespace print_limits_test
