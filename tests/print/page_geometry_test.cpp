// tests/print/page_geometry_test.cpp: paper, borders, margins and the print
// area of the scripted printer at several resolutions, and the margins check.
#include <gtest/gtest.h>

#include <string>

#include "platform/drawing/printer.h"
#include "platform/scripting/printer_script.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "print/page_geometry.h"
#include "state/layout_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "support/ShowTables.h"
#include "support/expected_messages.h"

namespace page_geometry_test {

namespace {

void SetMarginsOf(int kind, int top, int left, int bottom, int right) {
    Margins(kind, MarginTop) = static_cast<int16_t>(top);
    Margins(kind, MarginLeft) = static_cast<int16_t>(left);
    Margins(kind, MarginBottom) = static_cast<int16_t>(bottom);
    Margins(kind, MarginRight) = static_cast<int16_t>(right);
}

void SetAllMargins(int hundredths) {
    for (int kind = 0; kind <= LastKind; ++kind) SetMarginsOf(kind, hundredths, hundredths, hundredths, hundredths);
}

class PageGeometry : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        gPwork = KindChannel;
        SetAllMargins(50);
    }
    // The printer outlives the test: later tests expect its plain origin.
    void TearDown() override {
        pf::ThePrinter().SetOrigin(0, 0);
        ShowTables::TearDown();
    }
};

