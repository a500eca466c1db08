// tests/draw/pictures_test.cpp: graphic blocks of a layout and numbered bitmaps.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "draw/pictures.h"
#include "platform/drawing/picture.h"
#include "platform/drawing/recording_surface.h"
#include "platform/drawing/resources_pictures.h"
#include "state/error_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "support/ShowTables.h"
#include "test_windows.h"

namespace pictures_test {

namespace {

void Put32(std::string& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& b, uint16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
}

// A grey 24-bit BMP of the given size in pixels.
void WriteBmp(const std::string& path, int width, int height) {
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    std::string b = "BM";
    Put32(b, 54 + rowBytes * height);
    Put32(b, 0);
    Put32(b, 54);
    Put32(b, 40);
    Put32(b, width);
    Put32(b, height);
    Put16(b, 1);
    Put16(b, 24);
    Put32(b, 0);
    Put32(b, rowBytes * height);
    Put32(b, 3780);
    Put32(b, 3780);
    Put32(b, 0);
    Put32(b, 0);
    b += std::string(rowBytes * height, '\x80');
    std::ofstream(path, std::ios::binary) << b;
}

class GraphicBlocks : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        OutputForm = &wnd_;
        gPwork = 4;
        // At 96 dpi: the logo one inch square, the body half an inch wide and an inch high.
        WriteBmp(Folder() + "logo.bmp", 96, 96);
        WriteBmp(Folder() + "body.bmp", 48, 96);
        for (int slot : {SlotHeaderGraphic, SlotBodyGraphic}) {
            PInfo(gPwork, slot, AttrTop) = 100;
            PInfo(gPwork, slot, AttrLeft) = 200;
            for (int a = AttrDrawnTop; a <= AttrDrawnRight; ++a) PInfo(gPwork, slot, a) = -5;
        }
    }
    void SwitchOn(int slot) { PInfo(gPwork, slot, AttrShown) = -1; }
    void LoadHeader() {
        HeaderGraphic = Folder() + "logo.bmp";
        HeaderPicture = pf::LoadPicture(HeaderGraphic);
    }
    int16_t Drawn(int slot, int attr) const { return PInfo(gPwork, slot, attr); }
    TestWnd wnd_;
};

TEST_F(GraphicBlocks, SwitchedOffReturnsItsTopAndRemembersNothing) {
    LoadHeader();
    EXPECT_EQ(QW1::FNDrawPict(SlotHeaderGraphic, 900, 1000, true), 1000);
    EXPECT_EQ(Drawn(SlotHeaderGraphic, AttrDrawnTop), -5);
    EXPECT_EQ(Drawn(SlotHeaderGraphic, AttrDrawnRight), -5);
}

TEST_F(GraphicBlocks, WithoutItsFileAnEmptyRectangleIsRemembered) {
    SwitchOn(SlotHeaderGraphic);
    HeaderGraphic = Folder() + "missing.bmp";
    EXPECT_EQ(QW1::FNDrawPict(SlotHeaderGraphic, 900, 1000, true), 1000);
    EXPECT_EQ(Drawn(SlotHeaderGraphic, AttrDrawnTop), 1000);
    EXPECT_EQ(Drawn(SlotHeaderGraphic, AttrDrawnLeft), 1200);
    EXPECT_EQ(Drawn(SlotHeaderGraphic, AttrDrawnBottom), 1000);
    EXPECT_EQ(Drawn(SlotHeaderGraphic, AttrDrawnRight), 1200);
    EXPECT_EQ(LastError.number, 0);
}

TEST_F(GraphicBlocks, AnInchHighPictureEndsAnInchBelowTheBlockTop) {
    SwitchOn(SlotHeaderGraphic);
    LoadHeader();
    EXPECT_EQ(QW1::FNDrawPict(SlotHeaderGraphic, 900, 1000, true), 2440);
    EXPECT_EQ(Drawn(SlotHeaderGraphic, AttrDrawnRight), 1200 + 1440);
}

TEST_F(GraphicBlocks, WithoutRememberTheRectangleStays) {
    SwitchOn(SlotHeaderGraphic);
    LoadHeader();
    EXPECT_EQ(QW1::FNDrawPict(SlotHeaderGraphic, 900, 1000, false), 2440);
    EXPECT_EQ(Drawn(SlotHeaderGraphic, AttrDrawnBottom), -5);
}

TEST_F(GraphicBlocks, TheBodyGraphicFollowsTheKindAndTheHeaderIsShared) {
    SwitchOn(SlotHeaderGraphic);
    SwitchOn(SlotBodyGraphic);
    LoadHeader();
    BodyGraphics(gPwork) = Folder() + "body.bmp";
    BodyPicture = pf::LoadPicture(BodyGraphics(gPwork));
    EXPECT_EQ(QW1::FNDrawPict(SlotBodyGraphic, 0, 0, true), 100 + 1440);
    EXPECT_EQ(Drawn(SlotBodyGraphic, AttrDrawnRight), 200 + 720);
    gPwork = 5;
    PInfo(gPwork, SlotBodyGraphic, AttrShown) = -1;
    PInfo(gPwork, SlotHeaderGraphic, AttrShown) = -1;
    EXPECT_EQ(QW1::FNDrawPict(SlotBodyGraphic, 0, 0, false), 0);
    EXPECT_EQ(QW1::FNDrawPict(SlotHeaderGraphic, 0, 0, false), 1440);
}

TEST_F(GraphicBlocks, RoutedToThePrinterThePictureGoesOnThePage) {
    SwitchOn(SlotHeaderGraphic);
    LoadHeader();
    gRouteToPrinter = -1;
    EXPECT_EQ(QW1::FNDrawPict(SlotHeaderGraphic, 0, 0, false), 1540);
}

using NumberedBitmaps = ShowTables;

TEST_F(NumberedBitmaps, DrawnAtTheirNaturalSizeAtTopAndLeft) {
    pf::RecordingSurface s(15);
    QW1::DrawPicture(s, pf::ResExclamationSign, 300, 600);
    EXPECT_EQ(s.Lines(), (std::vector<std::string>{"Picture 600,300 480x480 \"#101\""}));
}

TEST_F(NumberedBitmaps, AnUnknownNumberIsReportedAndNothingDrawn) {
    pf::RecordingSurface s(15);
    ContinueAfterError();
    QW1::DrawPicture(s, 9999, 0, 0);
    EXPECT_TRUE(s.Lines().empty());
    EXPECT_EQ(LastError.procedure, "DrawPicture");
    EXPECT_EQ(LastError.number, pf::ErrResourceNotFound);
}

}  // namespace

}  // namespace pictures_test
