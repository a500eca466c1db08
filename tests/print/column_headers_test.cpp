// tests/print/column_headers_test.cpp: the column-header band and the title
// line, drawn and measured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_edits.h"
#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "model/chop_text.h"
#include "page_fixture.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/rt.h"
#include "print/column_headers.h"

namespace column_headers_test {

namespace {

constexpr int16_t HeadingTop = 2000;

using ColumnHeaders = PrinterPage;

TEST_F(ColumnHeaders, EachCategoryColumnShowsTheLongestNameThatFits) {
    SetColumns(KindChannel, {{1, 3000}, {41, 30}, {12, 1200}, {16, 300}});
    const size_t mark = Mark();
    Print::FNPrintColumnHeaders(HeadingTop, gPrintL, static_cast<int16_t>(gPrintR - gPrintL));
    QW1::SetFontSizeSty(SlotColumnHeaders);
    const std::string shortName = QW2::TrimAll(CategoryNames(16, ShortName));
    const std::string cut = QW2::FNChopStr(pf::ThePrinter(), shortName, 300 - 4);
    ASSERT_NE(cut, shortName);
    ASSERT_FALSE(cut.empty());
    EXPECT_EQ(Texts(LinesSince(mark)), (std::vector<std::string>{QW2::TrimAll(CategoryNames(1, LongName)),
                                                                 QW2::TrimAll(CategoryNames(12, MediumName)), cut}));
}

TEST_F(ColumnHeaders, NumberColumnsAreCentredOthersLeftAligned) {
    SetColumns(KindChannel, {{1, 3000}, {12, 3000}});
    const size_t mark = Mark();
    Print::FNPrintColumnHeaders(HeadingTop, gPrintL, 6000);
    QW1::SetFontSizeSty(SlotColumnHeaders);
    const std::string channel = QW2::TrimAll(CategoryNames(1, LongName));
    const int width = QW1::FNTextWidth(channel);
    const std::vector<std::string> lines = LinesSince(mark);
    ASSERT_GE(lines.size(), 2u);
    const int centredX = gPrintL + 2 + pf::CLng((3000 - 4 - width) / 2.0);
    EXPECT_EQ(lines[0].rfind("Text " + std::to_string(centredX) + ",", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("Text " + std::to_string(gPrintL + 3000 + 2) + ",", 0), 0u) << lines[1];
}

struct TwinCase {
    const char* name;
    int16_t box;
};
class BandAndTitleTwins : public PrinterPage, public ::testing::WithParamInterface<TwinCase> {};

TEST_P(BandAndTitleTwins, MeasuringAndDrawingEndAtTheSameY) {
    SetColumns(KindChannel, {{1, 900}, {41, 30}, {14, 2000}});
    PInfo(KindChannel, SlotColumnHeaders, AttrBox) = GetParam().box;
    PInfo(KindChannel, SlotMajorTitle, AttrBox) = GetParam().box;
    const int16_t width = static_cast<int16_t>(gPrintR - gPrintL);
    EXPECT_EQ(PrePrint::FNPreColumnHeaders(HeadingTop, gPrintL, width),
              Print::FNPrintColumnHeaders(HeadingTop, gPrintL, width));
    EXPECT_EQ(PrePrint::FNPreTitleName("Pipe 1", HeadingTop, gPrintL),
              Print::FNPrintTitleName("Pipe 1", HeadingTop, gPrintL));
}

INSTANTIATE_TEST_SUITE_P(Boxes, BandAndTitleTwins,
                         ::testing::Values(TwinCase{"NoBox", 0}, TwinCase{"Plain", 1}, TwinCase{"Shadow", 3},
                                           TwinCase{"Frame", 4}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ColumnHeaders, MeasuringClearsTheRecordAndTheDrawingRecordsTheFirstBand) {
    SetColumns(KindChannel, {{1, 900}, {14, 2000}});
    PInfo(KindChannel, SlotColumnHeaders, AttrBox) = 0;
    PInfo(KindChannel, SlotColumnHeaders, AttrDrawnRight) = 500;
    const int16_t below = PrePrint::FNPreColumnHeaders(HeadingTop, gPrintL, 5000);
    EXPECT_EQ(PInfo(KindChannel, SlotColumnHeaders, AttrDrawnRight), 0);
    Print::FNPrintColumnHeaders(HeadingTop, gPrintL, 5000);
    Print::FNPrintColumnHeaders(HeadingTop + 1000, gPrintL, 5000);
    EXPECT_EQ(PInfo(KindChannel, SlotColumnHeaders, AttrDrawnTop), HeadingTop);
    EXPECT_EQ(PInfo(KindChannel, SlotColumnHeaders, AttrDrawnLeft), gPrintL);
    EXPECT_EQ(PInfo(KindChannel, SlotColumnHeaders, AttrDrawnBottom), below);
    // Without a box the band ends with the last header drawn.
    EXPECT_EQ(PInfo(KindChannel, SlotColumnHeaders, AttrDrawnRight), gPrintL + 2900);
}

TEST_F(ColumnHeaders, BoxedBandRunsToThePrintAreasRightEdge) {
    SetColumns(KindChannel, {{1, 900}, {14, 2000}});
    PInfo(KindChannel, SlotColumnHeaders, AttrBox) = 1;
    PInfo(KindChannel, SlotColumnHeaders, AttrDrawnRight) = 0;
    Print::FNPrintColumnHeaders(HeadingTop, gPrintL, 2900);
    EXPECT_GT(PInfo(KindChannel, SlotColumnHeaders, AttrDrawnRight), gPrintR);
    EXPECT_EQ(PInfo(KindChannel, SlotColumnHeaders, AttrDrawnLeft), gPrintL);
}

using TitleName = PrinterPage;

TEST_F(TitleName, TitleStandsOneBodyLineBelowAndIsCentredInItsBox) {
    PInfo(KindChannel, SlotMajorTitle, AttrBox) = 0;
    PInfo(KindChannel, SlotMajorTitle, AttrDrawnRight) = 0;
    const size_t mark = Mark();
    const int16_t below = Print::FNPrintTitleName("NO MARK", HeadingTop, gPrintL);
    const int16_t body = PInfo(KindChannel, SlotBodyRows, AttrLineHt);
    const int16_t title = PInfo(KindChannel, SlotMajorTitle, AttrLineHt);
    EXPECT_EQ(below, HeadingTop + body + title);
    QW1::SetFontSizeSty(SlotMajorTitle);
    EXPECT_EQ(PInfo(KindChannel, SlotMajorTitle, AttrDrawnTop), HeadingTop + body);
    EXPECT_EQ(PInfo(KindChannel, SlotMajorTitle, AttrDrawnRight),
              gPrintL + QW1::FNTextWidth("NO MARK") + title + gOutputTwipsY);
    EXPECT_EQ(Texts(LinesSince(mark)), (std::vector<std::string>{"NO MARK"}));
}

}  // namespace

}  // namespace column_headers_test
