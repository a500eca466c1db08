// tests/worksheet/hit_test_test.cpp: which row, column and stripe lie under
// the mouse on the worksheet.
#include <gtest/gtest.h>

#include <string>

#include "model/text_to_num.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/main_window_state.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/hit_test.h"

namespace hit_test_test {

namespace {

constexpr int16_t FirstRowTop = 1800, RowLineHeight = 225;

class HitTest : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        TheDisplayWnd();
        px_ = pf::ScreenTwipsPerPixelY();
        pitch_ = RowLineHeight + px_;
        WindowFontAttr(WindowMain, FontAttrLineHeight) = RowLineHeight;
        TopRow = 10;
        gNF = 14;
        RowsTop = FirstRowTop;
        RowsBottom = int16_t(FirstRowTop + 5 * pitch_ - px_);
        BodyRight = 7000;
        WorkColumns(gDIO, 0) = 3;
        const int16_t categories[] = {ChannelCategory, PositionCategory, PurposeCategory};
        const int16_t lefts[] = {300, 1000, 3000};
        for (int c = 0; c < 3; ++c) {
            WorkColumns(gDIO, c + 1) = categories[c];
            WorkColLeft(gDIO, categories[c]) = lefts[c];
        }
    }
    void TearDown() override {
        ReleaseWindow<DisplayWnd>();
        ShowTables::TearDown();
    }
    int16_t At(int x, int y) {
        LastMouseX = int16_t(x);
        LastMouseY = int16_t(y);
        return Display::FNBodyFind();
    }
    int px_ = 15, pitch_ = 240;
};

TEST_F(HitTest, RowsStartAtTheRowsTopAndEndBeforeTheirBottom) {
    EXPECT_EQ(At(2000, FirstRowTop), 10);
    EXPECT_EQ(At(2000, FirstRowTop + pitch_ - 1), 10);
    EXPECT_EQ(At(2000, FirstRowTop + pitch_), 11);
    EXPECT_EQ(At(2000, RowsBottom - 1), 14);
    EXPECT_EQ(At(2000, RowsBottom), -1);
    EXPECT_EQ(At(2000, FirstRowTop - 1), -1);
    EXPECT_EQ(MouseY, FirstRowTop - 1);
}

TEST_F(HitTest, EmptyRowListHasNoRowAnywhere) {
    gNF = -1;
    TopRow = 0;
    EXPECT_EQ(At(2000, FirstRowTop), -1);
    EXPECT_EQ(HoverCol, -1);
}

TEST_F(HitTest, ColumnEdgeBelongsToTheColumnBefore) {
    At(1000, FirstRowTop);
    EXPECT_EQ(HoverCol, 1);
    EXPECT_EQ(HoverCat, ChannelCategory);
    At(1001, FirstRowTop);
    EXPECT_EQ(HoverCol, 2);
    EXPECT_EQ(HoverCat, PositionCategory);
    MouseX = 1000;
    EXPECT_EQ(Display::FNColumnFind(), 1);
}

TEST_F(HitTest, RowHandleStripHasTheRowButNoColumn) {
    EXPECT_EQ(At(100, FirstRowTop), 10);
    EXPECT_EQ(HoverCol, -1);
    EXPECT_EQ(HoverCat, -1);
    MouseX = 100;
    EXPECT_EQ(Display::FNColumnFind(), 0);
}

TEST_F(HitTest, FlagStripeEndsEachRowAtTheBodysRightEdge) {
    const int px = pf::ScreenTwipsPerPixelX();
    EXPECT_EQ(At(7000 - 9 * px, FirstRowTop), 10);
    EXPECT_EQ(OnFlagStripe, -1);
    EXPECT_EQ(HoverCol, -1);
    At(7000, FirstRowTop);
    EXPECT_EQ(OnFlagStripe, -1);
    EXPECT_EQ(At(7001, FirstRowTop), 10);
    EXPECT_EQ(OnFlagStripe, 0);
    EXPECT_EQ(HoverCol, -1);
    At(7000 - 9 * px - 1, FirstRowTop);
    EXPECT_EQ(OnFlagStripe, 0);
    EXPECT_EQ(HoverCol, 3);
}

TEST_F(HitTest, ExternalIdColumnIsNoScreenColumnForTheColumnFind) {
    PrefWords(4) = -1;
    At(6500, FirstRowTop);
    EXPECT_EQ(HoverCol, 3);
    MouseX = 6500;
    EXPECT_EQ(Display::FNColumnFind(), 0);
    PrefWords(4) = 0;
    EXPECT_EQ(Display::FNColumnFind(), 3);
}

TEST_F(HitTest, MovingOverACellShowsItsWholeText) {
    for (int16_t row = 0; row <= gNF; ++row) {
        ItemTable(row, PositionCategory) = QW1::FNTextToNum("Box Boom " + std::to_string(row), PositionCategory, 2);
        RowList(1, row) = row;
    }
    DisplayWnd& wnd = TheDisplayWnd();
    wnd.Show();
    wnd.SetFocus();
    pf::user::MouseMove(wnd, 0, 0, 1500, FirstRowTop + pitch_);
    EXPECT_EQ(HoverRow, 11);
    EXPECT_EQ(wnd.DisplayMouseOver.Caption(), "Box Boom 11");
}

TEST_F(HitTest, FindRowWorksOnMouseYAlone) {
    MouseY = int16_t(FirstRowTop + 2 * pitch_);
    LastMouseY = 0;
    EXPECT_EQ(Display::FNFindRow(), 12);
}

}  // namespace

}  // namespace hit_test_test
