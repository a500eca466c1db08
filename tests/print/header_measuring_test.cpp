// tests/print/header_measuring_test.cpp: the measuring pass of the page
// headers and pictures against the drawing pass, the room of box styles, and
// the pictures loaded for a page.
#include <gtest/gtest.h>

#include <string>

#include "draw/lines_boxes.h"
#include "draw/pictures.h"
#include "platform/drawing/surface.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "print/header_measuring.h"
#include "print/page_headers.h"
#include "print/page_pictures.h"
#include "printed_page.h"
#include "state/error_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace header_measuring_test {

namespace {

using HeaderPage = PrintedPage;

struct RoomCase {
    const char* name;
    Output output;
    int16_t style;
    int top, left, bottom, right;  // twips outward on each side
};
class BoxRoom : public HeaderPage, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(BoxRoom, GrowsTheRectangleByTheStylesRoom) {
    Route(GetParam().output);
    const TwipsRect block{3000, 2000, 3500, 6000};
    BoxRect = block;
    PrePrint::PreBoxIt(GetParam().style);
    EXPECT_EQ(BoxRect.top, block.top - GetParam().top);
    EXPECT_EQ(BoxRect.left, block.left - GetParam().left);
    EXPECT_EQ(BoxRect.bottom, block.bottom + GetParam().bottom);
    EXPECT_EQ(BoxRect.right, block.right + GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(Styles, BoxRoom,
                         ::testing::Values(RoomCase{"ShadowOnScreen", Output::Screen, 3, 30, 30, 45, 45},
                                           RoomCase{"PlainOn600Dpi", Output::Printer, 1, 8, 8, 8, 8},
                                           RoomCase{"ThickOn600Dpi", Output::Printer, 2, 12, 12, 12, 12},
                                           RoomCase{"DoubleOnScreen", Output::Screen, 7, 60, 60, 60, 60},
                                           RoomCase{"NoBox", Output::Screen, 0, 0, 0, 0, 0},
                                           RoomCase{"UnknownStyle", Output::Printer, 12, 0, 0, 0, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

// Every style takes the same room whether it is measured or drawn.
class BoxRoomTwins : public HeaderPage, public ::testing::WithParamInterface<Output> {};

TEST_P(BoxRoomTwins, MeasuredRoomIsTheDrawnRoom) {
    Route(GetParam());
    for (int16_t style = -1; style <= 10; ++style) {
        const TwipsRect block{3000, 2000, 3500, 6000};
        BoxRect = block;
        PrePrint::PreBoxIt(style);
        const TwipsRect measured = BoxRect;
        BoxRect = block;
        QW1::BoxIt(style);
        EXPECT_EQ(measured.top, BoxRect.top) << "style " << style;
        EXPECT_EQ(measured.left, BoxRect.left) << "style " << style;
        EXPECT_EQ(measured.bottom, BoxRect.bottom) << "style " << style;
        EXPECT_EQ(measured.right, BoxRect.right) << "style " << style;
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, BoxRoomTwins, ::testing::Values(Output::Screen, Output::Printer),
                         [](const auto& row) { return row.param == Output::Screen ? "Screen" : "Printer600Dpi"; });

// A state of the page's headers: which long-header lines have text, the box
// style of slot 5, the comparison banner, boxes and hugs on the short header.
struct HeaderState {
    const char* name;
    Output output;
    const char* lines;  // which of ShowInfo 2..7 have text: "234567", "4", ""
    int16_t longBox;
    bool banner;
    int16_t shortBox;
    int16_t hugs;
};
class HeaderTwins : public HeaderPage, public ::testing::WithParamInterface<HeaderState> {
protected:
    void SetUp() override {
        HeaderPage::SetUp();
        const HeaderState& s = GetParam();
        Route(s.output);
        for (int line = 2; line <= 7; ++line)
            ShowInfo(line) = std::string(s.lines).find(static_cast<char>('0' + line)) != std::string::npos
                                 ? "Header line " + std::to_string(line)
                                 : "";
        ShowInfo(1) = "A Midsummer Night's Dream";
        PworkTitle = "Channel Hookup";
        PInfo(gPwork, SlotLongHeader1, AttrBox) = s.longBox;
        ComparePaperwork = s.banner ? -1 : 0;
        CompareFileText = "Old.qw3, dated 01 Mar 2026";
        for (int slot = SlotShowTitle; slot <= SlotTime; ++slot) {
            PInfo(gPwork, slot, AttrShown) = -1;
            PInfo(gPwork, slot, AttrBox) = s.shortBox;
            PInfo(gPwork, slot, AttrHugs) = s.hugs;
        }
    }
};

TEST_P(HeaderTwins, MeasuredAndDrawnHeadersEndAtTheSameY) {
    const int16_t measuredShort = PrePrint::FNPreShortHeader(3, gPrintT);
    const int16_t drawnShort = qw::FNPrintShortHeader(3, gPrintT);
    EXPECT_EQ(measuredShort, drawnShort);
    EXPECT_GE(drawnShort, gPrintT);
    const int16_t measuredLong = PrePrint::FNPreLongHeader(2000);
    const int16_t drawnLong = qw::FNPrintLongHeader(2000);
    EXPECT_EQ(measuredLong, drawnLong);
    if (std::string(GetParam().lines).empty() && !GetParam().banner) {
        EXPECT_EQ(drawnLong, 2000);
    }
    EXPECT_EQ(LastError.number, 0);
}

INSTANTIATE_TEST_SUITE_P(
    States, HeaderTwins,
    ::testing::Values(HeaderState{"NoLinesScreen", Output::Screen, "", 0, false, 0, 0},
                      HeaderState{"NoLinesBannerPrinter", Output::Printer, "", 1, true, 0, 0},
                      HeaderState{"LineFourOnlyScreen", Output::Screen, "4", 0, false, 1, 0},
                      HeaderState{"LineFourOnlyBoxedPrinter", Output::Printer, "4", 1, false, 3, 2},
                      HeaderState{"AllLinesBoxedScreen", Output::Screen, "234567", 1, false, 2, 4},
                      HeaderState{"AllLinesBannerScreen", Output::Screen, "234567", 0, true, 4, 8},
                      HeaderState{"AllLinesBoxedBannerPrinter", Output::Printer, "234567", 1, true, 7, 16},
                      HeaderState{"AllLinesFrameBannerPrinter", Output::Printer, "234567", 4, true, 4, 24},
                      HeaderState{"RowTwoOnlyPrinter", Output::Printer, "3", 0, true, 0, 2}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(HeaderPage, BoxedLongHeaderEndsBelowItsBoxOnThePrinter) {
    Route(Output::Printer);
    ShowInfo(2) = "Lighting: A. Designer";
    PInfo(gPwork, SlotLongHeader1, AttrBox) = BoxPlain;
    const int16_t h = Attr(SlotLongHeader1, AttrLineHt);
    ASSERT_GT(h, 0);
    EXPECT_EQ(PrePrint::FNPreLongHeader(2000), 2000 + h + 8);
    EXPECT_EQ(BoxRect.top, 1992);
    EXPECT_EQ(BoxRect.bottom, 2000 + h + 8);
}

TEST_F(HeaderPage, EmptyRowTakesNoRoomAndItsSlotsStayOff) {
    Route(Output::Screen);
    ShowInfo(3) = "Row two";
    PInfo(gPwork, SlotLongHeader1, AttrBox) = BoxNone;
    PInfo(gPwork, SlotLongHeader1, AttrShown) = -1;
    EXPECT_EQ(PrePrint::FNPreLongHeader(2000), 2000 + Attr(6, AttrLineHt));
    EXPECT_EQ(Attr(5, AttrShown), 0);
    EXPECT_EQ(Attr(8, AttrShown), 0);
    EXPECT_EQ(Attr(6, AttrShown), -1);
    EXPECT_EQ(Attr(6, AttrDrawnBottom), 2000 + Attr(6, AttrLineHt));
}

// The comparison banner's two lines take their room in the column headers'
// font made bold, with or without long-header lines above, boxed or not.
struct BannerCase {
    const char* name;
    Output output;
    bool line;
    int16_t longBox;
};
class BannerRoom : public HeaderPage, public ::testing::WithParamInterface<BannerCase> {
protected:
    static int BannerLineHeight() {
        QW1::SetFontSizeSty(SlotColumnHeaders);
        OutputSurface().SetFontBold(true);
        return QW1::FNTextHeight(HeightSample);
    }
};

TEST_P(BannerRoom, LongHeaderEndsBelowTheBannersSecondLine) {
    const BannerCase& c = GetParam();
    Route(c.output);
    ComparePaperwork = -1;
    CompareFileText = "Old.qw3, dated 01 Mar 2026";
    if (c.line) ShowInfo(2) = "Head A";
    PInfo(gPwork, SlotLongHeader1, AttrBox) = c.longBox;
    const int rows = c.line ? Attr(5, AttrLineHt) : 0;
    const int bannerBottom = 2000 + rows + 2 * gOutputTwipsY + 2 * BannerLineHeight();
    const int16_t measured = PrePrint::FNPreLongHeader(2000);
    EXPECT_EQ(measured, bannerBottom);
    EXPECT_EQ(qw::FNPrintLongHeader(2000), measured);
}

INSTANTIATE_TEST_SUITE_P(Headers, BannerRoom,
                         ::testing::Values(BannerCase{"NoLinesScreen", Output::Screen, false, BoxNone},
                                           BannerCase{"NoLinesBoxedPrinter", Output::Printer, false, BoxPlain},
                                           BannerCase{"LineUnboxedScreen", Output::Screen, true, BoxNone},
                                           BannerCase{"LineUnboxedPrinter", Output::Printer, true, BoxNone},
                                           BannerCase{"LineBoxedPrinter", Output::Printer, true, BoxPlain}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(HeaderPage, ShortHeaderHeightIsTheLeastBand) {
    Route(Output::Screen);
    for (int slot = SlotShowTitle; slot <= SlotHeaderGraphic; ++slot) PInfo(gPwork, slot, AttrShown) = 0;
    ShortHt(gPwork) = 100;
    EXPECT_EQ(PrePrint::FNPreShortHeader(1, gPrintT), gPrintT + 1440);
    ShortHt(gPwork) = 0;
    EXPECT_EQ(PrePrint::FNPreShortHeader(1, 900), 900);
}

TEST_F(HeaderPage, EmptyReportTitleKeepsAnUnboxedBlockFourPixelsWide) {
    Route(Output::Screen);
    gPwork = KindReport;
    qw::CalcHeights();
    PworkTitle.clear();
    PInfo(gPwork, SlotPworkTitle, AttrShown) = -1;
    PInfo(gPwork, SlotPworkTitle, AttrBox) = BoxPlain;
    PInfo(gPwork, SlotPworkTitle, AttrHugs) = 0;
    PrePrint::FNPreShortHeader(1, gPrintT);
    EXPECT_EQ(Attr(SlotPworkTitle, AttrDrawnRight) - Attr(SlotPworkTitle, AttrDrawnLeft), 4 * gOutputTwipsX);
}

TEST_F(HeaderPage, RightHugWinsOverLeftAndCountsBothPixelGaps) {
    Route(Output::Screen);
    PInfo(gPwork, SlotDate, AttrHugs) = HugLeft | HugRight;
    PInfo(gPwork, SlotDate, AttrRight) = 30000;
    const TwipsRect r = PlaceShortHeaderBlock(SlotDate, 900);
    EXPECT_EQ(r.right, gPrintR);
    EXPECT_EQ(r.left, gPrintR - 900 - 4 * gOutputTwipsX);
    EXPECT_EQ(Attr(SlotDate, AttrRight), Attr(SlotDate, AttrLeft) + 900);
}

TEST_F(HeaderPage, SetPicturesKeepsTheSizesInTwips) {
    Route(Output::Screen);
    WriteBmp(Folder() + "logo.bmp", 96, 48);
    WriteBmp(Folder() + "body.bmp", 48, 144, 0);
    HeaderGraphic = Folder() + "logo.bmp";
    BodyGraphics(gPwork) = Folder() + "body.bmp";
    PInfo(gPwork, SlotBodyGraphic, AttrDrawnTop) = 100;
    PInfo(gPwork, SlotBodyGraphic, AttrDrawnLeft) = 200;
    MainCode3::SetPictures();
    EXPECT_EQ(Attr(SlotHeaderGraphic, AttrBottom), 720);
    EXPECT_EQ(Attr(SlotHeaderGraphic, AttrRight), 1440);
    EXPECT_EQ(Attr(SlotBodyGraphic, AttrBottom), 2160);
    EXPECT_EQ(Attr(SlotBodyGraphic, AttrRight), 720);
    EXPECT_EQ(Attr(SlotBodyGraphic, AttrDrawnBottom), 2260);
    EXPECT_EQ(Attr(SlotBodyGraphic, AttrDrawnRight), 920);
    HeaderGraphic = Folder() + "gone.bmp";
    MainCode3::SetPictures();
    EXPECT_TRUE(HeaderPicture.Empty());
    EXPECT_FALSE(BodyPicture.Empty());
}

TEST_F(HeaderPage, PictureSizeFollowsTheFilesResolution) {
    Route(Output::Screen);
    WriteBmp(Folder() + "fine.bmp", 96, 192, 7559);  // 192 dots per inch
    HeaderGraphic = Folder() + "fine.bmp";
    MainCode3::SetPictures();
    EXPECT_EQ(Attr(SlotHeaderGraphic, AttrRight), 720);
    EXPECT_EQ(Attr(SlotHeaderGraphic, AttrBottom), 1440);
}

TEST_F(HeaderPage, MeasuredPictureBlockMatchesTheDrawnOne) {
    Route(Output::Printer);
    WriteBmp(Folder() + "logo.bmp", 96, 48);
    HeaderGraphic = Folder() + "logo.bmp";
    PInfo(gPwork, SlotHeaderGraphic, AttrShown) = -1;
    PInfo(gPwork, SlotHeaderGraphic, AttrTop) = 100;
    PInfo(gPwork, SlotHeaderGraphic, AttrLeft) = 300;
    MainCode3::SetPictures();
    EXPECT_EQ(PrePrint::FNPreDrawPict(SlotHeaderGraphic, gPrintT, gPrintL, true), gPrintT + 100 + 720);
    EXPECT_EQ(Attr(SlotHeaderGraphic, AttrDrawnRight), gPrintL + 300 + 1440);
    EXPECT_EQ(QW1::FNDrawPict(SlotHeaderGraphic, gPrintT, gPrintL, true), gPrintT + 100 + 720);
    EXPECT_EQ(Attr(SlotHeaderGraphic, AttrDrawnRight), gPrintL + 300 + 1440);
}

TEST_F(HeaderPage, MissingBodyPictureMarksTheLayoutsChanged) {
    Route(Output::Screen);
    BodyGraphics(gPwork) = Folder() + "gone.bmp";
    PInfo(gPwork, SlotBodyGraphic, AttrShown) = -1;
    PInfo(gPwork, SlotBodyGraphic, AttrTop) = 50;
    DocDirty(5) = 0;
    EXPECT_EQ(PrePrint::FNPreDrawPict(SlotBodyGraphic, 1000, 0, true), 1050);
    EXPECT_EQ(DocDirty(5), -1);
    EXPECT_EQ(BodyGraphics(gPwork), Folder() + "gone.bmp");
}

TEST_F(HeaderPage, PictureBelowThePageIsRefusedAndItsBlockSwitchedOff) {
    Route(Output::Screen);
    WriteBmp(Folder() + "tall.bmp", 10, 960);
    BodyGraphics(gPwork) = Folder() + "tall.bmp";
    PInfo(gPwork, SlotBodyGraphic, AttrShown) = -1;
    PInfo(gPwork, SlotBodyGraphic, AttrTop) = 0;
    MainCode3::SetPictures();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(PrePrint::FNPreDrawPict(SlotBodyGraphic, 30000, 0, true), 30000);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Sorry!\r\n\r\nThe graphic you are trying to use\r\nis either too tall or too wide.");
    EXPECT_EQ(Attr(SlotBodyGraphic, AttrShown), 0);
    EXPECT_TRUE(BodyGraphics(gPwork).empty());
    EXPECT_EQ(DocDirty(5), -1);
}

}  // namespace

}  // namespace header_measuring_test
