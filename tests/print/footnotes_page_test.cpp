// tests/print/footnotes_page_test.cpp: the Footnotes page on the scripted
// printer: the entries from the first to the last footnote with text, their
// numbers beside the wrapped texts, page after page, and the page view.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "page_fixture.h"
#include "platform/drawing/printer.h"
#include "print/footnotes_page.h"
#include "state/show_tables.h"
#include "worksheet/DisplayWnd.h"

namespace footnotes_page_test {

namespace {

class FootnotesPage : public PrinterPage {
protected:
    void SetUp() override {
        PrinterPage::SetUp();
        gPwork = KindFootnotes;
        qw::CalcHeights();
        PrintSteps(0, PrintStepPageStarted) = 0;
    }
    void TearDown() override {
        ReleaseWindow<DisplayWnd>();
        PrinterPage::TearDown();
    }
    static void Note(int n, const std::string& text) { NoteTexts(FootnoteRow, n) = text; }
    // The kind's pages from footnote first to last, numbered from page, until
    // it is done; returns the calls it took.
    static int PrintPages(int16_t first, int16_t last, int16_t page = 1) {
        PrintSteps(KindFootnotes, PrintStepNextRow) = first;
        PrintSteps(KindFootnotes, PrintStepLastRow) = last;
        PrintSteps(KindFootnotes, PrintStepPageNumber) = page;
        PrintSteps(KindFootnotes, PrintStepDone) = 0;
        int calls = 0;
        while (PrintSteps(KindFootnotes, PrintStepDone) == 0 && calls < 50) {
            Print2::PrintNotes();
            ++calls;
        }
        pf::ThePrinter().EndDoc();
        return calls;
    }
    static std::vector<std::vector<std::string>> Pages() { return pf::script::PrintedDocuments().back().pages; }
    // The texts of the page from its heading on.
    static std::vector<std::string> Entries(const std::vector<std::string>& page) {
        std::vector<std::string> texts = Texts(page);
        const auto heading = std::find(texts.begin(), texts.end(), "FOOTNOTES");
        EXPECT_NE(heading, texts.end());
        return {heading == texts.end() ? heading : heading + 1, texts.end()};
    }
    static double BottomLimit() {
        return gPrintB - (PInfo(KindFootnotes, SlotFootnotes, AttrLineHt) + 3.0 * gOutputTwipsY);
    }
};

TEST_F(FootnotesPage, RunsFromTheFirstToTheLastNoteWithTextTheNumbersBetweenStandingAlone) {
    Note(3, "Gel from the 2019 stock");
    Note(9, "Hung by the house crew");
    EXPECT_EQ(PrintPages(3, 9), 1);
    ASSERT_EQ(Pages().size(), 1u);
    std::vector<std::string> entries = Entries(Pages()[0]);
    // The footers: the program's line on the left, no page text on the right.
    entries.erase(std::remove(entries.begin(), entries.end(), ""), entries.end());
    ASSERT_FALSE(entries.empty());
    EXPECT_NE(entries.back().find("Qwendolrake"), std::string::npos);
    entries.pop_back();
    EXPECT_EQ(entries, (std::vector<std::string>{"3.", "Gel from the 2019 stock", "4.", "5.", "6.", "7.", "8.", "9.",
                                                 "Hung by the house crew"}));
    for (const std::string& t : Texts(Pages()[0])) EXPECT_EQ(t.find("thru"), std::string::npos) << t;
    EXPECT_EQ(PrintSteps(KindFootnotes, PrintStepNextRow), 10);
    EXPECT_EQ(PrintSteps(KindFootnotes, PrintStepPageNumber), 2);
    // The last page stays started for whatever prints next.
    EXPECT_EQ(PrintSteps(0, PrintStepPageStarted), -1);
    EXPECT_EQ(gRouteToPrinter, 0);
}

TEST_F(FootnotesPage, TheNumberStandsRightAlignedAtTheTopOfItsWrappedText) {
    std::string longText;
    for (int i = 0; i < 60; ++i) longText += "word" + std::to_string(i) + " ";
    Note(7, longText);
    PrintPages(7, 7);
    gRouteToPrinter = -1;
    qw::SetTwips();
    QW1::SetFontSizeSty(SlotBodyRows);
    const double numberRight = gPrintL + QW1::FNTextWidth("1234");
    const double textLeft = numberRight + QW1::FNTextWidth(" ");
    const std::vector<DrawnText> drawn = Drawn(Pages()[0]);
    const auto number = std::find_if(drawn.begin(), drawn.end(), [](const DrawnText& d) { return d.text == "7."; });
    ASSERT_NE(number, drawn.end());
    EXPECT_NEAR(number->x + QW1::FNTextWidth("7."), numberRight, 2);
    std::vector<DrawnText> lines;
    std::copy_if(number + 1, drawn.end(), std::back_inserter(lines),
                 [](const DrawnText& d) { return d.text.rfind("word", 0) == 0; });
    ASSERT_GE(lines.size(), 2u);  // wrapped
    EXPECT_NEAR(lines[0].y, number->y, 1);
    // The text box keeps its own small inset.
    for (const DrawnText& line : lines) EXPECT_NEAR(line.x, textLeft, 3) << line.text;
}

TEST_F(FootnotesPage, NotesThatDoNotFitMoveWholeToNextPagesNumberedOnFromTheKindsFirst) {
    for (int n = 1; n <= 40; ++n) Note(n, "Note " + std::to_string(n) + std::string(300, 'x'));
    const int calls = PrintPages(1, 40, 5);
    const auto pages = Pages();
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(static_cast<size_t>(calls), pages.size());
    std::vector<std::string> numbers;
    for (size_t p = 0; p < pages.size(); ++p) {
        const std::vector<std::string> texts = Texts(pages[p]);
        EXPECT_TRUE(Has(texts, "Page " + std::to_string(5 + p))) << p;
        for (const std::string& t : Entries(pages[p]))
            if (!t.empty() && t.back() == '.') numbers.push_back(t);
        for (const DrawnText& d : Drawn(pages[p])) {
            if (d.text.rfind("Note", 0) == 0) {
                EXPECT_LT(d.y, BottomLimit()) << d.text;
            }
        }
    }
    ASSERT_EQ(numbers.size(), 40u);  // each once, in order
    for (int n = 1; n <= 40; ++n) EXPECT_EQ(numbers[n - 1], std::to_string(n) + ".");
}

TEST_F(FootnotesPage, ANoteTallerThanAnyPageIsCutAtTheBottomLimitOnAPageOfItsOwn) {
    std::string tall;
    for (int line = 1; line <= 100; ++line) tall += "Line " + std::to_string(line) + "\r\n";
    Note(1, tall);
    Note(2, "After the tall one");
    EXPECT_EQ(PrintPages(1, 2), 2);
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 2u);
    bool cut = true;
    for (const DrawnText& d : Drawn(pages[0])) {
        if (d.text.rfind("Line ", 0) != 0) continue;
        EXPECT_LT(d.y, BottomLimit()) << d.text;
        if (d.text == "Line 100") cut = false;
    }
    EXPECT_TRUE(cut);
    EXPECT_TRUE(Has(Texts(pages[1]), "After the tall one"));
    EXPECT_EQ(PrintSteps(KindFootnotes, PrintStepDone), -1);
}

TEST_F(FootnotesPage, NoNoteWithTextEndsTheKindWithoutAPage) {
    PrintSteps(KindFootnotes, PrintStepNextRow) = 0;
    PrintSteps(KindFootnotes, PrintStepLastRow) = 0;
    Print2::PrintNotes();
    EXPECT_EQ(PrintSteps(KindFootnotes, PrintStepDone), -1);
    EXPECT_TRUE(pf::script::PrintedDocuments().empty());
    EXPECT_EQ(PrintSteps(0, PrintStepPageStarted), 0);
}

TEST_F(FootnotesPage, ThePageViewDrawsTheFirstPageAndCountsTheKindDone) {
    for (int n = 1; n <= 40; ++n) Note(n, "Note " + std::to_string(n) + std::string(300, 'x'));
    gPrintItOut = 0;
    gRouteToPrinter = 0;
    OutputForm = &TheDisplayWnd();
    qw::SetTwips();
    PrintSteps(KindFootnotes, PrintStepNextRow) = 1;
    PrintSteps(KindFootnotes, PrintStepLastRow) = 40;
    PrintSteps(KindFootnotes, PrintStepPageNumber) = 1;
    Print2::PrintNotes();
    EXPECT_EQ(PrintSteps(KindFootnotes, PrintStepDone), -1);
    EXPECT_EQ(PrintSteps(KindFootnotes, PrintStepNextRow), 41);
    EXPECT_TRUE(pf::script::PrintedDocuments().empty());
    // The page view's hit tests find the heading and the body.
    EXPECT_GT(PInfo(KindFootnotes, SlotColumnHeaders, AttrDrawnBottom),
              PInfo(KindFootnotes, SlotColumnHeaders, AttrDrawnTop));
    EXPECT_GT(PInfo(KindFootnotes, SlotBodyRows, AttrDrawnBottom), PInfo(KindFootnotes, SlotBodyRows, AttrDrawnTop));
    EXPECT_LE(PInfo(KindFootnotes, SlotColumnHeaders, AttrDrawnBottom),
              PInfo(KindFootnotes, SlotBodyRows, AttrDrawnTop));
}

}  // namespace

}  // namespace footnotes_page_test
