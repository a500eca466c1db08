// tests/print/page_headers_test.cpp: the short and long page headers drawn on
// the 600 dpi test printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "draw/test_windows.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/printer_script.h"
#include "print/page_headers.h"
#include "printed_page.h"
#include "state/error_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace page_headers_test {

namespace {

class PrintedHeader : public PrintedPage {
protected:
    void SetUp() override {
        PrintedPage::SetUp();
        UseKind(KindChannel);
        DocNames(1) = "Untitled.qw3";
    }
    static void UseKind(int kind) {
        gPwork = static_cast<int16_t>(kind);
        qw::CalcHeights();
        for (int slot = SlotShowTitle; slot <= SlotTime; ++slot) PInfo(kind, slot, AttrShown) = -1;
    }
};

TEST_F(PrintedHeader, PageNumberInCapitals) {
    PInfo(gPwork, SlotPageNumber, AttrCapitals) = -1;
    qw::FNPrintShortHeader(3, gPrintT);
    EXPECT_TRUE(Printed("PAGE 3"));
}

TEST_F(PrintedHeader, PageZeroLeavesAnEmptyBlockThatStillCounts) {
    for (int slot : {SlotShowTitle, SlotPworkTitle, SlotDate, SlotTime, SlotHeaderGraphic})
        PInfo(gPwork, slot, AttrShown) = 0;
    ShortHt(gPwork) = 0;
    PInfo(gPwork, SlotPageNumber, AttrHugs) = 0;
    const int16_t y = qw::FNPrintShortHeader(0, gPrintT);
    EXPECT_EQ(PInfo(gPwork, SlotPageNumber, AttrDrawnLeft), PInfo(gPwork, SlotPageNumber, AttrDrawnRight));
    EXPECT_EQ(y, gPrintT + PInfo(gPwork, SlotPageNumber, AttrTop) + PInfo(gPwork, SlotPageNumber, AttrLineHt));
    EXPECT_TRUE(Texts().empty());
}

TEST_F(PrintedHeader, UntitledShowPrintsItsFileName) {
    ShowInfo(1).clear();
    qw::FNPrintShortHeader(1, gPrintT);
    EXPECT_TRUE(Printed("Untitled.qw3"));
    DocNames(1).clear();
    qw::FNPrintShortHeader(1, gPrintT);
    EXPECT_TRUE(Printed("Untitled"));
}

struct TitleCase {
    const char* name;
    int kind;
    bool sample;
};
class SampleTitle : public PrintedHeader, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(SampleTitle, EmptyPaperworkTitleShowsTheSampleExceptOnWorksheetAndReport) {
    UseKind(GetParam().kind);
    PInfo(gPwork, SlotPworkTitle, AttrCapitals) = 0;
    PworkTitle.clear();
    qw::FNPrintShortHeader(1, gPrintT);
    EXPECT_EQ(Printed("Paperwork Title"), GetParam().sample);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SampleTitle,
                         ::testing::Values(TitleCase{"ChannelHookup", KindChannel, true},
                                           TitleCase{"Worksheet", KindWorksheet, false},
                                           TitleCase{"Report", KindReport, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PrintedHeader, DateIsRestampedTodayAndTimeKeptWhileNothingChanged) {
    pf::SetTestClock(pf::DateTime{2026, 3, 5, 17, 45, 0});
    DatedText = "01 Jan 1999";
    TimeText = "09:00";
    qw::FNPrintShortHeader(1, gPrintT);
    EXPECT_EQ(DatedText, "05 Mar 2026");
    EXPECT_EQ(TimeText, "09:00");
    EXPECT_TRUE(Printed("05 Mar 2026"));
}

TEST_F(PrintedHeader, PageNumberDateAndTimeStandOneUnderAnother) {
    pf::SetTestClock(pf::DateTime{2026, 12, 14, 9, 30, 0});
    TimeText.clear();
    qw::FNPrintShortHeader(1, gPrintT);
    // The y of the Text line that wrote the text.
    auto topOf = [](const std::string& text) {
        for (const std::string& line : Lines()) {
            if (line.rfind("Text ", 0) != 0 || line.find("\"" + text + "\"") == std::string::npos) continue;
            return std::stod(line.substr(line.find(',') + 1));
        }
        ADD_FAILURE() << "not printed: " << text;
        return 0.0;
    };
    EXPECT_LT(topOf("Page 1"), topOf("14 Dec 2026"));
    EXPECT_LT(topOf("14 Dec 2026"), topOf(TimeText));
    for (int slot : {SlotPageNumber, SlotDate})
        EXPECT_LE(Attr(slot, AttrDrawnBottom), Attr(slot + 1, AttrDrawnTop)) << "slot " << slot;
}

TEST_F(PrintedHeader, ShortHeaderBandIsAtLeastShortHt) {
    ShortHt(gPwork) = 100;
    EXPECT_GE(qw::FNPrintShortHeader(1, gPrintT), gPrintT + 1440);
}

TEST_F(PrintedHeader, WideBlockIsNarrowedToItsTextForGood) {
    PworkTitle = "Channel Hookup";
    PInfo(gPwork, SlotPworkTitle, AttrCapitals) = 0;
    PInfo(gPwork, SlotPworkTitle, AttrRight) = static_cast<int16_t>(PInfo(gPwork, SlotPworkTitle, AttrLeft) + 8000);
    QW1::SetFontSizeSty(SlotPworkTitle);
    const int16_t width = QW1::FNTextWidth("Channel Hookup");
    qw::FNPrintShortHeader(1, gPrintT);
    EXPECT_EQ(PInfo(gPwork, SlotPworkTitle, AttrRight),
              PInfo(gPwork, SlotPworkTitle, AttrLeft) + width + 4 * gOutputTwipsX);
}

TEST_F(PrintedHeader, LongShowTitleOverlappingThePaperworkTitleIsNarrowedAndCut) {
    PworkTitle = "Channel Hookup";
    ShowInfo(1) = std::string(60, 'W');
    for (int slot : {SlotShowTitle, SlotPworkTitle}) {
        PInfo(gPwork, slot, AttrTop) = 0;
        PInfo(gPwork, slot, AttrLeft) = 0;
        PInfo(gPwork, slot, AttrHugs) = 0;
        PInfo(gPwork, slot, AttrRight) = 32000;
        PInfo(gPwork, slot, AttrBox) = 0;
    }
    qw::FNPrintShortHeader(1, gPrintT);
    const int16_t width = PInfo(gPwork, SlotShowTitle, AttrDrawnRight) - PInfo(gPwork, SlotShowTitle, AttrDrawnLeft);
    EXPECT_LE(width, 72 * gOutputTwipsY + 4 * gOutputTwipsX);
    EXPECT_GT(width, 72 * gOutputTwipsY);
    const auto texts = Texts();
    const bool cut = std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
        return !t.empty() && t.size() < 60 && t.find_first_not_of('W') == std::string::npos;
    });
    EXPECT_TRUE(cut);
    EXPECT_EQ(LastError.number, 0);
}

struct OverlapCase {
    const char* name;
    TwipsRect other;
    bool overlaps;
};
class Overlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(Overlap, NeedsACommonAreaOfAtLeastOneTwip) {
    const TwipsRect block{1000, 1000, 1200, 3000};
    EXPECT_EQ(RectsOverlap(block, GetParam().other), GetParam().overlaps);
    EXPECT_EQ(RectsOverlap(GetParam().other, block), GetParam().overlaps);
}

INSTANTIATE_TEST_SUITE_P(Rectangles, Overlap,
                         ::testing::Values(OverlapCase{"OneTwipInside", {1199, 2999, 1400, 5000}, true},
                                           OverlapCase{"TouchingSide", {1000, 3000, 1200, 5000}, false},
                                           OverlapCase{"TouchingBottom", {1200, 1000, 1400, 3000}, false},
                                           OverlapCase{"Empty", {0, 0, 0, 0}, false},
                                           OverlapCase{"Inverted", {1200, 3000, 1000, 1000}, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PrintedHeader, ShowTitleBesideThePaperworkTitleKeepsItsWidth) {
    PworkTitle = "Channel Hookup";
    ShowInfo(1) = "Hamlet";
    PInfo(gPwork, SlotPworkTitle, AttrHugs) = HugLeft;
    PInfo(gPwork, SlotShowTitle, AttrHugs) = HugRight;
    PInfo(gPwork, SlotShowTitle, AttrRight) = 32000;
    qw::FNPrintShortHeader(1, gPrintT);
    EXPECT_TRUE(Printed("Hamlet"));
    EXPECT_EQ(PInfo(gPwork, SlotShowTitle, AttrDrawnRight), gPrintR);
}

TEST_F(PrintedHeader, LongHeaderTextsStandOnTheirRowsBottomEdge) {
    ShowInfo(2) = "Lighting: A. Designer";
    ShowInfo(4) = "Venue";
    PInfo(gPwork, 8, AttrSize) = 8;
    qw::CalcHeights();
    const int16_t h = std::max(PInfo(gPwork, 5, AttrLineHt), PInfo(gPwork, 8, AttrLineHt));
    PInfo(gPwork, SlotLongHeader1, AttrBox) = 0;
    EXPECT_EQ(qw::FNPrintLongHeader(2000), 2000 + h);
    EXPECT_EQ(PInfo(gPwork, 5, AttrDrawnBottom), 2000 + h);
    EXPECT_EQ(PInfo(gPwork, 8, AttrDrawnBottom), 2000 + h);
    EXPECT_GT(PInfo(gPwork, 8, AttrDrawnTop), PInfo(gPwork, 5, AttrDrawnTop));
    EXPECT_TRUE(Printed("Lighting: A. Designer"));
    EXPECT_EQ(PInfo(gPwork, 6, AttrShown), 0);
}

TEST_F(PrintedHeader, OverrideWithoutAFaceFallsBackToTwelvePoints) {
    ShowInfo(2) = "Head A";
    HeaderOverrideAttrs(5, 0) = -1;
    HeaderOverrideFonts(5).clear();
    HeaderOverrideAttrs(5, AttrSize) = 30;
    PInfo(gPwork, 5, AttrSize) = 9;
    qw::FNPrintLongHeader(2000);
    EXPECT_EQ(PInfo(gPwork, 5, AttrSize), 12);
}

TEST_F(PrintedHeader, ComparisonBannerInTheBoldColumnHeaderFont) {
    ComparePaperwork = -1;
    CompareFileText = "Old.qw3, dated 01 Mar 2026";
    ShowInfo(2) = "Head A";
    qw::FNPrintLongHeader(2000);
    EXPECT_TRUE(Printed("COMPARISON PAPERWORK:"));
    EXPECT_TRUE(Printed("Changes made since Old.qw3, dated 01 Mar 2026, are highlighted"));
    const auto lines = Lines();
    const auto banner = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("\"COMPARISON PAPERWORK:\"") != std::string::npos;
    });
    ASSERT_NE(banner, lines.end());
    EXPECT_NE(banner->find(" bold"), std::string::npos);
    EXPECT_EQ(ComparisonBannerText(),
              "COMPARISON PAPERWORK:\r\nChanges made since Old.qw3, dated 01 Mar 2026, are highlighted");
}

TEST_F(PrintedHeader, LongHeaderDrawsOnTheMainWindowWhenNoOutputIsSet) {
    gRouteToPrinter = 0;
    OutputForm = nullptr;
    qw::SetTwips();
    ShowInfo(2) = "Head A";
    qw::FNPrintLongHeader(2000);
    EXPECT_NE(OutputForm, nullptr);
    EXPECT_EQ(LastError.number, 0);
}

TEST_F(PrintedHeader, CoordinatesBeyondSixteenBitsAreReportedNotWrapped) {
    ShowInfo(2) = "Head A";
    ContinueAfterError();
    ContinueAfterError();
    const int16_t y = qw::FNPrintLongHeader(32760);
    EXPECT_EQ(LastError.procedure, "FNPrintLongHeader");
    EXPECT_EQ(LastError.module, "QW");
    EXPECT_EQ(LastError.number, pf::ErrOverflow);
    EXPECT_EQ(y, 32760);
}

}  // namespace

}  // namespace page_headers_test
