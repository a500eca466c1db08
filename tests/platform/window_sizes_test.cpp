// tests/platform/window_sizes_test.cpp: every size the window manager gives a
// window reaches the program's Resize handler, its outer size and its
// drawing image, maximized or not.
#include <gtest/gtest.h>

#include <string>

#include "platform/drawing/window_surface.h"
#include "platform/windows/form.h"
#include "platform/windows/screen.h"
#include "support/real_user.h"

namespace window_sizes_test {

namespace {

class SizedWnd : public pf::Form {
public:
    SizedWnd() : Form("SizedWnd", 6000, 3000) { SetBorderStyle(pf::BorderStyle::Sizable); }

    int resizedWidth = 0;  // the outer width the last Resize handler read, in twips
    int resizedScaleWidth = 0;

protected:
    void Form_Resize() override {
        resizedWidth = Width();
        resizedScaleWidth = ScaleWidth();
    }
};

struct Sizing {
    const char* name;
    bool maximized;
};

class WindowManagerSize : public real::RealPath, public ::testing::WithParamInterface<Sizing> {};

}  // namespace

TEST_P(WindowManagerSize, RunsTheResizeHandlerWithTheNewSize) {
    SizedWnd w;
    w.Show();
    const int before = w.Width();
    ASSERT_LT(before, 700 * pf::ScreenTwipsPerPixelX());
    if (GetParam().maximized) {
        real::WindowManagerMaximizes(w);
    } else {
        real::WindowManagerSizes(w, 700, 500);
    }
    const int twipsX = pf::ScreenTwipsPerPixelX();
    EXPECT_GE(w.Width(), 700 * twipsX) << "the outer width the program reads, from " << before;
    EXPECT_EQ(w.resizedWidth, w.Width()) << "the Resize handler ran with the new size";
    EXPECT_EQ(w.resizedScaleWidth, w.ScaleWidth());
    EXPECT_EQ(w.Surface().WidthPixels(), w.ScaleWidth() / twipsX) << "the drawing image covers the inside";
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowManagerSize,
                         ::testing::Values(Sizing{"Dragged", false}, Sizing{"Maximized", true}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace window_sizes_test