TEST_F(PageGeometry, LetterAt600DpiGivesPaperBordersAndPrintArea) {
    // The test printer's own borders: 100 pixels at the sides, 120 at top and bottom.
    SetMarginsOf(KindChannel, 50, 75, 100, 25);
    Print::GetPageDimensions();
    EXPECT_EQ(gPaperT, 0);
    EXPECT_EQ(gPaperL, 0);
    EXPECT_EQ(gPaperB, 15840);
    EXPECT_EQ(gPaperR, 12240);
    EXPECT_EQ(PrinterOffsetY, 288);
    EXPECT_EQ(PrinterOffsetX, 240);
    EXPECT_EQ(PrintableHeight, 15549);  // 15840 - 2.4 - 288, rounded down
    EXPECT_EQ(PrintableWidth, 12000);
    EXPECT_EQ(gPrintT, 720);
    EXPECT_EQ(gPrintL, 1080);
    EXPECT_EQ(gPrintB, 15840 - 1440);
    EXPECT_EQ(gPrintR, 12240 - 360);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(PageGeometry, NoPaperReportedGivesTenBySixInchesSilently) {
    pf::script::SetPrinterSheet(0, 0);
    pf::script::SetPrinterBorders(0, 0, 0, 0);
    Print::GetPageDimensions();
    EXPECT_EQ(gPaperB, 14400);
    EXPECT_EQ(gPaperR, 8640);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(PageGeometry, PaperTallerThanTwentyTwoInchesIsLimitedWithAMessage) {
    pf::script::SetPrinterSheet(5100, 24 * 600);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Print::GetPageDimensions();
    EXPECT_EQ(gPaperB, 31680);
    EXPECT_EQ(gPrintB, 31680 - 720);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(
        pf::script::Messages()[0].prompt,
        "Sorry!\r\nQwendolrake cannot use paper\r\nlarger than 22 inches on any side.\r\n\r\nPlease choose another.");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbCritical);
}

TEST_F(PageGeometry, PrintAreaStaysOnThePaper) {
    SetMarginsOf(KindChannel, 2000, 50, -100, 50);
    Print::GetPageDimensions();
    EXPECT_EQ(gPrintT, 0);        // a top margin past the paper's bottom
    EXPECT_EQ(gPrintB, gPaperB);  // a negative bottom margin
}

TEST_F(PageGeometry, NegativeKindLeavesThePrintAreaAlone) {
    Print::GetPageDimensions();
    const int16_t top = gPrintT;
    gPwork = -1;
    Margins(KindChannel, MarginTop) = 200;
    Print::SetMargins();
    EXPECT_EQ(gPrintT, top);
}

struct MinimumCase {
    const char* name;
    int dpi;
    int topBorderPixels;
    int topMargin;
    int wantTop;
};
class MarginMinimum : public PageGeometry, public ::testing::WithParamInterface<MinimumCase> {};

TEST_P(MarginMinimum, TopMarginClearsTheBorderAndOnePixel) {
    const MinimumCase& c = GetParam();
    pf::script::SetPrinterResolution(c.dpi);
    pf::script::SetPrinterBorders(0, c.topBorderPixels, 0, 0);
    Margins(KindChannel, MarginTop) = static_cast<int16_t>(c.topMargin);
    const bool raised = c.wantTop != c.topMargin;
    if (raised) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Print::GetPageDimensions();
    Print::MarginsCheck(0);
    EXPECT_EQ(Margins(KindChannel, MarginTop), c.wantTop);
    EXPECT_EQ(DocDirty(DocLayouts), raised ? -1 : 0);
    ASSERT_EQ(pf::script::Messages().size(), raised ? 1u : 0u);
    if (raised) {
        EXPECT_EQ(pf::script::Messages()[0].prompt, kNarrowMargins);
        EXPECT_EQ(pf::script::Messages()[0].style, pf::vbExclamation);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Resolutions, MarginMinimum,
    ::testing::Values(MinimumCase{"QuarterInchAt600Raised", 600, 150, 10, 26},  // 362.4 twips: 25.14, up to 26
                      MinimumCase{"QuarterInchAt600AtItsMinimum", 600, 150, 26, 26},
                      MinimumCase{"QuarterInchAt300Raised", 300, 75, 25, 26},  // 364.8 rounds to 365
                      MinimumCase{"QuarterInchAt1200AtItsMinimum", 1200, 300, 26, 26},
                      MinimumCase{"OnePixelAt1200", 1200, 1, 0, 1}, MinimumCase{"WideMarginKept", 600, 150, 300, 300}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PageGeometry, CheckOfAllKindsWarnsOnceAndLeavesTheLastRaisedKindsArea) {
    SetMarginsOf(5, 10, 50, 50, 50);
    SetMarginsOf(9, 50, 5, 50, 50);
    SetMarginsOf(KindReport, 0, 0, 0, 0);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Print::GetPageDimensions();
    Print::MarginsCheck(-1);
    EXPECT_EQ(Margins(5, MarginTop), 21);   // 288 + 2.4 twips
    EXPECT_EQ(Margins(9, MarginLeft), 17);  // 240 + 2.4 twips
    EXPECT_EQ(Margins(KindReport, MarginTop), 0);
    EXPECT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(gPrintL, 245);  // kind 9's 17 hundredths
    EXPECT_EQ(gPrintT, 720);
}

TEST_F(PageGeometry, CheckOfOneKindTakesTheCurrentKindWhateverTheArgument) {
    gPwork = KindDimmer;
    SetMarginsOf(KindDimmer, 10, 50, 50, 50);
    SetMarginsOf(5, 10, 50, 50, 50);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Print::GetPageDimensions();
    Print::MarginsCheck(5);
    EXPECT_EQ(Margins(KindDimmer, MarginTop), 21);
    EXPECT_EQ(Margins(5, MarginTop), 10);
}

class PaperTwips : public PageGeometry, public ::testing::WithParamInterface<int> {};

// A quarter inch at the top and a sixth at the left: the drawing must land
// where the paper's own twips say, whatever the resolution.
TEST_P(PaperTwips, AfterTheCheckTheOriginIsThePapersCorner) {
    const int dpi = GetParam();
    pf::script::SetPrinterResolution(dpi);
    pf::script::SetPrinterBorders(dpi / 6, dpi / 4, dpi / 6, dpi / 4);
    pf::Printer& printer = pf::ThePrinter();
    Print::GetPageDimensions();
    printer.DrawSegment(1440, 1440, 2880, 1440);
    Print::MarginsCheck(0);
    printer.DrawSegment(1440, 1440, 2880, 1440);
    printer.DrawSegment(1440, 14400, 2880, 14400);
    const auto& lines = pf::script::PrintedDocuments().back().pages.at(0);
    ASSERT_EQ(lines.size(), 3u);
    // Before the check the origin is the printable corner.
    EXPECT_EQ(lines[0].rfind("Line 1440,1440 2880,1440 ", 0), 0u) << lines[0];
    // After it, y 1440 lies one inch below the paper's top edge at every height.
    EXPECT_EQ(lines[1].rfind("Line 1200,1080 2640,1080 ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("Line 1200,14040 2640,14040 ", 0), 0u) << lines[2];
}

INSTANTIATE_TEST_SUITE_P(Resolutions, PaperTwips, ::testing::Values(300, 600, 1200));

}  // namespace

}  // namespace page_geometry_test
