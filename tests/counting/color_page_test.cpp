// tests/counting/color_page_test.cpp: the Color Frames page on each report
// destination: its header, the cells of each instrument type, the frames per
// sheet kept for two-dimension sizes, the printed table inside the print area
// and its page breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "checks/report_fixture.h"
#include "counting/color_page.h"
#include "draw/report_text.h"
#include "platform/scripting/script.h"
#include "platform/windows/clipboard.h"
#include "state/counting_state.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "support/report_end.h"

namespace color_page_test {

namespace {

class ColorPage : public ReportJob {
protected:
    void SetUp() override {
        ReportJob::SetUp();
        FillNames(InstrumentTypeList, {"Source 4", "PAR 64", "Fresnel"});
        // Source 4: label B, 7.5 by 10 inches; PAR 64: label A, 7.5-inch round.
        FrameSizes(1, 0) = 750;
        FrameSizes(2, 0) = 750;
        FrameSizes(2, 1) = 1000;
        Details(1, 2, 1, 0);
        Details(2, 1, 2, 5);
        Details(3, 0, -1, 0);
        ShowChanged = 0;
    }
    static void Details(int16_t slot, int16_t label, int16_t perCircuit, int16_t perSheet) {
        TypeDetails(slot, TypeFrameLabel) = label;
        TypeDetails(slot, TypeFramesPerCircuit) = perCircuit;
        TypeDetails(slot, TypeFramesPerSheet) = perSheet;
    }
    static void Page(ReportDestination where) {
        if (where == ReportToPrinter) pf::script::QueuePrintDialogAnswer({});
        Open(where);
        Print2::PrintColorPage();
    }
    static std::string Shown() {
        Report::ReportsFinito(-1);
        return TheReportsWnd().ReportTxt.Text();
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(ColorPage, WindowTextHasTheHeaderAndARowPerType) {
    Page(ReportToWindow);
    auto dots = [](int n) { return std::string(size_t(n), '.'); };
    auto blanks = [](int n) { return std::string(size_t(n), ' '); };
    // Fields of 17 (the shortest type field, 15, and 2), 7, 19, 9 and 11
    // characters; the cells centred but the name.
    const std::string header = blanks(33) + "Color Frames\r\n" + blanks(17) + std::string(42, '-') + "\r\n" +
                               "Instrument Type" + blanks(2) + "Label" + blanks(2) + blanks(6) + "Size" + blanks(9) +
                               "Per Ckt" + blanks(2) + "Per Sheet" + blanks(2) + "\r\n";
    const std::string rows = "Source 4" + dots(9) + dots(2) + "B" + dots(4) + dots(1) + "7.50\" X 10.00\"" + dots(4) +
                             dots(2) + " 1" + dots(5) + dots(3) + " 6" + dots(6) + "\r\n" +  //
                             "PAR 64" + dots(11) + dots(2) + "A" + dots(4) + dots(1) + "7.50\" diameter" + dots(4) +
                             dots(2) + " 2" + dots(5) + dots(3) + " 5" + dots(6) + "\r\n" +  //
                             "Fresnel" + dots(10) + dots(7) + dots(19) + dots(2) + "N/A" + dots(4) + dots(11) + "\r\n";
    EXPECT_EQ(Shown(), "\r\n\r\n" + header + rows + ReportEnd);
}

TEST_F(ColorPage, FramesPerSheetKeptForTwoDimensionsOnlyWithoutMarkingTheShow) {
    Page(ReportToClipboard);
    EXPECT_EQ(TypeDetails(1, TypeFramesPerSheet), 6);  // 750 x 1000 on the factory sheet
    EXPECT_EQ(TypeDetails(2, TypeFramesPerSheet), 5);  // round: as stored
    EXPECT_EQ(TypeDetails(3, TypeFramesPerSheet), 0);
    EXPECT_EQ(ShowChanged, 0);
}

TEST_F(ColorPage, ClipboardAndFileTakeTabbedLinesWithWholeNames) {
    CategoryPhrases(3, InstrumentTypeList) = "A Fresnel With A Name Longer Than Any Field";
    const std::string lines =
        "Instrument Type\tLabel\tSize\tPer Ckt\tPer Sheet\r\n"
        "Source 4\tB\t7.50\" X 10.00\"\t 1\t 6\r\n"
        "PAR 64\tA\t7.50\" diameter\t 2\t 5\r\n"
        "A Fresnel With A Name Longer Than Any Field\t\t\tN/A\t\r\n";
    Page(ReportToClipboard);
    Report::ReportsFinito(-1);
    EXPECT_EQ(pf::clipboard::GetText(), "COLOR FRAMES\r\n\r\n\r\n\r\n" + lines);

    const std::string path = Folder() + "frames.txt";
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
    Page(ReportToFile);
    EXPECT_EQ(ReportFileText, "COLOR FRAMES\r\n\r\n" + lines);
    Report::ReportsFinito(-1);
}

TEST_F(ColorPage, OnTheClipboardThePageFollowsTheCountBeforeIt) {
    Open(ReportToClipboard);
    qw::ReportsNewPage(1);
    qw::AddTextToClip("\r\nR02\r\n");
    Print2::PrintColorPage();
    Report::ReportsFinito(-1);
    const std::string text = pf::clipboard::GetText();
    EXPECT_EQ(text.rfind("ERROR CHECK\r\n\r\n\r\nR02\r\nCOLOR FRAMES\r\n\r\n\r\n\r\nInstrument Type\t", 0), 0u) << text;
}

TEST_F(ColorPage, PrintedPageHasTheTitleHeaderAndCells) {
    Page(ReportToPrinter);
    const std::vector<std::string> texts = Texts(0);
    for (const char* text : {"COLOR FRAMES", "Color Frames", "Instrument Type", "Label", "Size", "Per Ckt", "Per Sheet",
                             "Source 4", "B", "7.50\" X 10.00\"", " 6", "N/A", "7.50\" diameter"})
        EXPECT_TRUE(Has(texts, text)) << text;
    EXPECT_EQ(gRouteToPrinter, 0);
    EXPECT_EQ(PrintSteps(0, PrintStepPageStarted), -1);  // the report's end closes the page
    Report::ReportsFinito(-1);
}

TEST_F(ColorPage, NarrowPrintAreaNarrowsTheTypeColumnToFit) {
    CategoryPhrases(1, InstrumentTypeList) = "Source 4 Ellipsoidal Reflector Spotlight With A Long Name";
    Margins(KindReport, MarginLeft) = 200;
    Margins(KindReport, MarginRight) = 200;
    Page(ReportToPrinter);
    int right = 0, left = 1 << 30;
    for (const std::string& line : Pages().back()) {
        if (line.rfind("Line ", 0) != 0) continue;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "Line %d,%d %d,%d", &x1, &y1, &x2, &y2), 4) << line;
        right = std::max({right, x1 + PrinterOffsetX, x2 + PrinterOffsetX});
        left = std::min({left, x1 + PrinterOffsetX, x2 + PrinterOffsetX});
    }
    EXPECT_LE(right, gPrintR);
    EXPECT_GE(left, gPrintL);
    // The long name is cut to the narrowed column.
    const std::vector<std::string> texts = Texts(Pages().size() - 1);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
        return t.rfind("Source 4", 0) == 0 && t.size() >= 3 && t.substr(t.size() - 3) == "...";
    }));
    Report::ReportsFinito(-1);
}

