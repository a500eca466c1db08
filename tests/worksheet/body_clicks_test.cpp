// tests/worksheet/body_clicks_test.cpp: presses on worksheet cells (plain,
// Ctrl, Shift, Ctrl+Shift) and the double click on a list column's cell.
#include <gtest/gtest.h>

#include <string>

#include "model/text_to_num.h"
#include "model/value_text.h"
#include "phrases/ChooseNameWnd.h"
#include "platform/runtime/files.h"
#include "state/code_numbers.h"
#include "state/keyboard_state.h"
#include "state/main_window_state.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/body_clicks.h"

namespace body_clicks_test {

namespace {

class BodyClicks : public MainWindowShown {
protected:
    void SetUp() override {
        MainWindowShown::SetUp();
        pf::MkDir(Folder() + "Settings");  // the undo copy's folder
        DisplayWnd& wnd = TheDisplayWnd();
        WindowFontAttr(WindowMain, FontAttrLineHeight) = 225;
        BodyTop = 1515;
        VisibleRows = 8;
        WorkColumns(gDIO, 0) = 3;
        WorkColumns(gDIO, 1) = ChannelCategory;
        WorkColumns(gDIO, 2) = DimmerCategory;
        WorkColumns(gDIO, 3) = ColorCategory;
        int left = 300;
        for (int16_t cat : {ChannelCategory, DimmerCategory, ColorCategory}) {
            WorkColShown(gDIO, cat) = 1;
            WorkColLeft(gDIO, cat) = int16_t(left);
            WorkColWidth(gDIO, cat) = 900;
            left += 900;
        }
        for (int k = 0; k < 6; ++k) {
            ItemTable(k, ChannelCategory) = QW1::FNTextToNum(std::to_string(k + 1), ChannelCategory, 2);
            RowList(1, k) = int16_t(k);
        }
        gTN = 6;
        gNF = 5;
        wnd.DisWndVScroll.SetMax(gNF);
    }
    // What the hover test found before the press, then the press itself.
    static void Press(int16_t row, int16_t screenColumn, bool shift = false, bool ctrl = false,
                      const std::string& hoverText = "") {
        HoverRow = row;
        HoverCol = screenColumn;
        HoverCat = WorkColumns(gDIO, screenColumn);
        TheDisplayWnd().DisplayMouseOver.SetCaption(hoverText);
        ShiftDown = shift ? -1 : 0;
        CtrlDown = ctrl ? -1 : 0;
        DisplayMouseCode::BodyMouseDown();
    }
    static int32_t Bit(int16_t category) { return int32_t(1) << category; }
};

TEST_F(BodyClicks, APlainClickSelectsOneCellAndItsWholeText) {
    Press(0, 2);
    Press(3, 1, false, false, "4");
    for (int r = 0; r <= gNF; ++r) EXPECT_EQ(gSel(r), r == 3 ? Bit(ChannelCategory) : 0) << r;
    DisplayWnd& w = TheDisplayWnd();
    const std::string shown = QW1::FNMakeStringStr(RowList(1, 3), ChannelCategory);  // the cell's text
    EXPECT_EQ(w.DisplayEditBox.Text(), shown);
    EXPECT_EQ(w.DisplayEditBox.SelStart(), 0);
    EXPECT_EQ(w.DisplayEditBox.SelLength(), static_cast<int>(shown.size()));
    EXPECT_EQ(gChosen, 3);
    EXPECT_EQ(gCid, ChannelCategory);
    EXPECT_EQ(LastClickCat, ChannelCategory);
    EXPECT_EQ(CellMode, -1);
}

TEST_F(BodyClicks, CtrlClickTogglesOneCellAndKeepsTheRest) {
    Press(1, 1);
    Press(2, 2, false, true);
    EXPECT_EQ(gSel(1), Bit(ChannelCategory));
    EXPECT_EQ(gSel(2), Bit(DimmerCategory));
    Press(1, 1, false, true);
    EXPECT_EQ(gSel(1), 0);
    EXPECT_EQ(gSel(2), Bit(DimmerCategory));
}

TEST_F(BodyClicks, ShiftClickAddsTheBlockFromTheAnchorAndMovesIt) {
    Press(5, 3, false, true);  // an earlier selected cell that stays
    Press(1, 1, false, true);
    Press(3, 2, true);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(gSel(r), Bit(ChannelCategory) | Bit(DimmerCategory)) << r;
    EXPECT_EQ(gSel(5), Bit(ColorCategory));
    EXPECT_EQ(gSel(0) | gSel(4), 0);
    Press(4, 2, true);  // extends from the cell the first Shift click made the anchor
    EXPECT_EQ(gSel(4), Bit(DimmerCategory));
    EXPECT_EQ(gSel(1), Bit(ChannelCategory) | Bit(DimmerCategory));
}

TEST_F(BodyClicks, ShiftClickWithoutAnAnchorOnlyMovesTheCurrentCell) {
    AnchorRow = AnchorCol = -1;
    Press(2, 1, true);
    EXPECT_EQ(gChosen, 2);
    for (int r = 0; r <= gNF; ++r) EXPECT_EQ(gSel(r), 0) << r;
}

TEST_F(BodyClicks, CtrlShiftClickWritesTheEditLineIntoThatCellAlone) {
    Press(0, 1);
    Press(1, 1, false, true);
    DisplayWnd& w = TheDisplayWnd();
    w.DisplayEditBox.SetText("12");
    Press(4, 1, true, true, "5");
    EXPECT_EQ(ItemTable(4, ChannelCategory), 120);
    for (int k : {0, 1, 2, 3, 5}) EXPECT_EQ(ItemTable(k, ChannelCategory), 10 * (k + 1)) << k;
    for (int r = 0; r <= gNF; ++r) EXPECT_EQ(gSel(r), r == 4 ? Bit(ChannelCategory) : 0) << r;
    EXPECT_EQ(w.DisplayEditBox.Text(), QW1::FNMakeStringStr(RowList(1, 4), ChannelCategory));
    EXPECT_EQ(AnchorRow, 4);
}

TEST_F(BodyClicks, APressBelowTheRowsClearsTheSelectionOnlyThroughItsEnd) {
    Press(1, 1);
    Press(-1, 1);
    EXPECT_EQ(gSel(1), Bit(ChannelCategory));  // a press off the rows changes no selection
    EXPECT_EQ(gChosen, -1);
    ClickHandled = 0;
    DisplayMouseCode::EndofDisplayMouse();
    EXPECT_EQ(gSel(1), 0);
    EXPECT_EQ(AnchorRow, -1);
    EXPECT_EQ(CellMode, 0);
}

TEST_F(BodyClicks, ADoubleClickOnANumberCellOpensNothing) {
    Press(1, 1);
    DisplayMouseCode::BodyDoubleClick();
    EXPECT_FALSE(TheChooseNameWnd().Visible());
}

TEST_F(BodyClicks, ADoubleClickOnAColorCellWithAnEmptyListOpensNothing) {
    Press(1, 3);
    EXPECT_EQ(DoubleClickCat, ColorCategory);
    DisplayMouseCode::BodyDoubleClick();
    EXPECT_FALSE(TheChooseNameWnd().Visible());
}

}  // namespace

}  // namespace body_clicks_test
