// tests/worksheet/mouse_press_test.cpp: what a press on the main window does
// in worksheet mode, place by place: the mode tabs, the context menu, the
// LIMITED badge, the corner, the cells and their edges, the row markers, the
// padlock and the space below the rows; and the worksheet's context menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/sample_show.h"
#include "core/text_edits.h"
#include "draw/line_heights.h"
#include "model/text_to_num.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/form.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/keyboard_state.h"
#include "state/main_window_state.h"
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
#include "worksheet/editing/AddingUnitsWnd.h"
#include "worksheet/editing/adding_rows.h"
#include "worksheet/worksheet_extents.h"
#include "worksheet/worksheet_paint.h"
#include "worksheet/worksheet_rows.h"

namespace mouse_press_test {

namespace {

int16_t Typed(int category, const std::string& text) { return QW1::FNTextToNum(text, int16_t(category), 2); }

class MousePress : public MainWindowShown {
protected:
    void SetUp() override {
        MainWindowShown::SetUp();
        pitch_ = Th + pf::ScreenTwipsPerPixelY();
        WindowFontName(WindowMain) = "Arial";
        WindowFontAttr(WindowMain, FontAttrSize) = 10;
        WindowFontAttr(WindowMain, FontAttrLineHeight) = Th;
        gDIO = 1;
        const int16_t columns[] = {ChannelCategory, PositionCategory, PurposeCategory};
        WorkColumns(gDIO, 0) = 3;
        for (int k = 0; k < 3; ++k) {
            WorkColumns(gDIO, k + 1) = columns[k];
            WorkColShown(gDIO, columns[k]) = 1;
        }
        FitMainWindowToBody(3000);
        const char* purposes[] = {"Wash", "Key", "A very long purpose for a special", "Fill", "Back", "Wash"};
        for (int k = 0; k < 6; ++k)
            RowList(1, k) = AddItem({{ChannelCategory, 10 * (k + 1)},
                                     {PositionCategory, Typed(PositionCategory, k < 3 ? "Pipe" : "Boom")},
                                     {UnitCategory, k + 1},
                                     {PurposeCategory, Typed(PurposeCategory, purposes[k])}});
        gNF = 5;
        gIT = ViewAll;
        Paint();
    }
    void TearDown() override {
        ReleaseWindow<AddingUnitsWnd>();
        MainWindowShown::TearDown();
    }
    static void Paint() {
        FullRedraw = -1;
        Display::DisplayRefresh();
    }
    int RowY(int row) const { return RowsTop + (row - TopRow) * pitch_ + pitch_ / 2; }
    static int CellX(int screenColumn) {
        const int16_t c = WorkColumns(gDIO, screenColumn);
        return WorkColLeft(gDIO, c) + WorkColWidth(gDIO, c) / 2;
    }
    static void Press(int button, int x, int y, int shift = 0) {
        DisplayWnd& w = TheDisplayWnd();
        pf::user::MouseMove(w, 0, shift, x, y);
        pf::user::MouseDown(w, button, shift, x, y);
        pf::user::MouseUp(w, button, shift, x, y);
    }
    static int SelectedRows() {
        int n = 0;
        for (int r = 0; r <= gNF; ++r) n += gSel(r) != 0 ? 1 : 0;
        return n;
    }
    int pitch_ = 240;
};

TEST_F(MousePress, APressOnTheCellsRightEdgeFallsToTheNextPlace) {
    Press(pf::vbLeftButton, CellX(1), RowY(2));
    EXPECT_EQ(gSel(2), ChannelBit);
    Press(pf::vbLeftButton, RowsHotRect.right, RowY(3));
    // Not a cell: nothing is selected there and the selection is cleared.
    EXPECT_EQ(SelectedRows(), 0);
    EXPECT_EQ(gChosen, 2);
    EXPECT_EQ(AnchorRow, -1);
    Press(pf::vbLeftButton, RowsHotRect.right - 1, RowY(3));
    EXPECT_EQ(gChosen, 3);
}

TEST_F(MousePress, ARightPressOnACellOpensTheContextMenuAndKeepsTheCurrentCell) {
    Press(pf::vbLeftButton, CellX(1), RowY(1));
    pf::script::QueuePopupChoice("");
    Press(pf::vbRightButton, CellX(2), RowY(4));
    ASSERT_EQ(pf::script::PopupMenus().size(), 1u);
    EXPECT_EQ(pf::script::PopupMenus()[0], "ContextMenu");
    EXPECT_EQ(gChosen, 1);
    EXPECT_EQ(gCid, ChannelCategory);
    EXPECT_EQ(gSel(1), ChannelBit);
}

TEST_F(MousePress, AMiddlePressOnACellIsACellClick) {
    Press(pf::vbMiddleButton, CellX(2), RowY(4));
    EXPECT_EQ(gChosen, 4);
    EXPECT_EQ(gCid, PositionCategory);
    EXPECT_TRUE(pf::script::PopupMenus().empty());
}

TEST_F(MousePress, ARightPressBelowTheRowsOpensTheContextMenuALeftOneAddingUnits) {
    pf::script::QueuePopupChoice("");
    Press(pf::vbRightButton, CellX(2), RowsBottom + 2 * Px);
    EXPECT_EQ(pf::script::PopupMenus().size(), 1u);
    EXPECT_FALSE(ExistingWindow<AddingUnitsWnd>());
    Press(pf::vbLeftButton, CellX(2), RowsBottom + 2 * Px);
    ASSERT_TRUE(ExistingWindow<AddingUnitsWnd>());
    EXPECT_TRUE(TheAddingUnitsWnd().Visible());
}

TEST_F(MousePress, AddingUnitsFromBelowTheRowsTakesTheViewsValue) {
    gIT = ViewPosition;
    ChosenText = "Boom";
    ChosenIsGroup = 0;
    Press(pf::vbLeftButton, CellX(1), RowsBottom + 2 * Px);
    const int16_t row = Adding::FNWorkingHere();
    ASSERT_GE(row, 0);
    EXPECT_EQ(QW2::TrimAll(Adding::AddingRowText(row)), "Boom");
}

TEST_F(MousePress, TheCornerClearsAnySelectionElseSelectsEveryRowWhole) {
    Press(pf::vbLeftButton, CellX(1), RowY(2));
    const HotRect& corner = CornerHotRect;
    Press(pf::vbLeftButton, corner.left + Px, corner.top + Px);
    EXPECT_EQ(SelectedRows(), 0);
    Press(pf::vbLeftButton, corner.left + Px, corner.top + Px);
    for (int r = 0; r <= gNF; ++r) EXPECT_EQ(gSel(r), WholeRowMask) << r;
    EXPECT_EQ(gCid, -1);
}

TEST_F(MousePress, TheWorksheetTabDoesNothingAtAll) {
    Press(pf::vbLeftButton, CellX(1), RowY(2));
    Press(pf::vbLeftButton, BodyLeft + 240 + 10 * Px, BodyBottom + 5 * Px);
    EXPECT_EQ(gSel(2), ChannelBit);
    EXPECT_EQ(AnchorRow, 2);
    EXPECT_EQ(gWorkMode, 0);
}

TEST_F(MousePress, TheLimitBadgeEndsAnActiveLimitOtherwiseItsPlaceIsBelowTheRows) {
    const int x = BodyLeft + 200 * Px, y = BodyBottom + 8 * Px;
    CurrentLimit = 2;
    Press(pf::vbLeftButton, x, y);
    EXPECT_EQ(CurrentLimit, 0);
    EXPECT_FALSE(ExistingWindow<AddingUnitsWnd>());
    Press(pf::vbLeftButton, x, y);
    EXPECT_TRUE(ExistingWindow<AddingUnitsWnd>());
}

TEST_F(MousePress, TheRightButtonOnAMarkerMakesTheRowCurrentWithoutADrag) {
    Press(pf::vbRightButton, 5 * Px, RowY(3));
    EXPECT_EQ(gChosen, 3);
    EXPECT_EQ(gCid, -1);
    EXPECT_EQ(SelectedRows(), 0);
    EXPECT_TRUE(pf::script::PopupMenus().empty());
}

TEST_F(MousePress, ThePadlockLocksTheHangingPositionShown) {
    gIT = ViewPosition;
    gChosenHIX = Typed(PositionCategory, "Pipe");
    DocDirty(DocShow) = 0;
    Press(pf::vbLeftButton, BodyLeft + 5 * Px, BodyBottom + 8 * Px);
    EXPECT_EQ(PositionLockFlags(gChosenHIX), 1);
    EXPECT_EQ(ItemTable(RowList(1, 5), UnitOrderCategory), 6);
    EXPECT_EQ(DocDirty(DocShow), -1);
}

// The show without items: the page view needs a show to design on.
class LayoutTab : public MainWindowShown {
protected:
    LayoutTab() : MainWindowShown(StartUp::Program) {}
    void TearDown() override {
        gWorkMode = 0;
        MainWindowShown::TearDown();
    }
    static void PressLayoutTab() {
        const int x = BodyLeft + 240 + 100 * pf::ScreenTwipsPerPixelX();
        const int y = BodyBottom + 5 * pf::ScreenTwipsPerPixelY();
        pf::user::MouseDown(TheDisplayWnd(), pf::vbLeftButton, 0, x, y);
    }
};

TEST_F(LayoutTab, WithoutTheSampleShowTheTabIsRefused) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    PressLayoutTab();
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "The current show file is not\r\nsuitable for designing layouts.\r\nPlease open or create one\r\n"
              "before switching to layouts.");
    EXPECT_EQ(gWorkMode, 0);
}

