// tests/worksheet/cell_selection_test.cpp: toggling and clearing selected
// cells, and their highlight on the main window, which inverting twice
// takes away without a trace.
#include <gtest/gtest.h>

#include <vector>

#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/cell_selection.h"

namespace cell_selection_test {

namespace {

constexpr int16_t LineHeight = 225;

class CellSelection : public MainWindowShown {
protected:
    void SetUp() override {
        MainWindowShown::SetUp();
        DisplayWnd& wnd = TheDisplayWnd();
        WindowFontAttr(WindowMain, FontAttrLineHeight) = LineHeight;
        BodyTop = 1515;
        gNF = 7;
        VisibleRows = 5;
        wnd.DisWndVScroll.SetMax(gNF);
        wnd.DisWndVScroll.SetValue(0);
        WorkColumns(gDIO, 0) = 2;
        WorkColumns(gDIO, 1) = ChannelCategory;
        WorkColumns(gDIO, 2) = PurposeCategory;
        WorkColShown(gDIO, ChannelCategory) = WorkColShown(gDIO, PurposeCategory) = 1;
        WorkColShown(gDIO, DimmerCategory) = 0;
        WorkColLeft(gDIO, ChannelCategory) = 300;
        WorkColWidth(gDIO, ChannelCategory) = 900;
        WorkColLeft(gDIO, PurposeCategory) = 1200;
        WorkColWidth(gDIO, PurposeCategory) = 2000;
        // Something that is not one colour, so that a stray inversion shows.
        pf::Surface& s = wnd.Surface();
        s.SetFillColor(0xFFFFFF);
        s.DrawBox(0, 0, 4000, 3500);
        s.SetPenColor(0x0000FF);
        for (int y = 1500; y < 3500; y += 37) s.DrawSegment(0, y, 4000, y + 200);
    }
    static std::vector<int32_t> Pixels() {
        std::vector<int32_t> out;
        const pf::Surface& s = TheDisplayWnd().Surface();
        const int px = pf::ScreenTwipsPerPixelX(), py = pf::ScreenTwipsPerPixelY();
        for (int y = 1400; y < 3400; y += py)
            for (int x = 0; x < 3400; x += px) out.push_back(s.ReadPixel(x, y));
        return out;
    }
    static int32_t CellPixel(int16_t row, int16_t left) {
        return TheDisplayWnd().Surface().ReadPixel(left + 100, Display::RowCellTop(row) + 100);
    }
};

TEST_F(CellSelection, TogglingTwiceLeavesMaskAndPixelsAsTheyWere) {
    const std::vector<int32_t> before = Pixels();
    const int32_t cell = CellPixel(1, 300);
    Display3::ToggleSel(-1, 1, ChannelCategory);
    EXPECT_EQ(gSel(1), 1 << ChannelCategory);
    EXPECT_NE(CellPixel(1, 300), cell);
    Display3::ToggleSel(-1, 1, ChannelCategory);
    EXPECT_EQ(gSel(1), 0);
    EXPECT_EQ(Pixels(), before);
}

TEST_F(CellSelection, ToggleFindsTheRowOfAnItem) {
    RowList(1, 3) = 42;
    Display3::ToggleSel(42, -1, PurposeCategory);
    EXPECT_EQ(gSel(3), 1 << PurposeCategory);
    Display3::ToggleSel(99, -1, PurposeCategory);
    Display3::ToggleSel(-1, -1, PurposeCategory);
    EXPECT_EQ(gSel(3), 1 << PurposeCategory);
}

TEST_F(CellSelection, SelectingAndUnselectingWithTheProtocolRestoresEveryPixel) {
    const std::vector<int32_t> before = Pixels();
    Display3::DoAllInverts();
    gSel(0) = (1 << ChannelCategory) | (1 << PurposeCategory);
    gSel(2) = 1 << PurposeCategory;
    Display3::DoAllInverts();
    EXPECT_NE(Pixels(), before);
    Display3::DoAllInverts();
    Display3::ClearAllSel();
    Display3::DoAllInverts();
    EXPECT_EQ(Pixels(), before);
}

TEST_F(CellSelection, RowOutOfViewIsNotToggled) {
    Display3::ToggleSel(-1, 6, ChannelCategory);
    EXPECT_EQ(gSel(6), 0);
}

TEST_F(CellSelection, CategoryNotShownIsToggledUnseen) {
    const std::vector<int32_t> before = Pixels();
    Display3::ToggleSel(-1, 0, DimmerCategory);
    EXPECT_EQ(gSel(0), 1 << DimmerCategory);
    EXPECT_EQ(Pixels(), before);
}

TEST_F(CellSelection, ClearingLeavesMasksBeyondTheLastRow) {
    gSel(7) = 5;
    gSel(8) = 5;
    Display3::ClearAllSel();
    EXPECT_EQ(gSel(7), 0);
    EXPECT_EQ(gSel(8), 5);
}

TEST_F(CellSelection, DotMarksOnlyAWholeRow) {
    auto marker = [] {
        std::vector<int32_t> out;
        const pf::Surface& s = TheDisplayWnd().Surface();
        const int px = pf::ScreenTwipsPerPixelX(), py = pf::ScreenTwipsPerPixelY();
        const int top = Display::RowCellTop(0);
        for (int y = top + py; y < top + LineHeight; y += py)
            for (int x = 0; x < 10 * px; x += px) out.push_back(s.ReadPixel(x, y));
        return out;
    };
    gSel(0) = WholeRowMask & ~(1 << 21);
    Display3::DoAllDots();
    const std::vector<int32_t> blank = marker();
    for (int32_t p : blank) EXPECT_EQ(p, 0xFFFFFF);
    gSel(0) = WholeRowMask;
    Display3::DoAllDots();
    EXPECT_NE(marker(), blank);
    gSel(0) = WholeRowMask | (1 << 25);
    Display3::DoAllDots();
    EXPECT_EQ(marker(), blank);
}

}  // namespace

}  // namespace cell_selection_test
