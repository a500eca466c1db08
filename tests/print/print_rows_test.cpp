// tests/print/print_rows_test.cpp: figuring, measuring and drawing the rows of
// a page: repeated and dittoed cells, channel parentheses, colour breaks,
// change marks of comparison paperwork, vertical and dividing lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "draw/wrapped_text.h"
#include "page_fixture.h"
#include "platform/drawing/printer.h"
#include "print/print_rows.h"
#include "state/settings_state.h"
#include "state/show_state.h"

namespace print_rows_test {

namespace {

constexpr int16_t FirstRowY = 3000;

struct RowText {
    const char* channel;
    const char* color;
    bool newPage;  // the print engine starts a page before this row
};
struct RowsCase {
    const char* name;
    int16_t dittos;      // page option 4
    int16_t optionBits;  // OptionBits
    std::vector<RowText> rows;
    std::vector<std::vector<std::string>> drawn;  // the texts each row draws
};

class Rows : public PrinterPage, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(Rows, DrawWhatTheRowAboveDoesNotAlreadyShow) {
    const RowsCase& c = GetParam();
    SetColumns(KindChannel, {{1, 900}, {14, 2000}});
    PageOpts(KindChannel, OptDittos) = c.dittos;
    OptionBits = c.optionBits;
    NewGroup();
    int16_t y = FirstRowY;
    for (size_t r = 0; r < c.rows.size(); ++r) {
        const int16_t item = AddTypedItem({{1, c.rows[r].channel}, {14, c.rows[r].color}});
        if (c.rows[r].newPage) NewGroup();
        const int16_t height = Print::FNFigureRow(item);
        const size_t mark = Mark();
        Print::PrintRow(item, y, height, PInfo(KindChannel, SlotMajorTitle, AttrLineHt), gPrintL);
        EXPECT_EQ(Texts(LinesSince(mark)), c.drawn[r]) << "row " << r;
        y = static_cast<int16_t>(y + height);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Rows,
    ::testing::Values(RowsCase{"MajorBlankUnderTheSameValue",
                               0,
                               0,
                               {{"12", "R02", false}, {"12", "R33", false}},
                               {{"12", "R02"}, {"R33"}}},
                      RowsCase{"NewPagePrintsTheMajorAgain",
                               0,
                               0,
                               {{"12", "R02", false}, {"12", "R02", true}},
                               {{"12", "R02"}, {"12", "R02"}}},
                      RowsCase{"EqualBodyCellDittoedWithTheOption",
                               -1,
                               0,
                               {{"12", "R02", false}, {"13", "R02", false}},
                               {{"12", "R02"}, {"13", "\""}}},
                      RowsCase{"EqualBodyCellAgainWithoutTheOption",
                               0,
                               0,
                               {{"12", "R02", false}, {"13", "R02", false}},
                               {{"12", "R02"}, {"13", "R02"}}},
                      RowsCase{"EmptyCellBreaksTheDittoRun",
                               -1,
                               0,
                               {{"1", "R02", false}, {"2", "", false}, {"3", "R02", false}},
                               {{"1", "R02"}, {"2"}, {"3", "R02"}}},
                      RowsCase{"ChannelInParentheses", 0, 2, {{"12", "R02", false}}, {{"(12)", "R02"}}},
                      RowsCase{"EmptyChannelNeverInParentheses", 0, 2, {{"", "R02", false}}, {{"R02"}}}),
    [](const auto& row) { return std::string(row.param.name); });

using RowHeights = PrinterPage;

TEST_F(RowHeights, RowOfEmptyCellsIsOneLineHighAndDrawsNothing) {
    SetColumns(KindChannel, {{1, 900}, {41, 30}, {14, 2000}});
    const int16_t empty = AddTypedItem({});
    const int16_t oneLine = AddTypedItem({{14, "R02"}});
    NewGroup();
    const int16_t lineHeight = Print::FNFigureRow(oneLine);
    NewGroup();
    const int16_t height = Print::FNFigureRow(empty);
    EXPECT_EQ(height, lineHeight);
    EXPECT_GT(height, 0);
    PageBodyBottom = PageMajorBottom = FirstRowY;
    const size_t mark = Mark();
    Print::PrintRow(empty, FirstRowY, height, height, gPrintL);
    EXPECT_TRUE(LinesSince(mark).empty());
    EXPECT_EQ(PageBodyBottom, FirstRowY);
    EXPECT_EQ(PageMajorBottom, FirstRowY);
}

TEST_F(RowHeights, TallestFullBodyCellSetsTheHeightNotTheMajor) {
    SetColumns(KindChannel, {{1, 900}, {16, 600}, {14, 2000}});
    const int16_t item = AddTypedItem({{1, "12"}, {16, "Down Stage Left Box Boom Number Two"}, {14, "R02"}});
    NewGroup();
    const int16_t height = Print::FNFigureRow(item);
    QW1::SetFontSizeSty(SlotBodyRows);
    EXPECT_EQ(height, qw::FNFigureBoxHt(RowCellText(2), 600));
    EXPECT_GT(height, qw::FNFigureBoxHt("R02", 2000));
}

TEST_F(RowHeights, RowWithoutAnItemShowsOnlyTheMajorValue) {
    SetColumns(KindChannel, {{1, 900}, {14, 2000}});
    OptionBits = 0;
    NewGroup();
    Print::FNFigureRow(-120);  // channel 12, stored as ten times the number
    EXPECT_EQ(RowCellText(1), "12");
    EXPECT_EQ(RowCellText(2), "");
    EXPECT_EQ(CellPrintMode(KindChannel, 2), CellNone);
}

using PassesAgree = PrinterPage;

// Both passes of the same rows reach the same bottoms and record the same
// first major cell, comparison marks included.
TEST_F(PassesAgree, MeasuringAndDrawingReachTheSameBottoms) {
    SetColumns(KindChannel, {{1, 900}, {41, 30}, {30, 1800}, {16, 600}, {14, 2000}});
    PageOpts(KindChannel, OptDittos) = -1;
    ComparePaperwork = -1;
    const std::vector<int16_t> items = {
        AddTypedItem({{1, "1"}, {12, "Pipe 1"}, {3, "1"}, {14, "R02"}}),
        AddTypedItem({{1, "1"}, {12, "Pipe 1"}, {3, "2"}, {16, "Down Stage Left Box Boom"}, {14, "R02"}}),
        AddTypedItem({{1, "2"}, {12, "Pipe 2"}, {3, "1"}, {14, "R33,R02,L201"}})};
    ScratchLongs(items[1]) = 1 << 16;
    ScratchLongs(items[2]) = -1;
    auto pass = [&](auto row) {
        NewGroup();
        PInfo(KindChannel, SlotMajorTitle, AttrDrawnRight) = 0;
        PageBodyBottom = PageMajorBottom = FirstRowY;
        std::vector<int16_t> bottoms;
        for (int16_t item : items) {
            const int16_t height = Print::FNFigureRow(item);
            row(item, PageBodyBottom, height, PInfo(KindChannel, SlotMajorTitle, AttrLineHt), gPrintL);
            bottoms.push_back(PageBodyBottom);
            bottoms.push_back(PageMajorBottom);
        }
        bottoms.push_back(PInfo(KindChannel, SlotMajorTitle, AttrDrawnBottom));
        return bottoms;
    };
    const std::vector<int16_t> measured = pass(PrePrint::PreRow);
    EXPECT_EQ(pass(Print::PrintRow), measured);
    EXPECT_GT(measured[2], measured[0]);
}

TEST_F(PassesAgree, FirstMajorCellOfThePageStaysRecorded) {
    SetColumns(KindChannel, {{1, 900}, {14, 2000}});
    const int16_t a = AddTypedItem({{1, "1"}, {14, "R02"}});
    const int16_t b = AddTypedItem({{1, "2"}, {14, "R02"}});
    NewGroup();
    PrePrint::PreRow(a, FirstRowY, Print::FNFigureRow(a), 200, gPrintL);
    PrePrint::PreRow(b, FirstRowY + 400, Print::FNFigureRow(b), 200, gPrintL);
    EXPECT_EQ(PInfo(KindChannel, SlotMajorTitle, AttrDrawnTop), FirstRowY);
    EXPECT_EQ(PInfo(KindChannel, SlotMajorTitle, AttrDrawnLeft), gPrintL);
    EXPECT_EQ(PInfo(KindChannel, SlotMajorTitle, AttrDrawnBottom), FirstRowY + 200);
    EXPECT_EQ(PInfo(KindChannel, SlotMajorTitle, AttrDrawnRight), gPrintL + 900);
    EXPECT_EQ(PageMajorBottom, FirstRowY + 600);
}

class ColorBreaks : public PrinterPage {
protected:
    void SetUp() override {
        PrinterPage::SetUp();
        QW1::SetFontSizeSty(SlotBodyRows);
    }
};

TEST_F(ColorBreaks, BlankAfterEachCommaWhileTheHeightStaysTheSame) {
    const std::string colors = "R02,R33,L201";
    // Just too narrow: a line keeps two pixels and two twips of margin.
    const int16_t width = static_cast<int16_t>(QW1::FNTextWidth(colors) + 2 * gOutputTwipsX);
    ASSERT_GT(qw::FNFigureBoxHt(colors, width), qw::FNFigureBoxHt("R02", width));
    EXPECT_EQ(Print::FNAddColorBreaksStr(colors, width), "R02, R33, L201");
}

TEST_F(ColorBreaks, InsertionStopsAtTheFirstBlankThatAddsALine) {
    // A width at which the second blank would push "L201" onto a line of its own.
    const std::string colors = "R02,R33,L201";
    for (int16_t width = 300; width < 3000; width = static_cast<int16_t>(width + 2)) {
        const int16_t height = qw::FNFigureBoxHt(colors, width);
        if (qw::FNFigureBoxHt("R02, R33,L201", width) != height) continue;
        if (qw::FNFigureBoxHt("R02, R33, L201", width) == height) continue;
        EXPECT_EQ(Print::FNAddColorBreaksStr(colors, width), "R02, R33,L201");
        return;
    }
    GTEST_FAIL() << "no width keeps the first blank and refuses the second";
}

TEST_F(ColorBreaks, ShortTextsAndAnEmptySeparatorStayAsTheyAre) {
    EXPECT_EQ(Print::FNAddColorBreaksStr("R2,", 100), "R2,");
    gCSStr.clear();
    EXPECT_EQ(Print::FNAddColorBreaksStr("R02,R33,L201", 400), "R02,R33,L201");
}

// Comparison paperwork: Channel (major), Position & Unit#, Type & Wattage.
class ChangeMarks : public PrinterPage {
protected:
    void SetUp() override {
        PrinterPage::SetUp();
        SetColumns(KindChannel, {{1, 900}, {30, 2000}, {31, 2400}});
        ComparePaperwork = -1;
        item_ = AddTypedItem({{1, "5"}, {12, "Pipe 1"}, {3, "1"}, {13, "Source Four"}, {4, "575"}});
        NewGroup();
        PageBodyBottom = PageMajorBottom = FirstRowY;
    }
    std::vector<std::string> DrawRow() {
        const int16_t height = Print::FNFigureRow(item_);
        const size_t mark = Mark();
        Print::PrintRow(item_, FirstRowY, height, height, gPrintL);
        bottom_ = static_cast<int16_t>(FirstRowY + height);
        return LinesSince(mark);
    }
    // The lines drawn with the change pen.
    static std::vector<std::string> ChangeLines(const std::vector<std::string>& lines) {
        std::vector<std::string> wide;
        for (const std::string& line : lines) {
            if (line.find(" width 3") != std::string::npos) wide.push_back(line);
        }
        return wide;
    }
    static std::string Edge(int x1, int y1, int x2, int y2) {
        return "Line " + std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) + "," +
               std::to_string(y2) + " color 0 width 3";
    }
    int16_t item_ = 0;
    int16_t bottom_ = 0;
};

TEST_F(ChangeMarks, TypeAndWattageBoxedWhenOnlyTheWattageChanged) {
    ScratchLongs(item_) = 1 << 4;
    const std::vector<std::string> lines = DrawRow();
    const int left = gPrintL + 2900 - 4, right = gPrintL + 5300 + 4, top = FirstRowY - 4, bottom = bottom_ + 4;
    EXPECT_EQ(ChangeLines(lines),
              (std::vector<std::string>{Edge(left, top, right, top), Edge(left, bottom, right, bottom),
                                        Edge(left, top, left, bottom), Edge(right, top, right, bottom)}));
    EXPECT_EQ(PageBodyBottom, bottom);
    EXPECT_EQ(pf::ThePrinter().PenWidth(), 1);
}

TEST_F(ChangeMarks, MajorColumnIsNeverBoxed) {
    ScratchLongs(item_) = 1 << 1;
    EXPECT_TRUE(ChangeLines(DrawRow()).empty());
}

TEST_F(ChangeMarks, AddedItemGetsItsBandBoxedAndBarsInBothMargins) {
    ScratchLongs(item_) = -1;
    const std::vector<std::string> lines = DrawRow();
    const int left = gPrintL - 4, right = gPrintR + 4, top = FirstRowY - 4, bottom = bottom_ + 4;
    EXPECT_EQ(ChangeLines(lines).front(), Edge(left, top, right, top));
    EXPECT_TRUE(Has(lines, Edge(right, top, right, bottom)));
    const std::string bars = "Box " + std::to_string(gPrintL - 180) + "," + std::to_string(FirstRowY) + " " +
                             std::to_string(gPrintL) + "," + std::to_string(bottom_);
    const std::string rightBar = "Box " + std::to_string(gPrintR) + "," + std::to_string(FirstRowY) + " " +
                                 std::to_string(gPrintR + 180) + "," + std::to_string(bottom_);
    int found = 0;
    for (const std::string& line : lines) {
        if (line.rfind(bars, 0) == 0 || line.rfind(rightBar, 0) == 0) ++found;
    }
    EXPECT_EQ(found, 2);
}

TEST_F(ChangeMarks, DeletedItemIsCrossedOut) {
    ScratchLongs(item_) = -2;
    const std::vector<std::string> lines = DrawRow();
    EXPECT_EQ(ChangeLines(lines), (std::vector<std::string>{Edge(gPrintL, FirstRowY, gPrintR, bottom_),
                                                            Edge(gPrintR, FirstRowY, gPrintL, bottom_)}));
}

TEST_F(ChangeMarks, UnchangedItemGetsNoMarkAndThePenDrawsNoDot) {
    ScratchLongs(item_) = 0;
    const std::vector<std::string> lines = DrawRow();
    EXPECT_TRUE(ChangeLines(lines).empty());
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("Circle", 0), std::string::npos) << line;
}

using Verticals = PrinterPage;

TEST_F(Verticals, DottedThinAndThickLinesOnePixelRightOfTheirStart) {
    SetColumns(KindChannel, {{1, 900}, {40, 30}, {41, 30}, {42, 30}, {43, 200}, {14, 2000}});
    const size_t mark = Mark();
    Print::PrintVerticals(1000, 2000, gPrintL);
    const int x = gPrintL + 900 + 2;
    EXPECT_EQ(LinesSince(mark),
              (std::vector<std::string>{
                  "Line " + std::to_string(x) + ",1000 " + std::to_string(x) + ",2000 color 0 width 1 dot",
                  "Line " + std::to_string(x + 30) + ",1000 " + std::to_string(x + 30) + ",2000 color 0 width 1",
                  "Line " + std::to_string(x + 60) + ",1000 " + std::to_string(x + 60) + ",2000 color 0 width 2"}));
    EXPECT_EQ(pf::ThePrinter().PenWidth(), 1);
}

TEST_F(Verticals, EndMarkerStopsTheWalkWhateverTheCount) {
    SetColumns(KindChannel, {{41, 30}});
    PrintSeq(KindChannel, 3) = 41;
    PrintSeq(KindChannel, 0) = 3;
    const size_t mark = Mark();
    Print::PrintVerticals(1000, 2000, gPrintL);
    EXPECT_EQ(LinesSince(mark).size(), 1u);
}

struct DividerCase {
    const char* name;
    int16_t style;
    int16_t third;
    const char* line;  // "" for none
    int16_t below;     // pixels below y
};
class Dividers : public PrinterPage, public ::testing::WithParamInterface<DividerCase> {};

TEST_P(Dividers, BothTwinsAdvanceAlike) {
    const DividerCase& c = GetParam();
    const size_t mark = Mark();
    const int16_t drawn = Print::FNPrintLinesBetween(c.style, 2000, 9000, FirstRowY, c.third);
    const int16_t measured = PrePrint::FNPreLinesBetween(c.style, 2000, 9000, FirstRowY, c.third);
    EXPECT_EQ(drawn, FirstRowY + c.below * gOutputTwipsY);
    EXPECT_EQ(measured, drawn);
    const std::vector<std::string> lines = LinesSince(mark);
    if (*c.line) {
        EXPECT_EQ(lines, (std::vector<std::string>{c.line}));
    } else {
        EXPECT_TRUE(lines.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, Dividers,
    ::testing::Values(DividerCase{"None", 0, -1, "", 0},
                      DividerCase{"Dotted", 1, 0, "Line 2000,3002 9000,3002 color 0 width 1 dot", 2},
                      DividerCase{"Thin", 2, 0, "Line 2000,3002 9000,3002 color 0 width 1", 2},
                      DividerCase{"EveryThirdOnTheThird", 3, -1, "Line 2000,3002 9000,3002 color 0 width 1 dot", 2},
                      DividerCase{"EveryThirdElsewhere", 3, 0, "", 0}, DividerCase{"Unknown", 4, -1, "", 0}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace print_rows_test