TEST_F(LayoutTab, NoToTheSampleShowChangesNothing) {
    std::filesystem::copy_file(std::string(QW_TEST_DATA) + "/files/small_show.qw3",
                               Folder() + "Layout Sample Show.qw3");
    const std::string caption = TheDisplayWnd().Caption();
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    PressLayoutTab();
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "The current show file is not\r\nsuitable for designing layouts.\r\nDo you want to open\r\n"
              "\"Layout Sample Show\"?");
    EXPECT_EQ(gWorkMode, 0);
    EXPECT_EQ(gTN, 0);
    EXPECT_EQ(TheDisplayWnd().Caption(), caption);
}

TEST_F(LayoutTab, YesOpensTheSampleShowInThePageView) {
    Init::WriteSampleShow(Folder());
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    PressLayoutTab();
    EXPECT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(gTN, 18);
    EXPECT_EQ(gWorkMode, 1);
    EXPECT_EQ(SaveFileName, LayoutSampleShow);
    EXPECT_EQ(SaveFileFolder, Folder());
}

// The context menu, opened by a right press over a title.
class ContextMenu : public MousePress {
protected:
    void Choose(const std::string& item, int screenColumn) {
        pf::script::QueuePopupChoice(item);
        Press(pf::vbRightButton, CellX(screenColumn), HeaderHotRect.top + 2 * Px);
    }
    static int16_t PurposeWidth() { return WorkColWidth(gDIO, PurposeCategory); }
};

