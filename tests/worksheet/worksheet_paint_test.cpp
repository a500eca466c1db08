// tests/worksheet/worksheet_paint_test.cpp: the worksheet painted on the main
// window: rows that fit, the row count, the one-row scrolling roads, flag
// strips, dividers, the badge and padlock, and the body's extents.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "draw/wrapped_text.h"
#include "model/text_to_num.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/worksheet_extents.h"
#include "worksheet/worksheet_paint.h"
#include "worksheet/worksheet_rows.h"

namespace worksheet_paint_test {

namespace {

class WorksheetPaint : public MainWindowShown {
protected:
    void SetUp() override {
        MainWindowShown::SetUp();
        px_ = pf::ScreenTwipsPerPixelY();
        pitch_ = Th + px_;
        WindowFontName(WindowMain) = "Arial";
        WindowFontAttr(WindowMain, FontAttrSize) = 10;
        WindowFontAttr(WindowMain, FontAttrLineHeight) = Th;
        const int16_t columns[] = {ChannelCategory, PositionCategory, UnitCategory, PurposeCategory};
        WorkColumns(gDIO, 0) = 4;
        for (int k = 0; k < 4; ++k) {
            WorkColumns(gDIO, k + 1) = columns[k];
            WorkColShown(gDIO, columns[k]) = 1;
        }
        SizeForBody(3000);
    }
    // A window whose body is bodyHeight twips high.
    static void SizeForBody(int bodyHeight) {
        DisplayWnd& wnd = TheDisplayWnd();
        int height = 3950;
        while (Display::BodyBottomFor(height) < BodyTop + bodyHeight) ++height;
        wnd.Move(0, 0, 9000, height);
    }
    // Items 0..count-1 listed in order: channel k + 1 on Pipe, units 1, 2, 3 ...
    static void List(int count) {
        for (int k = 0; k < count; ++k) {
            RowList(1, k) =
                AddItem({{ChannelCategory, 10 * (k + 1)},
                         {PositionCategory, QW1::FNTextToNum("Pipe", PositionCategory, 2)},
                         {UnitCategory, k + 1},
                         {PurposeCategory, QW1::FNTextToNum("Wash " + std::to_string(k), PurposeCategory, 2)}});
        }
        gNF = int16_t(count - 1);
    }
    static void PaintFull() {
        FullRedraw = -1;
        Display::DisplayRefresh();
    }
    // Moves the scroll bar; its change handler paints, or the test does.
    static void ScrollTo(int row) {
        TheDisplayWnd().DisWndVScroll.SetValue(row);
        if (LastDrawnTopRow != row) Display::DisplayRefresh();
    }
    static pf::Surface& S() { return TheDisplayWnd().Surface(); }
    // The pixels of screen row k's band, across the body.
    std::vector<int32_t> ScreenRow(int k) const {
        std::vector<int32_t> out;
        const int top = RowsTop + k * pitch_;
        for (int y = top; y < top + Th - px_; y += px_)
            for (int x = 16 * 15; x < BodyRight - 10 * 15; x += 15) out.push_back(S().ReadPixel(x, y));
        return out;
    }
    std::vector<int32_t> AllScreenRows() const {
        std::vector<int32_t> out;
        for (int k = 0; k < VisibleRows; ++k) {
            const std::vector<int32_t> row = ScreenRow(k);
            out.insert(out.end(), row.begin(), row.end());
        }
        return out;
    }
    static void RenumberChannels(int from) {
        for (int k = 0; k <= gNF; ++k) ItemTable(RowList(1, k), ChannelCategory) = int16_t(10 * (from + k));
    }
    int px_ = 15, pitch_ = 240;
};

TEST_F(WorksheetPaint, ABodyThreeThousandTwipsHighShowsElevenRowsAtMostTheListed) {
    List(20);
    PaintFull();
    EXPECT_EQ(VisibleRows, 11);
    EXPECT_EQ(RowsTop, BodyTop + Th + 2 * px_);
    EXPECT_EQ(RowsBottom, RowsTop + 11 * pitch_ - px_);
    EXPECT_EQ(TheDisplayWnd().DisWndVScroll.Max(), 19);
    EXPECT_EQ(TheDisplayWnd().DisWndVScroll.LargeChange(), 11);
}

TEST_F(WorksheetPaint, FiveRowsListedShowFiveAndWhiteBelowThem) {
    List(20);
    PaintFull();
    gNF = 4;
    PaintFull();
    EXPECT_EQ(VisibleRows, 5);
    for (int y = RowsBottom + px_; y < BodyBottom - px_; y += 4 * px_)
        EXPECT_EQ(S().ReadPixel(BodyRight / 3, y), pf::vbWhite) << y;
}

// Rows start at the window's left edge (their markers and dividers): fewer
// rows leave nothing of the ones before them in the markers' column either.
TEST_F(WorksheetPaint, FewerRowsLeaveNoTicksAtTheLeftEdge) {
    List(20);
    PaintFull();
    gNF = 4;
    PaintFull();
    for (int y = RowsBottom + px_; y < BodyBottom - px_; y += px_)
        for (int x = 0; x < 10 * px_; x += px_) ASSERT_EQ(S().ReadPixel(x, y), pf::vbWhite) << x << "," << y;
}

struct CountCase {
    int rows;
    const char* text;
};
class RowCount : public WorksheetPaint, public ::testing::WithParamInterface<CountCase> {};

// The count box redrawn with the expected text leaves every pixel as painted.
TEST_P(RowCount, CountReadsTheRowsWithItems) {
    List(GetParam().rows);
    PaintFull();
    PaintFull();
    DisplayWnd& wnd = TheDisplayWnd();
    const int frame = pf::GetSystemMetrics(pf::SM_CXFRAME) + pf::GetSystemMetrics(pf::SM_CXEDGE);
    const int16_t top = int16_t(BodyBottom + 3 * px_), left = int16_t(BodyRight - 860);
    const int16_t bottom = int16_t(BodyBottom + 18 * px_);
    const int16_t right = int16_t(wnd.Width() - (pf::CInt(S().MeasureWidth("s")) + frame * 15));
    auto box = [&] {
        std::vector<int32_t> out;
        for (int y = top; y < bottom; y += px_)
            for (int x = left; x < right; x += 15) out.push_back(S().ReadPixel(x, y));
        return out;
    };
    const std::vector<int32_t> painted = box();
    QW2::TextBox(S(), GetParam().text, top, left, bottom, right, AlignRight);
    EXPECT_EQ(box(), painted);
    QW2::TextBox(S(), " 9 items", top, left, bottom, right, AlignRight);
    EXPECT_NE(box(), painted);
}
INSTANTIATE_TEST_SUITE_P(Counts, RowCount,
                         ::testing::Values(CountCase{0, " 0 items"}, CountCase{1, " 1 items"},
                                           CountCase{5, " 5 items"}));

// A count of four digits is written on one line, " items" whole: as the same
// text right-aligned in a box as wide as the warning's and the count's.
TEST_F(WorksheetPaint, AFourDigitCountShowsItsItemsWhole) {
    List(1234);
    PaintFull();
    PaintFull();
    DisplayWnd& wnd = TheDisplayWnd();
    const int frame = pf::GetSystemMetrics(pf::SM_CXFRAME) + pf::GetSystemMetrics(pf::SM_CXEDGE);
    const int16_t top = int16_t(BodyBottom + 3 * px_), bottom = int16_t(BodyBottom + 18 * px_);
    const int16_t left = int16_t(BodyLeft + 252 * 15);
    const int16_t right = int16_t(wnd.Width() - (pf::CInt(S().MeasureWidth("s")) + frame * 15));
    auto strip = [&] {
        std::vector<int32_t> out;
        for (int y = top; y < bottom; y += px_)
            for (int x = left; x < right; x += 15) out.push_back(S().ReadPixel(x, y));
        return out;
    };
    const std::vector<int32_t> painted = strip();
    QW2::TextBox(S(), " 1234 items", top, left, bottom, right, AlignRight);
    EXPECT_EQ(strip(), painted);
}

// After the channels change, rows that were only moved still show the old
// numbers: a one-row scroll draws just the row that came into view.
TEST_F(WorksheetPaint, OneRowDownMovesTheDrawnRowsAndDrawsOnlyTheNewLastRow) {
    List(30);
    PaintFull();
    std::vector<std::vector<int32_t>> before;
    for (int k = 0; k < VisibleRows; ++k) before.push_back(ScreenRow(k));
    RenumberChannels(500);
    ScrollTo(1);
    EXPECT_EQ(TopRow, 1);
    for (int k = 0; k + 1 < VisibleRows; ++k) EXPECT_EQ(ScreenRow(k), before[k + 1]) << "screen row " << k;
    EXPECT_NE(ScreenRow(VisibleRows - 1), before[VisibleRows - 1]);
}

TEST_F(WorksheetPaint, OneRowUpMovesTheDrawnRowsAndDrawsOnlyTheNewTopRow) {
    List(30);
    PaintFull();
    ScrollTo(5);
    std::vector<std::vector<int32_t>> before;
    for (int k = 0; k < VisibleRows; ++k) before.push_back(ScreenRow(k));
    RenumberChannels(500);
    ScrollTo(4);
    for (int k = 1; k < VisibleRows; ++k) EXPECT_EQ(ScreenRow(k), before[k - 1]) << "screen row " << k;
}

TEST_F(WorksheetPaint, AJumpOfTwoRowsDrawsEveryRow) {
    List(30);
    PaintFull();
    std::vector<std::vector<int32_t>> before;
    for (int k = 0; k < VisibleRows; ++k) before.push_back(ScreenRow(k));
    RenumberChannels(500);
    ScrollTo(2);
    for (int k = 0; k + 2 < VisibleRows; ++k) EXPECT_NE(ScreenRow(k), before[k + 2]) << "screen row " << k;
}

// The moved rows and the one drawn come out as a full painting draws them.
TEST_F(WorksheetPaint, OneRowScrollsLookLikeAFullPainting) {
    List(30);
    ItemTable(RowList(1, 12), UnitCategory) = ItemTable(RowList(1, 11), UnitCategory);  // one unit: a white divider
    ItemTable(RowList(1, 6), ChannelCategory) = 990;                                    // a new group: a blue divider
    PaintFull();
    for (int row : {1, 2, 3, 2}) {
        ScrollTo(row);
        const std::vector<int32_t> scrolled = AllScreenRows();
        RefigureColumns = -1;
        Display::DisplayRefresh();
        EXPECT_EQ(AllScreenRows(), scrolled) << "top row " << row;
    }
}

// Every pixel of a full painting, pinned: a faster painting must draw the
// same picture. The names hold kerning pairs, accents and a wide cell's cut.
TEST_F(WorksheetPaint, AFullPaintingDrawsTheSamePixels) {
    List(30);
    const char* names[] = {"AVATAR Wave",
                           "Caf\xE9 \xD1"
                           "and\xFA",
                           "To Yo Wa", "Long name that does not fit the cell at all"};
    for (int k = 0; k < 30; ++k)
        ItemTable(RowList(1, k), PurposeCategory) = QW1::FNTextToNum(names[k % 4], PurposeCategory, 2);
    ItemTable(RowList(1, 12), UnitCategory) = ItemTable(RowList(1, 11), UnitCategory);
    ItemTable(RowList(1, 6), ChannelCategory) = 990;
    PaintFull();
    uint32_t hash = 2166136261u;  // FNV-1a over the body's pixels
    for (int y = RowsTop; y < RowsTop + VisibleRows * pitch_; y += px_)
        for (int x = 0; x < BodyRight; x += 15) hash = (hash ^ uint32_t(S().ReadPixel(x, y))) * 16777619u;
    EXPECT_EQ(hash, 3563481172u);
}

TEST_F(WorksheetPaint, FullRedrawBringsTheItemToScrollToTheTop) {
    List(30);
    ScrollToItem = RowList(1, 17);
    PaintFull();
    EXPECT_EQ(TopRow, 17);
    EXPECT_EQ(TheDisplayWnd().DisWndVScroll.Value(), 17);
    ScrollToItem = 4000;
    PaintFull();
    EXPECT_EQ(TopRow, 0);
}

// The last row sought (Balance's last copy) fills the body with the rows
// before it, at every later full redraw too, rather than showing alone.
TEST_F(WorksheetPaint, AnItemSoughtNearTheEndShowsUnderTheRowsBeforeIt) {
    List(30);
    ScrollToItem = RowList(1, 29);
    for (int k = 0; k < 2; ++k) {
        PaintFull();
        EXPECT_EQ(VisibleRows, 11);
        EXPECT_EQ(TopRow, 19);
        EXPECT_EQ(TheDisplayWnd().DisWndVScroll.Value(), 19);
    }
}

TEST_F(WorksheetPaint, RefigureKeepsTheTopRow) {
    List(30);
    PaintFull();
    ScrollTo(7);
    RefigureColumns = -1;
    Display::DisplayRefresh();
    EXPECT_EQ(TopRow, 7);
    EXPECT_EQ(RefigureColumns, 0);
    EXPECT_EQ(FullRedraw, 0);
}

// Flags 2 and 5 met with th 225: two bands of 112 twips, flag 2's on top.
TEST_F(WorksheetPaint, FlagStripShowsOneBandPerFlagMetInFlagOrder) {
    List(3);
    for (int16_t flag : {2, 5}) {
        FlagOn(flag) = -1;
        FlagKind(flag) = 63;
        FlagCategory(flag) = ChannelCategory;
        FlagRelation(flag) = 0;
        FlagValue(flag) = 20;
    }
    PaintFull();
    const int x = BodyRight - 4 * 15;
    const int y0 = RowsTop - px_, y1 = y0 + pitch_;  // the rows of channels 1 and 2
    EXPECT_EQ(S().ReadPixel(x, y1 + 3 * px_), FlagColor(2));
    EXPECT_EQ(S().ReadPixel(x, y1 + 10 * px_), FlagColor(5));
    EXPECT_EQ(S().ReadPixel(x, y0 + 3 * px_), pf::vbWhite);
}

TEST_F(WorksheetPaint, DividersAreBlueForANewGroupWhiteWithinAUnitElseGray) {
    List(4);
    ItemTable(RowList(1, 1), ChannelCategory) = 10;                                   // row 1 continues row 0's group
    ItemTable(RowList(1, 1), UnitCategory) = ItemTable(RowList(1, 0), UnitCategory);  // and its unit
    ItemTable(RowList(1, 2), ChannelCategory) = 10;                                   // row 2: same group, other unit
    PaintFull();
    const int x = WorkColLeft(gDIO, PurposeCategory) + 300;
    auto divider = [&](int row) { return S().ReadPixel(x, RowsTop - px_ + row * pitch_ - 1); };
    EXPECT_EQ(divider(1), pf::vbWhite);
    EXPECT_EQ(divider(2), 0xA0A0A0);
    EXPECT_EQ(divider(3), 0xFF0000);
}

TEST_F(WorksheetPaint, LimitBadgeShowsOnlyWithALimitInForce) {
    List(3);
    const int x = BodyLeft + 192 * 15 + 20 * 15;
    PaintFull();
    const int y = BodyBottom + 3 * px_ + 8 * px_;
    EXPECT_EQ(S().ReadPixel(x, y), pf::vbWhite);
    CurrentLimit = 2;
    PaintFull();
    EXPECT_NE(S().ReadPixel(x, y), pf::vbWhite);
}

TEST_F(WorksheetPaint, DrawOneUnitRedrawsAVisibleRowAndKeepsItsDivider) {
    List(30);
    ItemTable(RowList(1, 3), ChannelCategory) = 990;  // a blue line above row 3
    PaintFull();
    const int y3 = RowsTop - px_ + 3 * pitch_;
    const std::vector<int32_t> row3 = ScreenRow(3);
    ItemTable(RowList(1, 3), ChannelCategory) = 9990;
    Display::DrawOneUnit(-1, 3);
    EXPECT_NE(ScreenRow(3), row3);
    EXPECT_EQ(S().ReadPixel(BodyRight / 2, y3), 0xFF0000);
    const std::vector<int32_t> all = AllScreenRows();
    ItemTable(RowList(1, 20), ChannelCategory) = 30;
    Display::DrawOneUnit(RowList(1, 20), -1);  // below the shown rows
    Display::DrawOneUnit(-1, -1);
    EXPECT_EQ(AllScreenRows(), all);
}

TEST_F(WorksheetPaint, PadlockKeepsTheShownPositionsLockFlag) {
    List(3);
    gIT = 3;
    gChosenHIX = ItemTable(0, PositionCategory);
    PositionLockFlags(gChosenHIX) = 1;
    Display::RefreshLockPict();
    EXPECT_EQ(PositionLockFlags(gChosenHIX), 0);
    ItemTable(1, 21) = 2;
    Display::RefreshLockPict();
    EXPECT_EQ(PositionLockFlags(gChosenHIX), 1);
    gIT = 1;
    ItemTable(1, 21) = 0;
    Display::RefreshLockPict();
    EXPECT_EQ(PositionLockFlags(gChosenHIX), 1);
}

// Hidden, so that no size limit of the shown window applies.
TEST_F(WorksheetPaint, AWindowTooShortForABodyKeepsTheScrollBars) {
    DisplayWnd& wnd = TheDisplayWnd();
    wnd.Hide();
    Display::SizeWorksheetArea();
    const int barLeft = wnd.DisWndVScroll.Left(), barHeight = wnd.DisWndVScroll.Height();
    int height = 0;
    while (Display::BodyBottomFor(height + 1) <= 720) ++height;
    ASSERT_EQ(Display::BodyBottomFor(height), 720);
    wnd.Move(0, 0, 12000, height);
    Display::SizeWorksheetArea();
    EXPECT_EQ(BodyBottom, 720);
    EXPECT_EQ(wnd.DisWndVScroll.Left(), barLeft);
    EXPECT_EQ(wnd.DisWndVScroll.Height(), barHeight);
    wnd.Move(0, 0, 12000, height + 1);
    Display::SizeWorksheetArea();
    EXPECT_EQ(BodyBottom, 721);
    EXPECT_EQ(wnd.DisWndVScroll.Left(), BodyRight + 1);
    EXPECT_EQ(wnd.DisWndVScroll.Height(), 1 + 2 * px_);
}

struct ListCase {
    int16_t column;
    int rows;
    bool enabled;
};
class ListButton : public WorksheetPaint, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListButton, EnabledOnMarkAndListColumnsWithRowsListed) {
    List(GetParam().rows);
    gCid = GetParam().column;
    Display::ListBtnEnable();
    EXPECT_EQ(TheDisplayWnd().DisplayListBtn.Enabled(), GetParam().enabled);
}
INSTANTIATE_TEST_SUITE_P(Columns, ListButton,
                         ::testing::Values(ListCase{0, 2, true}, ListCase{11, 2, true}, ListCase{1, 2, false},
                                           ListCase{0, 0, false}, ListCase{11, 0, false}));

}  // namespace

}  // namespace worksheet_paint_test
