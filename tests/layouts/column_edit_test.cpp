// tests/layouts/column_edit_test.cpp: the page view's columns under the mouse:
// the column or list line found, the column pointers, and a column or list
// line sized, moved or removed by a drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layouts/column_edit.h"
#include "platform/scripting/script.h"
#include "platform/windows/form.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/drag_state.h"
#include "state/layout_tables.h"
#include "state/main_window_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "support/ShowTables.h"
#include "support/raised_error.h"
#include "worksheet/DisplayWnd.h"

namespace column_edit_test {

namespace {

constexpr int PrintLeft = 1080, PrintBottom = 15000;
constexpr int HeadersTop = 3000, HeadersBottom = 3300, HeadersLeft = 1080, HeadersRight = 11160;
constexpr int HeadersY = 3100;
constexpr int ListTop = 4000, LineHt = 200;
// The gap the column widths leave between columns: half of three quarters of a body line.
constexpr int Gap = 75;
constexpr int ColumnAdjust = 107, ColumnMove = 111;
constexpr int16_t Marker = ItemEndMarker;

using Codes = std::vector<int>;

// Every kind's headers and list block drawn at the same place; kinds without
// the list block must still ignore it.
class Columns : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        gPwork = KindChannel;
        gPrintL = PrintLeft;
        gPrintB = PrintBottom;
        for (int kind = 0; kind <= LastKind; ++kind) {
            Drawn(kind, SlotColumnHeaders, HeadersTop, HeadersLeft, HeadersBottom, HeadersRight);
            Drawn(kind, SlotStacked, ListTop, HeadersLeft, ListTop + LineHt, HeadersRight);
            PInfo(kind, SlotStacked, AttrLineHt) = LineHt;
            PInfo(kind, SlotBodyRows, AttrLineHt3Q) = 2 * Gap;
        }
    }
    void TearDown() override {
        ReleaseWindow<DisplayWnd>();
        ShowTables::TearDown();
    }
    static void Drawn(int kind, int slot, int top, int left, int bottom, int right) {
        PInfo(kind, slot, AttrDrawnTop) = int16_t(top);
        PInfo(kind, slot, AttrDrawnLeft) = int16_t(left);
        PInfo(kind, slot, AttrDrawnBottom) = int16_t(bottom);
        PInfo(kind, slot, AttrDrawnRight) = int16_t(right);
    }
    // The kind's sequence as given, each entry as wide as its code plus 100
    // unless widths are given, the starts laid out as the page view lays
    // them; the list block reaches one line below the lines after the marker.
    static void Sequence(const Codes& codes, const std::vector<int>& widths = {}, int kind = gPwork) {
        int x = 0, afterMarker = 0;
        bool marker = false;
        for (size_t i = 0; i < codes.size(); ++i) {
            const int p = int(i) + 1;
            PrintSeq(kind, p) = int16_t(codes[i]);
            ColumnWidths(kind, p) = int16_t(widths.empty() ? WidthOf(codes[i]) : widths[i]);
            ColumnStarts(kind, p) = int16_t(x);
            x += ColumnWidths(kind, p) + Gap;
            afterMarker += marker;
            marker = marker || codes[i] == Marker;
        }
        PrintSeq(kind, 0) = int16_t(codes.size());
        PInfo(kind, SlotStacked, AttrDrawnBottom) = int16_t(ListTop + (afterMarker + 1) * LineHt);
    }
    static int WidthOf(int code) { return 100 + code; }
    static Codes SequenceOf(int kind = gPwork) {
        Codes out;
        for (int p = 1; p <= PrintSeq(kind, 0); ++p) out.push_back(PrintSeq(kind, p));
        return out;
    }
    static std::vector<int> Widths(int kind = gPwork) {
        std::vector<int> out;
        for (int p = 1; p <= PrintSeq(kind, 0); ++p) out.push_back(ColumnWidths(kind, p));
        return out;
    }
    static std::vector<int> WidthsOf(const Codes& codes) {
        std::vector<int> out;
        for (int code : codes) out.push_back(WidthOf(code));
        return out;
    }
    static int Left(int p) { return gPrintL + ColumnStarts(gPwork, p); }
    static void MouseAt(int x, int y) {
        LastMouseX = int16_t(x);
        LastMouseY = int16_t(y);
    }
    // Where a press takes the entry at position p: its column on the headers
    // or its line in the list.
    static int16_t PressOn(int p) {
        const int term = TermOf(gPwork);
        if (p < term) {
            MouseAt(Left(p) + 10, HeadersY);
            return SlotColumnHeaders;
        }
        MouseAt(HeadersLeft + 10, ListTop + (p - term - 1) * LineHt + 10);
        return SlotStacked;
    }
    static int TermOf(int kind) {
        for (int p = 1; p <= PrintSeq(kind, 0); ++p)
            if (PrintSeq(kind, p) == Marker) return p;
        return -1;
    }
    static int Pointer() { return TheDisplayWnd().MousePointer() == pf::vbCustom ? static_cast<int>(MouseIconId) : 0; }
    static bool Beeped() { return !pf::script::Sounds().empty() && pf::script::Sounds().back() == "beep"; }
};