TEST_F(ContextMenu, WidenThisColumnWidensPurposeToItsWidestNameUntilAutomaticWidths) {
    const int16_t automatic = PurposeWidth();
    gSC = 3;
    Choose("ContextWidenItem", 3);
    EXPECT_EQ(WidenedColumn, PurposeCategory);
    EXPECT_EQ(gCid, PurposeCategory);
    EXPECT_EQ(gCsc, 3);
    EXPECT_EQ(gSC, PurposeCategory - FirstListCategory);
    EXPECT_EQ(RefigureColumns, -1);
    Paint();
    const int16_t widened = PurposeWidth();
    EXPECT_GE(widened, pf::CInt(TheDisplayWnd().Surface().MeasureWidth("A very long purpose for a special")));
    EXPECT_GT(widened, automatic);
    Choose("ContextAutoColumnItem", 1);
    EXPECT_EQ(WidenedColumn, 0);
    Paint();
    EXPECT_EQ(PurposeWidth(), automatic);
}

TEST_F(ContextMenu, WidenThisColumnOnANumberColumnKeepsThePhraseList) {
    gSC = 3;
    Choose("ContextWidenItem", 1);
    EXPECT_EQ(WidenedColumn, ChannelCategory);
    EXPECT_EQ(gCid, ChannelCategory);
    EXPECT_EQ(gSC, 3);
}

