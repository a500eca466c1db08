// tests/checks/ReportsWnd_test.cpp: the Reports window as built, its paint,
// and its text box following the window's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "checks/ReportsWnd.h"
#include "draw/fonts_styles.h"
#include "platform/drawing/window_surface.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "platform/windows/screen.h"
#include "state/output_state.h"
#include "support/ShowTables.h"

namespace ReportsWnd_test {

namespace {

class ReportsWindow : public ShowTables {
protected:
    void TearDown() override {
        ReleaseWindow<ReportsWnd>();
        ShowTables::TearDown();
    }
    // Both side frames and two pixels, in twips.
    static int Allowance() {
        const int tx = pf::ScreenTwipsPerPixelX();
        return pf::GetSystemMetrics(pf::SM_CXFRAME) * 2 * tx + 2 * tx;
    }
};

TEST_F(ReportsWindow, IsBuiltWithItsTextBoxBelowAThinStrip) {
    ReportsWnd& w = TheReportsWnd();
    EXPECT_EQ(w.Caption(), "Reports");
    EXPECT_EQ(w.ScaleWidth(), 6780);
    EXPECT_EQ(w.ScaleHeight(), 3510);
    EXPECT_EQ(w.ReportTxt.Left(), 0);
    EXPECT_EQ(w.ReportTxt.Top(), 15);
    EXPECT_EQ(w.ReportTxt.Width(), 6735);
    EXPECT_EQ(w.ReportTxt.Height(), 3450);
}

TEST_F(ReportsWindow, PaintMakesItTheOutputInScreenTwipsAndItsFontTheReportFont) {
    ReportsWnd& w = TheReportsWnd();
    w.Show(pf::vbModeless);
    OutputForm = nullptr;
    gOutputTwipsX = gOutputTwipsY = 1;
    // The face the system gives for the report font, which may stand in for it.
    pf::WindowSurface reportFont;
    reportFont.SetFontFace(ReportWindowFace);
    w.Surface().SetFontFace("Arial");
    ASSERT_NE(w.Surface().FontFace(), reportFont.FontFace());
    pf::user::Paint(w);
    EXPECT_EQ(OutputForm, &w);
    EXPECT_EQ(gOutputTwipsX, pf::ScreenTwipsPerPixelX());
    EXPECT_EQ(gOutputTwipsY, pf::ScreenTwipsPerPixelY());
    EXPECT_EQ(w.Surface().FontFace(), reportFont.FontFace());
    EXPECT_EQ(w.Surface().FontPoints(), ReportPoints);
    EXPECT_EQ(w.ReportTxt.Text(), "");
}

// A size case: the outer height as the allowance and caption plus this many
// twips (-1: a large window), and whether the box follows.
struct SizeCase {
    const char* name;
    int heightBeyond;
    bool follows;
};
class Resizing : public ReportsWindow, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(Resizing, TextBoxFillsTheWindowUnlessTooLowForItsAllowance) {
    ReportsWnd& w = TheReportsWnd();
    w.Show(pf::vbModeless);
    w.Move(w.Left(), w.Top(), 7000, 5000);
    const int width = w.ReportTxt.Width(), height = w.ReportTxt.Height();
    const int wanted = Allowance() + 270 + GetParam().heightBeyond;
    w.Move(w.Left(), w.Top(), 9000, GetParam().heightBeyond < 0 ? 7000 : wanted);
    if (GetParam().follows) {
        EXPECT_EQ(w.ReportTxt.Width(), w.Width() - Allowance());
        EXPECT_EQ(w.ReportTxt.Height(), std::min(w.Height() - Allowance() - 270, w.ScaleHeight() - 15));
        EXPECT_LE(w.ReportTxt.Top() + w.ReportTxt.Height(), w.ScaleHeight());
    } else {
        EXPECT_EQ(w.ReportTxt.Width(), width);
        EXPECT_EQ(w.ReportTxt.Height(), height);
    }
    EXPECT_EQ(w.ReportTxt.Left(), 0);
    EXPECT_EQ(w.ReportTxt.Top(), 15);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Resizing,
                         ::testing::Values(SizeCase{"Large", -1, true}, SizeCase{"OnePixelAbove", 15, true},
                                           SizeCase{"JustTheAllowance", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportsWindow, MinimizedLeavesTheTextBoxAlone) {
    ReportsWnd& w = TheReportsWnd();
    w.Show(pf::vbModeless);
    w.Move(w.Left(), w.Top(), 7000, 5000);
    const int width = w.ReportTxt.Width(), height = w.ReportTxt.Height();
    w.SetWindowState(pf::vbMinimized);
    w.Move(w.Left(), w.Top(), 9000, 7000);
    EXPECT_EQ(w.ReportTxt.Width(), width);
    EXPECT_EQ(w.ReportTxt.Height(), height);
}

}  // namespace

}  // namespace ReportsWnd_test
