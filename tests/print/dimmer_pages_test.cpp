// tests/print/dimmer_pages_test.cpp: the Dimmer Information pages of a
// control system on the scripted printer: the table of its dimmer ranges over
// as many pages as they need, its note, and the page of its DMX universes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "page_fixture.h"
#include "platform/drawing/printer.h"
#include "print/dimmer_pages.h"
#include "state/dimmer_tables.h"
#include "worksheet/DisplayWnd.h"

namespace dimmer_pages_test {

namespace {

constexpr int16_t TypeDimmer = 0, TypeNonDim = 1;

struct RangeSpec {
    const char* label;
    int16_t start, end, capacity, rack, type;
};

class DimmerPages : public PrinterPage {
protected:
    void SetUp() override {
        PrinterPage::SetUp();
        gPwork = KindDimmerInfo;
        qw::CalcHeights();
        PrintSteps(0, PrintStepPageStarted) = 0;
        gSysNum = SystemA;
    }
    void TearDown() override {
        ReleaseWindow<DisplayWnd>();
        PrinterPage::TearDown();
    }
    static void Range(int16_t system, const RangeSpec& r) {
        const int16_t k = ++gHD(system);
        DimmerRangeLabels(system, k) = r.label;
        DimmerRanges(system)(k, RangeStart) = r.start;
        DimmerRanges(system)(k, RangeEnd) = r.end;
        DimmerRanges(system)(k, RangeCapacity) = r.capacity;
        DimmerRanges(system)(k, RangeRackSize) = r.rack;
        DimmerRanges(system)(k, RangeType) = r.type;
    }
    // The dimmer pages of gSysNum as the job's set-up and steps print them.
    static int PrintDimmerPages(int16_t page = 1) {
        PrintSteps(KindDimmerInfo, PrintStepNextRow) = 1;
        PrintSteps(KindDimmerInfo, PrintStepLastRow) = gHD(gSysNum);
        PrintSteps(KindDimmerInfo, PrintStepPageNumber) = page;
        PrintSteps(KindDimmerInfo, PrintStepDone) = 0;
        int calls = 0;
        while (PrintSteps(KindDimmerInfo, PrintStepDone) == 0 && calls < 100) {
            Print2::PrintDimmerPage();
            ++calls;
        }
        return calls;
    }
    static std::vector<std::vector<std::string>> Pages() {
        pf::ThePrinter().EndDoc();
        const auto& docs = pf::script::PrintedDocuments();
        return docs.empty() ? std::vector<std::vector<std::string>>{} : docs.back().pages;
    }
    // The texts after the heading given, up to the left footer.
    static std::vector<std::string> After(const std::vector<std::string>& page, const std::string& heading) {
        const std::vector<std::string> texts = Texts(page);
        auto from = std::find(texts.begin(), texts.end(), heading);
        EXPECT_NE(from, texts.end()) << heading;
        auto to = std::find_if(from, texts.end(), [](const std::string& t) { return t.find("Qwendolrake") != t.npos; });
        return {from == texts.end() ? from : from + 1, to};
    }
    static double XOf(const std::vector<std::string>& page, const std::string& text) {
        for (const DrawnText& d : Drawn(page))
            if (d.text == text) return d.x;
        ADD_FAILURE() << text;
        return 0;
    }
};

TEST_F(DimmerPages, TheTableShowsEachRangeWithTheSystemsNoteUnderTheLast) {
    Range(SystemA, {"Stage", 1, 48, 2400, 6, TypeDimmer});
    Range(SystemA, {"Practicals", -1, -12, 0, 0, TypeNonDim});
    Range(SystemA, {"Odd", 49, 50, 1200, 2, 9});
    SystemNotes(SystemA) = "Racks in the trap room";
    EXPECT_EQ(PrintDimmerPages(), 1);
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 1u);
    // A rack size and a capacity of 0, and a type without a word, leave their
    // cells empty: nothing is written there.
    EXPECT_EQ(After(pages[0], "DIMMER INFORMATION:"),
              (std::vector<std::string>{"System",    "Label",
                                        "Rack Size", "Start#",
                                        "End#",      "Type",
                                        "Capacity",  "A",
                                        "Stage",     "6",
                                        "1",         "48",
                                        "Dimmer",    "2400w",
                                        "A",         "Practicals",
                                        "N1",        "N12",
                                        "Non-Dim",   "A",
                                        "Odd",       "2",
                                        "49",        "50",
                                        "1200w",     "Racks in the trap room"}));
    EXPECT_EQ(PrintSteps(KindDimmerInfo, PrintStepDone), -1);
    EXPECT_EQ(PrintSteps(KindDimmerInfo, PrintStepNextRow), 4);
    EXPECT_EQ(PrintSteps(0, PrintStepPageStarted), -1);
    EXPECT_EQ(gRouteToPrinter, 0);
}

TEST_F(DimmerPages, RangesOverSeveralPagesRepeatTheHeadingsAndCountThePagesUp) {
    for (int16_t r = 1; r <= 60; ++r)
        Range(SystemA, {("Rack " + std::to_string(r)).c_str(), int16_t(12 * r - 11), int16_t(12 * r), 2400, 12, 0});
    SystemNotes(SystemA) = "Ask the venue";
    gPrintB = 7000;
    const int calls = PrintDimmerPages(3);
    const auto pages = Pages();
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(static_cast<size_t>(calls), pages.size());
    std::vector<std::string> labels;
    for (size_t p = 0; p < pages.size(); ++p) {
        const std::vector<std::string> texts = Texts(pages[p]);
        EXPECT_TRUE(Has(texts, "Page " + std::to_string(3 + p))) << p;
        EXPECT_TRUE(Has(texts, "Capacity")) << p;
        EXPECT_EQ(Has(texts, "Ask the venue"), p + 1 == pages.size()) << p;
        for (const std::string& t : After(pages[p], "DIMMER INFORMATION:"))
            if (t.rfind("Rack ", 0) == 0 && t != "Rack Size") labels.push_back(t);
    }
    ASSERT_EQ(labels.size(), 60u);
    for (int r = 1; r <= 60; ++r) EXPECT_EQ(labels[r - 1], "Rack " + std::to_string(r));
}

TEST_F(DimmerPages, APageWithRoomForNoRowsStillTakesOneRange) {
    for (const char* label : {"One", "Two", "Three"}) Range(SystemA, {label, 1, 12, 2400, 12, 0});
    gPrintB = 3000;
    EXPECT_EQ(PrintDimmerPages(), 3);
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(Has(Texts(pages[1]), "Two"));
    EXPECT_FALSE(Has(Texts(pages[1]), "Three"));
}

TEST_F(DimmerPages, AWideLabelWidensTheLabelColumnOnEveryPage) {
    // "Pit" is narrower than the heading "Label", which sets the column then.
    Range(SystemA, {"Pit", 1, 48, 2400, 6, 0});
    PrintDimmerPages();
    const double narrow = XOf(Pages().back(), "Start#");
    ResetDimmerStorage();
    const std::string wide = "Dimmer room under the stage left wing";
    Range(SystemA, {"Pit", 1, 48, 2400, 6, 0});
    Range(SystemA, {wide.c_str(), 49, 96, 2400, 6, 0});
    gPrintB = 3000;                           // a page a range
    PrintSteps(0, PrintStepPageStarted) = 0;  // a new document
    EXPECT_EQ(PrintDimmerPages(), 2);
    gRouteToPrinter = -1;
    qw::SetTwips();
    QW1::SetFontSizeSty(SlotBodyRows);
    const double wider = QW1::FNTextWidth(wide) - QW1::FNTextWidth("Label");
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 2u);
    for (const auto& page : pages) EXPECT_NEAR(XOf(page, "Start#") - narrow, wider, 1);
}

