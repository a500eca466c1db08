// tests/model/numbers_test.cpp: the three roundings and the wrapping steps.
#include <gtest/gtest.h>

#include "model/numbers.h"
#include "platform/runtime/rt.h"
#include "support/ShowTables.h"

namespace numbers_test {

struct RoundCase {
    const char* name;
    float x;
    int want;
};

class FNRWTest : public ShowTables, public ::testing::WithParamInterface<RoundCase> {};
TEST_P(FNRWTest, FirstDecimalDecidesAwayFromZero) { EXPECT_EQ(QW2::FNRW(GetParam().x), GetParam().want); }
INSTANTIATE_TEST_SUITE_P(Values, FNRWTest,
                         ::testing::Values(RoundCase{"BelowHalf", 0.49f, 0}, RoundCase{"Half", 0.5f, 1},
                                           RoundCase{"NegativeHalf", -0.5f, -1}, RoundCase{"TwoPointFour", 2.4f, 2},
                                           RoundCase{"SecondDecimalIgnored", 2.45f, 2},
                                           RoundCase{"TwoPointFive", 2.5f, 3}, RoundCase{"TwoPointNineFive", 2.95f, 3},
                                           RoundCase{"MinusTwoPointFive", -2.5f, -3},
                                           RoundCase{"MinusTwoPointFourFive", -2.45f, -2}, RoundCase{"Zero", 0.0f, 0},
                                           RoundCase{"Largest", 32767.4f, 32767}),
                         [](const auto& row) { return std::string(row.param.name); });

class FNRoundWholeTest : public ShowTables, public ::testing::WithParamInterface<RoundCase> {};
TEST_P(FNRoundWholeTest, FirstDecimalDecidesUpward) { EXPECT_EQ(QW2::FNRoundWhole(GetParam().x), GetParam().want); }
INSTANTIATE_TEST_SUITE_P(Values, FNRoundWholeTest,
                         ::testing::Values(RoundCase{"TwoPointFour", 2.4f, 2}, RoundCase{"TwoPointFourFive", 2.45f, 2},
                                           RoundCase{"TwoPointFive", 2.5f, 3}, RoundCase{"FiveHundredths", 0.05f, 0},
                                           RoundCase{"Zero", 0.0f, 0},
                                           // 1.5 inches in hundredths as millimetres: 150 x 0.254 = 38.1
                                           RoundCase{"Margin", 150 * 0.254f, 38}),
                         [](const auto& row) { return std::string(row.param.name); });

struct TwoDecimalCase {
    const char* name;
    float x;
    float want;
};
class FNRoundTest : public ShowTables, public ::testing::WithParamInterface<TwoDecimalCase> {};
TEST_P(FNRoundTest, ThirdDecimalDecides) { EXPECT_FLOAT_EQ(QW2::FNRound(GetParam().x), GetParam().want); }
INSTANTIATE_TEST_SUITE_P(Values, FNRoundTest,
                         ::testing::Values(TwoDecimalCase{"Down", 1.234f, 1.23f}, TwoDecimalCase{"Up", 1.235f, 1.24f},
                                           TwoDecimalCase{"NegativeAway", -1.235f, -1.24f},
                                           TwoDecimalCase{"CarriesToWhole", 2.999f, 3.0f},
                                           TwoDecimalCase{"TinyToZero", 0.004f, 0.0f},
                                           TwoDecimalCase{"FourthDecimalIgnored", 1.2349f, 1.23f}),
                         [](const auto& row) { return std::string(row.param.name); });

struct WrapCase {
    const char* name;
    bool up;
    int16_t value;
    int16_t want;
};
class WrapTest : public ::testing::TestWithParam<WrapCase> {};
TEST_P(WrapTest, StepsWithinLowAndHigh) {
    int16_t value = GetParam().value;
    if (GetParam().up) QW2::StepUpWrap(509, 515, value);
    else QW2::StepDownWrap(509, 515, value);
    EXPECT_EQ(value, GetParam().want);
}
INSTANTIATE_TEST_SUITE_P(Values, WrapTest,
                         ::testing::Values(WrapCase{"UpPastHigh", true, 515, 509}, WrapCase{"UpInside", true, 510, 511},
                                           WrapCase{"UpFromBelowLow", true, 100, 101},
                                           WrapCase{"DownPastLow", false, 509, 515},
                                           WrapCase{"DownInside", false, 512, 511},
                                           WrapCase{"DownFromAboveHigh", false, 900, 899}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Counters, StepsPastTheSixteenBitRangeReachTheCaller) {
    int16_t n = 32767;
    EXPECT_THROW(qw::BumpCount(n), pf::RtError);
    int16_t low = -32768;
    EXPECT_THROW(QW2::StepDownWrap(-32768, 0, low), pf::RtError);
    int16_t high = 32767;
    EXPECT_THROW(QW2::StepUpWrap(0, 32767, high), pf::RtError);
}

TEST(Counters, MaxOfAndSwap) {
    EXPECT_EQ(QW2::MaxOf(-3, -7), -3);
    EXPECT_EQ(QW2::MaxOf(4, 4), 4);
    std::string a = "A", b = "B";
    QW1::SwapValues(a, b);
    EXPECT_EQ(a + b, "BA");
}

}  // namespace numbers_test
