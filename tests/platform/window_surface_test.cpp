// tests/platform/window_surface_test.cpp: drawing in twips on a window's image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/drawing/printer.h"
#include "platform/drawing/window_surface.h"
#include "support/ShowTables.h"

namespace window_surface_test {

namespace {

constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kBlue = 0xFF0000;
constexpr int kW = 40, kH = 30;  // pixels; 15 twips each at the pinned 96 dpi

class WindowDrawing : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        surface.SetBackColor(pf::vbWhite);
        surface.Resize(kW, kH);
        surface.Clear();
    }
    // The colour of pixel (x, y), read back through the twips the mouse reports.
    int32_t Px(int x, int y) const { return surface.ReadPixel(x * 15.0, y * 15.0); }
    std::vector<int32_t> Snapshot() const {
        std::vector<int32_t> pixels;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) pixels.push_back(Px(x, y));
        return pixels;
    }
    int InkPixels() const {
        int n = 0;
        for (int32_t c : Snapshot()) n += c != pf::vbWhite;
        return n;
    }
    pf::WindowSurface surface;
};

TEST_F(WindowDrawing, ScreenIsFifteenTwipsPerPixel) {
    EXPECT_EQ(surface.PixelSizeX(), 15);
    EXPECT_EQ(surface.PixelSizeY(), 15);
    EXPECT_EQ(surface.DrawableWidth(), kW * 15);
}

TEST_F(WindowDrawing, ReadPixelGivesMinusOneOutsideTheImage) {
    surface.SetPoint(0, 0, kRed);
    EXPECT_EQ(Px(0, 0), kRed);
    EXPECT_EQ(Px(1, 0), pf::vbWhite);
    EXPECT_EQ(surface.ReadPixel(-15, 0), -1);
    EXPECT_EQ(surface.ReadPixel(0, kH * 15), -1);
    EXPECT_EQ(surface.ReadPixel(kW * 15, 0), -1);
}

TEST_F(WindowDrawing, OnePixelPenStaysOnePixelWide) {
    surface.SetPenColor(kBlue);
    surface.DrawSegment(0, 150, 450, 150);
    EXPECT_EQ(Px(0, 10), kBlue);
    EXPECT_EQ(Px(30, 10), kBlue);  // both end points drawn
    EXPECT_EQ(Px(31, 10), pf::vbWhite);
    EXPECT_EQ(Px(5, 9), pf::vbWhite);
    EXPECT_EQ(Px(5, 11), pf::vbWhite);
    EXPECT_EQ(surface.CurrentX(), 450);
    EXPECT_EQ(surface.CurrentY(), 150);
}

// A one-pixel solid line along a row or a column: the run between its ends,
// both ends drawn, either way round, inside the clip and the image only.
struct RunCase {
    const char* name;
    double x1, y1, x2, y2;  // twips
    bool clipped;           // to pixels 10..19 both ways
};
class LineRuns : public WindowDrawing, public ::testing::WithParamInterface<RunCase> {};

