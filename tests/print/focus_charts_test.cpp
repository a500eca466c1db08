// tests/print/focus_charts_test.cpp: the focus charts in two columns printed
// by the print job, pair by pair: a wrapped position, two positions side by
// side over two pages, a position alone in the one-column layout, and the
// first unit kept of a repeated unit number.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/common.h"
#include "model/text_to_num.h"
#include "page_fixture.h"
#include "platform/scripting/printer_script.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "print/column_widths.h"
#include "print/focus_charts.h"
#include "print/print_choices.h"
#include "print/print_job.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"

namespace focus_charts_test {

namespace {

using Page = std::vector<DrawnText>;

class TwoColumnCharts : public PrinterPage {
protected:
    void SetUp() override {
        PrinterPage::SetUp();
        TheDisplayWnd().Show();
        OutputForm = &TheDisplayWnd();
        gRouteToPrinter = 0;
        gPrintItOut = 0;
        qw::SetTwips();
        // Each unit: its type in the row, its colour in a list line.
        PrintSeq(KindFocus2, 0) = 3;
        PrintSeq(KindFocus2, 1) = TypeCategory;
        PrintSeq(KindFocus2, 2) = ItemEndMarker;
        PrintSeq(KindFocus2, 3) = ColorCategory;
        type_ = AddName(InstrumentTypeList, "Leko");
    }
    void TearDown() override {
        ReleaseWindow<DisplayWnd>();
        PrinterPage::TearDown();
    }

    // A position hung with units numbered first..first+count-1.
    int16_t Position(const std::string& name, int count, int first = 1) {
        const int16_t slot = AddName(PositionList, name);
        for (int u = first; u < first + count; ++u) Unit(slot, std::to_string(u));
        return slot;
    }
    int16_t Unit(int16_t position, const std::string& unit) {
        const int16_t item = AddItem({{PositionCategory, position}, {TypeCategory, type_}});
        ItemTable(item, UnitCategory) = QW1::FNTextToNum(unit, UnitCategory, 0);
        return item;
    }
    static void Pairs(std::initializer_list<std::pair<int16_t, int16_t>> pairs) {
        int16_t n = 0;
        for (auto [left, right] : pairs) {
            ++n;
            FocusChartSetup(0, n) = left;
            FocusChartSetup(1, n) = right;
        }
        FocusChartSetup(0, 0) = FocusChartSetup(1, 0) = n;
    }
    // File > Print with the focus charts chosen, as the Printouts window's OK leaves them.
    static std::vector<Page> Print() {
        // The worksheet as File > Print keeps it, for the job's end to give back.
        gIT = ViewAll;
        gDIO = 0;
        Misc::WorksheetSave();
        PrintChoices::BeforePrintChoices();
        WhatToPrint(KindFocus2, WhatChoice) = 1;
        WhatToPrint(KindFocus2, WhatWhole) = -1;
        WhatToPrint(KindFocus2, WhatSystem) = -1;
        pf::script::QueuePrintDialogAnswer({true});
        // The factory focus charts' margins are narrower than any printer allows.
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        PartialPageView = 0;
        gPrintItOut = -1;
        MainCode4::PrintoutInit();
        PrintChoices::DoPrinting();
        std::vector<Page> pages;
        const auto& docs = pf::script::PrintedDocuments();
        if (!docs.empty())
            for (const auto& lines : docs.back().pages) pages.push_back(Drawn(lines));
        return pages;
    }
    // The page's left edge as recorded (the printer's offset taken off).
    static double LeftEdge(const Page& page) {
        double left = 1e9;
        for (const DrawnText& d : page) left = std::min(left, d.x);
        return left;
    }
    // The middle of the print area, where the right column starts.
    static double RightColumn(const Page& page) { return LeftEdge(page) + (gPrintR - gPrintL) / 2.0; }
    // The unit numbers of a column (left or right), top down.
    static std::vector<std::string> UnitNumbers(const Page& page, bool right) {
        std::vector<DrawnText> found;
        for (const DrawnText& d : page) {
            const bool inRight = d.x > RightColumn(page);
            const double left = inRight ? RightColumn(page) : LeftEdge(page);
            if (inRight != right || d.x > left + 700 || d.text.empty()) continue;
            if (d.text.find_first_not_of("0123456789.") != std::string::npos) continue;
            found.push_back(d);
        }
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
        std::vector<std::string> texts;
        for (const DrawnText& d : found) texts.push_back(d.text);
        return texts;
    }
    static double YOf(const Page& page, const std::string& text, bool right) {
        for (const DrawnText& d : page)
            if (d.text == text && (d.x > RightColumn(page)) == right) return d.y;
        return -1;
    }
    static bool HasText(const Page& page, const std::string& text) {
        return std::any_of(page.begin(), page.end(), [&](const DrawnText& d) { return d.text == text; });
    }
    static std::string PageNumber(const Page& page) {
        for (const DrawnText& d : page)
            if (d.text.rfind("Page ", 0) == 0) return d.text.substr(5);
        return "";
    }

