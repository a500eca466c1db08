// tests/core/holiday_test.cpp: the splash window's holiday greeting by date.
#include <gtest/gtest.h>

#include <string>

#include "core/holiday.h"
#include "platform/runtime/datetime.h"
#include "support/ShowTables.h"

namespace holiday_test {

namespace {

struct HolidayCase {
    const char* name;
    int month, day;
    const char* greeting;
};

class HolidayGreeting : public ShowTables, public ::testing::WithParamInterface<HolidayCase> {
protected:
    void TearDown() override {
        pf::UseSystemClock();
        ShowTables::TearDown();
    }
};

TEST_P(HolidayGreeting, NamesTheHolidayOfToday) {
    const HolidayCase& c = GetParam();
    pf::SetTestClock(pf::DateTime{2003, c.month, c.day, 9, 30, 0});
    EXPECT_EQ(Misc::FNHolidayStr(), c.greeting);
}

INSTANTIATE_TEST_SUITE_P(Dates, HolidayGreeting,
                         ::testing::Values(HolidayCase{"NewYear", 1, 1, "Today is New Year's"},
                                           HolidayCase{"Valentine", 2, 14, "Today is Valentine's Day"},
                                           HolidayCase{"Independence", 7, 4, "Today is Independence Day"},
                                           HolidayCase{"Washington", 2, 22, "Today is Washington's Birthday"},
                                           HolidayCase{"Halloween", 10, 31, "Today is Halloween"},
                                           HolidayCase{"Lincoln", 2, 12, "Today is Lincoln's Birthday"},
                                           HolidayCase{"Commonwealth", 3, 12, "Today is Commonwealth Day"},
                                           HolidayCase{"Canada", 7, 1, "Today is Canada Day"},
                                           HolidayCase{"Swithin", 7, 15, "Today is St. Swithin's Day"},
                                           HolidayCase{"AprilFool", 4, 1, "Today is April Fool's Day"},
                                           HolidayCase{"Boxing", 12, 26, "Today is Boxing Day"},
                                           HolidayCase{"Flag", 6, 14, "Today is Flag Day"},
                                           HolidayCase{"Bastille", 7, 14, "Today is Bastille Day"},
                                           HolidayCase{"Lupercalia", 2, 15, "Today is Lupercalia"},
                                           HolidayCase{"MayDay", 5, 1, "Today is May Day"},
                                           HolidayCase{"Patrick", 3, 17, "Today is St. Patrick's Day"},
                                           HolidayCase{"Ides", 3, 15, "Today is The Ides of March"},
                                           HolidayCase{"GroundHog", 2, 2, "Today is Ground Hog Day"},
                                           HolidayCase{"Christmas", 12, 25, ""},
                                           HolidayCase{"DayAfterIndependence", 7, 5, ""},
                                           // Month and day swapped must not match 07/04.
                                           HolidayCase{"AprilSeventh", 4, 7, ""}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace holiday_test
