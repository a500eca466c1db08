// tests/draw/output_surface_test.cpp: twips per pixel, measuring on the
// routed output, hundredths of an inch in twips, the plain pen, repaint requests.
#include <gtest/gtest.h>

#include "draw/invalidate.h"
#include "draw/output_surface.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/printer_script.h"
#include "platform/windows/input.h"
#include "state/error_state.h"
#include "state/output_state.h"
#include "support/ShowTables.h"
#include "test_windows.h"

namespace output_surface_test {

namespace {

struct Make72Case {
    const char* name;
    int16_t hundredths;
    int16_t twips;
};
class Make72 : public ShowTables, public ::testing::WithParamInterface<Make72Case> {};

TEST_P(Make72, RoundsToWholeTwips) { EXPECT_EQ(QW1::FNMake72(GetParam().hundredths), GetParam().twips); }

INSTANTIATE_TEST_SUITE_P(Hundredths, Make72,
                         ::testing::Values(Make72Case{"OneInch", 100, 1440}, Make72Case{"Quarter", 25, 360},
                                           Make72Case{"ThreeRoundsDown", 3, 43}, Make72Case{"FourRoundsUp", 4, 58},
                                           Make72Case{"Negative", -50, -720}, Make72Case{"Largest", 2275, 32760},
                                           Make72Case{"SmallestNegative", -2275, -32760}),
                         [](const auto& row) { return std::string(row.param.name); });

class Make72Overflow : public ShowTables, public ::testing::WithParamInterface<int16_t> {};

TEST_P(Make72Overflow, ReportsTheOverflowAndGivesZero) {
    ContinueAfterError();
    EXPECT_EQ(QW1::FNMake72(GetParam()), 0);
    EXPECT_EQ(LastError.procedure, "FNMake72");
    EXPECT_EQ(LastError.module, "QW1");
    EXPECT_EQ(LastError.number, pf::ErrOverflow);
}
INSTANTIATE_TEST_SUITE_P(PastSixteenBits, Make72Overflow, ::testing::Values(2276, -2276, 32767));

struct TwipsCase {
    const char* name;
    int16_t route;
    int dotsPerInch;
    int16_t twips;
};
class SetTwipsTest : public ShowTables, public ::testing::WithParamInterface<TwipsCase> {};

TEST_P(SetTwipsTest, TakesTheRoutedOutputsPixelInWholeTwips) {
    pf::script::SetPrinterResolution(GetParam().dotsPerInch);
    gRouteToPrinter = GetParam().route;
    qw::SetTwips();
    EXPECT_EQ(gOutputTwipsX, GetParam().twips);
    EXPECT_EQ(gOutputTwipsY, GetParam().twips);
}
INSTANTIATE_TEST_SUITE_P(Outputs, SetTwipsTest,
                         ::testing::Values(TwipsCase{"Screen", 0, 600, 15}, TwipsCase{"Printer600", -1, 600, 2},
                                           TwipsCase{"Printer300", -1, 300, 5}, TwipsCase{"Printer1200", -1, 1200, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

using Measuring = ShowTables;

TEST_F(Measuring, EmptyTextIsOneLineHigh) {
    TestWnd wnd;
    OutputForm = &wnd;
    wnd.Surface().SetFontFace("Arial");
    wnd.Surface().SetFontPoints(10);
    EXPECT_GT(QW1::FNTextHeight(""), 0);
    EXPECT_EQ(QW1::FNTextHeight(""), QW1::FNTextHeight("Testy"));
    EXPECT_EQ(QW1::FNTextHeight("a\r\nb"), pf::CInt(2 * wnd.Surface().MeasureHeight("a")));
}

TEST_F(Measuring, RoutedToThePrinterTheWindowsFontDoesNotCount) {
    TestWnd wnd;
    OutputForm = &wnd;
    wnd.Surface().SetFontFace("Arial");
    wnd.Surface().SetFontPoints(24);
    pf::ThePrinter().SetFontFace("Arial");
    pf::ThePrinter().SetFontPoints(8);
    gRouteToPrinter = -1;
    EXPECT_EQ(QW1::FNTextWidth("Channel"), pf::CInt(pf::ThePrinter().MeasureWidth("Channel")));
    gRouteToPrinter = 0;
    EXPECT_EQ(QW1::FNTextWidth("Channel"), pf::CInt(wnd.Surface().MeasureWidth("Channel")));
}

TEST_F(Measuring, WithoutAnOutputWindowTheErrorIsReportedAndTheWidthIsZero) {
    ContinueAfterError();
    EXPECT_EQ(QW1::FNTextWidth("Channel"), 0);
    EXPECT_EQ(LastError.procedure, "FNTextWidth");
    EXPECT_EQ(LastError.number, ErrObjectNotSet);
}

using PlainPen = ShowTables;

TEST_F(PlainPen, WithoutAnyOutputNothingChangesAndNothingIsReported) {
    QW2::PenNormal();
    EXPECT_EQ(LastError.number, 0);
}

TEST_F(PlainPen, SetsSolidOnePixelAndKeepsTheColour) {
    TestWnd wnd;
    OutputForm = &wnd;
    pf::Surface& s = wnd.Surface();
    s.SetPenStyle(pf::PenDashed);
    s.SetPenWidth(3);
    s.SetPenColor(0x0000FF);
    QW2::PenNormal();
    EXPECT_EQ(s.PenStyle(), pf::PenSolid);
    EXPECT_EQ(s.PenWidth(), 1);
    EXPECT_EQ(s.PenColor(), 0x0000FF);
}

TEST_F(PlainPen, RoutedItSetsThePrinterNotTheWindow) {
    TestWnd wnd;
    OutputForm = &wnd;
    wnd.Surface().SetPenWidth(3);
    pf::ThePrinter().SetPenWidth(4);
    gRouteToPrinter = -1;
    QW2::PenNormal();
    EXPECT_EQ(pf::ThePrinter().PenWidth(), 1);
    EXPECT_EQ(wnd.Surface().PenWidth(), 3);
}

class CountingWnd : public TestWnd {
public:
    int paints = 0;

protected:
    void Form_Paint() override { ++paints; }
};

using RepaintRequests = ShowTables;

TEST_F(RepaintRequests, AValidatedWindowIsNotPaintedAgain) {
    CountingWnd wnd;
    wnd.Show();
    pf::DoEvents();
    const int before = wnd.paints;
    QW2::InvalidateWindow(wnd);
    QW2::ValidateWindow(wnd);
    pf::DoEvents();
    EXPECT_EQ(wnd.paints, before);
    QW2::InvalidateWindow(wnd);
    pf::DoEvents();
    EXPECT_EQ(wnd.paints, before + 1);
    wnd.Unload();
}

}  // namespace

}  // namespace output_surface_test