    int16_t type_ = 0;
};

struct WrapCase {
    const char* name;
    int units;
    std::vector<std::string> left, right;
};

class WrappedPosition : public TwoColumnCharts, public testing::WithParamInterface<WrapCase> {};

// The second half runs up the right column, last unit first, level with the first half.
TEST_P(WrappedPosition, FirstHalfDownTheLeftColumnTheRestLastFirstOnTheSameLines) {
    const WrapCase& c = GetParam();
    Pairs({{Position("Pipe 1", c.units), FocusPairWrap}});
    const std::vector<Page> pages = Print();
    ASSERT_GE(pages.size(), 1u);
    EXPECT_EQ(UnitNumbers(pages[0], false), c.left);
    EXPECT_EQ(UnitNumbers(pages[0], true), c.right);
    for (size_t i = 0; i < c.right.size(); ++i)
        EXPECT_EQ(YOf(pages[0], c.left[i], false), YOf(pages[0], c.right[i], true)) << c.right[i];
    EXPECT_TRUE(HasText(pages[0], FocusChartsNote));
}

INSTANTIATE_TEST_SUITE_P(Units, WrappedPosition,
                         testing::Values(WrapCase{"Six", 6, {"1", "2", "3"}, {"6", "5", "4"}},
                                         WrapCase{"Five", 5, {"1", "2", "3"}, {"5", "4"}},
                                         WrapCase{"One", 1, {"1"}, {}}),
                         [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST_F(TwoColumnCharts, ALongerRightPositionGoesOnAloneUnderNoLeftTitle) {
    const int16_t pipe = Position("Pipe 1", 5);
    const int16_t boom = Position("Boom", 40);
    Pairs({{pipe, boom}});
    const std::vector<Page> pages = Print();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(UnitNumbers(pages[0], false), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    const std::vector<std::string> firstRight = UnitNumbers(pages[0], true);
    ASSERT_GT(firstRight.size(), 5u);
    EXPECT_TRUE(HasText(pages[0], "Pipe 1"));
    EXPECT_TRUE(HasText(pages[0], "Boom"));
    EXPECT_TRUE(UnitNumbers(pages[1], false).empty());
    EXPECT_FALSE(HasText(pages[1], "Pipe 1"));
    // Page 2 picks the right position up after its last unit on page 1.
    const std::vector<std::string> secondRight = UnitNumbers(pages[1], true);
    ASSERT_FALSE(secondRight.empty());
    EXPECT_EQ(std::stoi(secondRight.front()), std::stoi(firstRight.back()) + 1);
    EXPECT_EQ(secondRight.back(), "40");
    EXPECT_EQ(PageNumber(pages[1]), "2");
}

TEST_F(TwoColumnCharts, APositionAloneTakesTheOneColumnLayoutAndTheNextPageNumber) {
    const int16_t pipe = Position("Pipe 1", 4);
    const int16_t boom = Position("Boom", 2);
    Pairs({{pipe, FocusPairWrap}, {boom, FocusPairNone}});
    const std::vector<Page> pages = Print();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(PageNumber(pages[0]), "1");
    EXPECT_EQ(PageNumber(pages[1]), "2");
    EXPECT_TRUE(HasText(pages[1], FocusChartsNote));
    // One column: every unit number stands left of the page's middle.
    EXPECT_TRUE(UnitNumbers(pages[1], true).empty());
    EXPECT_TRUE(HasText(pages[1], "Boom"));
    EXPECT_FALSE(HasText(pages[1], "Pipe 1"));
    EXPECT_EQ(WhatToPrint(KindFocus, WhatChoice), 0);
}

TEST_F(TwoColumnCharts, ARepeatedUnitNumberListsItsFirstUnitMarkedAndChangesNoMark) {
    const int16_t pipe = Position("Pipe 1", 2);
    const int16_t repeated = Unit(pipe, "3");
    Unit(pipe, "3");
    ItemTable(repeated, MarkCategory) = 0;
    ItemTable(repeated + 1, MarkCategory) = 1;
    Pairs({{pipe, FocusPairWrap}});
    const std::vector<Page> pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(UnitNumbers(pages[0], false), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(UnitNumbers(pages[0], true), (std::vector<std::string>{"3..."}));
    EXPECT_EQ(ItemTable(repeated, MarkCategory), 0);
    EXPECT_EQ(ItemTable(repeated + 1, MarkCategory), 1);
    EXPECT_EQ(DocDirty(DocShow), 0);
}

struct ListLineCase {
    const char* name;
    bool endMarker;
};

class ListLines : public TwoColumnCharts, public testing::WithParamInterface<ListLineCase> {};

// The entries after the end marker stack under each unit number, labelled,
// each value cut to its room; a sequence without the marker has none.
TEST_P(ListLines, StackUnderTheUnitNumberOnlyAfterTheEndMarker) {
    const bool marked = GetParam().endMarker;
    if (!marked) {
        PrintSeq(KindFocus2, 0) = 2;
        PrintSeq(KindFocus2, 2) = ColorCategory;
    }
    const int16_t pipe = Position("Pipe 1", 2);
    const std::string longName = "Congo Blue Lavender Special Extra Long";
    ItemTable(gTN - 2, ColorCategory) = AddName(ColorCategory - 11, "R02");
    ItemTable(gTN - 1, ColorCategory) = AddName(ColorCategory - 11, longName);
    Pairs({{pipe, FocusPairWrap}});
    const std::vector<Page> pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(HasText(pages[0], "Clr:"), marked);
    if (!marked) return;
    // The long name is cut to the room its line leaves, beside its unit number.
    const auto cut = std::find_if(pages[0].begin(), pages[0].end(), [&](const DrawnText& d) {
        const size_t n = d.text.size();
        return n > 3 && d.text.substr(n - 3) == "..." && longName.rfind(d.text.substr(0, n - 3), 0) == 0;
    });
    ASSERT_NE(cut, pages[0].end());
    EXPECT_EQ(cut->y, YOf(pages[0], "2", true));
    EXPECT_EQ(YOf(pages[0], "1", false), YOf(pages[0], "R02", false));
}

INSTANTIATE_TEST_SUITE_P(Sequences, ListLines,
                         testing::Values(ListLineCase{"WithEndMarker", true}, ListLineCase{"WithoutEndMarker", false}),
                         [](const testing::TestParamInfo<ListLineCase>& info) { return std::string(info.param.name); });

// Each position's first page, whether it printed in two columns or alone.
TEST_F(TwoColumnCharts, ThePageIndexFollowsTheLastPairWhenTheLayoutAsksForOne) {
    const int16_t pipe = Position("Pipe 1", 4);
    const int16_t boom = Position("Boom", 2);
    Pairs({{pipe, FocusPairWrap}, {boom, FocusPairNone}});
    PageOpts(KindFocus2, OptPageIndex) = -1;
    const std::vector<Page> pages = Print();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(HasText(pages[2], "PAGE INDEX"));
    // Each entry with its dot leader, then its page.
    auto pageOf = [&](const std::string& position) {
        for (size_t i = 0; i + 1 < pages[2].size(); ++i)
            if (pages[2][i].text.rfind(position + " .", 0) == 0) return pages[2][i + 1].text;
        return std::string("missing");
    };
    EXPECT_EQ(pageOf("Pipe 1"), " 1");
    EXPECT_EQ(pageOf("Boom"), " 2");
}

// With no pairs saved, every position in use prints alone, and the
// positions no item uses stay in the show.
TEST_F(TwoColumnCharts, NoPairsSavedPrintsEachPositionInUseAndKeepsTheUnusedOnes) {
    Position("Pipe 1", 2);
    AddName(PositionList, "Spare");
    Position("Boom", 1);
    const std::vector<Page> pages = Print();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(HasText(pages[0], "Pipe 1"));
    EXPECT_TRUE(HasText(pages[1], "Boom"));
    EXPECT_EQ(gEX(PositionList), 3);
    EXPECT_EQ(FocusChartSetup(0, 0), 2);
    EXPECT_EQ(FocusChartSetup(1, 0), 0);
}

}  // namespace

}  // namespace focus_charts_test
