// tests/print/page_index_test.cpp: recording the first page of each phrase
// and printing the index pages on the scripted printer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "page_fixture.h"
#include "print/page_index.h"
#include "print/pass_finders.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/worksheet_state.h"

namespace page_index_test {

namespace {

class PageIndexPages : public PrinterPage {
protected:
    void SetUp() override {
        PrinterPage::SetUp();
        gPwork = KindInstrument;
        qw::CalcHeights();
        gWhere = FirstListCategory + PositionList;
    }

    // The phrases in display order; slots run backwards so that slot order is not display order.
    static void Phrases(const std::vector<std::string>& names) {
        FillNames(PositionList, {names.rbegin(), names.rend()});
        std::vector<int16_t> order;
        for (auto slot = static_cast<int16_t>(names.size()); slot >= 1; --slot) order.push_back(slot);
        OrderNames(PositionList, order);
    }
    static int16_t SlotAt(int position) { return CategoryOrderPointers(position, PositionList); }

    static std::vector<std::vector<std::string>> Pages() { return pf::script::PrintedDocuments().back().pages; }
};

using PageIndexRecording = PageIndexPages;

TEST_F(PageIndexRecording, FirstRecordedPageWinsAndOnlyListMajorsRecord) {
    Phrases({"Pipe 1", "Pipe 2"});
    Print2::SetPageIndex(SlotAt(2), 3);
    Print2::SetPageIndex(SlotAt(2), 5);
    Print2::SetPageIndex(0, 4);
    Print2::SetPageIndex(-32000, 4);
    EXPECT_EQ(PageIndexFirstPage(2), 3);
    EXPECT_EQ(PageIndexFirstPage(1), 0);
    gWhere = 1;
    Print2::SetPageIndex(SlotAt(1), 7);
    EXPECT_EQ(PageIndexFirstPage(1), 0);
    gWhere = 12;
    Print2::ClearPageIndex();
    EXPECT_EQ(PageIndexFirstPage(2), 0);
}

TEST_F(PageIndexPages, ShowsFirstPageNumbersInDisplayOrder) {
    Phrases({"Apron", "Box Boom", "First Electric", "Unused Pipe"});
    FirstPageNumber = 10;
    Print2::SetPageIndex(SlotAt(3), 10);
    Print2::SetPageIndex(SlotAt(1), 11);
    Print2::SetPageIndex(SlotAt(3), 12);
    Print2::SetPageIndex(SlotAt(2), 11);
    Print2::PrintPageIndex();
    std::vector<std::string> texts;
    for (const DrawnText& d : Drawn(Pages().back())) texts.push_back(d.text.substr(0, d.text.find(' ', 1)));
    const std::vector<std::string> tail(texts.end() - 7, texts.end());
    // Three entries: two in the first column, the third beside the first.
    EXPECT_EQ(tail, (std::vector<std::string>{"PAGE", "Apron", " 11", "First", " 10", "Box", " 11"}));
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(PageIndexFirstPage(p), 0) << p;
    EXPECT_EQ(PrintSteps(0, PrintStepPageStarted), -1);
    EXPECT_EQ(gRouteToPrinter, 0);
}

TEST_F(PageIndexPages, SecondPrintWithoutNewRecordsShowsTheHeadingAlone) {
    Phrases({"Apron", "Box Boom"});
    Print2::SetPageIndex(SlotAt(1), 3);
    Print2::PrintPageIndex();
    const size_t pagesAfterFirst = Pages().size();
    Print2::PrintPageIndex();
    ASSERT_EQ(Pages().size(), pagesAfterFirst + 1);
    const std::vector<DrawnText> second = Drawn(Pages().back());
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.back().text, "PAGE INDEX");
    for (const DrawnText& d : second) EXPECT_EQ(d.text.find("Apron"), std::string::npos);
}

TEST_F(PageIndexPages, LongListRunsOnToContinuationPagesWithoutHeading) {
    std::vector<std::string> names;
    for (int i = 1; i <= 400; ++i) names.push_back("Boom " + std::to_string(1000 + i));
    Phrases(names);
    for (int p = 1; p <= 400; ++p) Print2::SetPageIndex(SlotAt(p), static_cast<int16_t>(p));
    Print2::PrintPageIndex();
    const auto pages = Pages();
    ASSERT_GE(pages.size(), 2u);
    int entries = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
        bool heading = false;
        for (const DrawnText& d : Drawn(pages[i])) {
            if (d.text == "PAGE INDEX") heading = true;
            if (d.text.rfind("Boom ", 0) == 0) {
                ++entries;
                EXPECT_LT(d.y, gPrintB) << d.text;
            }
        }
        EXPECT_EQ(heading, i == 0) << "page " << i;
    }
    EXPECT_EQ(entries, 400);
}

TEST_F(PageIndexPages, LongPhrasesKeepTheSecondColumnInsideThePrintArea) {
    const std::string longName(150, 'W');
    Phrases({longName + "1", longName + "2"});
    Print2::SetPageIndex(SlotAt(1), 998);
    Print2::SetPageIndex(SlotAt(2), 999);
    Print2::PrintPageIndex();
    gRouteToPrinter = -1;
    qw::SetTwips();
    QW1::SetFontSizeSty(SlotBodyRows);
    for (const DrawnText& d : Drawn(Pages().back())) {
        if (d.text != " 998" && d.text != " 999") continue;
        EXPECT_LE(d.x + QW1::FNTextWidth(d.text), gPrintR) << d.text;
    }
    bool chopped = false;
    for (const DrawnText& d : Drawn(Pages().back())) {
        if (d.text.rfind("WWW", 0) == 0) {
            chopped = true;
            EXPECT_EQ(d.text.find('.'), std::string::npos);
            EXPECT_LT(d.text.size(), longName.size());
        }
    }
    EXPECT_TRUE(chopped);
}

struct IndexCase {
    const char* name;
    int16_t option;
    int16_t allowed;
    bool printed;
};
class IndexAfterListKind : public PageIndexPages, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(IndexAfterListKind, PrintsOnlyWhenTheLayoutAsksAndIndexesAreAllowed) {
    Phrases({"Apron", "Box Boom"});
    WhatToPrint(gPwork, WhatWhole) = -1;
    PageOpts(gPwork, OptPageIndex) = GetParam().option;
    PageIndexesAllowed = GetParam().allowed;
    Print2::SetPageIndex(SlotAt(2), 4);
    MainCode4::Text0After();
    bool heading = false;
    for (const auto& doc : pf::script::PrintedDocuments())
        for (const auto& page : doc.pages)
            for (const DrawnText& d : Drawn(page)) heading = heading || d.text == "PAGE INDEX";
    EXPECT_EQ(heading, GetParam().printed);
    EXPECT_EQ(PageIndexFirstPage(2), GetParam().printed ? 0 : 4);
    EXPECT_EQ(PrintSteps(gPwork, PrintStepDone), -1);
}

INSTANTIATE_TEST_SUITE_P(Choices, IndexAfterListKind,
                         ::testing::Values(IndexCase{"OptionOn", -1, -1, true}, IndexCase{"OptionOff", 0, -1, false},
                                           IndexCase{"NoPageIndexes", -1, 0, false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace page_index_test
