// tests/platform/locale_test.cpp: numbers are read and written the same
// under a desktop whose locale writes a decimal comma.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/drawing/recording_surface.h"
#include "platform/runtime/rt.h"
#include "support/ShowTables.h"

namespace locale_test {

namespace {

constexpr const char* CommaLocale = "de_DE.UTF-8";

class CommaDecimalLocale : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        previous_ = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, CommaLocale), nullptr)
            << "The locale " << CommaLocale << " is not installed here (scripts/setup makes it with locale-gen)";
        // Without a decimal comma in force this test would prove nothing.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override {
        std::setlocale(LC_ALL, previous_.c_str());
        ShowTables::TearDown();
    }

private:
    std::string previous_;
};

}  // namespace

TEST_F(CommaDecimalLocale, ValReadsThePointAndStopsAtTheComma) {
    EXPECT_DOUBLE_EQ(pf::Val("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(pf::Val("-9.75E1"), -97.5);
    EXPECT_DOUBLE_EQ(pf::Val("1,5"), 1);
    EXPECT_EQ(pf::Val("1E-400"), 0);
    EXPECT_THROW(pf::Val("1E400"), pf::RtError);
}

TEST_F(CommaDecimalLocale, StrAndFormatWriteAPoint) {
    EXPECT_EQ(pf::Str(9.75), " 9.75");
    EXPECT_EQ(pf::Str(-0.125f), "-.125");
    EXPECT_EQ(pf::Str(1e-5), " 1E-05");
    EXPECT_EQ(pf::Format(1234.5, "#,##0.00"), "1,234.50");
    EXPECT_EQ(pf::Format(9.75, "0.0"), "9.8");
    EXPECT_EQ(pf::Format(0.25, "Percent"), "25.00%");
}

TEST_F(CommaDecimalLocale, RecordedPageWritesTwipsWithAPoint) {
    pf::RecordingSurface page;
    page.DrawSegment(0.5, 720.25, 1440.75, 8.125);
    ASSERT_EQ(page.Lines().size(), 1u);
    EXPECT_EQ(page.Lines()[0], "Line 0.5,720.25 1440.75,8.13 color 0 width 1");
}

}  // namespace locale_test