TEST_F(ColorPage, FullPageEndsWithFootersNamingItsFirstAndLastType) {
    std::vector<std::string> names;
    for (int i = 1; i <= 80; ++i) names.push_back("Type " + std::to_string(100 + i));
    FillNames(InstrumentTypeList, names);
    Page(ReportToPrinter);
    ASSERT_GE(Pages().size(), 2u);
    const std::vector<std::string> first = Texts(0), second = Texts(1);
    const auto footer = std::find_if(first.begin(), first.end(),
                                     [](const std::string& t) { return t.rfind("Type 101  thru  Type 1", 0) == 0; });
    ASSERT_NE(footer, first.end());
    // The next page begins with the type after the last one named, under its own header.
    const std::string lastOnFirst = footer->substr(footer->rfind(' ') + 1);
    const std::string next = "Type " + std::to_string(std::stoi(lastOnFirst) + 1);
    EXPECT_TRUE(Has(second, next)) << next;
    EXPECT_TRUE(Has(second, "Color Frames"));
    Report::ReportsFinito(-1);
}

TEST_F(ColorPage, PageAfterACancelledCountIsPrintedWholeAndTheCancelKept) {
    pf::script::QueuePrintDialogAnswer({});
    Open(ReportToPrinter);
    PrintCancelled = -1;
    Print2::PrintColorPage();
    EXPECT_EQ(PrintCancelled, -1);
    EXPECT_TRUE(Has(Texts(0), "COLOR FRAMES"));
    EXPECT_TRUE(Has(Texts(0), "Source 4"));
    Report::ReportsFinito(-1);
}

}  // namespace

}  // namespace color_page_test
