// tests/draw/drag_rect_test.cpp: the drag outline: drawn by inverting, so a
// second call at the same place gives back every pixel, and the window's draw
// mode and fill pattern are left as they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "draw/drag_rect.h"
#include "state/drag_state.h"
#include "support/ShowTables.h"
#include "test_windows.h"

namespace drag_rect_test {

namespace {

class DragOutline : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        wnd.Show();
        pf::Surface& s = wnd.Surface();
        // Something under the outline that a plain pen would cover.
        s.SetPenColor(0x3366CC);
        s.FillBoxSolid(600, 600, 1500, 900);
        s.SetDrawMode(pf::DrawModeCopyPen);
        s.SetFillPattern(pf::FillSolid);
        // The outline's top edge runs across the box.
        DragRect = {450, 750, 1800, 1200};
    }
    void TearDown() override {
        wnd.Unload();
        ShowTables::TearDown();
    }
    std::vector<int32_t> Pixels() {
        std::vector<int32_t> pixels;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 140; ++x) pixels.push_back(wnd.Surface().ReadPixel(x * 15, y * 15));
        return pixels;
    }
    TestWnd wnd;
};

TEST_F(DragOutline, InvertsOnlyTheOutlineAndTheSecondCallRemovesIt) {
    pf::Surface& s = wnd.Surface();
    const std::vector<int32_t> before = Pixels();
    const int32_t box = s.ReadPixel(900, 650);
    Lists::DrawDragRect(s);
    EXPECT_EQ(s.ReadPixel(450, 1000), 0xFFFFFF ^ pf::vbWhite);
    EXPECT_EQ(s.ReadPixel(900, 750), 0xFFFFFF ^ box);
    EXPECT_EQ(s.ReadPixel(900, 650), box);
    EXPECT_EQ(s.ReadPixel(900, 1000), pf::vbWhite);
    EXPECT_EQ(s.DrawMode(), pf::DrawModeCopyPen);
    EXPECT_EQ(s.FillPattern(), pf::FillSolid);
    Lists::DrawDragRect(s);
    EXPECT_EQ(Pixels(), before);
}

TEST_F(DragOutline, LeavesATransparentFillAndAnotherDrawModeAsTheyWere) {
    pf::Surface& s = wnd.Surface();
    s.SetDrawMode(pf::DrawModeInvert);
    s.SetFillPattern(pf::FillTransparent);
    Lists::DrawDragRect(s);
    EXPECT_EQ(s.DrawMode(), pf::DrawModeInvert);
    EXPECT_EQ(s.FillPattern(), pf::FillTransparent);
}

}  // namespace

}  // namespace drag_rect_test
