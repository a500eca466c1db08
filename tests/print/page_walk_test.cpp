// tests/print/page_walk_test.cpp: the measuring and the drawing pass of an
// ordinary page on the scripted printer: rows land where they were measured,
// where pages break, and the lines and footers only the drawing writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "dimmers/dim_details.h"
#include "model/dimmer_storage.h"
#include "ordinary_page.h"
#include "print/body_blocks.h"
#include "state/dimmer_tables.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"
#include "state/worksheet_state.h"

namespace page_walk_test {

namespace {

class PageWalk : public OrdinaryPage {
protected:
    void SetUp() override {
        OrdinaryPage::SetUp();
        gFootnoteStr = "Note";
        NoteTexts(FootnoteRow, 3) = "Hang it low.";
        noted_ = AddName(PositionList, "Boom Note 3");
    }

    // Units of the given row counts per group; group g is channel g + 1.
    void Groups(const std::vector<std::vector<int>>& groups, bool footnotes = false) {
        gNF = -1;
        int unit = 0;
        for (size_t g = 0; g < groups.size(); ++g) {
            for (int rows : groups[g]) {
                ++unit;
                const int position = footnotes && unit % 3 == 0 ? noted_ : pipe_;
                for (int i = 0; i < rows; ++i)
                    Row(AddItem(
                        {{ChannelCat, int(g + 1) * 10}, {PositionCat, position}, {UnitCat, unit}, {WattCat, 500}}));
            }
        }
    }
    // The pages the rows take, each the measure's last row.
    static std::vector<int16_t> PageEnds() {
        std::vector<int16_t> ends;
        for (int16_t first = 0; first <= gNF && ends.size() < 50; first = pf::ToInt16(ends.back() + 1))
            ends.push_back(Measure(first, gNF));
        return ends;
    }
    // How many single-unit rows of one group the first page holds.
    int16_t RowsPerPage() {
        Groups({std::vector<int>(300, 1)});
        const int16_t rows = pf::ToInt16(Measure(0, gNF) + 1);
        gTN = 0;
        return rows;
    }

