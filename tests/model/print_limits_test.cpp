// tests/model/print_limits_test.cpp: describing the active printout limit,
// and the per-system filter of paperwork kinds printed once per system.
#include <gtest/gtest.h>

#include <string>

#include "model/print_limits.h"
#include "model/tables.h"
#include "print/print_job.h"
#include "support/ShowTables.h"

namespace {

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
    LimitKinds(4) = c.kinds;
    LimitCategory(4) = c.category;
    LimitOperator(4) = c.op;
    LimitText(4) = c.text;
    CurrentLimit = 4;
    EXPECT_EQ(qw::FNMakeLimitStr(), c.description);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, LimitDescription,
    ::testing::Values(
        LimitCase{"KindsOnly", 1 | 2, -1, 0, "", "Limited to Lights, Moving Lights"},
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
    LimitKinds(2) = 63;
    LimitCategory(2) = 14;
    LimitOperator(2) = 0;
    LimitText(2) = "R02";
    CurrentLimit = 2;
    EXPECT_EQ(qw::FNMakeLimitStr(), "Limited to Gel is R02");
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
