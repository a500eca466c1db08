// tests/draw/lines_boxes_test.cpp: lines, frames, erasing, inverting, insets
// and the box styles of a layout block.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "platform/drawing/printer.h"
#include "platform/drawing/recording_surface.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/printer_script.h"
#include "platform/windows/input.h"
#include "state/error_state.h"
#include "state/output_state.h"
#include "support/ShowTables.h"
#include "test_windows.h"

namespace lines_boxes_test {

namespace {

constexpr TwipsRect Block{1000, 2000, 1500, 4000};

struct Growth {
    int top, left, bottom, right;  // twips outward on each side
};

struct BoxCase {
    const char* name;
    int16_t style;
    Growth window;  // 15 twips per pixel, box unit 1
};
class BoxStyles : public ShowTables, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxStyles, GrowBoxRectByTheRoomTheyTakeOnAWindow) {
    TestWnd wnd;
    OutputForm = &wnd;
    BoxRect = Block;
    QW1::BoxIt(GetParam().style);
    const Growth& g = GetParam().window;
    EXPECT_EQ(BoxRect.top, Block.top - g.top);
    EXPECT_EQ(BoxRect.left, Block.left - g.left);
    EXPECT_EQ(BoxRect.bottom, Block.bottom + g.bottom);
    EXPECT_EQ(BoxRect.right, Block.right + g.right);
    EXPECT_EQ(LastError.number, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, BoxStyles,
    ::testing::Values(BoxCase{"NoBox", 0, {0, 0, 0, 0}}, BoxCase{"Plain", 1, {30, 30, 30, 30}},
                      BoxCase{"Thick", 2, {45, 45, 45, 45}}, BoxCase{"Shadow", 3, {30, 30, 45, 45}},
                      BoxCase{"Frame", 4, {60, 60, 60, 60}}, BoxCase{"TopBottomThin", 5, {30, 30, 30, 30}},
                      BoxCase{"TopBottomThick", 6, {45, 45, 45, 45}}, BoxCase{"TopBottomDouble", 7, {60, 60, 60, 60}},
                      BoxCase{"BottomThin", 8, {30, 30, 30, 30}}, BoxCase{"BottomDouble", 9, {60, 60, 60, 60}},
                      BoxCase{"PastTheLast", 10, {0, 0, 0, 0}}, BoxCase{"Negative", -1, {0, 0, 0, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

class PrintedBoxes : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        gRouteToPrinter = -1;
        qw::SetTwips();
        BoxRect = Block;
    }
    static std::vector<std::string> Page() {
        const auto& docs = pf::script::PrintedDocuments();
        return docs.empty() || docs.back().pages.empty() ? std::vector<std::string>() : docs.back().pages.back();
    }
    static bool Has(const std::string& line) {
        const auto page = Page();
        return std::find(page.begin(), page.end(), line) != page.end();
    }
};

TEST_F(PrintedBoxes, PlainBoxGrowsByTheBoxUnitAndDrawsTwoPixelsWide) {
    QW1::BoxIt(QW1::BoxPlain);
    EXPECT_EQ(BoxRect.top, 992);
    EXPECT_EQ(BoxRect.left, 1992);
    EXPECT_EQ(BoxRect.bottom, 1508);
    EXPECT_EQ(BoxRect.right, 4008);
    EXPECT_TRUE(Has("Line 1992,992 4008,992 color 0 width 2"));
    EXPECT_EQ(pf::ThePrinter().PenWidth(), 1);
}

TEST_F(PrintedBoxes, ThickBoxGrowsByThreeUnitsAndDrawsFourPixelsWide) {
    QW1::BoxIt(QW1::BoxThick);
    EXPECT_EQ(BoxRect.top, 988);
    EXPECT_EQ(BoxRect.right, 4012);
    EXPECT_FALSE(Has("Circle 0,0 radius 0 color 0 width 1"));  // no dot at the paper's corner
    EXPECT_TRUE(Has("Line 1988,988 4012,988 color 0 width 4"));
}

TEST_F(PrintedBoxes, FrameBoxOutlinesTheBlockAndTwoUnitsOutside) {
    QW1::BoxIt(QW1::BoxFrame);
    EXPECT_TRUE(Has("Line 2000,1000 4000,1000 color 0 width 2"));
    EXPECT_TRUE(Has("Line 1992,992 4008,992 color 0 width 2"));
    EXPECT_EQ(BoxRect.top, 988);
    EXPECT_EQ(BoxRect.right, 4012);
}

TEST_F(PrintedBoxes, ColoursFillAndPenComeBackAsTheyWere) {
    pf::Printer& p = pf::ThePrinter();
    p.SetPenColor(0x0000FF);
    p.SetFillPattern(pf::FillTransparent);
    p.SetFillColor(0x00FF00);
    p.SetPenStyle(pf::PenDashed);
    QW1::BoxIt(QW1::BoxThick);
    EXPECT_EQ(p.PenColor(), 0x0000FF);
    EXPECT_EQ(p.FillPattern(), pf::FillTransparent);
    EXPECT_EQ(p.FillColor(), 0x00FF00);
    EXPECT_EQ(p.PenStyle(), pf::PenSolid);
    EXPECT_EQ(p.PenWidth(), 1);
}

TEST_F(PrintedBoxes, EraseDrawsNothingOnThePrinter) {
    QW2::DrawLine(pf::ThePrinter(), 0, 0, 100, 100, false, false);
    const size_t before = Page().size();
    QW2::EraseRect(pf::ThePrinter(), 0, 0, 500, 500);
    EXPECT_EQ(Page().size(), before);
}

using Lines = ShowTables;

TEST_F(Lines, LineBoxOrFilledBoxByTheTwoFlags) {
    pf::RecordingSurface s;
    s.SetPenColor(0x0000FF);
    s.SetFillColor(0x00FF00);
    s.SetFillPattern(pf::FillSolid);
    QW2::DrawLine(s, 10, 20, 30, 40, false, true);
    QW2::DrawLine(s, 10, 20, 30, 40, true, false);
    QW2::DrawLine(s, 10, 20, 30, 40, true, true);
    ASSERT_EQ(s.Lines().size(), 3u);
    EXPECT_EQ(s.Lines()[0], "Line 10,20 30,40 color 255 width 1");
    EXPECT_EQ(s.Lines()[1], "Box 10,20 30,40 color 255 width 1 fill 65280");
    EXPECT_EQ(s.Lines()[2].find("Box 10,20 30,40"), 0u);
    EXPECT_NE(s.Lines()[2].find("fill 255"), std::string::npos);
}

TEST_F(Lines, FrameIsBlackAndPutsTheColoursBack) {
    pf::RecordingSurface s;
    s.SetPenColor(0x0000FF);
    s.SetFillPattern(pf::FillSolid);
    s.SetFillColor(0x00FF00);
    QW2::FrameRect(s, 100, 200, 300, 400);
    EXPECT_EQ(s.Lines(), (std::vector<std::string>{
                             "Line 200,100 400,100 color 0 width 1", "Line 400,100 400,300 color 0 width 1",
                             "Line 400,300 200,300 color 0 width 1", "Line 200,300 200,100 color 0 width 1"}));
    EXPECT_EQ(s.PenColor(), 0x0000FF);
    EXPECT_EQ(s.FillPattern(), pf::FillSolid);
    EXPECT_EQ(s.FillColor(), 0x00FF00);
}

TEST_F(Lines, EraseLeavesTheWindowPenBlackAndFillWhiteSolid) {
    pf::RecordingSurface s;
    s.SetFillPattern(pf::FillTransparent);
    QW2::EraseRect(s, 100, 200, 300, 400);
    EXPECT_EQ(s.Lines(), (std::vector<std::string>{"Box 200,100 400,300 color 16777215 width 1 fill 16777215"}));
    EXPECT_EQ(s.PenColor(), pf::vbBlack);
    EXPECT_EQ(s.FillColor(), pf::vbWhite);
    EXPECT_EQ(s.FillPattern(), pf::FillSolid);
}

struct InsetCase {
    const char* name;
    int16_t n;
    TwipsRect want;
};
class Insets : public ShowTables, public ::testing::WithParamInterface<InsetCase> {};

TEST_P(Insets, MoveEachEdgeByWholeOutputPixels) {
    TwipsRect r = Block;
    QW2::InsetRect(r.top, r.left, r.bottom, r.right, GetParam().n);
    EXPECT_EQ(r.top, GetParam().want.top);
    EXPECT_EQ(r.left, GetParam().want.left);
    EXPECT_EQ(r.bottom, GetParam().want.bottom);
    EXPECT_EQ(r.right, GetParam().want.right);
}
INSTANTIATE_TEST_SUITE_P(Pixels, Insets,
                         ::testing::Values(InsetCase{"Zero", 0, Block},
                                           InsetCase{"Inward", 2, {1030, 2030, 1470, 3970}},
                                           InsetCase{"Outward", -2, {970, 1970, 1530, 4030}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Insets, AnEdgePastSixteenBitsKeepsItsValueAndTheOthersMove) {
    TwipsRect r{1000, 2000, 32760, 4000};
    ContinueAfterError();
    QW2::InsetRect(r.top, r.left, r.bottom, r.right, -1);
    EXPECT_EQ(r.top, 985);
    EXPECT_EQ(r.left, 1985);
    EXPECT_EQ(r.bottom, 32760);
    EXPECT_EQ(r.right, 4015);
    EXPECT_EQ(LastError.procedure, "InsetRect");
    EXPECT_EQ(LastError.number, pf::ErrOverflow);
}

using Inverting = ShowTables;

TEST_F(Inverting, TwiceLeavesEveryPixelAsItWas) {
    TestWnd wnd;
    wnd.Show();
    pf::Surface& s = wnd.Surface();
    s.SetPenColor(0x336699);
    s.FillBoxSolid(0, 0, 600, 300);
    s.SetPenColor(0x00FF00);
    s.DrawSegment(0, 0, 900, 900);
    std::vector<int32_t> before;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) before.push_back(s.ReadPixel(x * 15, y * 15));

    QW2::InvertArea(s, 29, 29, 45, 45);
    EXPECT_EQ(s.ReadPixel(15, 15), 0xFFFFFF ^ before[61]);
    EXPECT_EQ(s.ReadPixel(30, 30), 0xFFFFFF ^ before[122]);
    EXPECT_EQ(s.ReadPixel(45, 45), before[183]);
    EXPECT_EQ(s.ReadPixel(0, 0), before[0]);

    QW2::InvertArea(s, 29, 29, 45, 45);
    std::vector<int32_t> after;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) after.push_back(s.ReadPixel(x * 15, y * 15));
    EXPECT_EQ(after, before);
    wnd.Unload();
}

TEST_F(Inverting, WorksInScreenPixelsTruncated) {
    pf::RecordingSurface s(15);
    QW2::InvertArea(s, 29, 29, 45, 45);
    EXPECT_EQ(s.Lines(), (std::vector<std::string>{"Invert pixels 1,1 3,3"}));
}

}  // namespace

}  // namespace lines_boxes_test