    int16_t noted_ = 0;
};

struct ShowCase {
    const char* name;
    std::vector<std::vector<int>> groups;
    bool footnotes;
    std::vector<std::pair<int, int16_t>> options;  // page option, value
    bool fixedText;
    size_t pages;  // at least
};

void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }

class RowsLandWhereMeasured : public PageWalk, public ::testing::WithParamInterface<ShowCase> {};

std::vector<std::vector<int>> Repeat(int groups, std::vector<int> units) {
    return std::vector<std::vector<int>>(static_cast<size_t>(groups), units);
}

const ShowCase kShows[] = {
    {"FewRows", Repeat(2, {1, 1}), false, {}, false, 1},
    {"ThreePagesOfSingleUnits", Repeat(30, {1, 1, 1, 1}), false, {{OptMajorThick, -1}}, false, 3},
    {"GroupsOfOneToFourUnits",
     {{1}, {2, 1}, {1, 2, 2}, {2, 2, 2, 2}, {1}, {3, 1, 1, 2}, {2}, {1, 1, 1, 1}},
     false,
     {{OptUnitLines, 3}},
     false,
     1},
    {"TitlesAndRepeatedHeaders",
     Repeat(20, {2, 1, 2}),
     false,
     {{OptCategoryTitle, -1}, {OptRepeatHeaders, -1}, {OptUnitLines, 1}},
     false,
     2},
    {"FootnotesInRows", Repeat(25, {1, 2, 1}), true, {{OptUnitLines, 2}}, false, 2},
    {"FixedTextAfterEachUnit", Repeat(6, {1, 2}), false, {{OptDittos, -1}}, true, 2},
};

TEST_P(RowsLandWhereMeasured, EveryRowsDrawnBottomIsItsMeasuredBottom) {
    const ShowCase& c = GetParam();
    for (const auto& [option, value] : c.options) PageOpts(KindChannel, option) = value;
    PInfo(KindChannel, SlotFixedText, AttrShown) = c.fixedText ? -1 : 0;
    Groups(c.groups, c.footnotes);
    const std::vector<int16_t> ends = PageEnds();
    ASSERT_GE(ends.size(), c.pages);
    ASSERT_EQ(ends.back(), gNF);
    int16_t first = 0;
    for (int16_t end : ends) {
        ASSERT_GE(end, first);
        for (int16_t r = first; r <= end; ++r) {
            Measure(first, r);
            const int16_t body = PageBodyBottom, major = PageMajorBottom;
            EXPECT_EQ(Draw(first, r), r);
            EXPECT_EQ(PageBodyBottom, body) << "page from row " << first << ", row " << r;
            EXPECT_EQ(PageMajorBottom, major) << "page from row " << first << ", row " << r;
        }
        Draw(first, end);
        EXPECT_LT(PageBodyBottom, Print2::FNTopOfBottom()) << "page from row " << first;
        first = pf::ToInt16(end + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Shows, RowsLandWhereMeasured, ::testing::ValuesIn(kShows),
                         [](const auto& info) { return std::string(info.param.name); });

using PageBreaks = PageWalk;

TEST_F(PageBreaks, AGroupFromTheThirdRowOnThatDoesNotFitMovesWhole) {
    const int16_t rows = RowsPerPage();
    ASSERT_GT(rows, 8);
    Groups({std::vector<int>(static_cast<size_t>(rows - 3), 1), std::vector<int>(10, 1)});
    const int16_t lastOfFirstGroup = pf::ToInt16(rows - 4);
    EXPECT_EQ(Measure(0, gNF), lastOfFirstGroup);
}

TEST_F(PageBreaks, AMovedGroupOfAListTakesItsIndexPageFromThePageItIsDrawnOn) {
    gPwork = KindInstrument;
    QW2::SetOnlyMajor(KindInstrument);
    qw::CalcHeights();
    PlainKind(KindInstrument);
    SetColumns(KindInstrument, {{PositionCat, 3000}, {UnitCat, 800}});
    gWhere = PositionCat;
    const auto rowsOf = [](int16_t position, int count) {
        for (int unit = 1; unit <= count; ++unit) Row(AddItem({{PositionCat, position}, {UnitCat, unit}}));
    };
    rowsOf(pipe_, 300);
    const int16_t rows = pf::ToInt16(Measure(0, gNF) + 1);
    gNF = -1;
    rowsOf(pipe_, rows - 3);
    rowsOf(noted_, 10);
    PageIndexFirstPage(noted_) = 7;
    EXPECT_EQ(Measure(0, gNF), rows - 4);
    EXPECT_EQ(PageIndexFirstPage(noted_), 0);
}

TEST_F(PageBreaks, AGroupFromTheFirstOrSecondRowSplitsAfterItsLastCompleteUnit) {
    const int16_t rows = RowsPerPage();
    for (bool fromSecondRow : {false, true}) {
        SCOPED_TRACE(fromSecondRow ? "second row" : "first row");
        gTN = 0;
        std::vector<std::vector<int>> groups;
        if (fromSecondRow) groups.push_back({1});
        groups.push_back(std::vector<int>(200, 2));
        Groups(groups);
        const int16_t last = Measure(0, gNF);
        EXPECT_GT(last, rows / 2);
        EXPECT_LT(last, gNF);
        // The two rows of a unit stay together.
        EXPECT_NE(ItemTable(RowList(1, last), UnitCat), ItemTable(RowList(1, last + 1), UnitCat));
    }
}

TEST_F(PageBreaks, AUnitTallerThanThePageEndsAfterTheLastRowThatFitted) {
    const int16_t rows = RowsPerPage();
    Groups({{rows + 20}});
    EXPECT_EQ(Measure(0, gNF), rows - 1);
}

TEST_F(PageBreaks, AFirstRowTallerThanThePageGoesAlone) {
    Groups({std::vector<int>(10, 1)});
    gPrintB = pf::ToInt16(gPrintT + 600);
    EXPECT_EQ(Measure(4, gNF), 4);
    EXPECT_EQ(Draw(4, 4), 4);
}

TEST_F(PageBreaks, OneGroupPerPageWithOptionNineOrAPartialPageView) {
    struct Case {
        int16_t option9, partial;
    };
    for (const Case& c : {Case{-1, 0}, Case{0, 1}}) {
        PageOpts(KindChannel, OptOnePerPage) = c.option9;
        PartialPageView = c.partial;
        gTN = 0;
        Groups({{1, 1, 1}, {1, 1}});
        EXPECT_EQ(Measure(0, gNF), 2);
        EXPECT_EQ(Measure(3, gNF), 4);
    }
}

TEST_F(PageBreaks, RowsAfterTheLastAreNotMeasured) {
    Groups({{1, 1}});
    EXPECT_EQ(Measure(2, 1), 0);
}

using UnitLines = PageWalk;

TEST_F(UnitLines, OnlyLinesBetweenUnitsOfOneGroupTakeRoom) {
    struct Case {
        int16_t option;
        int lines;  // among four units of one group
    };
    Groups({{1, 1, 1, 1}});
    Measure(0, gNF);
    const int16_t without = PageBodyBottom;
    for (const Case& c : {Case{1, 3}, Case{2, 3}, Case{3, 1}}) {
        PageOpts(KindChannel, OptUnitLines) = c.option;
        Measure(0, gNF);
        EXPECT_EQ(PageBodyBottom - without, c.lines * 2 * gOutputTwipsY) << "option " << c.option;
    }
}

using MajorLines = PageWalk;

TEST_F(MajorLines, EachGroupClosesWithALineButTheWorksheetIsOneGroup) {
    struct Case {
        int kind;
        int rules;  // lines across the print area: major lines and the closing line
    };
    for (const Case& c : {Case{KindChannel, 3}, Case{KindWorksheet, 1}}) {
        SCOPED_TRACE(c.kind);
        gPwork = static_cast<int16_t>(c.kind);
        QW2::SetOnlyMajor(gPwork);
        qw::CalcHeights();
        PlainKind(c.kind);
        PageOpts(c.kind, OptCategoryTitle) = -1;
        SetColumns(c.kind, {{ChannelCat, 1200}, {PositionCat, 3000}, {UnitCat, 800}});
        gTN = 0;
        Groups({{1, 1}, {1}, {2}});
        const size_t mark = Mark();
        Draw(0, gNF);
        const std::string across = "Line " + std::to_string(gPrintL) + ",";
        const std::string to = " " + std::to_string(gPrintR) + ",";
        int rules = 0;
        for (const std::string& line : LinesSince(mark))
            rules += line.rfind(across, 0) == 0 && line.find(to) != std::string::npos ? 1 : 0;
        EXPECT_EQ(rules, c.rules);
    }
}

class GroupTitles : public PageWalk {
protected:
    void SetUp() override {
        PageWalk::SetUp();
        gPwork = KindInstrument;
        QW2::SetOnlyMajor(KindInstrument);
        qw::CalcHeights();
        PlainKind(KindInstrument);
        PageOpts(KindInstrument, OptCategoryTitle) = -1;
        SetColumns(KindInstrument, {{PositionCat, 3000}, {UnitCat, 800}, {ChannelCat, 1200}});
        Row(AddItem({{PositionCat, pipe_}, {UnitCat, 1}, {ChannelCat, 10}}));
        Row(AddItem({{PositionCat, pipe_}, {UnitCat, 2}, {ChannelCat, 20}}));
    }
};

TEST_F(GroupTitles, ThePositionNoteStandsOnTheTitleLineAtTheRightEdge) {
    Draw(0, gNF);
    const int16_t plain = PageBodyBottom;
    PositionNotes(pipe_) = "Front of house  ";
    const size_t mark = Mark();
    Draw(0, gNF);
    EXPECT_EQ(PageBodyBottom, plain);
    double noteY = -1, firstRowY = -1;
    for (const std::string& line : LinesSince(mark)) {
        const double y = line.rfind("Text ", 0) == 0 ? std::stod(line.substr(line.find(',') + 1)) : 0;
        if (line.find("\"Front of house\"") != std::string::npos) noteY = y;
        if (line.find("\"1\"") != std::string::npos && firstRowY < 0) firstRowY = y;
    }
    // On the title's line: within the title's box and above the first row.
    EXPECT_GE(noteY, PInfo(KindInstrument, SlotMajorTitle, AttrDrawnTop));
    EXPECT_LT(noteY, firstRowY);
    EXPECT_TRUE(Has(Texts(LinesSince(mark)), "Pipe"));
}

class DimmerLines : public PageWalk {
protected:
    void SetUp() override {
        PageWalk::SetUp();
        gPwork = KindDimmer;
        QW2::SetOnlyMajor(KindDimmer);
        qw::CalcHeights();
        PlainKind(KindDimmer);
        SetColumns(KindDimmer, {{DimmerCat, 1200}, {PositionCat, 3000}, {UnitCat, 800}, {WattCat, 1000}});
        gSysNum = 0;
    }
    static void Dimmer(int value, int watts, int unit) {
        Row(AddItem({{DimmerCat, value}, {WattCat, watts}, {UnitCat, unit}, {PositionCat, 1}}));
    }
    static std::vector<std::string> DrawnPage() {
        const size_t mark = Mark();
        Draw(0, gNF);
        return LinesSince(mark);
    }
};

TEST_F(DimmerLines, ActualLoadsCloseEachGroupAndThePage) {
    PageOpts(KindDimmer, OptActualLoads) = -1;
    Dimmer(10, 6000, 1);
    Dimmer(10, 6000, 2);
    Dimmer(20, 12500, 3);
    const std::vector<std::string> texts = Texts(DrawnPage());
    EXPECT_TRUE(Has(texts, "Total Load:  12kw"));
    EXPECT_TRUE(Has(texts, "Total Load:  12500w"));
}

TEST_F(DimmerLines, ThePageFootLoadLineStaysAboveTheFootnotesAndFooters) {
    PageOpts(KindDimmer, OptActualLoads) = -1;
    for (int i = 1; i <= 150; ++i) Dimmer((i + 1) / 2 * 10, 1000, i);
    // Page bottoms a few twips apart, so that some page ends tight.
    for (int16_t bottom = 14000; bottom < 14400; bottom = pf::ToInt16(bottom + 10)) {
        gPrintB = bottom;
        const int16_t last = Measure(0, gNF);
        ASSERT_LT(last, gNF);
        const size_t mark = Mark();
        Draw(0, last);
        double lowest = 0;
        for (const std::string& line : LinesSince(mark)) {
            if (line.find("\"Total Load:") != std::string::npos)
                lowest = std::max(lowest, std::stod(line.substr(line.find(',') + 1)));
        }
        EXPECT_GT(lowest, 0) << "bottom " << bottom;
        EXPECT_LE(lowest + PInfo(KindDimmer, SlotBodyRows, AttrLineHt), Print2::FNTopOfBottom()) << "bottom " << bottom;
    }
}

TEST_F(DimmerLines, ABadMultiplexedNonDimIsNamedInBold) {
    PageOpts(KindDimmer, OptDimmerTypes) = -1;
    PageOpts(KindDimmer, OptDimmerStatus) = -1;
    DimmerRanges(0)(1, RangeStart) = -1;
    DimmerRanges(0)(1, RangeEnd) = -10;
    DimmerRanges(0)(1, RangeType) = 1;
    gHD(0) = 1;
    CurrentDimRange = 1;
    QW2::CheckDimStorage();
    const int16_t entry = Utilities::FNLocateDimDetail(-10, 0);
    ASSERT_GT(entry, 0);
    DimmerDetails(entry, DetailStatus) = 1;
    DimmerDetails(entry, DetailType) = 1;
    DimmerDetails(entry, DetailMultiplexed) = -1;
    Dimmer(-10, 1000, 1);
    Dimmer(10, 1000, 2);
    const std::vector<std::string> lines = DrawnPage();
    int bold = 0;
    for (const std::string& line : lines) {
        if (line.find("\"BAD Multiplexed Non-Dim\"") != std::string::npos && line.find(" bold") != std::string::npos)
            ++bold;
    }
    EXPECT_EQ(bold, 1);
    // Without the options the dimmer takes no line.
    PageOpts(KindDimmer, OptDimmerTypes) = 0;
    PageOpts(KindDimmer, OptDimmerStatus) = 0;
    for (const std::string& text : Texts(DrawnPage())) EXPECT_EQ(text.find("Non-Dim"), std::string::npos);
}

using Footers = PageWalk;

TEST_F(Footers, TheRightFooterNamesThePagesFirstAndLastMajorValues) {
    OptionBits = 0;
    Groups({{1}, {1}, {1}});
    const size_t mark = Mark();
    Draw(0, gNF);
    EXPECT_TRUE(Has(Texts(LinesSince(mark)), "1  thru  3"));
}

TEST_F(Footers, AnEmptyFirstMajorTextReadsDashes) {
    Row(AddItem({{PositionCat, pipe_}, {UnitCat, 1}}));
    const size_t mark = Mark();
    Draw(0, gNF);
    EXPECT_TRUE(Has(Texts(LinesSince(mark)), "---"));
}

// The finder leaves the pass counter at -1 once it has found the last mark;
// that mark's pages still name it, and the items without a mark name none.
struct MarkFooterCase {
    const char* name;
    int16_t chosen;  // the marks the finder chose
    int16_t pass;    // the pass counter the finder left
    const char* footer;
    const char* title;
};

class MarksFooter : public Footers, public ::testing::WithParamInterface<MarkFooterCase> {};

TEST_P(MarksFooter, TheMarksListingNamesItsMark) {
    const MarkFooterCase& c = GetParam();
    gPwork = KindMarks;
    QW2::SetOnlyMajor(KindMarks);
    qw::CalcHeights();
    SetColumns(KindMarks, {{0, 600}, {PositionCat, 3000}, {UnitCat, 800}});
    gChosenHIX = gChosenHIX2 = c.chosen;
    PrintSteps(KindMarks, PrintStepPass) = c.pass;
    Row(AddItem({{0, c.chosen}, {PositionCat, pipe_}, {UnitCat, 1}}));
    Row(AddItem({{0, c.chosen}, {PositionCat, pipe_}, {UnitCat, 2}}));
    const size_t mark = Mark();
    Draw(0, gNF);
    const std::vector<std::string> texts = Texts(LinesSince(mark));
    if (*c.footer) {
        EXPECT_TRUE(Has(texts, c.footer));
    } else {
        for (const std::string& text : texts) EXPECT_NE(text.rfind("Mark ", 0), 0u) << text;
    }
    // The title of the listed mark.
    EXPECT_TRUE(Has(texts, c.title));
}

INSTANTIATE_TEST_SUITE_P(Marks, MarksFooter,
                         ::testing::Values(MarkFooterCase{"FirstMark", 1, 0, "Mark A", "A"},
                                           MarkFooterCase{"LastMark", int16_t(1 << 14), -1, "Mark *", "*"},
                                           MarkFooterCase{"ItemsWithout", 0, -1, "", "NO MARK"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace page_walk_test