TEST_F(ContextMenu, WidenThisColumnOnTheExternalIdColumnDoesNothing) {
    PrefWords(4) = -1;  // the External ID column shown
    Paint();
    gCid = ChannelCategory;
    pf::script::QueuePopupChoice("ContextWidenItem");
    Press(pf::vbRightButton, BodyRight - 3 * Px, HeaderHotRect.top + 2 * Px);
    ASSERT_EQ(pf::script::PopupMenus().size(), 1u);
    EXPECT_EQ(WidenedColumn, 0);
    EXPECT_EQ(gCid, ChannelCategory);
}

TEST_F(ContextMenu, SetupWorksheetColumnsIsLeftToTheIdleRun) {
    Choose("ContextColumnsItem", 1);
    ASSERT_EQ(SpecialQueue(0), 1);
    EXPECT_EQ(SpecialQueue(1), ActionOpenWorkColumns);
}

TEST_F(ContextMenu, TheFontTakesAWholeSizeAndItsLineHeight) {
    DocDirty(DocSettings) = 0;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Font("Courier New", 9.75));
    Choose("ContextFontSizeItem", 1);
    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    const pf::CommonDialog& asked = pf::script::Dialogs()[0].settings;
    EXPECT_EQ(asked.fontName, "Arial");
    EXPECT_EQ(asked.fontSize, 10);
    EXPECT_EQ(asked.min, 1);
    EXPECT_EQ(asked.max, 100);
    EXPECT_EQ(asked.flags, 73729);
    EXPECT_EQ(WindowFontName(WindowMain), "Courier New");
    EXPECT_EQ(WindowFontAttr(WindowMain, FontAttrSize), 10);
    EXPECT_EQ(WindowFontAttr(WindowMain, FontAttrLineHeight), Init::HappyHeight("Courier New", 10));
    EXPECT_EQ(TheDisplayWnd().DisplayEditBox.Font().face, "Courier New");
    EXPECT_EQ(TheDisplayWnd().DisplayEditBox.Font().points, 10);
    EXPECT_EQ(DocDirty(DocSettings), -1);
    EXPECT_EQ(RefigureColumns, -1);
}

TEST_F(ContextMenu, ABiggerFontShowsFewerRows) {
    const int16_t rowsBefore = VisibleRows;
    WindowFontAttr(WindowMain, FontAttrLineHeight) = Init::HappyHeight("Arial", 10);
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Font("Arial", 20));
    Choose("ContextFontSizeItem", 1);
    Paint();
    EXPECT_GT(WindowFontAttr(WindowMain, FontAttrLineHeight), Th);
    EXPECT_LT(VisibleRows, rowsBefore);
}

TEST_F(ContextMenu, CancellingTheFontDialogChangesNothing) {
    DocDirty(DocSettings) = 0;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    Choose("ContextFontSizeItem", 1);
    EXPECT_EQ(WindowFontName(WindowMain), "Arial");
    EXPECT_EQ(WindowFontAttr(WindowMain, FontAttrSize), 10);
    EXPECT_EQ(WindowFontAttr(WindowMain, FontAttrLineHeight), Th);
    EXPECT_EQ(DocDirty(DocSettings), 0);
}

}  // namespace

}  // namespace mouse_press_test
