// tests/platform/datetime_test.cpp: date patterns, the test clock across
// midnight and the year's end, and the random generator.
#include <gtest/gtest.h>

#include <set>

#include "platform/runtime/datetime.h"

namespace datetime_test {

namespace {

struct DateCase {
    const char* name;
    pf::DateTime when;
    const char* pattern;
    const char* want;
};
class DatePatterns : public ::testing::TestWithParam<DateCase> {};

TEST_P(DatePatterns, WriteTheDateInEnglish) {
    EXPECT_EQ(pf::FormatDate(GetParam().when, GetParam().pattern), GetParam().want);
}

constexpr pf::DateTime kMarch{2003, 3, 5, 17, 45, 0};      // a Wednesday
constexpr pf::DateTime kDecember{2026, 12, 13, 14, 5, 9};  // a Sunday

INSTANTIATE_TEST_SUITE_P(
    Patterns, DatePatterns,
    ::testing::Values(
        DateCase{"MonthDayYear", kMarch, "mm-dd-yyyy", "03-05-2003"}, DateCase{"Time", kMarch, "hh:mm:ss", "17:45:00"},
        DateCase{"DayMonthNameYear", kMarch, "dd mmm yyyy", "05 Mar 2003"},
        DateCase{"ShortTime", kMarch, "Short Time", "17:45"},
        DateCase{"ShortTimeMorning", pf::DateTime{2003, 3, 5, 9, 5, 0}, "Short Time", "09:05"},
        DateCase{"MonthDay", kMarch, "mm/dd", "03/05"},
        DateCase{"ErrorReportStamp", kDecember, "dddd mmm dd,yyyy @ hh:mm:ss", "Sunday Dec 13,2026 @ 14:05:09"},
        DateCase{"WeekdayMonthDay", kDecember, "ddd, mmm d yyyy", "Sun, Dec 13 2026"},
        DateCase{"SingleDigitDay", kMarch, "ddd, mmm d yyyy", "Wed, Mar 5 2003"},
        DateCase{"AfternoonTwelveHour", kDecember, "hh:mm AMPM", "02:05 PM"},
        DateCase{"EveningTwelveHour", kMarch, "hh:mm AMPM", "05:45 PM"},
        DateCase{"MidnightIsTwelveAM", pf::DateTime{2003, 3, 5, 0, 30, 0}, "hh:mm AMPM", "12:30 AM"},
        DateCase{"NoonIsTwelvePM", pf::DateTime{2003, 3, 5, 12, 0, 0}, "hh:mm AMPM", "12:00 PM"},
        DateCase{"MinutesBeforeSeconds", kDecember, "mm:ss", "05:09"},
        DateCase{"FullMonthAndLeapDay", pf::DateTime{2024, 2, 29, 0, 0, 0}, "dddd mmmm d yyyy",
                 "Thursday February 29 2024"},
        DateCase{"TwoDigitYear", kMarch, "m/d/yy", "3/5/03"}, DateCase{"QuotedLiteral", kMarch, "\"Day\" d", "Day 5"}),
    [](const auto& row) { return std::string(row.param.name); });

class TestClock : public ::testing::Test {
protected:
    void TearDown() override { pf::UseSystemClock(); }
};

TEST_F(TestClock, CrossesMidnightAndTheYearWhileTheWholeSecondClockKeepsCounting) {
    pf::SetTestClock({2003, 12, 31, 23, 59, 58});
    int64_t start = pf::ClockSeconds();
    EXPECT_DOUBLE_EQ(pf::Timer(), 86398);
    pf::AdvanceTestClock(5.25);
    EXPECT_EQ(pf::ClockSeconds() - start, 5);
    EXPECT_DOUBLE_EQ(pf::Timer(), 3.25);
    pf::DateTime now = pf::Now();
    EXPECT_EQ(pf::FormatDate(now, "yyyy-mm-dd hh:mm:ss"), "2004-01-01 00:00:03");
}

TEST_F(TestClock, MakesHalfAnHourPassAtOnce) {
    pf::SetTestClock({2003, 3, 5, 17, 45, 0});
    int64_t start = pf::ClockSeconds();
    pf::AdvanceTestClock(1800);
    EXPECT_EQ(pf::ClockSeconds() - start, 1800);
    EXPECT_EQ(pf::FormatDate(pf::Now(), "Short Time"), "18:15");
}

TEST(SystemClock, WholeSecondClockIsNeverZeroAndNeverGoesBack) {
    pf::UseSystemClock();
    int64_t a = pf::ClockSeconds();
    int64_t b = pf::ClockSeconds();
    EXPECT_GT(a, 0);
    EXPECT_GE(b, a);
    double t = pf::Timer();
    EXPECT_GE(t, 0);
    EXPECT_LT(t, 86400);
}

TEST_F(TestClock, RandomNumbersLieInTheHalfOpenUnitAndRepeatFromTheSameClock) {
    pf::SetTestClock({2003, 3, 5, 17, 45, 0});
    pf::Randomize();
    std::vector<float> first;
    for (int i = 0; i < 2000; ++i) {
        float r = pf::Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        first.push_back(r);
    }
    EXPECT_GT(std::set<float>(first.begin(), first.end()).size(), 1900u);

    pf::SetTestClock({2003, 3, 5, 17, 45, 0});
    pf::Randomize();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(pf::Rnd(), first[i]);

    pf::SetTestClock({2003, 3, 5, 17, 46, 0});
    pf::Randomize();
    std::vector<float> other;
    for (int i = 0; i < 10; ++i) other.push_back(pf::Rnd());
    EXPECT_NE(other, std::vector<float>(first.begin(), first.begin() + 10));
}

}  // namespace

}  // namespace datetime_test
