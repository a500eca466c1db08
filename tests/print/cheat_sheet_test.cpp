// tests/print/cheat_sheet_test.cpp: the Cheat Sheet found and printed page by
// page on the scripted printer: its blocks, their dividing lines, the unused
// numbers, a block too tall for a column, and a sheet with no category.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "page_fixture.h"
#include "platform/drawing/printer.h"
#include "print/cheat_sheet.h"
#include "print/column_widths.h"
#include "print/page_geometry.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/show_builder.h"

namespace cheat_sheet_test {

namespace {

struct TextAt {
    int x;
    std::string text;
};

class CheatSheetPages : public PrinterPage {
protected:
    void SetUp() override {
        PrinterPage::SetUp();
        gPwork = KindCheatSheet;
        for (int option = 1; option <= LastPageOption; ++option) PageOpts(KindCheatSheet, option) = 0;
        PInfo(KindCheatSheet, SlotBodyRows, AttrBox) = 0;
        PageOpts(KindCheatSheet, OptSingleColumn) = -1;
    }
    static void Categories(std::initializer_list<int16_t> codes) {
        int e = 0;
        for (int16_t code : codes) PrintSeq(KindCheatSheet, ++e) = code;
        PrintSeq(KindCheatSheet, 0) = static_cast<int16_t>(e);
    }
    // The sheet as the print job prints it: the find, then a page per call.
    static std::vector<std::vector<std::string>> Print() {
        gPrintItOut = -1;
        gRouteToPrinter = 0;
        PrintCancelled = 0;
        PartialPageView = 0;
        gSysNum = 0;
        PrintSteps(KindCheatSheet, PrintStepPageNumber) = 1;
        PrintSteps(0, PrintStepPageStarted) = 0;
        Print::GetPageDimensions();
        Display3::GetFigwidInfo();
        MainCode4::CheatFind();
        for (int call = 0; call < 100 && gNF >= 0; ++call) {
            PrintSteps(KindCheatSheet, PrintStepDone) = 0;  // as the job does before each step
            MainCode3::CheatPrintRoutine();
            if (PrintSteps(KindCheatSheet, PrintStepDone) != 0) break;
        }
        pf::ThePrinter().EndDoc();
        const auto& docs = pf::script::PrintedDocuments();
        return docs.empty() ? std::vector<std::vector<std::string>>{} : docs.back().pages;
    }
    static std::vector<TextAt> TextsAt(const std::vector<std::string>& page) {
        std::vector<TextAt> texts;
        for (const std::string& t : Texts(page)) {
            for (const std::string& line : page) {
                int x = 0, y = 0;
                if (line.find("\"" + t + "\"") != std::string::npos &&
                    std::sscanf(line.c_str(), "Text %d,%d", &x, &y) == 2) {
                    texts.push_back({x, t});
                    break;
                }
            }
        }
        return texts;
    }
    // How often each text is written over the whole document.
    static std::map<std::string, int> Counts(const std::vector<std::vector<std::string>>& pages) {
        std::map<std::string, int> counts;
        for (const auto& page : pages)
            for (const std::string& t : Texts(page)) ++counts[t];
        return counts;
    }
};

TEST_F(CheatSheetPages, TheFactorySequencePrintsOnlyTheFooters) {
    AddTypedItem({{ChannelCategory, "1"}, {UnitCategory, "1"}});
    AddTypedItem({{ChannelCategory, "2"}, {UnitCategory, "2"}});
    PrintSeq(KindCheatSheet, 0) = 1;
    PrintSeq(KindCheatSheet, 1) = ItemEndMarker;
    const auto pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(Texts(pages[0]), std::vector<std::string>{" / Qwendolrake 3"});
    EXPECT_EQ(gMajorTyp, ChannelCategory);  // the rows were still found by Channel
    EXPECT_EQ(gNF, 1);
}

TEST_F(CheatSheetPages, EveryPageCarriesTheNoteAndFootersNameTheFirstAndLastMajorValues) {
    for (const char* channel : {"3", "1", "2"}) AddTypedItem({{ChannelCategory, channel}, {UnitCategory, "7"}});
    Categories({ChannelCategory, UnitCategory});
    const auto pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    const auto texts = Texts(pages[0]);
    EXPECT_TRUE(Has(texts, CheatSheetNote));
    EXPECT_TRUE(Has(texts, "(1)  thru  (3)"));  // channels in parentheses, as the factory settings ask
    EXPECT_EQ(Counts(pages)["7"], 3);           // the unit listed once in each channel's block
}

struct LinesCase {
    const char* name;
    int16_t option;
    const char* pen;
    int lines;
};

class CheatLines : public CheatSheetPages, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(CheatLines, DividingLinesStandBeforeTheBlocksTheOptionAsks) {
    const LinesCase& c = GetParam();
    for (int channel = 1; channel <= 10; ++channel) AddTypedItem({{ChannelCategory, std::to_string(channel).c_str()}});
    Categories({ChannelCategory});
    PageOpts(KindCheatSheet, OptUnitLines) = c.option;
    const auto pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    int lines = 0;
    const std::string from = "Line " + std::to_string(gPrintL) + ",";
    for (const std::string& line : pages[0]) {
        if (line.rfind(from, 0) != 0) continue;
        const bool dotted = line.find(" dot") != std::string::npos;
        if (dotted == (std::string(c.pen) == "dot")) ++lines;
    }
    EXPECT_EQ(lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(Options, CheatLines,
                         ::testing::Values(LinesCase{"DottedBeforeEveryBlock", 1, "dot", 10},
                                           LinesCase{"DottedBeforeTheFourthSeventhAndTenth", 3, "dot", 3},
                                           LinesCase{"NoneAsked", 0, "dot", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheatSheetPages, UnusedChannelsGetABlockOfOneLineInTheFirstColumnOnly) {
    const int16_t pipe = AddName(PositionList, "Pipe");
    AddItem({{ChannelCategory, 10}, {PositionCategory, pipe}});
    AddItem({{ChannelCategory, 30}, {PositionCategory, pipe}});
    HighNums(0, ChannelCategory) = 40;
    PageOpts(KindCheatSheet, OptPrintUnused) = -1;
    Categories({ChannelCategory, PositionCategory});
    const auto pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    const int positionX = gPrintL + ColumnStarts(KindCheatSheet, 2);
    std::vector<std::string> channels;
    int pipes = 0;
    for (const TextAt& t : TextsAt(pages[0])) {
        if (t.x < positionX && t.x >= gPrintL && t.text.front() == '(') channels.push_back(t.text);
    }
    for (const std::string& t : Texts(pages[0])) pipes += t == "Pipe" ? 1 : 0;
    EXPECT_EQ(channels, (std::vector<std::string>{"(1)", "(2)", "(3)", "(4)"}));
    EXPECT_EQ(pipes, 2);
}

TEST_F(CheatSheetPages, AUnitNumberMajorFormsOneBlockPerValue) {
    for (const char* unit : {"3", "1", "3", "2"}) AddTypedItem({{ChannelCategory, "5"}, {UnitCategory, unit}});
    Categories({UnitCategory, ChannelCategory});
    const auto pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    const auto counts = Counts(pages);
    EXPECT_EQ(counts.at("(5)"), 3);  // channel 5 once in each of the three blocks
    EXPECT_EQ(counts.at("1  thru  3"), 1);
}

struct TallCase {
    const char* name;
    bool single;
    size_t pages;
};

class TallBlock : public CheatSheetPages, public ::testing::WithParamInterface<TallCase> {};

// One channel with more positions than a column holds: every position is
// printed once, the rest going on in the next column or page.
TEST_P(TallBlock, ABlockTallerThanAColumnLosesNoValue) {
    const TallCase& c = GetParam();
    PageOpts(KindCheatSheet, OptSingleColumn) = c.single ? -1 : 0;
    Margins(KindCheatSheet, MarginBottom) = 600;  // a column holds 21 lines
    for (int n = 1; n <= 70; ++n) {
        const int16_t name = AddName(PositionList, "Pos " + std::to_string(n));
        AddItem({{ChannelCategory, 10}, {PositionCategory, name}});
    }
    AddItem({{ChannelCategory, 20}, {PositionCategory, 1}});
    Categories({ChannelCategory, PositionCategory});
    const auto pages = Print();
    ASSERT_EQ(pages.size(), c.pages);
    const auto counts = Counts(pages);
    for (int n = 1; n <= 70; ++n) {
        const auto found = counts.find("Pos " + std::to_string(n));
        EXPECT_EQ(found == counts.end() ? 0 : found->second, n == 1 ? 2 : 1) << n;
    }
    // A page holding only channel 1's values names it alone.
    if (pages.size() > 1) {
        EXPECT_TRUE(Has(Texts(pages.front()), "(1)"));
    }
    EXPECT_TRUE(Has(Texts(pages.back()), "(1)  thru  (2)"));
    EXPECT_EQ(PrintSteps(KindCheatSheet, PrintStepLinesDone), 0);
}

// The values of a block split over the columns stand above the footers in
// both columns: a column takes no more lines than it holds.
TEST_P(TallBlock, NoValueOfASplitBlockReachesTheFooters) {
    PageOpts(KindCheatSheet, OptSingleColumn) = GetParam().single ? -1 : 0;
    Margins(KindCheatSheet, MarginBottom) = 600;
    for (int n = 1; n <= 70; ++n) {
        const int16_t name = AddName(PositionList, "Pos " + std::to_string(n));
        AddItem({{ChannelCategory, 10}, {PositionCategory, name}});
    }
    Categories({ChannelCategory, PositionCategory});
    const auto pages = Print();
    ASSERT_FALSE(pages.empty());
    const int footerTop = gPrintB - PInfo(KindCheatSheet, SlotFootnotes, AttrLineHt);
    const int textHeight = PInfo(KindCheatSheet, SlotBodyRows, AttrLineHt);
    for (const auto& page : pages) {
        for (const DrawnText& t : Drawn(page)) {
            if (t.text.rfind("Pos ", 0) != 0) continue;
            EXPECT_LE(t.y + textHeight, footerTop) << t.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, TallBlock,
                         ::testing::Values(TallCase{"SingleColumnGoesOnOnTheNextPages", true, 4},
                                           TallCase{"DoubleColumnGoesOnInTheRightColumn", false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace cheat_sheet_test