TEST_F(DimmerPages, TheUniversesPageListsTenNumberedRowsAndShowsPageOne) {
    gSysNum = SystemB;
    DmxUniverses(SystemB)(0, 0) = 1;
    DmxUniverses(SystemB)(0, 1) = 512;
    DmxUniverses(SystemB)(2, 0) = 1025;
    DmxUniverses(SystemB)(2, 1) = 1536;
    PrintSteps(KindDimmerInfo, PrintStepPageNumber) = 4;
    Print2::PrintUnivPage();
    EXPECT_EQ(PrintSteps(KindDimmerInfo, PrintStepDone), -1);
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(Has(Texts(pages[0]), "Page 1"));
    EXPECT_EQ(After(pages[0], "DMX UNIVERSES:"),
              (std::vector<std::string>{"System: B", "Universe", "Start#", "End#", "1", "1", "512", "2", "3", "1025",
                                        "1536", "4", "5", "6", "7", "8", "9", "10"}));
}

// Nothing to show gets no page, and the step still ends so that the job moves on.
TEST_F(DimmerPages, ASystemWithoutRangesOrFirstUniverseNumbersGetsNoPage) {
    DmxUniverses(SystemA)(0, 1) = 512;
    gSysNum = 9;
    Print2::PrintDimmerPage();
    EXPECT_EQ(gSysNum, SystemA);
    EXPECT_EQ(PrintSteps(KindDimmerInfo, PrintStepDone), -1);
    PrintSteps(KindDimmerInfo, PrintStepDone) = 0;
    Print2::PrintUnivPage();
    EXPECT_EQ(PrintSteps(KindDimmerInfo, PrintStepDone), -1);
    EXPECT_TRUE(Pages().empty());
    EXPECT_EQ(PrintSteps(0, PrintStepPageStarted), 0);
}

TEST_F(DimmerPages, ThePageViewDrawsTheFirstPageAndTakesTheWholeSystemAsDrawn) {
    for (int16_t r = 1; r <= 45; ++r) Range(SystemA, {"Rack", int16_t(12 * r - 11), int16_t(12 * r), 2400, 12, 0});
    gPrintItOut = 0;
    gRouteToPrinter = 0;
    OutputForm = &TheDisplayWnd();
    qw::SetTwips();
    gPrintB = 9000;
    EXPECT_EQ(PrintDimmerPages(), 1);
    EXPECT_EQ(PrintSteps(KindDimmerInfo, PrintStepNextRow), 46);
    EXPECT_TRUE(pf::script::PrintedDocuments().empty());
    EXPECT_GT(PInfo(KindDimmerInfo, SlotBodyRows, AttrDrawnBottom), PInfo(KindDimmerInfo, SlotBodyRows, AttrDrawnTop));
}

}  // namespace

}  // namespace dimmer_pages_test
