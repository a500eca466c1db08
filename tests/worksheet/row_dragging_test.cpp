// tests/worksheet/row_dragging_test.cpp: rows and column titles dragged on
// the worksheet with the mouse, the release that acts as a click, the whole
// unit moved by a Ctrl drag, and the unit order of a hanging position with
// its padlock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/text_to_num.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/drag_state.h"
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
#include "worksheet/row_dragging.h"
#include "worksheet/worksheet_extents.h"
#include "worksheet/worksheet_paint.h"

namespace row_dragging_test {

namespace {

// The fixture's row count. gNF holds the index of the last row, so it is set to Rows - 1 rather
// than to this number.
constexpr int Rows = 7;
constexpr int32_t PurposeBit = int32_t{1} << PurposeCategory;

// Puts seven items of one position on a painted worksheet. The tests then press, move and release
// a simulated mouse and read the outcome from the shared state: RowList for the order, gSel for
// the selected cells of a row as bits, and DocDirty for a changed show.
class RowDragging : public MainWindowShown {
protected:
    void SetUp() override {
        MainWindowShown::SetUp();
        // A row takes its text height plus one screen pixel. RowY relies on this pitch, so it must
        // be built from the same Th that is given to the font as its line height below.
        pitch_ = Th + pf::ScreenTwipsPerPixelY();
        WindowFontName(WindowMain) = "Arial";
        WindowFontAttr(WindowMain, FontAttrSize) = 10;
        WindowFontAttr(WindowMain, FontAttrLineHeight) = Th;
        const int16_t columns[] = {ChannelCategory, PositionCategory, UnitCategory, PurposeCategory};
        // Sort orders 0 and 1 get the same four columns. A test may therefore switch gDIO to 1
        // without losing its titles, and the column tests can check that the other order stayed as
        // it was. Index 0 of WorkColumns holds the count, the columns follow from index 1.
        for (int s : {0, 1}) {
            WorkColumns(s, 0) = 4;
            for (int k = 0; k < 4; ++k) {
                WorkColumns(s, k + 1) = columns[k];
                WorkColShown(s, columns[k]) = 1;
            }
        }
        FitMainWindowToBody(3000);
        // One position number serves the seven rows, so their units differ by unit number alone.
        // Units 2 on rows 1, 2 and 4 form the group that a Ctrl drag moves together.
        pipe_ = QW1::FNTextToNum("Pipe", PositionCategory, 2);
        // Channels 1 to 7 (stored in tenths) on rows 0 to 6, units 1, 2, 2, 3, 2, 4, 5.
        const int units[Rows] = {1, 2, 2, 3, 2, 4, 5};
        for (int k = 0; k < Rows; ++k)
            RowList(1, k) =
                AddItem({{ChannelCategory, 10 * (k + 1)}, {PositionCategory, pipe_}, {UnitCategory, units[k]}});
        // Index of the last row, here 6; an empty list would be -1.
        gNF = Rows - 1;
        gDIO = SortDefPosition;
        // Cleared after the items are added, so a mark found later comes from the drag under test.
        DocDirty(DocShow) = 0;
        Paint();
    }
    // FullRedraw asks for the whole worksheet to be drawn again. Tests that change the sort order,
    // the view or the number of rows after SetUp call this before they use the mouse.
    static void Paint() {
        FullRedraw = -1;
        Display::DisplayRefresh();
    }
    // Middle of a row, counted from the row now at the top. With TopRow 0, row 3 lies at RowsTop
    // plus three and a half pitches. TopRow is read at the time of the call, so after scrolling
    // the same row gives another height.
    int RowY(int row) const { return RowsTop + (row - TopRow) * pitch_ + pitch_ / 2; }
    // The channel of each row, top to bottom.
    static std::vector<int> Listed() {
        std::vector<int> out;
        // Channel 10 * (k + 1) was stored for starting row k, so dividing by ten and taking one
        // away gives back that row: 30 becomes 2. The list therefore reads as the starting rows in
        // their present order.
        for (int r = 0; r <= gNF; ++r) out.push_back(ItemTable(RowList(1, r), ChannelCategory) / 10 - 1);
        return out;
    }
    // A whole gesture: press, a move to the half-way point, a move to the end, release, with the
    // same shift keys held throughout. When both ends are the same point the mouse does not
    // travel, and the release acts as a click.
    static void Drag(int fromX, int fromY, int toX, int toY, int shift = 0) {
        DisplayWnd& w = TheDisplayWnd();
        pf::user::MouseDown(w, pf::vbLeftButton, shift, fromX, fromY);
        pf::user::MouseMove(w, pf::vbLeftButton, shift, (fromX + toX) / 2, (fromY + toY) / 2);
        pf::user::MouseMove(w, pf::vbLeftButton, shift, toX, toY);
        pf::user::MouseUp(w, pf::vbLeftButton, shift, toX, toY);
    }
    void DragRow(int from, int toY, int shift = 0) const { Drag(RowMarkerX, RowY(from), RowMarkerX, toY, shift); }
    // The middle of a column's title.
    static int TitleX(int screenColumn) {
        // Screen columns count from 1, as index 0 of WorkColumns is the number of columns. The
        // category found there gives the left edge and width, so the result follows a title that
        // has been moved.
        const int16_t c = WorkColumns(gDIO, screenColumn);
        return WorkColLeft(gDIO, c) + WorkColWidth(gDIO, c) / 2;
    }
    static int TitleY() { return HeaderHotRect.top + 2 * 15; }
    // SetUp replaces this starting value with the pitch worked out from Th.
    int pitch_ = 240;
    int16_t pipe_ = 0;
};

struct RowMoveCase {
    const char* name;
    int from;
    int to;  // a row, or -1 above the rows, 99 below them
    // Starting row numbers in the order expected after the release, as Listed gives them.
    std::vector<int> want;
    // False where the release has to act as a click and leave the order alone.
    bool moved;
};

class RowMoves : public RowDragging, public ::testing::WithParamInterface<RowMoveCase> {};

TEST_P(RowMoves, APlainDragMovesTheRowWithItsSelection) {
    const RowMoveCase& c = GetParam();
    // The dragged row and row 6 carry different bits, so it shows whether a selection travels with
    // its own row. Both are planted straight into gSel, without a click.
    gSel(c.from) = ChannelBit;
    gSel(6) = PurposeBit;
    // The two special targets become points just outside the rows, above the first or below the
    // last; other values aim at the middle of the target row.
    const int y = c.to == -1 ? RowsTop - 2 * 15 : c.to == 99 ? RowsBottom + 2 * 15 : RowY(c.to);
    DragRow(c.from, y);
    EXPECT_EQ(Listed(), c.want);
    EXPECT_EQ(MouseAction, NoMouseAction);
    EXPECT_EQ(DragActive, 0);
    if (c.moved) {
        // The dropped row takes the index of the row it was dropped on, whichever way it came, so
        // its bit is looked for at c.to.
        EXPECT_EQ(gSel(c.to), ChannelBit);
        EXPECT_EQ(SortOrderBroken, -1);
        EXPECT_EQ(ClickHandled, -1);
    } else {
        // A click on a row holding a selected cell clears the selection.
        for (int r = 0; r <= gNF; ++r) EXPECT_EQ(gSel(r), 0) << r;
        EXPECT_EQ(SortOrderBroken, 0);
    }
    EXPECT_EQ(DocDirty(DocShow), 0);  // outside the Hanging Position View the show keeps no order
}

// Dragging down, row 2 dropped on row 5 lets rows 3, 4 and 5 close up by one and stands at index
// 5. Dragging up, row 5 dropped on row 2 pushes rows 2, 3 and 4 down. A plain drag released
// outside the rows leaves the order alone.
INSTANTIATE_TEST_SUITE_P(Table, RowMoves,
                         ::testing::Values(RowMoveCase{"FiveOntoTwo", 5, 2, {0, 1, 5, 2, 3, 4, 6}, true},
                                           RowMoveCase{"TwoOntoFive", 2, 5, {0, 1, 3, 4, 5, 2, 6}, true},
                                           RowMoveCase{"ZeroOntoLast", 0, 6, {1, 2, 3, 4, 5, 6, 0}, true},
                                           RowMoveCase{"OntoItself", 3, 3, {0, 1, 2, 3, 4, 5, 6}, false},
                                           RowMoveCase{"ReleasedAboveTheRows", 3, -1, {0, 1, 2, 3, 4, 5, 6}, false},
                                           RowMoveCase{"ReleasedBelowTheRows", 3, 99, {0, 1, 2, 3, 4, 5, 6}, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(RowDragging, AClickOnAMarkerSelectsTheRowWholeAndASecondClearsIt) {
    // Start and end are the same point, so this drag is a click on the marker of row 3.
    DragRow(3, RowY(3));
    for (int r = 0; r <= gNF; ++r) EXPECT_EQ(gSel(r), r == 3 ? WholeRowMask : 0) << r;
    EXPECT_EQ(gChosen, 3);
    // A click on a marker chooses a row and no column, which gCid shows as -1.
    EXPECT_EQ(gCid, -1);
    DragRow(3, RowY(3));
    EXPECT_EQ(gSel(3), 0);
}

TEST_F(RowDragging, ShiftClickSelectsTheRowsFromTheAnchorWholeAndKeepsOtherCells) {
    // The plain click sets the anchor that the Shift click measures from.
    DragRow(2, RowY(2));
    EXPECT_EQ(AnchorRow, 2);
    // Planted after the plain click, so that click cannot be what changes it. The Shift click must
    // leave this cell alone, as row 6 lies outside rows 2 to 4.
    gSel(6) = PurposeBit;
    DragRow(4, RowY(4), pf::vbShiftMask);
    for (int r = 0; r <= gNF; ++r) {
        const int32_t want = r >= 2 && r <= 4 ? WholeRowMask : r == 6 ? PurposeBit : 0;
        EXPECT_EQ(gSel(r), want) << r;
    }
    EXPECT_EQ(Listed(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // The Shift click moves the anchor to the row clicked, so a further one would start from row
    // 4.
    EXPECT_EQ(AnchorRow, 4);
}

TEST_F(RowDragging, CtrlClickTogglesEveryCellOfTheRow) {
    gSel(1) = ChannelBit;
    DragRow(1, RowY(1), pf::vbCtrlMask);
    // Each bit of the row is flipped on its own: the channel cell was on and goes off, the others
    // were off and come on.
    EXPECT_EQ(gSel(1), WholeRowMask & ~ChannelBit);
}

// Sorted by channel a Ctrl drag moves the one row, the selection of every
// row going with it.
TEST_F(RowDragging, CtrlDragInAnotherSortOrderCarriesTheSelectionWithTheRows) {
    gDIO = 1;
    Paint();
    gSel(1) = ChannelBit;
    gSel(5) = PurposeBit;
    gSel(3) = WholeRowMask;
    // Row 5 goes to row 1 and rows 1 to 4 slide down by one. Their bits slide too: the dragged bit
    // from 5 to 1, the channel bit from 1 to 2, the whole row from 3 to 4.
    DragRow(5, RowY(1), pf::vbCtrlMask);
    EXPECT_EQ(Listed(), (std::vector<int>{0, 5, 1, 2, 3, 4, 6}));
    EXPECT_EQ(gSel(1), PurposeBit);
    EXPECT_EQ(gSel(2), ChannelBit);
    EXPECT_EQ(gSel(4), WholeRowMask);
    for (int r : {0, 3, 5, 6}) EXPECT_EQ(gSel(r), 0) << r;
    // With Ctrl a release below the rows does count as a move, to the end of the list. The rows
    // after the dragged one come up by one, which takes the whole-row selection from row 4 to row
    // 3.
    DragRow(0, RowsBottom + 3 * 15, pf::vbCtrlMask);
    EXPECT_EQ(Listed(), (std::vector<int>{5, 1, 2, 3, 4, 6, 0}));
    EXPECT_EQ(gSel(3), WholeRowMask);
}

TEST_F(RowDragging, CtrlDragBelowTheRowsSortedByPositionMovesTheWholeUnitToTheEnd) {
    // Row 2 holds unit 2, which also stands on rows 1 and 4. The three go to the end in their old
    // order, and rows 0, 3, 5 and 6 close up before them.
    DragRow(2, RowsBottom + 3 * 15, pf::vbCtrlMask);
    EXPECT_EQ(Listed(), (std::vector<int>{0, 3, 5, 6, 1, 2, 4}));
}

// The unit move as passes over the rows: the rows of the unit below toRow
// are brought to toRow one by one, the last first; then those above it, from
// the first, to just above it. The move must come out the same.
void ReferenceMoveEm(int from, int to) {
    const int16_t item = RowList(1, from);
    const int16_t unit = ItemTable(item, UnitCategory), position = ItemTable(item, PositionCategory);
    for (int r = 0; r <= gNF; ++r) {
        const int16_t it = RowList(1, r);
        // The selection doubles as the list of rows still to be moved: a row of the unit is marked
        // whole and loses the mark once it is put in place. Position is compared as well, since
        // the same unit number on another position is another unit.
        gSel(r) = ItemTable(it, UnitCategory) == unit && ItemTable(it, PositionCategory) == position ? WholeRowMask : 0;
    }
    // Runs from the last row upwards so that a row is copied before it is overwritten. The place
    // at last + 1 belongs to the row being moved, which the caller has saved.
    auto moveDown = [](int first, int last) {  // rows first..last one place down
        for (int r = last; r >= first; --r) {
            RowList(1, r + 1) = RowList(1, r);
            gSel(r + 1) = gSel(r);
        }
    };
    // The mirror of moveDown, running from the first row so that nothing is overwritten before it
    // is copied.
    auto moveUp = [](int first, int last) {
        for (int r = first; r <= last; ++r) {
            RowList(1, r - 1) = RowList(1, r);
            gSel(r - 1) = gSel(r);
        }
    };
    // With to at gNF + 1 no row lies below the target, so the pass is skipped. The scan starts
    // afresh after each move because the rows have shifted, and it ends because a move takes one
    // mark away. Bringing the last row first keeps the unit in order: with the unit on rows 1, 2
    // and 4 and to at 1, items 4, 2 and 1 arrive in turn and end as 1, 2, 4.
    for (bool found = to <= gNF; found;) {
        found = false;
        for (int i = gNF; i >= to + 1 && !found; --i) {
            if (gSel(i) == 0) continue;
            found = true;
            const int16_t moving = RowList(1, i);
            moveDown(to, i - 1);
            RowList(1, to) = moving;
            gSel(to) = 0;
        }
    }
    // Rows above the target end just before it. The scan stops at to - 2 because a row at to - 1
    // already stands in its place. A row that no pass picks up keeps its mark, and the comparison
    // below covers that selection too.
    for (bool found = true; found;) {
        found = false;
        for (int i = 0; i <= to - 2 && !found; ++i) {
            if (gSel(i) == 0) continue;
            found = true;
            const int16_t moving = RowList(1, i);
            moveUp(i + 1, to - 1);
            RowList(1, to - 1) = moving;
            gSel(to - 1) = 0;
        }
    }
}

TEST_F(RowDragging, WholeUnitMoveAgreesWithTheRowByRowPasses) {
    // Units 2 on rows 1, 2 and 4 (a unit of another position on row 6).
    ItemTable(RowList(1, 6), UnitCategory) = 2;
    // Row 6 now shares the unit number but not the position, so it has to stay behind when unit 2
    // moves, and it moves alone when it is the one dragged.
    ItemTable(RowList(1, 6), PositionCategory) = QW1::FNTextToNum("Boom", PositionCategory, 2);
    std::vector<int16_t> start;
    for (int r = 0; r <= gNF; ++r) start.push_back(RowList(1, r));
    for (int from = 0; from <= gNF; ++from) {
        // The target runs one past the last row, the value that stands for a drop below the rows.
        for (int to = 0; to <= gNF + 1; ++to) {
            for (int r = 0; r <= gNF; ++r) RowList(1, r) = start[r];
            ReferenceMoveEm(from, to);
            std::vector<int16_t> wantRows;
            std::vector<int32_t> wantSel;
            for (int r = 0; r <= gNF; ++r) {
                wantRows.push_back(RowList(1, r));
                wantSel.push_back(gSel(r));
            }
            // The rows are put back for the second run, and the selection is filled with a bit the
            // reference does not use, so a row whose selection MoveEm failed to set would show up.
            for (int r = 0; r <= gNF; ++r) {
                RowList(1, r) = start[r];
                gSel(r) = PurposeBit;
            }
            Display4::MoveEm(int16_t(from), int16_t(to));
            for (int r = 0; r <= gNF; ++r) {
                EXPECT_EQ(RowList(1, r), wantRows[r]) << "from " << from << " to " << to << " row " << r;
                EXPECT_EQ(gSel(r), wantSel[r]) << "from " << from << " to " << to << " row " << r;
            }
        }
    }
}

TEST_F(RowDragging, ARowDraggedBeyondTheBodyScrollsOneRowPerTick) {
    DisplayWnd& w = TheDisplayWnd();
    // Forty rows in all, to give the scroll bar a range to travel.
    for (int k = Rows; k < 40; ++k)
        RowList(1, k) = AddItem({{ChannelCategory, 10 * (k + 1)}, {PositionCategory, pipe_}, {UnitCategory, k}});
    gNF = 39;
    Paint();
    const int max = w.DisWndVScroll.Max();
    pf::user::MouseDown(w, pf::vbLeftButton, 0, RowMarkerX, RowY(0));
    // Moving below the body while the button is held starts the timer; the test then ticks it by
    // hand instead of waiting.
    pf::user::MouseMove(w, pf::vbLeftButton, 0, RowMarkerX, BodyBottom + 10 * 15);
    EXPECT_TRUE(w.DragScrollTimer.Enabled());
    // Five ticks more than the bar's range, to prove that the scrolling stops by itself.
    for (int k = 0; k < max + 5; ++k) w.DragScrollTimer.Tick();
    // The scrolling stops one short of the bar's end.
    EXPECT_EQ(w.DisWndVScroll.Value(), max - 1);
    EXPECT_EQ(TopRow, max - 1);
    // Above the rows the direction turns round, and a single tick goes back by one, from max - 1
    // to max - 2.
    pf::user::MouseMove(w, pf::vbLeftButton, 0, RowMarkerX, RowsTop - 3 * 15);
    w.DragScrollTimer.Tick();
    EXPECT_EQ(w.DisWndVScroll.Value(), max - 2);
    // Back over the rows the timer stops, and the drag goes on with the list scrolled.
    pf::user::MouseMove(w, pf::vbLeftButton, 0, RowMarkerX, RowY(TopRow + 1));
    EXPECT_FALSE(w.DragScrollTimer.Enabled());
    pf::user::MouseUp(w, pf::vbLeftButton, 0, RowMarkerX, RowY(TopRow + 1));
    // Item 0 was picked up from row 0, which has since scrolled away, and still lands on the row
    // under the mouse at the release.
    EXPECT_EQ(RowList(1, TopRow + 1), 0);
    EXPECT_FALSE(w.DragScrollTimer.Enabled());
}

TEST_F(RowDragging, TheOutlineIsGoneAfterTheDrop) {
    gDIO = 1;
    Paint();
    pf::Surface& s = TheDisplayWnd().Surface();
    // Where the outline's top edge lies once it has followed the mouse up three rows.
    const int x = BodyRight / 2, y = RowsTop + pitch_;
    const int32_t before = s.ReadPixel(x, y);
    pf::user::MouseDown(TheDisplayWnd(), pf::vbLeftButton, 0, RowMarkerX, RowY(4));
    // The mouse goes up by exactly three pitches. The outline follows from the top edge of row 4
    // to that of row 1, which is where the pixel is read.
    pf::user::MouseMove(TheDisplayWnd(), pf::vbLeftButton, 0, RowMarkerX, RowY(4) - 3 * pitch_);
    EXPECT_NE(s.ReadPixel(x, y), before);
    // The release point lies above the rows, where a plain drag moves nothing in RowMoves, so a
    // pixel still changed would point to the outline.
    pf::user::MouseUp(TheDisplayWnd(), pf::vbLeftButton, 0, RowMarkerX, RowsTop - 5 * 15);
    EXPECT_EQ(s.ReadPixel(x, y), before);
}

// Hanging Position View: a row move fixes the order of the position's units.
class PositionOrder : public RowDragging {
protected:
    // The base has to run first because it makes pipe_, which is then the chosen position of the
    // view.
    void SetUp() override {
        RowDragging::SetUp();
        gIT = ViewPosition;
        gChosenHIX = pipe_;
        DocDirty(DocShow) = 0;
        Paint();
    }
    // The order number stored with each listed item, top to bottom; 0 stands for no fixed order.
    static std::vector<int> Orders() {
        std::vector<int> out;
        for (int r = 0; r <= gNF; ++r) out.push_back(ItemTable(RowList(1, r), UnitOrderCategory));
        return out;
    }
};

TEST_F(PositionOrder, ARowMoveNumbersTheUnitsLocksThePositionAndMarksTheShow) {
    DragRow(5, RowY(1));
    EXPECT_EQ(Listed(), (std::vector<int>{0, 5, 1, 2, 3, 4, 6}));
    // The numbers follow the rows as they now stand, counting from 1: the dragged item 5 gets 2
    // and item 1 gets 3.
    EXPECT_EQ(Orders(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(PositionLockFlags(pipe_), 1);
    // The opposite of what RowMoves expects: in this view the order is kept with the show, so a
    // move changes the show.
    EXPECT_EQ(DocDirty(DocShow), -1);
}

TEST_F(PositionOrder, ACtrlMoveNumbersTheUnitsToo) {
    // Unit 1 has a single row, so moving the whole unit takes just row 0 to the end.
    DragRow(0, RowsBottom + 3 * 15, pf::vbCtrlMask);
    EXPECT_EQ(Listed(), (std::vector<int>{1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(Orders(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(PositionLockFlags(pipe_), 1);
    EXPECT_EQ(DocDirty(DocShow), -1);
}

TEST_F(PositionOrder, ThePadlockLocksAndUnlocksAndMarksTheShowEachTime) {
    DisplayMouseCode::LockPictClicked();
    EXPECT_EQ(Orders(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(PositionLockFlags(pipe_), 1);
    EXPECT_EQ(DocDirty(DocShow), -1);
    // Cleared between the two clicks, so the second mark must come from the unlocking.
    DocDirty(DocShow) = 0;
    DisplayMouseCode::LockPictClicked();
    // Unlocking takes the order numbers away again instead of leaving them unused.
    EXPECT_EQ(Orders(), (std::vector<int>(Rows, 0)));
    EXPECT_EQ(PositionLockFlags(pipe_), 0);
    EXPECT_EQ(DocDirty(DocShow), -1);
}

TEST_F(PositionOrder, ThePadlockOutsideTheHangingPositionViewChangesNothing) {
    // The chosen position is still pipe_; the view alone decides that the padlock does nothing.
    gIT = ViewChannel;
    DisplayMouseCode::LockPictClicked();
    EXPECT_EQ(Orders(), (std::vector<int>(Rows, 0)));
    EXPECT_EQ(PositionLockFlags(pipe_), 0);
    EXPECT_EQ(DocDirty(DocShow), 0);
}

class ColumnDragging : public RowDragging {};

TEST_F(ColumnDragging, TheThirdTitleDroppedOnTheFirstMovesItInThisSortOrderOnly) {
    // The third title is Unit. Dropped on the first it takes place 1, Channel and Position go one
    // place right, and Purpose at place 4 is not touched.
    Drag(TitleX(3), TitleY(), TitleX(1), TitleY());
    EXPECT_EQ(WorkColumns(gDIO, 1), UnitCategory);
    EXPECT_EQ(WorkColumns(gDIO, 2), ChannelCategory);
    EXPECT_EQ(WorkColumns(gDIO, 3), PositionCategory);
    EXPECT_EQ(WorkColumns(gDIO, 4), PurposeCategory);
    // Sort order 1 had the same columns at the start and must still have them.
    EXPECT_EQ(WorkColumns(1, 1), ChannelCategory);
    EXPECT_EQ(WorkColumns(1, 3), UnitCategory);
    // The chosen column follows the title to its new place: gCsc is the place on the screen, gCid
    // the category.
    EXPECT_EQ(gCsc, 1);
    EXPECT_EQ(gCid, UnitCategory);
    EXPECT_EQ(RefigureColumns, -1);
}

TEST_F(ColumnDragging, AClickOnATitleSelectsTheColumnAndASecondClearsIt) {
    // A cell of another column, which the click on the title must replace and not add to.
    gSel(2) = PurposeBit;
    Drag(TitleX(1), TitleY(), TitleX(1), TitleY());
    for (int r = 0; r <= gNF; ++r) EXPECT_EQ(gSel(r), ChannelBit) << r;
    EXPECT_EQ(gCid, ChannelCategory);
    EXPECT_EQ(LastClickCat, ChannelCategory);
    Drag(TitleX(1), TitleY(), TitleX(1), TitleY());
    for (int r = 0; r <= gNF; ++r) EXPECT_EQ(gSel(r), 0) << r;
}

// A number column has no phrase list: the list chosen before stays.
TEST_F(ColumnDragging, OnlyAListColumnChoosesThePhraseList) {
    gSC = 3;
    Drag(TitleX(2), TitleY(), TitleX(2), TitleY());  // Position
    EXPECT_EQ(gSC, PositionCategory - FirstListCategory);
    Drag(TitleX(1), TitleY(), TitleX(1), TitleY());  // Channel
    EXPECT_EQ(gSC, PositionCategory - FirstListCategory);
    // A real move this time, not a click: Channel becomes the chosen column, yet the phrase list
    // is still the one Position chose.
    Drag(TitleX(1), TitleY(), TitleX(3), TitleY());  // Channel moved
    EXPECT_EQ(gCid, ChannelCategory);
    EXPECT_EQ(gSC, PositionCategory - FirstListCategory);
}

}  // namespace

}  // namespace row_dragging_test
