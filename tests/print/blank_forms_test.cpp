// tests/print/blank_forms_test.cpp: blank forms on the scripted printer: the
// ruled grid stepping down to the page's foot, and the two-column focus
// charts' entries shared evenly between the columns.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/text_edits.h"
#include "page_fixture.h"
#include "print/blank_forms.h"
#include "print/body_blocks.h"
#include "print/column_widths.h"
#include "state/code_numbers.h"
#include "state/show_tables.h"

namespace blank_forms_test {

namespace {

class BlankForm : public PrinterPage {
protected:
    void SetUp() override {
        PrinterPage::SetUp();
        for (int option = 1; option <= LastPageOption; ++option) PageOpts(gPwork, option) = 0;
        PInfo(gPwork, SlotFixedText, AttrShown) = 0;
        PInfo(gPwork, SlotBodyGraphic, AttrShown) = 0;
        PInfo(gPwork, SlotBodyRows, AttrBox) = 0;
    }
    static std::vector<std::string> Draw() {
        const size_t mark = Mark();
        MainCode3::FNPrintTheBlanks(1, 0, 0, 0, "", static_cast<int16_t>(gPrintR - gPrintL), 0);
        return LinesSince(mark);
    }
    // The y of each rule across the whole print area, top down.
    static std::vector<int> Rules(const std::vector<std::string>& page) {
        std::vector<int> ys;
        for (const LineAt& l : Lines(page))
            if (l.x1 == gPrintL && l.x2 == gPrintR && l.y1 == l.y2) ys.push_back(l.y1);
        return ys;
    }
};

struct RuleCase {
    const char* name;
    bool thick;
    int rowPixels;
};

class BlankGrid : public BlankForm, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(BlankGrid, RowsStepDownToTheFirstThatWouldCrossTheFoot) {
    const RuleCase& c = GetParam();
    PageOpts(gPwork, OptMajorThick) = c.thick ? -1 : 0;
    SetColumns(KindChannel, {{ChannelCategory, 1500}, {ItemThinLine, 0}, {PositionCategory, 3000}});
    const std::vector<std::string> page = Draw();
    const std::vector<int> rules = Rules(page);
    ASSERT_GE(rules.size(), 10u);
    const int row = c.rowPixels * gOutputTwipsY;
    for (size_t i = 1; i < rules.size(); ++i) EXPECT_EQ(rules[i] - rules[i - 1], row) << i;
    // Below the last rule another row would cross the foot; below the one before, it would not.
    const int half = c.thick ? 2 * gOutputTwipsY : gOutputTwipsY;
    EXPECT_GE(rules.back() + half + row, Print2::FNTopOfBottom());
    EXPECT_LT(rules[rules.size() - 2] + half + row, Print2::FNTopOfBottom());
    // The column line stands in every row.
    int verticals = 0;
    for (const LineAt& l : Lines(page))
        if (l.x1 == l.x2 && l.x1 == gPrintL + 1500 + gOutputTwipsX) ++verticals;
    EXPECT_EQ(verticals, static_cast<int>(rules.size()) + 1);  // the rows and the header band
    EXPECT_TRUE(Has(Texts(page), "---"));
}

INSTANTIATE_TEST_SUITE_P(Rules, BlankGrid, ::testing::Values(RuleCase{"Thin", false, 39}, RuleCase{"Thick", true, 41}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlankForm, ATitleOrRepeatedHeadersLeaveRoomAboveTheColumnHeaders) {
    SetColumns(KindChannel, {{ChannelCategory, 1500}});
    const std::vector<int> plain = Rules(Draw());
    ASSERT_FALSE(plain.empty());
    PageOpts(gPwork, OptRepeatHeaders) = -1;
    const std::vector<int> repeated = Rules(Draw());
    ASSERT_FALSE(repeated.empty());
    EXPECT_EQ(repeated.front() - plain.front(), 36 * gOutputTwipsY);
}

class TwoColumnBlank : public BlankForm {
protected:
    void SetUp() override {
        BlankForm::SetUp();
        gPwork = KindFocus2;
        qw::CalcHeights();
        for (int option = 1; option <= LastPageOption; ++option) PageOpts(gPwork, option) = 0;
        PInfo(gPwork, SlotFixedText, AttrShown) = 0;
        PInfo(gPwork, SlotBodyGraphic, AttrShown) = 0;
        PInfo(gPwork, SlotBodyRows, AttrBox) = 0;
        // No columns; the list lines Position and Unit# after the end marker.
        PrintSeq(gPwork, 0) = 3;
        PrintSeq(gPwork, 1) = ItemEndMarker;
        PrintSeq(gPwork, 2) = PositionCategory;
        PrintSeq(gPwork, 3) = UnitCategory;
    }
    static std::string Label(int category) { return QW2::TrimAll(CategoryNames(category, ShortName)) + ":"; }
};

TEST_F(TwoColumnBlank, BothColumnsHoldTheSameEntriesAndTheDividerStandsRightOfTheLeftColumn) {
    const std::vector<std::string> page = Draw();
    const int w = Display3::HalfPrintWidth();
    const int divider = gPrintL + w + gOutputTwipsX;
    int left = 0, right = 0;
    for (const std::string& line : page) {
        if (line.rfind("Text ", 0) != 0 || line.find("\"" + Label(PositionCategory) + "\"") == std::string::npos)
            continue;
        int x = 0, y = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "Text %d,%d", &x, &y), 2);
        (x < divider ? left : right) += 1;
    }
    EXPECT_GE(left, 5);
    EXPECT_EQ(left, right);
    int dividers = 0;
    for (const LineAt& l : Lines(page))
        if (l.x1 == divider && l.x2 == divider && l.y2 > l.y1) ++dividers;
    EXPECT_EQ(dividers, 1);
    EXPECT_TRUE(Has(Texts(page), "---"));
    EXPECT_TRUE(Has(Texts(page), Label(UnitCategory)));
}

// Without list lines an entry is the empty unit row and its rule; the
// labels' block is recorded zero wide.
TEST_F(TwoColumnBlank, WithoutListLinesTheEntriesHaveNoLabels) {
    PrintSeq(gPwork, 0) = 1;
    const std::vector<std::string> page = Draw();
    EXPECT_FALSE(Has(Texts(page), Label(PositionCategory)));
    EXPECT_GE(Rules(page).size(), 10u);
    EXPECT_EQ(PInfo(gPwork, SlotStacked, AttrDrawnLeft), PInfo(gPwork, SlotStacked, AttrDrawnRight));
}

}  // namespace

}  // namespace blank_forms_test