// Four columns: 1000, 601 and 300 wide (a thin line) and 1400; their left
// edges at 1080, 2155, 2831 and 3206, the next column's start (less the gap)
// ending each.
const Codes Four{ChannelCategory, 3, ItemThinLine, 5, Marker};
const std::vector<int> FourWidths{1000, 601, 300, 1400, 0};

struct HitCase {
    const char* name;
    int16_t mode;
    int x, y;
    int16_t want;
};
class ColumnHit : public Columns, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ColumnHit, FindsTheColumnByItsStartOrItsMiddle) {
    const HitCase& c = GetParam();
    Sequence(Four, FourWidths);
    MouseAt(c.x, c.y);
    EXPECT_EQ(Layout::FNFindLayoutCol(c.mode), c.want);
    EXPECT_EQ(SequenceOf(), Four);
}

INSTANTIATE_TEST_SUITE_P(Points, ColumnHit,
                         ::testing::Values(HitCase{"PressOnTheFirstStart", 0, 1080, HeadersY, 0},
                                           HitCase{"PressJustRightOfTheFirstStart", 0, 1081, HeadersY, 1},
                                           HitCase{"PressOnALeftEdgeIsTheColumnBefore", 0, 2155, HeadersY, 1},
                                           HitCase{"PressRightOfALeftEdge", 0, 2156, HeadersY, 2},
                                           HitCase{"PressInTheGapAfterAColumn", 0, 2830, HeadersY, 2},
                                           HitCase{"PressRightOfTheLastColumn", 0, 9000, HeadersY, 4},
                                           HitCase{"PressBelowTheHeaders", 0, 2500, HeadersBottom, 0},
                                           HitCase{"PressRightOfTheHeaders", 0, HeadersRight, HeadersY, 0},
                                           HitCase{"PressOnAnotherKindsList", 0, 2500, ListTop + 10, 0},
                                           HitCase{"DropOnTheFirstMiddle", -1, 1580, HeadersY, 0},
                                           HitCase{"DropRightOfTheFirstMiddle", -1, 1581, HeadersY, 1},
                                           // 601 / 2 rounds to 300, halves to even.
                                           HitCase{"DropOnAnOddWidthsMiddle", -1, 2455, HeadersY, 1},
                                           HitCase{"DropRightOfAnOddWidthsMiddle", -1, 2456, HeadersY, 2}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Columns, HeadersWithoutColumnsAnswerMinusTwoOnEveryKind) {
    for (int kind : {int(KindChannel), int(KindFocus2)}) {
        gPwork = int16_t(kind);
        Sequence({Marker, 7}, {}, kind);
        MouseAt(5000, HeadersY);
        EXPECT_EQ(Layout::FNFindLayoutCol(0), -2) << kind;
    }
}

TEST_F(Columns, FirstHitTestAppendsTheMissingEndMarkerOnce) {
    Sequence({ChannelCategory, 3, 5});
    MouseAt(0, 0);  // on no block
    EXPECT_EQ(Layout::FNFindLayoutCol(0), 0);
    EXPECT_EQ(SequenceOf(), (Codes{ChannelCategory, 3, 5, Marker}));
    MouseAt(9000, HeadersY);
    EXPECT_EQ(Layout::FNFindLayoutCol(0), 3);
    EXPECT_EQ(SequenceOf(), (Codes{ChannelCategory, 3, 5, Marker}));
}

struct ListCase {
    const char* name;
    int y;
    int16_t want;
};
class ListLineHit : public Columns, public ::testing::WithParamInterface<ListCase> {};

// The focus charts' list: lines 7, 8 and 9 after the marker at 3.
TEST_P(ListLineHit, FindsTheLineOrBelowTheLast) {
    gPwork = KindFocus2;
    Sequence({ChannelCategory, 3, Marker, 7, 8, 9});
    MouseAt(HeadersLeft + 10, GetParam().y);
    EXPECT_EQ(Layout::FNFindLayoutCol(0), GetParam().want);
    EXPECT_EQ(Layout::FNFindLayoutCol(-1), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Lines, ListLineHit,
                         ::testing::Values(ListCase{"TopOfTheFirstLine", ListTop, 4},
                                           ListCase{"BottomOfTheFirstLine", ListTop + LineHt - 1, 4},
                                           ListCase{"TopOfTheSecondLine", ListTop + LineHt, 5},
                                           ListCase{"BottomOfTheLastLine", ListTop + 3 * LineHt - 1, 6},
                                           ListCase{"BelowTheLastLine", ListTop + 3 * LineHt, -1}),
                         [](const auto& row) { return std::string(row.param.name); });

struct PointerCase {
    const char* name;
    int kind;
    int x, y;
    int pointer;
    bool sizing;
};
class ColumnPointer : public Columns, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(ColumnPointer, ShowsWhatAPressWouldDo) {
    const PointerCase& c = GetParam();
    gPwork = int16_t(c.kind);
    Sequence(Four, FourWidths);
    ColumnSizing = !c.sizing;
    MouseAt(c.x, c.y);
    Layout::AutoLayCursor();
    EXPECT_EQ(Pointer(), c.pointer);
    EXPECT_EQ(ColumnSizing, c.sizing);
}

// Column 1's edge strip is the 5 pixels left of column 2's start (2155), the
// last column's the 5 pixels left of 4681.
INSTANTIATE_TEST_SUITE_P(
    Points, ColumnPointer,
    ::testing::Values(PointerCase{"EdgeStripStart", KindChannel, 2080, HeadersY, ColumnAdjust, true},
                      PointerCase{"EdgeStripEnd", KindChannel, 2154, HeadersY, ColumnAdjust, true},
                      PointerCase{"LeftOfTheEdgeStrip", KindChannel, 2079, HeadersY, ColumnMove, false},
                      PointerCase{"NextColumnsLeftEdge", KindChannel, 2155, HeadersY, ColumnMove, false},
                      PointerCase{"LineColumnsEdgeStrip", KindChannel, 3150, HeadersY, ColumnMove, false},
                      PointerCase{"LastColumnsEdgeStrip", KindChannel, 4650, HeadersY, ColumnAdjust, true},
                      PointerCase{"RightOfTheLastColumnsStrip", KindChannel, 4681, HeadersY, ColumnMove, false},
                      PointerCase{"OnTheFirstStart", KindChannel, 1080, HeadersY, 0, false},
                      PointerCase{"LeftOfTheHeaders", KindChannel, 1000, HeadersY, 0, false},
                      PointerCase{"BelowTheHeaders", KindChannel, 2100, HeadersBottom, 0, false},
                      PointerCase{"WorksheetShowsThePointers", KindWorksheet, 2100, HeadersY, ColumnAdjust, true},
                      PointerCase{"ReportShowsThePointers", KindReport, 2500, HeadersY, ColumnMove, false},
                      PointerCase{"CheatSheetShowsNone", KindCheatSheet, 2100, HeadersY, 0, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Columns, PointerIsSetOnlyWhenItChanges) {
    Sequence(Four, FourWidths);
    DisplayWnd& w = TheDisplayWnd();
    // Already taken for the column-adjust pointer: nothing is loaded or set again.
    MouseIconId = ColumnAdjust;
    MouseAt(2100, HeadersY);
    Layout::AutoLayCursor();
    EXPECT_EQ(w.MousePointer(), pf::vbDefault);
    EXPECT_TRUE(ColumnSizing);
    // A custom pointer remembered while the window shows the default one still goes.
    MouseIconId = ColumnMove;
    MouseAt(0, 0);
    Layout::AutoLayCursor();
    EXPECT_EQ(MouseIconId, 0);
    MouseAt(2500, HeadersY);
    Layout::AutoLayCursor();
    EXPECT_EQ(Pointer(), ColumnMove);
    MouseAt(2100, HeadersY);
    Layout::AutoLayCursor();
    EXPECT_EQ(Pointer(), ColumnAdjust);
}

// A column narrower than 5 pixels with no gap: its pointer strip ends 5 twips
// right of its start, its drag rectangle is 5 pixels wide.
TEST_F(Columns, NarrowColumnGetsAFivePixelRectangle) {
    for (int kind = 0; kind <= LastKind; ++kind) PInfo(kind, SlotBodyRows, AttrLineHt3Q) = 0;
    Sequence({ChannelCategory, 3, 5, Marker}, {1000, 30, 1000, 0});
    const int left = Left(2), px = 15;
    MouseAt(left + 4, HeadersY);
    Layout::AutoLayCursor();
    EXPECT_EQ(Pointer(), ColumnAdjust);
    DragEdges start{};
    ASSERT_TRUE(Layout::ArmColumnDrag(SlotColumnHeaders, start));
    EXPECT_EQ(start.right, left + 5 * px);
    EXPECT_EQ(start.left, left + 3 * px);
    MouseAt(left + 5, HeadersY);
    Layout::AutoLayCursor();
    EXPECT_EQ(Pointer(), ColumnMove);
    ASSERT_TRUE(Layout::ArmColumnDrag(SlotColumnHeaders, start));
    EXPECT_EQ(start.left, left);
    EXPECT_EQ(start.right, left + 5 * px);
}

struct ArmCase {
    const char* name;
    int x;
    int16_t column;  // 0: no drag
    DragEdges start;
};
class ArmColumn : public Columns, public ::testing::WithParamInterface<ArmCase> {};

TEST_P(ArmColumn, ArmsTheColumnUnderThePress) {
    const ArmCase& c = GetParam();
    Sequence(Four, FourWidths);
    DragColumn = DragColumnItem = -7;
    MouseAt(c.x, HeadersY);
    Layout::AutoLayCursor();
    DragEdges start{};
    EXPECT_EQ(Layout::ArmColumnDrag(SlotColumnHeaders, start), c.column != 0);
    if (c.column == 0) {
        EXPECT_EQ(DragColumn, -7);
        return;
    }
    EXPECT_EQ(DragColumn, c.column);
    EXPECT_EQ(DragColumnItem, Four[size_t(c.column - 1)]);
    EXPECT_EQ((std::vector<int>{start.left, start.top, start.right, start.bottom}),
              (std::vector<int>{c.start.left, c.start.top, c.start.right, c.start.bottom}));
}

INSTANTIATE_TEST_SUITE_P(
    Presses, ArmColumn,
    ::testing::Values(ArmCase{"MoveTakesTheWholeColumn", 2300, 2, {2155, HeadersTop, 2756, PrintBottom}},
                      ArmCase{"SizingTakesTwoPixelsAtTheRightEdge", 2100, 1, {2050, HeadersTop, 2080, PrintBottom}},
                      ArmCase{"LineColumnIsMoved", 3150, 3, {2831, HeadersTop, 3131, PrintBottom}},
                      ArmCase{"LeftOfTheFirstColumnNoDrag", 1080, 0, {}}),
    [](const auto& row) { return std::string(row.param.name); });

struct RefusalCase {
    const char* name;
    int kind;
    bool message;
};
class ColumnRefusal : public Columns, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ColumnRefusal, HeadersOfTheKindTakeNoDrag) {
    gPwork = int16_t(GetParam().kind);
    Sequence(Four, FourWidths);
    MouseAt(2300, HeadersY);
    if (GetParam().message) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    DragEdges start{};
    EXPECT_FALSE(Layout::ArmColumnDrag(SlotColumnHeaders, start));
    const auto& shown = pf::script::Messages();
    ASSERT_EQ(shown.size(), GetParam().message ? 1u : 0u);
    if (!GetParam().message) return;
    EXPECT_EQ(shown[0].prompt,
              "Sorry!\r\nCheat Sheet columns are not set here.\r\nYou will have a chance to set them\r\n"
              "when you go to print.");
    EXPECT_EQ(shown[0].style, pf::vbOKOnly | pf::vbCritical);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ColumnRefusal,
                         ::testing::Values(RefusalCase{"Worksheet", KindWorksheet, false},
                                           RefusalCase{"Report", KindReport, false},
                                           RefusalCase{"CheatSheet", KindCheatSheet, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Columns, ListLinePressArmsTheBandOfItsLine) {
    gPwork = KindFocus2;
    Sequence({ChannelCategory, Marker, 7, 8, 9});
    MouseAt(HeadersLeft + 10, ListTop + LineHt + 50);
    DragEdges start{};
    ASSERT_TRUE(Layout::ArmColumnDrag(SlotStacked, start));
    EXPECT_EQ(DragColumn, 4);
    EXPECT_EQ(DragColumnItem, 8);
    EXPECT_EQ((std::vector<int>{start.left, start.top, start.right, start.bottom}),
              (std::vector<int>{HeadersLeft, ListTop + LineHt, HeadersRight, ListTop + 2 * LineHt}));
    // The same block on another kind is no list.
    gPwork = KindChannel;
    Sequence({ChannelCategory, Marker, 7, 8, 9});
    EXPECT_FALSE(Layout::ArmColumnDrag(SlotStacked, start));
}

struct MoveCase {
    const char* name;
    int column;
    int x;
    Codes want;
};
class ColumnMoveDrop : public Columns, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ColumnMoveDrop, GoesAfterTheColumnWhoseMiddleIsLeftOfTheDrop) {
    const MoveCase& c = GetParam();
    Sequence(Four);
    const std::vector<int> starts{ColumnStarts(gPwork, 1), ColumnStarts(gPwork, 2), ColumnStarts(gPwork, 3),
                                  ColumnStarts(gPwork, 4)};
    DragEdges start{};
    ASSERT_TRUE(Layout::ArmColumnDrag(PressOn(c.column), start));
    MouseAt(c.x, HeadersY);
    EXPECT_TRUE(Layout::DropColumn(false, c.x - Left(c.column)));
    EXPECT_EQ(SequenceOf(), c.want);
    EXPECT_EQ(Widths(), WidthsOf(c.want));
    EXPECT_EQ((std::vector<int>{ColumnStarts(gPwork, 1), ColumnStarts(gPwork, 2), ColumnStarts(gPwork, 3),
                                ColumnStarts(gPwork, 4)}),
              starts);
    EXPECT_EQ(PageOpts(gPwork, OptWidthsLocked), 0);
}

// Columns 1, 3, 41 and 5, each as wide as its code plus 100: middles at 1130,
// 1308 (103 / 2 rounds to 52), 1504 (141 / 2 to 70) and 1702.
INSTANTIATE_TEST_SUITE_P(
    Drops, ColumnMoveDrop,
    ::testing::Values(
        MoveCase{"LeftOfTheFirstMiddleStays", 3, 1130, Four},
        MoveCase{"RightOfTheFirstMiddleGoesSecond", 4, 1131, {ChannelCategory, 5, 3, ItemThinLine, Marker}},
        MoveCase{"RightOfItsNeighboursMiddleStays", 3, 1309, Four}, MoveCase{"OnItselfStays", 2, 1320, Four},
        MoveCase{"RightOfTheLastMiddleGoesLast", 1, 1703, {3, ItemThinLine, 5, ChannelCategory, Marker}},
        MoveCase{"TowardsTheEndGoesAfterTheTarget", 2, 1505, {ChannelCategory, ItemThinLine, 3, 5, Marker}}),
    [](const auto& row) { return std::string(row.param.name); });

struct SizeCase {
    const char* name;
    int dx;
    int width;
    bool accepted;
};
class ColumnSize : public Columns, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ColumnSize, LocksTheWidthsOrBeepsBelowOneTwip) {
    Sequence(Four, FourWidths);
    MouseAt(2100, HeadersY);
    Layout::AutoLayCursor();
    DragEdges start{};
    ASSERT_TRUE(Layout::ArmColumnDrag(SlotColumnHeaders, start));
    MouseAt(2100 + GetParam().dx, HeadersY);
    EXPECT_EQ(Layout::DropColumn(false, GetParam().dx), GetParam().accepted);
    EXPECT_EQ(ColumnWidths(gPwork, 1), GetParam().width);
    EXPECT_EQ(PageOpts(gPwork, OptWidthsLocked), GetParam().accepted ? -1 : 0);
    EXPECT_EQ(Beeped(), !GetParam().accepted);
    EXPECT_EQ(SequenceOf(), Four);
}

// Column 1 is 1000 twips wide.
INSTANTIATE_TEST_SUITE_P(Drops, ColumnSize,
                         ::testing::Values(SizeCase{"Wider", 250, 1250, true}, SizeCase{"DownToOneTwip", -999, 1, true},
                                           SizeCase{"BelowOneTwip", -1000, 1000, false},
                                           SizeCase{"FarBelowZero", -3000, 1000, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Columns, SizingBeyondSixteenBitsRaisesOverflowAndWritesNothing) {
    Sequence({ChannelCategory, Marker}, {32000, 0});
    DragColumn = 1;
    ColumnSizing = true;
    EXPECT_EQ(RaisedError([] { Layout::DropColumn(false, 1000); }), 6);
    EXPECT_EQ(ColumnWidths(gPwork, 1), 32000);
    EXPECT_EQ(PageOpts(gPwork, OptWidthsLocked), 0);
}

TEST_F(Columns, ColumnAdjustDragDroppedOnTheTrashRemovesTheColumn) {
    Sequence(Four, FourWidths);
    MouseAt(2100, HeadersY);
    Layout::AutoLayCursor();
    ASSERT_TRUE(ColumnSizing);
    DragEdges start{};
    ASSERT_TRUE(Layout::ArmColumnDrag(SlotColumnHeaders, start));
    const int16_t secondStart = ColumnStarts(gPwork, 2);
    MouseAt(6810, 30);
    EXPECT_TRUE(Layout::DropColumn(true, 6810 - 2100));
    EXPECT_EQ(SequenceOf(), (Codes{3, ItemThinLine, 5, Marker}));
    EXPECT_EQ(Widths(), (std::vector<int>{601, 300, 1400, 0}));
    EXPECT_EQ(ColumnStarts(gPwork, 1), secondStart);
    EXPECT_EQ(PageOpts(gPwork, OptWidthsLocked), 0);
    EXPECT_FALSE(Beeped());
}

struct ListMoveCase {
    const char* name;
    Codes sequence;
    int column;
    int x, y;
    bool onTrash;
    Codes want;
};
class FocusListDrop : public Columns, public ::testing::WithParamInterface<ListMoveCase> {};

TEST_P(FocusListDrop, MovesBetweenTheHeadersAndTheList) {
    const ListMoveCase& c = GetParam();
    gPwork = KindFocus2;
    Sequence(c.sequence);
    const int16_t slot = PressOn(c.column);
    const int pressX = LastMouseX;
    DragEdges start{};
    ASSERT_TRUE(Layout::ArmColumnDrag(slot, start));
    EXPECT_EQ(DragColumnItem, c.sequence[size_t(c.column - 1)]);
    MouseAt(c.x, c.y);
    EXPECT_TRUE(Layout::DropColumn(c.onTrash, c.x - pressX));
    EXPECT_EQ(SequenceOf(), c.want);
    EXPECT_EQ(Widths(), WidthsOf(c.want));
}

// Columns 1 and 3 (middles at 1130 and 1308), the marker, lines 7, 8 and 9.
const Codes FocusSequence{ChannelCategory, 3, Marker, 7, 8, 9};
constexpr int LineY(int line) { return ListTop + (line - 1) * LineHt + 10; }

INSTANTIATE_TEST_SUITE_P(
    Drops, FocusListDrop,
    ::testing::Values(
        ListMoveCase{"LineBelowTheLastBecomesTheLast",
                     FocusSequence,
                     4,
                     1500,
                     LineY(4),
                     false,
                     {ChannelCategory, 3, Marker, 8, 9, 7}},
        ListMoveCase{"LineOnAnEarlierLineGoesBeforeIt",
                     FocusSequence,
                     5,
                     1500,
                     LineY(1),
                     false,
                     {ChannelCategory, 3, Marker, 8, 7, 9}},
        ListMoveCase{"LineOnALaterLineGoesAfterIt",
                     FocusSequence,
                     4,
                     1500,
                     LineY(2),
                     false,
                     {ChannelCategory, 3, Marker, 8, 7, 9}},
        ListMoveCase{"HeaderColumnOnALineGoesAfterIt",
                     FocusSequence,
                     1,
                     1500,
                     LineY(2),
                     false,
                     {3, Marker, 7, 8, ChannelCategory, 9}},
        ListMoveCase{"LineOnTheHeadersGoesAfterTheColumnLeftOfTheDrop",
                     FocusSequence,
                     6,
                     1200,
                     HeadersY,
                     false,
                     {ChannelCategory, 9, 3, Marker, 7, 8}},
        ListMoveCase{"LineLeftOfTheFirstMiddleStays", FocusSequence, 6, 1100, HeadersY, false, FocusSequence},
        ListMoveCase{"LineOnHeadersWithoutColumnsBecomesTheOnlyColumn",
                     {Marker, 7, 8},
                     3,
                     2000,
                     HeadersY,
                     false,
                     {8, Marker, 7}},
        ListMoveCase{
            "LineOnTheTrashLeavesTheList", FocusSequence, 5, 6810, 30, true, {ChannelCategory, 3, Marker, 7, 9}}),
    [](const auto& row) { return std::string(row.param.name); });

// A damaged layout with all 50 positions taken and no end marker has no room
// for the marker: it is not edited.
TEST_F(Columns, FullSequenceWithoutEndMarkerIsLeftAlone) {
    for (int kind : {int(KindChannel), int(KindFocus2)}) {
        gPwork = int16_t(kind);
        const Codes full(LastSeqPos, 5);
        Sequence(full);
        for (int16_t slot : {int16_t(SlotColumnHeaders), int16_t(SlotStacked)}) {
            MouseAt(Left(3) + 10, slot == SlotColumnHeaders ? HeadersY : ListTop + 10);
            EXPECT_EQ(Layout::FNFindLayoutCol(0), 0);
            Layout::AutoLayCursor();
            EXPECT_EQ(Pointer(), 0);
            DragEdges start{};
            EXPECT_FALSE(Layout::ArmColumnDrag(slot, start));
            EXPECT_EQ(SequenceOf(kind), full);
        }
    }
}

struct FullCase {
    const char* name;
    int columns;  // before the marker; the lines fill the rest
    int column;
    int x, y;
    int wantAt;  // where the dragged entry ends
};
class FullSequenceDrop : public Columns, public ::testing::WithParamInterface<FullCase> {};

TEST_P(FullSequenceDrop, MovesWithinTheFiftyPositions) {
    const FullCase& c = GetParam();
    gPwork = KindFocus2;
    Codes full;
    for (int p = 1; p <= LastSeqPos; ++p) full.push_back(p == c.columns + 1 ? Marker : p % 20);
    Sequence(full);
    DragEdges start{};
    ASSERT_TRUE(Layout::ArmColumnDrag(PressOn(c.column), start));
    const int16_t dragged = DragColumnItem;
    MouseAt(c.x, c.y);
    EXPECT_TRUE(Layout::DropColumn(false, 500));
    EXPECT_EQ(PrintSeq(gPwork, 0), LastSeqPos);
    EXPECT_EQ(PrintSeq(gPwork, c.wantAt), dragged);
    Codes rest = SequenceOf();
    rest.erase(rest.begin() + (c.wantAt - 1));
    full.erase(full.begin() + (c.column - 1));
    EXPECT_EQ(rest, full);
}

INSTANTIATE_TEST_SUITE_P(Drops, FullSequenceDrop,
                         ::testing::Values(FullCase{"ColumnBelowTheLastLine", 2, 1, 1500, LineY(LastSeqPos - 2),
                                                    LastSeqPos},
                                           FullCase{"LineOnHeadersWithoutColumns", 0, LastSeqPos, 2000, HeadersY, 1},
                                           FullCase{"LastLineOnTheHeaders", 2, LastSeqPos, 1200, HeadersY, 2}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace column_edit_test
