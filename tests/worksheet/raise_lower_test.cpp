// tests/worksheet/raise_lower_test.cpp: the step of each kind of column, its
// bounds, and the columns that have no number.
#include <gtest/gtest.h>

#include <string>

#include "platform/windows/msgbox.h"
#include "platform/scripting/script.h"
#include "state/keyboard_state.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "worksheet/raise_lower.h"

namespace {

constexpr int16_t Mark = 0, Channel = 1, Dimmer = 2, Unit = 3, Wattage = 4, System = 6, Number1 = 7,
                  Number2 = 8, Number3 = 9, Purpose = 11, ExternalId = 23;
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
    ::testing::Values(
        StepCase{"ChannelEmptyUp", Channel, "", Up, "1", Channel},
        StepCase{"ChannelEmptyDown", Channel, "", Down, "", Channel},
        StepCase{"ChannelLetterStays", Channel, "12A", Up, "13A", Channel},
        StepCase{"ChannelTopDropsTheLetter", Channel, "3000A", Up, "3000", Channel},
        StepCase{"ChannelAtTheTop", Channel, "3000", Up, "3000", Channel},
        StepCase{"ChannelBlanksTrimmed", Channel, " 7 ", Down, "6", Channel},
        StepCase{"NonDimTowardZero", Dimmer, "N5", Up, "N4", Dimmer},
        StepCase{"NonDimLoweredToNothing", Dimmer, "N5", Down, "", Dimmer},
        StepCase{"DimmerUp", Dimmer, "101", Up, "102", Dimmer},
        StepCase{"KilowattToWatts", Wattage, "1kw", Up, "1010w", Wattage},
        StepCase{"WattsDown", Wattage, "575", Down, "565w", Wattage},
        StepCase{"WholeNumberAboveTheBound", Number1, "32500", Up, "32000", Number1},
        StepCase{"WholeNumberDown", Number1, "-4", Down, "-5", Number1},
        StepCase{"TenthsStopAtTheTop", Number2, "3199.5", Up, "3200.0", Number2},
        StepCase{"HundredthsUp", Number3, "1.25", Up, "2.25", Number3},
        StepCase{"UnitNumber", Unit, "12", Up, "13", Unit},
        StepCase{"UnitNumberAtTheTop", Unit, "250", Up, "250", Unit},
        StepCase{"UnitLetterAfterKeepsIt", Unit, "12a", Up, "13a", Unit},
        StepCase{"UnitLetterFirstStepsTheLetter", Unit, "A12", Up, "B12", Unit},
        StepCase{"UnitLetterZStays", Unit, "Z5", Up, "Z5", Unit},
        StepCase{"UnitLetterAStays", Unit, "A5", Down, "A5", Unit},
        StepCase{"UnitEmptyStartsFromNothing", Unit, "", Up, "1", Unit},
        StepCase{"SystemUp", System, "B", Up, "C", System},
        StepCase{"SystemFStays", System, "F", Up, "F", System},
        StepCase{"SystemAStays", System, "A", Down, "A", System},
        StepCase{"PurposeRefused", Purpose, " Front wash ", Up, "Front wash", 0},
        StepCase{"MarkRefused", Mark, "AB", Down, "AB", 0},
        StepCase{"BeyondTheStoredColumns", ExternalId, " X1 ", Up, " X1 ", 0}),
    [](const auto& row) { return std::string(row.param.name); });

using StepBadText = ShowTables;

TEST_F(StepBadText, InvalidTextIsReportedAndNothingStepped) {
    gCid = Channel;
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

INSTANTIATE_TEST_SUITE_P(
    Bounds, Limits,
    ::testing::Values(LimitCase{"Inside", 100, 10, 200, 110, 200},
                      LimitCase{"TopOfTheRange", 32767, 100, 32000, 32000, 32667},
                      LimitCase{"BottomOfTheRange", -32768, 100, -32000, -32668, -32000}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
