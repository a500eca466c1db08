// tests/counting/worksheet_count_test.cpp: the worksheet count: the units of
// the listed rows per type and wattage in the Reports window, and the show
// left as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "checks/ReportsWnd.h"
#include "core/one_window.h"
#include "counting/worksheet_count.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "state/code_numbers.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"

namespace worksheet_count_test {

namespace {

constexpr const char* CountTitle = "WORKSHEET INSTRUMENT COUNT\r\n\r\n";
constexpr const char* EndLine = "\r\n----- End of Report -----\r\n";
constexpr int16_t Foh = 1, Boom = 2;

// A listed row of a new item.
int16_t Row(int16_t type, int watts, int16_t position, int unit) {
    return ListRow(
        AddItem({{TypeCategory, type}, {WattageCategory, watts}, {PositionCategory, position}, {UnitCategory, unit}}));
}

class WorksheetCount : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        FillNames(PositionList, {"FOH", "BOOM"});
        FillNames(InstrumentTypeList, {"Source 4", "Fresnel"});
    }
    void TearDown() override {
        ReleaseWindow<ReportsWnd>();
        ShowTables::TearDown();
    }
    static std::string Shown() { return TheReportsWnd().ReportTxt.Text(); }
};

struct SheetCase {
    const char* name;
    std::function<void()> rows;
    const char* body;  // between the title and the end line
};

class WorksheetCounts : public WorksheetCount, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(WorksheetCounts, WriteTheseLines) {
    GetParam().rows();
    Count2::WorksheetCount();
    EXPECT_EQ(Shown(), std::string(CountTitle) + GetParam().body + EndLine);
    EXPECT_TRUE(ReportText.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WorksheetCounts,
    ::testing::Values(SheetCase{"NoRows", [] {}, ""},
                      SheetCase{"OneUnitOnTwoRows",
                                [] {
                                    Row(1, 575, Foh, 1);
                                    Row(1, 575, Foh, 1);
                                },
                                "1 -  Source 4 @ 575w\r\n1    Total\r\n\r\n\r\nGRAND TOTAL:1\r\n"},
                      SheetCase{"NoUnitNumberCountsEachRow",
                                [] {
                                    Row(1, 575, Foh, 0);
                                    Row(1, 575, Foh, 0);
                                },
                                "2 -  Source 4 @ 575w\r\n2    Total\r\n\r\n\r\nGRAND TOTAL:2\r\n"},
                      SheetCase{"SameUnitInTwoPositions",
                                [] {
                                    Row(1, 575, Foh, 1);
                                    Row(1, 575, Boom, 1);
                                },
                                "2 -  Source 4 @ 575w\r\n2    Total\r\n\r\n\r\nGRAND TOTAL:2\r\n"},
                      SheetCase{
                          "TwoWattagesRising",
                          [] {
                              Row(1, 1000, Foh, 1);
                              Row(1, 575, Foh, 2);
                          },
                          "1 -  Source 4 @ 575w\r\n1 -  Source 4 @ 1kw\r\n2    Total\r\n\r\n\r\nGRAND TOTAL:2\r\n"},
                      SheetCase{"NoWattageNoAt", [] { Row(2, 0, Foh, 1); },
                                "1 -  Fresnel\r\n1    Total\r\n\r\n\r\nGRAND TOTAL:1\r\n"},
                      SheetCase{"RowsWithoutTypeWriteNothing",
                                [] {
                                    Row(2, 500, Foh, 1);
                                    Row(0, 500, Foh, 2);
                                    Row(1, 500, Foh, 3);
                                    Row(0, 0, Boom, 4);
                                },
                                "1 -  Source 4 @ 500w\r\n1    Total\r\n\r\n1 -  Fresnel @ 500w\r\n1    Total\r\n\r\n"
                                "\r\nGRAND TOTAL:2\r\n"},
                      SheetCase{"OnlyRowsTheWorksheetLists",
                                [] {
                                    AddItem({{TypeCategory, 2}, {PositionCategory, Foh}});
                                    Row(1, 575, Foh, 1);
                                },
                                "1 -  Source 4 @ 575w\r\n1    Total\r\n\r\n\r\nGRAND TOTAL:1\r\n"},
                      SheetCase{"ThousandsComma",
                                [] {
                                    for (int k = 0; k < 1234; ++k) Row(1, 0, Foh, 0);
                                },
                                "1,234 -  Source 4\r\n1,234    Total\r\n\r\n\r\nGRAND TOTAL:1,234\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(WorksheetCount, LeavesTheShowAsItWas) {
    Row(1, 575, Boom, 2);
    Row(2, 1000, Foh, 1);
    Row(1, 575, Foh, 1);
    DocDirty(DocShow) = 0;
    ShowChanged = 0;
    auto items = [] {
        std::vector<int16_t> values;
        for (int k = 0; k < gTN; ++k)
            for (int field = 0; field <= UnitOrderCategory; ++field) values.push_back(ItemTable(k, field));
        for (int r = 0; r <= gNF; ++r) values.push_back(RowList(1, r));
        return values;
    };
    const std::vector<int16_t> before = items();
    Count2::WorksheetCount();
    EXPECT_EQ(items(), before);
    EXPECT_EQ(DocDirty(DocShow), 0);
    EXPECT_EQ(ShowChanged, 0);
    EXPECT_TRUE(TheReportsWnd().Visible());
}

// A Reports window left open behind another comes forward with the count,
// as it does for a report of the Reports menu.
TEST_F(WorksheetCount, BringsForwardTheReportsWindowOpenBehindAnother) {
    Row(1, 575, Foh, 1);
    TheReportsWnd().Show(pf::vbModeless);
    pf::Form other("OtherWnd", 3000, 2000);
    other.Show(pf::vbModeless);
    ASSERT_EQ(pf::ActiveFormName(), "OtherWnd");
    Count2::WorksheetCount();
    EXPECT_EQ(pf::ActiveFormName(), "ReportsWnd");
    EXPECT_EQ(Shown(),
              std::string(CountTitle) + "1 -  Source 4 @ 575w\r\n1    Total\r\n\r\n\r\nGRAND TOTAL:1\r\n" + EndLine);
    other.Unload();
}

}  // namespace

}  // namespace worksheet_count_test