TEST_P(LineRuns, CoverTheRunBetweenTheirEnds) {
    const RunCase& c = GetParam();
    if (c.clipped) surface.SetClip(150, 150, 300, 300);
    surface.SetPenColor(kRed);
    surface.DrawSegment(c.x1, c.y1, c.x2, c.y2);
    const int ax = pf::TwipsToPixel(c.x1, 15), ay = pf::TwipsToPixel(c.y1, 15);
    const int bx = pf::TwipsToPixel(c.x2, 15), by = pf::TwipsToPixel(c.y2, 15);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool onRun = x >= std::min(ax, bx) && x <= std::max(ax, bx) && y >= std::min(ay, by) &&
                               y <= std::max(ay, by);
            const bool inClip = !c.clipped || (x >= 10 && x <= 19 && y >= 10 && y <= 19);
            EXPECT_EQ(Px(x, y), onRun && inClip ? kRed : pf::vbWhite) << x << "," << y;
        }
}
INSTANTIATE_TEST_SUITE_P(
    Lines, LineRuns,
    ::testing::Values(RunCase{"Rightwards", 0, 150, 450, 150, false}, RunCase{"Leftwards", 450, 150, 0, 150, false},
                      RunCase{"Downwards", 75, 30, 75, 400, false}, RunCase{"Upwards", 75, 400, 75, 30, false},
                      RunCase{"TwoPixels", 30, 30, 45, 30, false}, RunCase{"OffTheImage", -150, 75, 300, 75, false},
                      RunCase{"PastTheCorner", 570, 420, 570, 600, false},
                      RunCase{"ClippedRow", 0, 225, 585, 225, true}, RunCase{"ClippedColumn", 240, 0, 240, 435, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowDrawing, WidePenCoversItsWidthInDevicePixels) {
    surface.SetPenWidth(3);
    surface.DrawSegment(75, 150, 375, 150);
    EXPECT_EQ(Px(10, 9), pf::vbBlack);
    EXPECT_EQ(Px(10, 10), pf::vbBlack);
    EXPECT_EQ(Px(10, 11), pf::vbBlack);
    EXPECT_EQ(Px(10, 8), pf::vbWhite);
    EXPECT_EQ(Px(10, 12), pf::vbWhite);
}

TEST_F(WindowDrawing, TwipsRoundToTheNearestPixel) {
    EXPECT_EQ(pf::TwipsToPixel(22, 15), 1);
    EXPECT_EQ(pf::TwipsToPixel(23, 15), 2);
    EXPECT_EQ(pf::TwipsToPixel(-8, 15), -1);
    EXPECT_EQ(pf::TwipsToPixel(7, 15), 0);
    surface.SetPoint(23, 22, kRed);
    EXPECT_EQ(Px(2, 1), kRed);
}

struct BoxCase {
    const char* name;
    bool solidFill;
    bool fillWithPen;  // FillBoxSolid
    int32_t inside;
    int32_t edge;
};
class Boxes : public WindowDrawing, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(Boxes, OutlineAndInsideFollowPenAndFill) {
    const BoxCase& c = GetParam();
    surface.SetPoint(150, 150, kBlue);  // something under the box
    surface.SetPenColor(kRed);
    surface.SetFillColor(0x00FF00);
    surface.SetFillPattern(c.solidFill ? pf::FillSolid : pf::FillTransparent);
    if (c.fillWithPen) surface.FillBoxSolid(300, 300, 75, 75);
    else surface.DrawBox(75, 75, 300, 300);
    EXPECT_EQ(Px(5, 5), c.edge);
    EXPECT_EQ(Px(20, 20), c.edge);
    EXPECT_EQ(Px(5, 12), c.edge);
    EXPECT_EQ(Px(10, 10), c.inside);
    EXPECT_EQ(Px(21, 21), pf::vbWhite);
    EXPECT_EQ(Px(4, 4), pf::vbWhite);
}
INSTANTIATE_TEST_SUITE_P(Kinds, Boxes,
                         ::testing::Values(BoxCase{"Transparent", false, false, kBlue, kRed},
                                           BoxCase{"SolidFill", true, false, 0x00FF00, kRed},
                                           BoxCase{"FilledWithPen", false, true, kRed, kRed}),
                         [](const auto& row) { return std::string(row.param.name); });

// A box outlined in its fill's colour: the same pixels as the fill alone
// with the four edges drawn as lines, corners in any order, clipped or not.
struct SameColourCase {
    const char* name;
    bool fillWithPen;  // FillBoxSolid
    bool clipped;
    double x1, y1, x2, y2;
};
class SameColourBoxes : public WindowDrawing, public ::testing::WithParamInterface<SameColourCase> {
protected:
    static void Paint(pf::WindowSurface& on, const SameColourCase& c, bool edgesAsLines) {
        on.SetPenColor(pf::vbBlack);
        on.SetFontFace("Arial");
        on.SetTextPosition(30, 30);
        on.PrintText("Wg Total");  // something under the box
        if (c.clipped) on.SetClip(110, 95, 410, 290);
        on.SetPenColor(kRed);
        on.SetFillColor(kRed);
        on.SetFillPattern(pf::FillSolid);
        if (!edgesAsLines) {
            if (c.fillWithPen) on.FillBoxSolid(c.x1, c.y1, c.x2, c.y2);
            else on.DrawBox(c.x1, c.y1, c.x2, c.y2);
            return;
        }
        on.SetPenStyle(5);  // the fill alone
        on.DrawBox(c.x1, c.y1, c.x2, c.y2);
        on.SetPenStyle(0);
        on.DrawSegment(c.x1, c.y1, c.x2, c.y1);
        on.DrawSegment(c.x2, c.y1, c.x2, c.y2);
        on.DrawSegment(c.x2, c.y2, c.x1, c.y2);
        on.DrawSegment(c.x1, c.y2, c.x1, c.y1);
    }
};

TEST_P(SameColourBoxes, OutlineInTheFillColourChangesNoPixelOfTheFill) {
    Paint(surface, GetParam(), false);
    const auto drawn = Snapshot();
    surface.NoClip();
    surface.Clear();
    Paint(surface, GetParam(), true);
    EXPECT_EQ(drawn, Snapshot());
    EXPECT_GT(InkPixels(), 0);
}
INSTANTIATE_TEST_SUITE_P(Boxes, SameColourBoxes,
                         ::testing::Values(SameColourCase{"Box", false, false, 75, 75, 300, 300},
                                           SameColourCase{"CornersReversed", true, false, 500, 400, 60, 37},
                                           SameColourCase{"Clipped", false, true, 40, 50, 520, 380},
                                           SameColourCase{"OffThePixelGrid", true, true, 97, 103, 322, 211},
                                           SameColourCase{"OneColumn", false, false, 150, 30, 150, 400}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowDrawing, InvertingARectangleTwiceRestoresEveryPixel) {
    surface.SetFontFace("Arial");
    surface.SetTextPosition(15, 15);
    surface.PrintText("Wg");
    surface.SetPenColor(kRed);
    surface.DrawBox(150, 150, 400, 300);
    const auto before = Snapshot();
    surface.InvertPixels(1, 1, 30, 20);
    EXPECT_NE(Snapshot(), before);
    surface.InvertPixels(1, 1, 30, 20);
    EXPECT_EQ(Snapshot(), before);
}

// The worksheet's selection: twips 29..45 at 15 twips per pixel is pixels
// 1..3, right and bottom edges left out.
TEST_F(WindowDrawing, InvertingCoversLeftTopButNotRightBottomEdge) {
    surface.InvertPixels(29 / 15, 29 / 15, 45 / 15, 45 / 15);
    EXPECT_EQ(Px(1, 1), pf::vbBlack);
    EXPECT_EQ(Px(2, 2), pf::vbBlack);
    EXPECT_EQ(Px(3, 3), pf::vbWhite);
    EXPECT_EQ(Px(0, 1), pf::vbWhite);
    EXPECT_EQ(InkPixels(), 4);
}

struct ModeCase {
    const char* name;
    int mode;
};
class InvertModes : public WindowDrawing, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(InvertModes, DrawingAShapeTwiceRestoresThePixels) {
    surface.SetFontFace("Arial");
    surface.SetTextPosition(30, 30);
    surface.PrintText("Total");
    surface.SetFillColor(kBlue);
    surface.SetFillPattern(pf::FillSolid);
    surface.DrawBox(200, 100, 500, 300);
    const auto before = Snapshot();
    surface.SetDrawMode(GetParam().mode);
    surface.SetPenColor(kRed);
    surface.SetPenWidth(2);
    for (int pass = 0; pass < 2; ++pass) {
        surface.DrawSegment(0, 0, 590, 440);
        surface.DrawBox(60, 60, 420, 360);
        surface.SetPoint(300, 200, kRed);
        if (pass == 0) {
            EXPECT_NE(Snapshot(), before);
        }
    }
    EXPECT_EQ(Snapshot(), before);
}
INSTANTIATE_TEST_SUITE_P(Modes, InvertModes,
                         ::testing::Values(ModeCase{"Invert", pf::DrawModeInvert},
                                           ModeCase{"XorPen", pf::DrawModeXorPen}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowDrawing, ScrollingMovesPixelsInsideTheRectangleOnly) {
    // A column of distinct marks at x 5 in rows 2..9, and one mark outside the rectangle.
    for (int y = 2; y < 10; ++y) surface.SetPoint(75, y * 15.0, y);
    surface.SetPoint(75, 20 * 15.0, kRed);
    surface.ScrollPixels(0, 2, kW, 10, 3, -2);  // right 3, up 2, inside rows 2..9
    for (int y = 4; y < 10; ++y) EXPECT_EQ(Px(8, y - 2), y) << "row " << y;
    EXPECT_EQ(Px(8, 8), pf::vbWhite);  // came from rows 10, 11: outside, so not moved in
    EXPECT_EQ(Px(5, 8), 8);            // the uncovered strip keeps its old pixels
    EXPECT_EQ(Px(5, 9), 9);
    EXPECT_EQ(Px(5, 20), kRed);  // outside the rectangle: untouched
    EXPECT_EQ(Px(8, 20), pf::vbWhite);
}

TEST_F(WindowDrawing, TextIsAnchoredTopLeftTransparentAndAdvancesX) {
    surface.SetFillColor(kBlue);
    surface.SetFillPattern(pf::FillSolid);
    surface.SetPenColor(kBlue);
    surface.DrawBox(0, 0, 585, 435);
    surface.SetPenColor(kRed);
    surface.SetFontFace("Arial");
    surface.SetFontPoints(9.75);
    surface.SetTextPosition(45, 60);
    surface.PrintText("HH");
    EXPECT_DOUBLE_EQ(surface.CurrentX(), 45 + surface.MeasureWidth("HH"));
    EXPECT_EQ(surface.CurrentY(), 60);
    // No background: the corner of the text's box keeps the blue under it.
    EXPECT_EQ(Px(3, 4), kBlue);
    // Ink lies inside the measured box and reaches near both its ends.
    const int right = pf::TwipsToPixel(surface.CurrentX(), 15);
    const int bottom = pf::TwipsToPixel(60 + surface.MeasureHeight("HH"), 15);
    int first = kW, last = -1, lowest = -1;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (Px(x, y) != kBlue) {
                first = std::min(first, x);
                last = std::max(last, x);
                lowest = std::max(lowest, y);
            }
    EXPECT_GE(first, 3);
    EXPECT_LE(first, 5);
    EXPECT_LE(last, right);
    EXPECT_GE(last, right - 2);
    EXPECT_GE(lowest, 4 + 6);
    EXPECT_LT(lowest, bottom);
}

TEST_F(WindowDrawing, SeveralLinesStartAtXZeroOneLineLower) {
    surface.SetFontFace("Arial");
    surface.SetTextPosition(300, 15);
    surface.PrintText("a\r\nbb");
    EXPECT_DOUBLE_EQ(surface.CurrentX(), surface.MeasureWidth("bb"));
    EXPECT_DOUBLE_EQ(surface.CurrentY(), 15 + surface.MeasureHeight("a"));
}

TEST_F(WindowDrawing, OriginShiftsWhatIsDrawn) {
    surface.SetOrigin(150, 75);
    surface.SetPoint(150, 75, kRed);
    EXPECT_EQ(surface.ReadPixel(150, 75), kRed);
    EXPECT_EQ(surface.ReadPixel(0, 0), -1);  // left of and above what is shown
    surface.SetOrigin(0, 0);
    EXPECT_EQ(Px(0, 0), kRed);
}

TEST_F(WindowDrawing, ClippingKeepsDrawingInsideTheRectangle) {
    surface.SetClip(150, 150, 300, 300);
    surface.SetFillPattern(pf::FillSolid);
    surface.FillBoxSolid(0, 0, 585, 435);
    EXPECT_EQ(Px(10, 10), pf::vbBlack);
    EXPECT_EQ(Px(19, 19), pf::vbBlack);
    EXPECT_EQ(Px(20, 20), pf::vbWhite);
    EXPECT_EQ(Px(9, 10), pf::vbWhite);
    surface.NoClip();
    surface.SetPoint(0, 0, kRed);
    EXPECT_EQ(Px(0, 0), kRed);
}

TEST_F(WindowDrawing, ResizeKeepsWhatWasDrawnAndShowsBackColorInTheNewPart) {
    surface.SetPoint(15, 15, kRed);
    surface.SetBackColor(kBlue);
    surface.Resize(kW + 10, kH);
    EXPECT_EQ(Px(1, 1), kRed);
    EXPECT_EQ(Px(kW + 5, 1), kBlue);
    EXPECT_EQ(Px(2, 2), pf::vbWhite);
    surface.Clear();
    EXPECT_EQ(Px(1, 1), kBlue);
}

TEST_F(WindowDrawing, SystemColoursResolveToRgb) {
    for (int32_t c : {pf::vbButtonFace, pf::vbButtonShadow, pf::vb3DHighlight, pf::vbWindowText}) {
        const int32_t rgb = pf::ResolveColor(c);
        EXPECT_GE(rgb, 0);
        EXPECT_LE(rgb, 0xFFFFFF);
    }
    surface.SetPoint(0, 0, pf::vbButtonShadow);
    EXPECT_EQ(Px(0, 0), pf::ResolveColor(pf::vbButtonShadow));
}

TEST_F(WindowDrawing, SymbolDotIsDrawnInTheMiddleOfItsCell) {
    surface.SetFontFace("Marlett");
    surface.SetFontPoints(9.75);  // a 13-pixel cell
    EXPECT_DOUBLE_EQ(surface.MeasureWidth("h"), 195);
    EXPECT_DOUBLE_EQ(surface.MeasureHeight("h"), 195);
    surface.SetTextPosition(0, 0);
    surface.PrintText("h");
    EXPECT_NE(Px(6, 6), pf::vbWhite);
    EXPECT_EQ(Px(1, 1), pf::vbWhite);
    EXPECT_EQ(Px(11, 11), pf::vbWhite);
    EXPECT_EQ(surface.CurrentX(), 195);
}

TEST_F(WindowDrawing, SymbolCheckMarkLeavesInk) {
    surface.SetFontFace("Marlett");
    surface.SetFontPoints(14);
    surface.SetTextPosition(0, 0);
    surface.PrintText("a");
    EXPECT_GT(InkPixels(), 10);
}

struct MeasureCase {
    const char* name;
    double points;
    bool bold;
    const char* text;
};
class MeasureAlike : public ShowTables, public ::testing::WithParamInterface<MeasureCase> {};

// The page view lays out on the window what the printer prints: a width
// measured on one must be the other's within one device pixel.
TEST_P(MeasureAlike, WindowAndPrinterMeasureTextWithinOnePixel) {
    pf::WindowSurface window;
    pf::Printer& printer = pf::ThePrinter();
    for (pf::Surface* s : {static_cast<pf::Surface*>(&window), static_cast<pf::Surface*>(&printer)}) {
        s->SetFontFace("Arial");
        s->SetFontPoints(GetParam().points);
        s->SetFontBold(GetParam().bold);
    }
    const double tolerance = printer.PixelSizeX();
    EXPECT_NEAR(window.MeasureWidth(GetParam().text), printer.MeasureWidth(GetParam().text), tolerance);
    EXPECT_NEAR(window.MeasureHeight(GetParam().text), printer.MeasureHeight(GetParam().text), tolerance);
    EXPECT_GT(window.MeasureWidth(GetParam().text), 0);
}
INSTANTIATE_TEST_SUITE_P(Arial, MeasureAlike,
                         ::testing::Values(MeasureCase{"Small", 8.25, false, "Channel Hookup"},
                                           MeasureCase{"Medium", 9.75, false, "Channel Hookup"},
                                           MeasureCase{"MediumBold", 9.75, true, "WWW iii 1234567890"},
                                           MeasureCase{
                                               "Long", 8.25, false,
                                               "Instrument Schedule - Position: 1st Electric, Unit 12, Purpose: Area"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowDrawing, HeightCountsLinesAndTheEmptyTextIsOneLine) {
    surface.SetFontFace("Arial");
    surface.SetFontPoints(8.25);
    const double line = surface.MeasureHeight("Testy");
    EXPECT_GT(line, 8.25 * 20);  // the face's height and its leading exceed the em
    EXPECT_DOUBLE_EQ(surface.MeasureHeight(""), line);
    EXPECT_DOUBLE_EQ(surface.MeasureHeight("a\r\nb\r\nc"), 3 * line);
    EXPECT_DOUBLE_EQ(surface.MeasureWidth("ab\r\nabcd\r\nabc"), surface.MeasureWidth("abcd"));
    EXPECT_EQ(surface.MeasureWidth(""), 0);
}

TEST_F(WindowDrawing, FractionalPointSizesMeasureBetweenTheirNeighbours) {
    surface.SetFontFace("Arial");
    double previous = 0;
    for (double points : {8.0, 8.25, 9.0, 9.75, 10.0}) {
        surface.SetFontPoints(points);
        const double width = surface.MeasureWidth("Dimmer Schedule");
        EXPECT_GT(width, previous) << points;
        previous = width;
    }
}

}  // namespace

}  // namespace window_surface_test
