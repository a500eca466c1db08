// tests/worksheet/keyboard_test.cpp: the main window's keys: the arrows move
// the current cell and carry the selection, Enter and the arrows commit,
// Ctrl+Up and Ctrl+Down number runs of rows, the page keys scroll, the
// function keys play back, and the pointer follows the place and the keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/text_to_num.h"
#include "model/value_text.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "prefs/function_keys.h"
#include "state/code_numbers.h"
#include "state/keyboard_state.h"
#include "state/main_window_state.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/cell_selection.h"
#include "worksheet/cursor_moves.h"
#include "worksheet/keyboard.h"
#include "worksheet/worksheet_paint.h"

namespace keyboard_test {

namespace {

constexpr int Ctrl = pf::vbCtrlMask;

// Fixture for the key tests. It needs a particular order in each test: List fills the rows and
// sets gNF, Select then places the cursor and reloads the edit line, and Type comes last because
// Select would overwrite what was typed.
class Keys : public MainWindowShown {
protected:
    // Screen columns count from 1: Channel is 1, Purpose 2, Number1 3 and Dimmer 4. The tests pass
    // these numbers to Select and compare them with gCsc, so reordering the array changes what
    // they mean.
    void BeforeShown() override {
        pf::MkDir(Folder() + "Settings");  // the undo copy's folder
        WindowFontName(WindowMain) = "Arial";
        WindowFontAttr(WindowMain, FontAttrSize) = 10;
        WindowFontAttr(WindowMain, FontAttrLineHeight) = 225;
        // Four columns; Dimmer's is hidden in the set-up.
        const int16_t columns[] = {ChannelCategory, PurposeCategory, Number1Category, DimmerCategory};
        // Slot 0 holds the number of columns, which is why the categories are stored from k + 1.
        WorkColumns(gDIO, 0) = 4;
        for (int k = 0; k < 4; ++k) WorkColumns(gDIO, k + 1) = columns[k];
        for (int16_t c : {ChannelCategory, PurposeCategory, Number1Category}) WorkColShown(gDIO, c) = 1;
    }
    void SetUp() override {
        MainWindowShown::SetUp();
        DisplayWnd& w = TheDisplayWnd();
        // The fixed size settles how many rows are in view, which the paging and scrolling tests
        // rely on through VisibleRows.
        w.Move(0, 0, 9000, 5000);
        w.DisplayEditBox.SetFocus();
    }
    static DisplayWnd& W() { return TheDisplayWnd(); }
    // count listed rows, item k on row k, painted from the top.
    static void List(int count) {
        for (int k = 0; k < count; ++k) {
            // The items get a Purpose text and no Channel, so ChannelOf gives 0 for a row until a
            // key commits a number into it.
            RowList(1, k) = AddTypedItem({{PurposeCategory, "Wash"}}, 2);
        }
        // gNF is the index of the last row, not the count: List(10) leaves it at 9. Loops over the
        // rows therefore run to gNF inclusive.
        gNF = int16_t(count - 1);
        FullRedraw = -1;
        Display::DisplayRefresh();
    }
    // The current cell at (row, screen column), the one selected cell.
    static void Select(int16_t row, int16_t screenColumn) {
        // Clears rows up to gNF, so the list must be in place before a row is selected.
        for (int r = 0; r <= gNF; ++r) gSel(r) = 0;
        gChosen = row;
        gCsc = screenColumn;
        gCid = WorkColumns(gDIO, screenColumn);
        // Set as if the cell had been clicked; a test can then tell whether a key has changed the
        // column last clicked.
        LastClickCat = gCid;
        // A row's selection is a bit mask by category, not by screen column, so it stays right
        // when columns are arranged differently.
        gSel(row) = 1 << gCid;
        // Loads the cell's text into the edit line. Without this a following key would commit the
        // text of the cell selected before.
        Display3::RefreshEditLine();
    }
    static std::vector<int> SelectedRows() {
        std::vector<int> rows;
        for (int r = 0; r <= gNF; ++r)
            if (gSel(r) != 0) rows.push_back(r);
        return rows;
    }
    static std::string Cell(int row, int16_t category) { return QW1::FNMakeStringStr(RowList(1, row), category); }
    // A Channel cell's number: its stored value is ten times it.
    static int ChannelOf(int row) { return ItemTable(RowList(1, row), ChannelCategory) / 10; }
    static void Key(int keyCode, int shift = 0) { pf::user::Key(W(), keyCode, shift); }
    // Replaces the whole text at once instead of sending characters, and leaves the caret behind
    // the last one.
    static void Type(const std::string& text) {
        W().DisplayEditBox.SetText(text);
        W().DisplayEditBox.SetSelStart(static_cast<int>(text.size()));
    }
};

// Cursor movement.

TEST_F(Keys, UpAndDownCollapseTheSelectionToTheRowBeyondIt) {
    List(10);
    gSel(3) = (1 << ChannelCategory) | (1 << PurposeCategory);
    gSel(7) = 1 << Number1Category;
    gChosen = 3;
    // Up leaves from the topmost selected row: 3 goes to 2 with the two-column mask of row 3, and
    // row 7 is dropped. The result is 0 because the view did not scroll.
    EXPECT_EQ(Display3::FNUpArrow(), 0);
    EXPECT_EQ(SelectedRows(), std::vector<int>{2});
    EXPECT_EQ(gSel(2), (1 << ChannelCategory) | (1 << PurposeCategory));
    EXPECT_EQ(gChosen, 2);

    gSel(7) = 1 << Number1Category;
    // Down leaves from the bottommost selected row, not from the current one: with rows 2 and 7
    // selected and gChosen at 2, the cursor lands on 8 with row 7's mask.
    EXPECT_EQ(Display3::FNDownArrow(), 0);
    EXPECT_EQ(SelectedRows(), std::vector<int>{8});
    EXPECT_EQ(gSel(8), 1 << Number1Category);
    EXPECT_EQ(gChosen, 8);
}

TEST_F(Keys, NothingMovesAtTheEndsOrWithOneRow) {
    List(4);
    Select(0, 1);
    EXPECT_EQ(Display3::FNUpArrow(), 0);
    EXPECT_EQ(gChosen, 0);
    Select(3, 1);
    EXPECT_EQ(Display3::FNDownArrow(), 0);
    EXPECT_EQ(gChosen, 3);
    // Makes row 0 both first and last. Any mark left on row 3 now lies past gNF, where neither
    // Select nor SelectedRows looks.
    gNF = 0;
    Select(0, 1);
    EXPECT_EQ(Display3::FNDownArrow(), 0);
    EXPECT_EQ(SelectedRows(), std::vector<int>{0});
}

TEST_F(Keys, UpAboveTheViewMakesTheRowTheTopDownBelowItScrollsOneRow) {
    List(40);
    W().DisWndVScroll.SetValue(10);
    Select(11, 1);
    EXPECT_EQ(Display3::FNUpArrow(), 0);  // row 10 is still in view
    EXPECT_EQ(TopRow, 10);
    // Row 9 is above the top row 10, so it becomes the top itself, the scroll bar follows, and the
    // result is 1 to report the scroll.
    EXPECT_EQ(Display3::FNUpArrow(), 1);
    EXPECT_EQ(TopRow, 9);
    EXPECT_EQ(W().DisWndVScroll.Value(), 9);

    // The row must stay below 39, the last one, or Down would have nowhere to go. The view then
    // moves from 9 to 10 and no further, although the cursor is still outside it.
    Select(int16_t(TopRow + VisibleRows + 5), 1);  // far below the view
    EXPECT_EQ(Display3::FNDownArrow(), 1);
    EXPECT_EQ(TopRow, 10);
}

// One arrow press: from and to are screen columns counted from 1, and direction is 1 for right and
// -1 for left.
struct AcrossCase {
    const char* name;
    int16_t from;
    int16_t direction;
    int16_t to;
};

class Across : public Keys, public ::testing::WithParamInterface<AcrossCase> {};

TEST_P(Across, LeftAndRightWrapAndPassOverHiddenColumns) {
    List(5);
    Select(2, GetParam().from);
    gSel(2) = WholeRowMask;
    EXPECT_EQ(Display3::FNLeftRightArrow(GetParam().direction), 0);
    EXPECT_EQ(gCsc, GetParam().to);
    EXPECT_EQ(gCid, WorkColumns(gDIO, GetParam().to));
    EXPECT_EQ(gSel(2), 1 << gCid);  // one cell, the row marker gone
    EXPECT_EQ(W().DisplayEditBox.Text(), Cell(2, gCid));
    // The whole text is selected, so the next character typed replaces it. For RightOne the cell
    // holds "Wash" and the length is 4.
    EXPECT_EQ(W().DisplayEditBox.SelLength(), static_cast<int>(Cell(2, gCid).size()));
}

// Column 4 is hidden, so both wrapping cases must step over it: left from 1 wraps to 4 and goes on
// to 3, right from 3 skips 4 and wraps to 1.
INSTANTIATE_TEST_SUITE_P(Columns, Across,
                         ::testing::Values(AcrossCase{"RightOne", 1, 1, 2},
                                           AcrossCase{"LeftFromFirstToLastShown", 1, -1, 3},
                                           AcrossCase{"RightFromLastShownToFirst", 3, 1, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Keys, PageKeysHomeAndEndScrollWithoutMovingTheCursor) {
    List(40);
    Select(5, 1);
    Key(pf::vbKeyPageDown);
    // Paging moves the scroll bar by the number of rows in view. It is held between 0 and 39, the
    // last row's index, as the repeated presses at either end check.
    EXPECT_EQ(W().DisWndVScroll.Value(), VisibleRows);
    Key(pf::vbKeyEnd);
    EXPECT_EQ(W().DisWndVScroll.Value(), 39);
    Key(pf::vbKeyPageDown);
    EXPECT_EQ(W().DisWndVScroll.Value(), 39);
    Key(pf::vbKeyHome);
    EXPECT_EQ(W().DisWndVScroll.Value(), 0);
    Key(pf::vbKeyPageUp);
    EXPECT_EQ(W().DisWndVScroll.Value(), 0);
    EXPECT_EQ(gChosen, 5);
    EXPECT_EQ(SelectedRows(), std::vector<int>{5});
}

// Committing keys.

TEST_F(Keys, CtrlUpAfterEnterAndDownNumbersTheFollowingRows) {
    List(6);
    Select(0, 1);
    Type("1");
    // Enter commits 1 into row 0, stays there and holds the text; Down then moves to row 1, where
    // the numbering starts.
    Key(pf::vbKeyReturn);
    Key(pf::vbKeyDown);
    // Each press raises the held number, commits it and moves one row down, despite being Ctrl+Up:
    // rows 1, 2 and 3 get 2, 3 and 4, and the cursor ends on row 4.
    for (int k = 0; k < 3; ++k) Key(pf::vbKeyUp, Ctrl);
    std::vector<int> channels;
    // Row 4 is included to show that the row the cursor arrives at is still unnumbered.
    for (int r = 0; r <= 4; ++r) channels.push_back(ChannelOf(r));
    EXPECT_EQ(channels, (std::vector<int>{1, 2, 3, 4, 0}));
    EXPECT_EQ(W().HoldTxt.Caption(), "4");
    EXPECT_EQ(gChosen, 4);
}

// A commit redraws its row where it stands and the next key moves the
// highlight by inverting it back: what is left on the window is what a full
// painting of the same rows and selection draws.
TEST_F(Keys, CommitsWithEnterAndDownLeaveTheWorksheetAsAFullPaintingDrawsIt) {
    List(8);
    // Numbers of one digit before and after: the columns keep their widths.
    for (int r = 0; r < 8; ++r) ItemTable(RowList(1, r), Number1Category) = QW1::FNTextToNum("9", Number1Category, 2);
    // Selected before the full painting, so that the highlight the first key has to invert back is
    // really on the window.
    Select(0, 3);
    FullRedraw = -1;
    Display::DisplayRefresh();
    // The six numbers go into rows 0 to 5, each Down moving one row on. The 7 is then committed
    // into row 6 with Enter, which leaves the cursor there, and row 7 keeps its 9.
    for (const char* number : {"1", "2", "3", "4", "5", "6"}) {
        Type(number);
        Key(pf::vbKeyDown);
    }
    Type("7");
    Key(pf::vbKeyReturn);
    pf::Surface& s = W().Surface();
    const int px = pf::ScreenTwipsPerPixelX();
    // Reads the rows' area from the window one pixel at a time, left to right and then down.
    // Positions are in twips, hence the step of px.
    auto body = [&] {
        std::vector<int32_t> pixels;
        for (int y = BodyTop; y < RowsBottom; y += px)
            for (int x = 0; x < BodyRight; x += px) pixels.push_back(s.ReadPixel(x, y));
        return pixels;
    };
    const std::vector<int32_t> left = body();
    FullRedraw = -1;
    Display::DisplayRefresh();
    const std::vector<int32_t> full = body();
    // Pixels per line, rounded up to match the inner loop: at 15 twips a pixel and a right edge of
    // 100, x runs from 0 to 90, which is 7 pixels, and (100 + 14) / 15 is 7.
    const int across = (BodyRight + px - 1) / px;
    // The readings are compared by index, so both must cover the same area. Failures do not stop
    // the loop, and each differing pixel is reported with its place.
    for (std::size_t i = 0; i < left.size(); ++i)
        if (left[i] != full[i])
            ADD_FAILURE() << "pixel " << i % across << "," << (BodyTop / px + i / across) << " " << std::hex << left[i]
                          << " " << full[i];
    EXPECT_EQ(Cell(6, Number1Category), "7");
}

TEST_F(Keys, RefusedRaiseCommitsNothingStaysAndKeepsTheEnterColumn) {
    List(3);
    Select(1, 1);
    Type("7");
    Key(pf::vbKeyReturn);  // holds "7", commits into Channel
    Select(1, 2);          // a Purpose cell, clicked: LastClickCat is Purpose
    // Ctrl+Up first puts the held "7" into the edit line and then finds that a Purpose cell cannot
    // be raised. Select had loaded "Wash", so the "7" checked below comes from the held text.
    Key(pf::vbKeyUp, Ctrl);
    EXPECT_EQ(pf::script::Sounds().back(), "beep");
    EXPECT_EQ(gChosen, 1);
    EXPECT_EQ(W().DisplayEditBox.Text(), "7");
    EXPECT_EQ(Cell(1, PurposeCategory), "Wash");
    EXPECT_EQ(LastClickCat, PurposeCategory);
}

TEST_F(Keys, UpAndDownCommitEvenWhereTheCursorCannotMove) {
    List(2);
    Select(0, 1);
    Type("5");
    Key(pf::vbKeyUp);
    EXPECT_EQ(ChannelOf(0), 5);
    EXPECT_EQ(gChosen, 0);
}

TEST_F(Keys, CtrlEnterCommitsTheHeldTextAndKeepsIt) {
    List(2);
    Select(0, 1);
    Type("3");
    Key(pf::vbKeyReturn);
    Select(1, 1);
    Type("9");
    // With Ctrl the typed "9" gives way to the "3" held by the earlier plain Enter, and that is
    // what the cell receives.
    Key(pf::vbKeyReturn, Ctrl);
    EXPECT_EQ(ChannelOf(1), 3);
    EXPECT_EQ(W().HoldTxt.Caption(), "3");
}

TEST_F(Keys, AppendAnsweredNoCommitsWithoutAppending) {
    List(1);
    Select(0, 2);
    W().DisplayAppendBtn.SetValue(pf::vbChecked);
    Type(" 2");
    // Queued beforehand because the question comes up while Enter is still being handled.
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    Key(pf::vbKeyReturn);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Okay to Append?");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbYesNo + pf::vbExclamation);
    // Neither "Wash 2" nor " 2": answering No replaces the old text, and the leading space is
    // dropped.
    EXPECT_EQ(Cell(0, PurposeCategory), "2");
}

TEST_F(Keys, RightKeepsAnUndoCopyOfItsOwnLeftDoesNot) {
    List(2);
    Select(0, 2);
    Key(pf::vbKeyLeft);  // the text unchanged: the commit keeps no copy
    EXPECT_EQ(UndoKind, 0);
    EXPECT_EQ(gCsc, 1);
    Key(pf::vbKeyRight);
    // Nothing was typed here either, so this copy comes from the Right key itself and not from a
    // commit that changed a cell.
    EXPECT_EQ(UndoKind, 1);
    EXPECT_EQ(gCsc, 2);
    EXPECT_EQ(LastClickCat, PurposeCategory);
}

TEST_F(Keys, AfterAClickIntoTheEditLineLeftAndRightStayInTheText) {
    List(2);
    Select(0, 1);
    // Stands for the click into the edit line. The first Right leaves the column alone; Enter then
    // gives the arrows back to the cells, and the second Right moves to column 2.
    CellMode = 0;
    Key(pf::vbKeyRight);
    EXPECT_EQ(gCsc, 1);
    Key(pf::vbKeyReturn);
    Key(pf::vbKeyRight);
    EXPECT_EQ(gCsc, 2);
}

TEST_F(Keys, PageLayoutModeLeavesTheKeysAlone) {
    List(3);
    Select(0, 1);
    // Slot 2 belongs to F5 and slot 3 to F6. The part before the separator is a label and is not
    // typed.
    FKeyTexts(2) = std::string("Lbl") + FKeySeparator + "abc";
    gWorkMode = 1;
    Type("4");
    Key(pf::vbKeyDown);
    Key(pf::vbKeyF1 + 4);
    // Playback is typed after the key's handlers, so without this the test would pass even if F5
    // had been accepted and its text were still waiting.
    pf::DoEvents();
    gWorkMode = 0;
    EXPECT_EQ(ChannelOf(0), 0);
    EXPECT_EQ(gChosen, 0);
    EXPECT_EQ(W().DisplayEditBox.Text(), "4");
}

TEST_F(Keys, RaiseItemStepsTheEditLineIntoTheSelectionWithoutMoving) {
    List(3);
    Select(1, 1);
    // A second selected row besides the current one, to show that the raised number goes to each
    // selected cell.
    gSel(2) = 1 << ChannelCategory;
    // Differs from the edit line to show which one is raised: 12 gives 13, where the held 8 would
    // have given 9.
    W().HoldTxt.SetCaption("8");
    Type("12");
    pf::user::ChooseMenu(W().RaiseItem);
    EXPECT_EQ(ChannelOf(1), 13);
    EXPECT_EQ(ChannelOf(2), 13);
    EXPECT_EQ(UndoKind, 1);
    EXPECT_EQ(gChosen, 1);
    EXPECT_EQ(W().DisplayEditBox.Text(), Cell(1, ChannelCategory));  // what the cells now hold
    EXPECT_EQ(W().HoldTxt.Caption(), "8");
}

TEST_F(Keys, LowerItemOnAPurposeCellOnlyBeeps) {
    List(2);
    Select(0, 2);
    pf::user::ChooseMenu(W().LowerItem);
    EXPECT_EQ(pf::script::Sounds().back(), "beep");
    // The refusal comes before any undo copy is taken.
    EXPECT_EQ(UndoKind, 0);
    EXPECT_EQ(Cell(0, PurposeCategory), "Wash");
}

// Function keys.

TEST_F(Keys, FunctionKeyTypesItsTextAndItsEnterCommits) {
    List(2);
    Select(0, 2);
    FKeyTexts(2) = std::string("Lbl") + FKeySeparator + "abc{ENTER}";
    // Emptied so that the "abc" found afterwards can only come from the playback.
    W().DisplayEditBox.SetText("");
    Key(pf::vbKeyF1 + 4, pf::vbShiftMask);
    EXPECT_EQ(W().DisplayEditBox.Text(), "");  // typed once the key's handlers are done
    pf::DoEvents();
    EXPECT_EQ(W().DisplayEditBox.Text(), "abc");
    EXPECT_EQ(Cell(0, PurposeCategory), "abc");
}

TEST_F(Keys, PlaybackOfAFunctionKeyIsRefusedRatherThanRepeatedWithoutEnd) {
    List(1);
    Select(0, 2);
    FKeyTexts(3) = std::string("Loop") + FKeySeparator + "x{F6}";
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Key(pf::vbKeyF1 + 5);
    pf::DoEvents();
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Sorry!\r\nThe text of F6 types a function key,\r\nso it is not played back.");
    // The text is refused as a whole: the "x" in front of {F6} is not typed either.
    EXPECT_EQ(W().DisplayEditBox.Text(), Cell(0, PurposeCategory));
}

TEST_F(Keys, OtherFunctionKeysAreNotPlayedBack) {
    int f4 = pf::vbKeyF1 + 3;
    // False tells that the key was not taken for playback, true that it was.
    EXPECT_FALSE(Display4::FNFKeyPlayback(f4));
    int f12 = pf::vbKeyF1 + 11;
    EXPECT_TRUE(Display4::FNFKeyPlayback(f12));  // an empty text still counts
    // What a text played types arrives here, not in the next test's window.
    pf::DoEvents();
}

// The pointer.

TEST_F(Keys, PointerTellsWhatAPressWouldDo) {
    List(3);
    // The pointer after the mouse came to r's corner, with the keys held.
    auto at = [](const HotRect& r, int held = 0) {
        LastMouseX = int16_t(r.left);
        LastMouseY = int16_t(r.top);
        // The Shift key event makes the window choose the pointer again from the stored mouse
        // place and the keys held; no mouse movement is sent.
        Key(pf::vbKeyShift, held);
        // 0 stands for a pointer that is not custom; otherwise the result is the icon's number.
        return W().MousePointer() == pf::vbCustom ? static_cast<int>(MouseIconId) : 0;
    };
    const HotRect nowhere{-10, -10, -5, -5};
    const int ctrlShift = Ctrl | pf::vbShiftMask;
    EXPECT_EQ(at(RowsHotRect), 0);
    EXPECT_EQ(at(RowsHotRect, ctrlShift), 109);
    EXPECT_EQ(at(nowhere), 0);
    // Checked on its own because at() returns 0 for a standard pointer whatever the icon number
    // is.
    EXPECT_EQ(MouseIconId, 0);
    EXPECT_EQ(at(HeaderHotRect), 111);
    // Going outside between areas resets the pointer. A custom pointer is kept when moving
    // straight into another area, so without this the corner's 111 could be left over from the
    // header.
    EXPECT_EQ(at(nowhere), 0);
    EXPECT_EQ(at(CornerHotRect), 111);
    EXPECT_EQ(at(nowhere), 0);
    EXPECT_EQ(at(MarkerHotRect), 113);
    // Straight from the markers into the cells the pointer is already a custom one.
    EXPECT_EQ(at(RowsHotRect, ctrlShift), 113);
}

}  // namespace

}  // namespace keyboard_test
