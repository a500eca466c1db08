// tests/dimmers/dimmer_use_report_test.cpp: the DIMMER USE REPORT in the
// Reports window: the range lines' cells, distinct numbers in use (letters
// and shared dimmers counted once, other systems never, non-dims by
// magnitude), the notes, and the window whatever the last destination.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/wiring.h"
#include "checks/ReportsWnd.h"
#include "core/one_window.h"
#include "dimmers/dimmer_use_report.h"
#include "platform/windows/form.h"
#include "state/dimmer_tables.h"
#include "state/output_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"
#include "support/report_end.h"
#include "support/show_builder.h"

namespace dimmer_use_report_test {

namespace {

constexpr const char* Heading =
    "DIMMER USE REPORT\r\n\r\nSystem A:\r\n"
    "Description   Start#   End#     Capacity   #Used   #Avail\r\n"
    "-----------   ------   ----     --------   -----   ------\r\n";

class DimmerUseReport : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        Init::ConnectReportsWindow();
    }
    void TearDown() override {
        ReleaseWindow<ReportsWnd>();
        ShowTables::TearDown();
    }

    static void Range(int r, const char* label, int start, int end, int capacity) {
        DimmerRanges(0)(r, RangeStart) = int16_t(start);
        DimmerRanges(0)(r, RangeEnd) = int16_t(end);
        DimmerRanges(0)(r, RangeCapacity) = int16_t(capacity);
        DimmerRangeLabels(0, r) = label;
        if (r > gHD(0)) gHD(0) = int16_t(r);
    }
    static void UseDimmers(std::initializer_list<int> values, int system = 0) {
        for (int value : values) AddItem({{DimmerCategory, value}, {SystemCategory, system}});
    }
    static std::string Shown(int16_t noWatts = 0, int16_t notFit = 0) {
        Utilities::ShowAutoDimResults(noWatts, notFit);
        return TheReportsWnd().ReportTxt.Text();
    }
    // The report's line of range r (1 for the first).
    static std::string RangeLine(const std::string& report, int r) {
        size_t at = std::string(Heading).size();
        for (int k = 1; k < r; ++k) at = report.find("\r\n", at) + 2;
        return report.substr(at, report.find("\r\n", at) - at);
    }
};

TEST_F(DimmerUseReport, RangeLineCellsHaveTheirWidths) {
    Range(1, "Rack 1", 1, 24, 2400);
    for (int d = 1; d <= 20; ++d) UseDimmers({d * 10});
    EXPECT_EQ(RangeLine(Shown(), 1), "Rack 1        1        24        2,400w    20      4");
    EXPECT_EQ(DimmerRanges(0)(1, RangeGivenCount), 20);
}

struct UseCase {
    const char* name;
    int start, end;
    std::vector<int> dimmers;  // stored values of system A's items
    std::vector<int> others;   // of system B's
    const char* line;
};
class NumbersInUse : public DimmerUseReport, public ::testing::WithParamInterface<UseCase> {};

