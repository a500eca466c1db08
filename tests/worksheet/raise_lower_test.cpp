// tests/worksheet/raise_lower_test.cpp: the step of each kind of column, its
// bounds, and the columns that have no number.
#include <gtest/gtest.h>

#include <string>

#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/keyboard_state.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "worksheet/raise_lower.h"

namespace raise_lower_test {

namespace {

constexpr int16_t Up = 1, Down = -1;

struct StepCase {
    const char* name;
    int16_t category;
    const char* text;
    int16_t direction;
    const char* want;
    int16_t result;  // the category to commit into, 0 refused
};

class Steps : public ShowTables, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Steps, MoveOneUnitOfTheColumnWithinItsBounds) {
    const StepCase& c = GetParam();
    gCid = c.category;
    LastClickCat = 5;
    std::string text = c.text;
    EXPECT_EQ(Display2::FNStepText(text, c.direction), c.result);
    EXPECT_EQ(text, c.want);
    EXPECT_EQ(LastClickCat, c.result != 0 ? c.category : 5);
    const bool beeped = !pf::script::Sounds().empty() && pf::script::Sounds().back() == "beep";
    EXPECT_EQ(beeped, c.result == 0 && c.category <= 21);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, Steps,
    ::testing::Values(StepCase{"ChannelEmptyUp", ChannelCategory, "", Up, "1", ChannelCategory},
                      StepCase{"ChannelEmptyDown", ChannelCategory, "", Down, "", ChannelCategory},
                      StepCase{"ChannelLetterStays", ChannelCategory, "12A", Up, "13A", ChannelCategory},
                      StepCase{"ChannelTopDropsTheLetter", ChannelCategory, "3000A", Up, "3000", ChannelCategory},
                      StepCase{"ChannelAtTheTop", ChannelCategory, "3000", Up, "3000", ChannelCategory},
                      StepCase{"ChannelBlanksTrimmed", ChannelCategory, " 7 ", Down, "6", ChannelCategory},
                      StepCase{"NonDimTowardZero", DimmerCategory, "N5", Up, "N4", DimmerCategory},
                      StepCase{"NonDimLoweredToNothing", DimmerCategory, "N5", Down, "", DimmerCategory},
                      StepCase{"DimmerUp", DimmerCategory, "101", Up, "102", DimmerCategory},
                      StepCase{"KilowattToWatts", WattageCategory, "1kw", Up, "1010w", WattageCategory},
                      StepCase{"WattsDown", WattageCategory, "575", Down, "565w", WattageCategory},
                      StepCase{"WholeNumberAboveTheBound", Number1Category, "32500", Up, "32000", Number1Category},
                      StepCase{"WholeNumberDown", Number1Category, "-4", Down, "-5", Number1Category},
                      StepCase{"TenthsStopAtTheTop", Number2Category, "3199.5", Up, "3200.0", Number2Category},
                      StepCase{"HundredthsUp", Number3Category, "1.25", Up, "2.25", Number3Category},
                      StepCase{"UnitNumber", UnitCategory, "12", Up, "13", UnitCategory},
                      StepCase{"UnitNumberAtTheTop", UnitCategory, "250", Up, "250", UnitCategory},
                      StepCase{"UnitLetterAfterKeepsIt", UnitCategory, "12a", Up, "13a", UnitCategory},
                      StepCase{"UnitLetterFirstStepsTheLetter", UnitCategory, "A12", Up, "B12", UnitCategory},
                      StepCase{"UnitLetterZStays", UnitCategory, "Z5", Up, "Z5", UnitCategory},
                      StepCase{"UnitLetterAStays", UnitCategory, "A5", Down, "A5", UnitCategory},
                      StepCase{"UnitEmptyStartsFromNothing", UnitCategory, "", Up, "1", UnitCategory},
                      StepCase{"SystemUp", SystemCategory, "B", Up, "C", SystemCategory},
                      StepCase{"SystemFStays", SystemCategory, "F", Up, "F", SystemCategory},
                      StepCase{"SystemAStays", SystemCategory, "A", Down, "A", SystemCategory},
                      StepCase{"PurposeRefused", PurposeCategory, " Front wash ", Up, "Front wash", 0},
                      StepCase{"MarkRefused", MarkCategory, "AB", Down, "AB", 0},
                      StepCase{"BeyondTheStoredColumns", ExternalIdCategory, " X1 ", Up, " X1 ", 0}),
    [](const auto& row) { return std::string(row.param.name); });

using StepBadText = ShowTables;

TEST_F(StepBadText, InvalidTextIsReportedAndNothingStepped) {
    gCid = ChannelCategory;
    LastClickCat = 5;
    std::string text = "abc";
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Display2::FNStepText(text, Up), 0);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(LastClickCat, 5);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_NE(pf::script::Messages()[0].prompt.find("\"abc\""), std::string::npos);
}

struct LimitCase {
    const char* name;
    int16_t a, b, limit;
    int16_t plus, minus;
};

class Limits : public ShowTables, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(Limits, ClampWithoutOverflow) {
    const LimitCase& c = GetParam();
    EXPECT_EQ(Display2::FNPlus2Limit(c.a, c.b, c.limit), c.plus);
    EXPECT_EQ(Display2::FNMinus2Limit(c.a, c.b, c.limit), c.minus);
}

INSTANTIATE_TEST_SUITE_P(Bounds, Limits,
                         ::testing::Values(LimitCase{"Inside", 100, 10, 200, 110, 200},
                                           LimitCase{"TopOfTheRange", 32767, 100, 32000, 32000, 32667},
                                           LimitCase{"BottomOfTheRange", -32768, 100, -32000, -32668, -32000}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace raise_lower_test