TEST_P(NumbersInUse, CountDistinctNumbersOfTheSystem) {
    Range(1, "R", GetParam().start, GetParam().end, 1200);
    for (int value : GetParam().dimmers) UseDimmers({value});
    for (int value : GetParam().others) UseDimmers({value}, 1);
    EXPECT_EQ(RangeLine(Shown(), 1), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, NumbersInUse,
    ::testing::Values(
        UseCase{"LetterAndSharedCountOnce",
                1,
                24,
                {30, 31, 50, 50},
                {},
                "R             1        24        1,200w    2       22"},
        UseCase{"OtherSystemNever", 1, 24, {}, {30, 40}, "R             1        24        1,200w            24"},
        UseCase{"FullRangeShowsBlankAvail", 1, 2, {10, 20}, {}, "R             1        2         1,200w    2       "},
        UseCase{"NonDimsByMagnitude",
                -1,
                -10,
                {-20, -21, -50, 30},
                {},
                "R             N1       N10       1,200w    2       8"},
        UseCase{"NoNumbersCountsUnassigned", 0, 0, {0, 10}, {}, "R                                1,200w    1       "}),
    [](const auto& row) { return std::string(row.param.name); });

struct CapacityCase {
    const char* name;
    int watts;
    const char* cell;
};
class CapacityCell : public DimmerUseReport, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(CapacityCell, FillsElevenCharacters) {
    Range(1, "R", 1, 6, GetParam().watts);
    EXPECT_EQ(RangeLine(Shown(), 1).substr(32, 11), GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(Watts, CapacityCell,
                         ::testing::Values(CapacityCase{"None", 0, " w         "},
                                           CapacityCase{"Twelve", 12000, " 12,000w   "},
                                           CapacityCase{"Small", 750, " 750w      "}),
                         [](const auto& row) { return std::string(row.param.name); });

struct NotesCase {
    const char* name;
    int16_t noWatts, notFit;
    const char* notes;
};
class Notes : public DimmerUseReport, public ::testing::WithParamInterface<NotesCase> {};

TEST_P(Notes, FollowTheRangesInTheirOrder) {
    EXPECT_EQ(Shown(GetParam().noWatts, GetParam().notFit), std::string(Heading) + GetParam().notes + ReportEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, Notes,
    ::testing::Values(NotesCase{"None", 0, 0, ""},
                      NotesCase{"NotFit", 0, -1, "\r\nHowever, please note:\r\n* Not everything would fit\r\n"},
                      NotesCase{"NoWatts", -1, 0,
                                "\r\nHowever, please note:\r\n* Some items did not have wattages\r\n"},
                      NotesCase{"Both", -1, -1,
                                "\r\nHowever, please note:\r\n* Not everything would fit\r\n"
                                "* Some items did not have wattages\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DimmerUseReport, GoesToTheWindowWhateverTheLastDestination) {
    gReportWhere = ReportToPrinter;
    PrintCancelled = -1;
    EXPECT_EQ(Shown(), std::string(Heading) + ReportEnd);
    EXPECT_EQ(gReportWhere, ReportToWindow);
    EXPECT_TRUE(TheReportsWnd().Visible());
}

TEST_F(DimmerUseReport, AReportInTheOpenWindowReplacesItAfterALineOfDashes) {
    ReportsWnd::ShowEmpty().ReportTxt.SetText("Earlier report");
    EXPECT_EQ(Shown(), std::string(50, '-') + "\r\n\r\n" + Heading + ReportEnd);
}

struct PadCase {
    const char* name;
    const char* text;
    int width;
    const char* want;
};
class PadWidth : public ::testing::TestWithParam<PadCase> {};

TEST_P(PadWidth, CutsOrFillsToTheWidth) {
    EXPECT_EQ(Utilities::FNPadWidthStr(GetParam().text, GetParam().width), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Texts, PadWidth,
                         ::testing::Values(PadCase{"Shorter", "ab", 4, "ab  "}, PadCase{"Exact", "abcd", 4, "abcd"},
                                           PadCase{"Longer", "abcdef", 4, "abcd"}, PadCase{"Empty", "", 3, "   "}),
                         [](const auto& row) { return std::string(row.param.name); });

// A second report goes to the open window, after a line of dashes, and
// brings it forward from behind the window the user went on in.
TEST_F(DimmerUseReport, ASecondReportBringsTheOpenWindowForward) {
    Range(1, "Rack 1", 1, 24, 2400);
    UseDimmers({10});
    Shown();
    pf::Form other("OtherWnd", 3000, 2000);
    other.Show(pf::vbModeless);
    ASSERT_EQ(pf::ActiveFormName(), "OtherWnd");
    const std::string second = Shown();
    EXPECT_EQ(pf::ActiveFormName(), "ReportsWnd");
    EXPECT_NE(second.find("------\r\n\r\nDIMMER USE REPORT"), std::string::npos);
    other.Unload();
}

}  // namespace

}  // namespace dimmer_use_report_test
