// tests/layouts/page_view_test.cpp: page-layout mode on the main window: the
// mode tabs, the Paperwork menu, the page drawn as it prints with its margins,
// lock, LIMITED label, fixed-text box and selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common.h"
#include "draw/pictures.h"
#include "layouts/MarginsWnd.h"
#include "layouts/column_edit.h"
#include "layouts/page_view.h"
#include "layouts/worksheet_restore.h"
#include "model/text_to_num.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/menu.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "print/column_widths.h"
#include "state/code_numbers.h"
#include "state/drag_state.h"
#include "state/layout_tables.h"
#include "state/main_window_state.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/window_modes.h"
#include "worksheet/worksheet_extents.h"

namespace page_view_test {

namespace {

constexpr int ItemCount = 12;

class PageView : public MainWindowShown {
protected:
    PageView() : MainWindowShown(StartUp::Program) {}
    void BeforeShown() override {
        for (int n = 1; n <= 3; ++n) AddName(PositionCategory - FirstListCategory, "Pipe " + std::to_string(n));
        for (int k = 0; k < ItemCount; ++k)
            AddItem({{ChannelCategory, 10 * (k + 1)}, {PositionCategory, k % 3 + 1}, {3, k + 1}});
    }
    void SetUp() override {
        MainWindowShown::SetUp();
        W().Move(0, 0, 13500, 9000);
        Display::SizeWorksheetArea();
        gIT = ViewAll;
        PrefWords(PrefCompletePageView) = 1;
    }
    static DisplayWnd& W() { return TheDisplayWnd(); }
    static pf::Surface& S() { return W().Surface(); }
    // A press on the mode tabs under the body, where the window shows them.
    static void PressTab(bool layout) {
        const int x = BodyLeft + 240 + (layout ? 120 : 40) * Px + W().DisWndHScroll.Value() * (layout ? 0 : 1);
        const int y = BodyBottom + 10 * Px + (layout ? 0 : W().DisWndVScroll.Value());
        pf::user::ClickAt(W(), pf::vbLeftButton, 0, x, y);
    }
    static void Choose(int entry) { pf::user::ChooseMenu(W().PaperworkItem[entry]); }
    static std::vector<int> CheckedEntries() {
        std::vector<int> out;
        for (int e = 0; e <= 32; ++e)
            if (W().PaperworkItem[e].Checked()) out.push_back(e);
        return out;
    }
    // The colours along a line of page twips, one pixel apart.
    static std::vector<int32_t> Across(int y, int x1, int x2) {
        std::vector<int32_t> out;
        for (int x = x1; x < x2; x += Px) out.push_back(S().ReadPixel(x, y));
        return out;
    }
    static std::vector<int32_t> Down(int x, int y1, int y2) {
        std::vector<int32_t> out;
        for (int y = y1; y < y2; y += Px) out.push_back(S().ReadPixel(x, y));
        return out;
    }
    // Dotted: black pixels with white ones between them.
    static bool Dotted(const std::vector<int32_t>& pixels) {
        int black = 0, white = 0;
        for (int32_t c : pixels) black += c == pf::vbBlack, white += c == pf::vbWhite;
        return black >= static_cast<int>(pixels.size()) / 5 && white >= static_cast<int>(pixels.size()) / 5 &&
               black + white == static_cast<int>(pixels.size());
    }
    static std::vector<int32_t> Square(int top, int left, int pixels) {
        std::vector<int32_t> out;
        for (int y = top; y < top + pixels * Px; y += Px)
            for (int x = left; x < left + pixels * Px; x += Px) out.push_back(S().ReadPixel(x, y));
        return out;
    }
    static std::vector<int32_t> Block(int slot) {
        std::vector<int32_t> out;
        for (int y = PInfo(gPwork, slot, AttrDrawnTop); y < PInfo(gPwork, slot, AttrDrawnBottom); y += Px)
            for (int x = PInfo(gPwork, slot, AttrDrawnLeft); x < PInfo(gPwork, slot, AttrDrawnRight); x += 3 * Px)
                out.push_back(S().ReadPixel(x, y));
        return out;
    }
};

TEST_F(PageView, LayoutTabShowsTheChannelHookupWithDottedMarginsAtThePrintArea) {
    PressTab(true);
    ASSERT_EQ(gWorkMode, 1);
    EXPECT_EQ(gPwork, KindChannel);
    EXPECT_TRUE(W().PaperworkMenu.Visible());
    EXPECT_EQ(CheckedEntries(), (std::vector<int>{3, 6}));
    // The whole range of the current system's channels, every item a row.
    EXPECT_EQ(WhatToPrint(KindChannel, WhatLow), 1);
    EXPECT_EQ(WhatToPrint(KindChannel, WhatHigh), HighNums(0, ChannelCategory));
    EXPECT_EQ(gNF, ItemCount - 1);
    EXPECT_GT(PInfo(KindChannel, SlotBodyRows, AttrDrawnBottom), PInfo(KindChannel, SlotColumnHeaders, AttrDrawnTop));
    // In the paper's margins, clear of any block: the four dotted lines.
    EXPECT_TRUE(Dotted(Across(gPrintT, gPaperL + 2 * Px, gPrintL - 30 * Px)));
    EXPECT_TRUE(Dotted(Down(gPrintL, gPaperT + 2 * Px, gPrintT - 2 * Px)));
    EXPECT_TRUE(Dotted(Down(gPrintR, gPaperT + 2 * Px, gPrintT - 2 * Px)));
    W().DisWndVScroll.SetValue(W().DisWndVScroll.Max());
    EXPECT_TRUE(Dotted(Across(gPrintB, gPrintR + 2 * Px, gPaperR - 2 * Px)));
}

struct EntryCase {
    int entry;
    int kind;
};

class PaperworkEntry : public PageView, public ::testing::WithParamInterface<EntryCase> {};

// Each kind entry shows its kind's page, checked alone beside the page view's
// own entry, with its major title on the page.
TEST_P(PaperworkEntry, ShowsItsKindCheckedAlone) {
    const auto [entry, kind] = GetParam();
    PressTab(true);
    PInfo(kind, SlotMajorTitle, AttrShown) = 0;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // a kind with nothing to show says so once
    Choose(entry);
    EXPECT_EQ(gPwork, kind);
    EXPECT_EQ(CheckedEntries(), (std::vector<int>{3, entry}));
    EXPECT_EQ(PInfo(kind, SlotMajorTitle, AttrShown), -1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PaperworkEntry,
                         ::testing::Values(EntryCase{7, KindDimmer}, EntryCase{8, KindInstrument},
                                           EntryCase{15, KindMarks}, EntryCase{16, KindSystem},
                                           EntryCase{22, KindNumber4}, EntryCase{26, KindText4},
                                           EntryCase{12, KindFocus}, EntryCase{28, KindCheatSheet},
                                           EntryCase{29, KindDimmerInfo}, EntryCase{30, KindFootnotes},
                                           EntryCase{31, KindReport}, EntryCase{32, KindWorksheet}),
                         [](const auto& info) { return "Entry" + std::to_string(info.param.entry); });

TEST_F(PageView, ReportsShowTheSampleAndSetTheReportsGangingToNone) {
    PressTab(true);
    PInfo(KindReport, SlotGanging, 0) = 2;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // its factory margins are narrower than the printer allows
    Choose(31);
    EXPECT_EQ(gPwork, KindReport);
    EXPECT_EQ(PInfo(KindReport, SlotGanging, 0), 0);
    // The major sample is drawn where its block is kept.
    const std::vector<int32_t> major = Block(SlotMajorTitle);
    ASSERT_FALSE(major.empty());
    EXPECT_NE(std::count(major.begin(), major.end(), pf::vbBlack), 0);
}

TEST_F(PageView, FootnotesPageWithoutTextHasNoRows) {
    PressTab(true);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Choose(30);
    EXPECT_EQ(PrintSteps(KindFootnotes, PrintStepNextRow), 0);
    EXPECT_EQ(PrintSteps(KindFootnotes, PrintStepLastRow), 0);
}

TEST_F(PageView, CompleteAndPartialSetThePreferenceAndTheView) {
    PressTab(true);
    Choose(4);
    EXPECT_EQ(PrefWords(PrefCompletePageView), 0);
    EXPECT_EQ(PartialPageView, 1);
    EXPECT_EQ(CheckedEntries(), (std::vector<int>{4, 6}));
    Choose(3);
    EXPECT_EQ(PrefWords(PrefCompletePageView), 1);
    EXPECT_EQ(PartialPageView, 0);
    EXPECT_EQ(CheckedEntries(), (std::vector<int>{3, 6}));
}

// The end of a print job (or any road that kept the view) in page-layout mode:
// the Worksheet comes back as the Channel Hookup, in the preferred view.
TEST_F(PageView, ARoadEndingWhileTheWorksheetIsShownBringsBackTheChannelHookup) {
    PressTab(true);
    Choose(4);
    Choose(32);
    ASSERT_EQ(gPwork, KindWorksheet);
    Misc::WorksheetSave();
    PartialPageView = 0;
    gPwork = KindColor;
    MainCode4::WorksheetRestore();
    EXPECT_EQ(gPwork, KindChannel);
    EXPECT_EQ(PartialPageView, 1);
    EXPECT_EQ(CheckedEntries(), (std::vector<int>{4, 6}));
}

TEST_F(PageView, WorksheetTabAndBackShowTheSameKind) {
    PressTab(true);
    Choose(16);
    ASSERT_EQ(gPwork, KindSystem);
    W().DisWndVScroll.SetValue(600);
    PressTab(false);
    EXPECT_EQ(gWorkMode, 0);
    EXPECT_FALSE(W().PaperworkMenu.Visible());
    EXPECT_TRUE(W().DisplayEditBox.Visible());
    EXPECT_EQ(W().ScaleTop(), 0);
    PressTab(true);
    EXPECT_EQ(gWorkMode, 1);
    EXPECT_EQ(gPwork, KindSystem);
    EXPECT_EQ(CheckedEntries(), (std::vector<int>{3, 16}));
}

TEST_F(PageView, FocusChartEntriesLeaveTheShowsPairsAlone) {
    FocusChartSetup(0, 0) = 2;
    FocusChartSetup(0, 1) = 3;
    FocusChartSetup(1, 1) = 2;
    FocusChartSetup(0, 2) = 1;
    FocusChartSetup(1, 2) = 3;
    const auto kept = FocusChartSetup;
    PressTab(true);
    // Their factory margins are narrower than the printer allows.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Choose(13);
    EXPECT_EQ(gPwork, KindFocus2);
    // The sample: every position a pair's left side in display order, pair 1
    // with position 1 on its right.
    EXPECT_EQ(FocusViewPairs(0, 0), 3);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(FocusViewPairs(0, p), CategoryOrderPointers(p, PositionCategory - FirstListCategory));
    EXPECT_EQ(FocusViewPairs(1, 1), 1);
    EXPECT_EQ(FocusViewPairs(1, 2), 0);
    PrintSteps(KindFocus2, PrintStepPass) = 2;
    Choose(12);
    EXPECT_EQ(gPwork, KindFocus);
    EXPECT_EQ(FocusViewPairs(1, 2), 0);
    EXPECT_EQ(FocusViewPairs(1, 1), 2);
    for (int chart = 0; chart <= 1; ++chart)
        for (int k = 0; k <= 2000; ++k) ASSERT_EQ(FocusChartSetup(chart, k), kept(chart, k)) << chart << " " << k;
}

struct LockCase {
    int kind;
    int16_t locked;
    int picture;  // 0: the square left white
};

class LayLock : public PageView, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LayLock, DrawnLeftOfTheMarginAtTheColumnHeaders) {
    const auto [kind, locked, picture] = GetParam();
    PressTab(true);
    PageOpts(kind, OptWidthsLocked) = locked;
    gPwork = static_cast<int16_t>(kind);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    MainCode4::ImageFind();
    MainCode4::ImagePrint();
    const int top = PInfo(kind, SlotColumnHeaders, AttrDrawnTop), left = gPrintL - 20 * Px;
    const std::vector<int32_t> shown = Square(top, left, 16);
    if (picture == 0) {
        // White where the square is on the window (a narrow margin puts part of it off the paper).
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](int32_t c) { return c != pf::vbWhite && c != -1; }), 0);
    } else {
        // Drawing the expected picture again changes nothing; the other one would.
        QW1::DrawPicture(S(), picture, static_cast<int16_t>(top), static_cast<int16_t>(left));
        EXPECT_EQ(Square(top, left, 16), shown);
        QW1::DrawPicture(S(), picture == 478 ? 480 : 478, static_cast<int16_t>(top), static_cast<int16_t>(left));
        EXPECT_NE(Square(top, left, 16), shown);
    }
    // The square answers a click whatever is drawn there.
    LastMouseX = static_cast<int16_t>(left + 8 * Px);
    LastMouseY = static_cast<int16_t>(top + 8 * Px);
    EXPECT_TRUE(Layout2::FNCheckLayLockClick());
    LastMouseX = static_cast<int16_t>(left + 16 * Px);
    EXPECT_FALSE(Layout2::FNCheckLayLockClick());
}

INSTANTIATE_TEST_SUITE_P(Kinds, LayLock,
                         ::testing::Values(LockCase{KindChannel, -1, 478}, LockCase{KindChannel, 0, 480},
                                           LockCase{KindColor, -1, 478}, LockCase{KindWorksheet, -1, 0},
                                           LockCase{KindCheatSheet, 0, 0}, LockCase{KindReport, -1, 0}),
                         [](const auto& info) {
                             return "Kind" + std::to_string(info.param.kind) + (info.param.locked ? "Locked" : "Free");
                         });

TEST_F(PageView, ClickOnTheLockOfALockedKindShowsComputedWidthsAgain) {
    PressTab(true);
    PageOpts(KindChannel, OptWidthsLocked) = -1;
    ColumnWidths(KindChannel, 1) = 77;
    DocDirty(DocLayouts) = 0;
    MainCode4::ImagePrint();
    const int top = PInfo(KindChannel, SlotColumnHeaders, AttrDrawnTop);
    pf::user::ClickAt(W(), pf::vbLeftButton, 0, gPrintL - 12 * Px, top + 8 * Px);
    EXPECT_EQ(PageOpts(KindChannel, OptWidthsLocked), 0);
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    EXPECT_NE(ColumnWidths(KindChannel, 1), 77);
}

// Sized by its right edge, a column keeps its width when the page view
// recomputes the widths, and the lock shows closed.
TEST_F(PageView, ColumnSizedByItsEdgeKeepsItsWidthAndLocksTheWidths) {
    PressTab(true);
    const int kind = gPwork;
    ASSERT_EQ(PageOpts(kind, OptWidthsLocked), 0);
    ASSERT_GE(PrintSeq(kind, 0), 3);
    const int top = PInfo(kind, SlotColumnHeaders, AttrDrawnTop), left = gPrintL - 20 * Px;
    const std::vector<int32_t> open = Square(top, left, 16);
    const int width = ColumnWidths(kind, 1), secondStart = ColumnStarts(kind, 2);
    // Just left of the second column's start: the first column's right edge.
    LastMouseX = static_cast<int16_t>(gPrintL + secondStart - 10);
    LastMouseY = static_cast<int16_t>(top + 30);
    Layout::AutoLayCursor();
    ASSERT_TRUE(ColumnSizing);
    DragEdges start{};
    ASSERT_TRUE(Layout::ArmColumnDrag(SlotColumnHeaders, start));
    ASSERT_TRUE(Layout::DropColumn(false, 300));
    MainCode4::ImageFigwid();
    EXPECT_EQ(ColumnWidths(kind, 1), width + 300);
    EXPECT_EQ(ColumnStarts(kind, 2), secondStart + 300);
    MainCode4::ImagePrint();
    const std::vector<int32_t> shown = Square(top, left, 16);
    EXPECT_NE(shown, open);
    QW1::DrawPicture(S(), 478, static_cast<int16_t>(top), static_cast<int16_t>(left));
    EXPECT_EQ(Square(top, left, 16), shown);
}

class FixedTextBox : public PageView {
protected:
    void SetUp() override {
        PageView::SetUp();
        PInfo(KindChannel, SlotFixedText, AttrShown) = -1;
        BodyText(KindChannel) = "Check the gel";
        PressTab(true);
        DocDirty(DocLayouts) = 0;
    }
    static void DoubleClickInBlock() {
        const int x =
            (PInfo(KindChannel, SlotFixedText, AttrDrawnLeft) + PInfo(KindChannel, SlotFixedText, AttrDrawnRight)) / 2;
        const int y =
            (PInfo(KindChannel, SlotFixedText, AttrDrawnTop) + PInfo(KindChannel, SlotFixedText, AttrDrawnBottom)) / 2;
        pf::user::DblClickAt(W(), pf::vbLeftButton, 0, x, y);
    }
};

TEST_F(FixedTextBox, DoubleClickOpensThePressElsewhereEndsAndMarksTheLayoutsChanged) {
    ASSERT_GT(PInfo(KindChannel, SlotFixedText, AttrDrawnRight), 0);
    DoubleClickInBlock();
    ASSERT_TRUE(W().LayoutTextEF.Visible());
    EXPECT_EQ(W().LayoutTextEF.Text(), "Check the gel");
    EXPECT_TRUE(FixedTextEditing);
    pf::user::ClickAt(W(), pf::vbLeftButton, 0, gPrintL + 100, gPrintB - 100);
    EXPECT_FALSE(W().LayoutTextEF.Visible());
    EXPECT_FALSE(FixedTextEditing);
    EXPECT_EQ(BodyText(KindChannel), "Check the gel");
    EXPECT_EQ(DocDirty(DocLayouts), -1);
}

TEST_F(FixedTextBox, WithTheBoxOpenTheWorksheetTabFirstEndsTheEdit) {
    DoubleClickInBlock();
    W().LayoutTextEF.SetText("Two scrollers");
    PressTab(false);
    EXPECT_EQ(gWorkMode, 1);
    EXPECT_EQ(BodyText(KindChannel), "Two scrollers");
    PressTab(false);
    EXPECT_EQ(gWorkMode, 0);
}

TEST_F(FixedTextBox, ABlockTakenOffWhileEditingEmptiesTheText) {
    DoubleClickInBlock();
    PInfo(KindChannel, SlotFixedText, AttrShown) = 0;
    pf::user::ClickAt(W(), pf::vbLeftButton, 0, gPrintL + 100, gPrintB - 100);
    EXPECT_EQ(BodyText(KindChannel), "");
}

TEST_F(PageView, ClickOnLimitedFindsThePageWithoutTheLimit) {
    LimitKinds(2) = LimitAnyKind;
    LimitCategory(2) = PositionCategory;
    LimitOperator(2) = 0;
    LimitValue(2) = 1;
    CurrentLimit = 2;
    PressTab(true);
    ASSERT_EQ(gNF, ItemCount / 3 - 1);
    const int x = BodyLeft + 200 * Px + W().DisWndHScroll.Value();
    const int y = BodyBottom + 8 * Px + W().DisWndVScroll.Value();
    // The label stands there while the page is scrolled.
    W().DisWndVScroll.SetValue(900);
    const std::vector<int32_t> label = Square(BodyBottom + 3 * Px + 900, BodyLeft + 192 * Px, 16);
    EXPECT_GT(std::count_if(label.begin(), label.end(), [](int32_t c) { return c != pf::vbWhite && c != pf::vbBlack; }),
              0);
    pf::user::ClickAt(W(), pf::vbLeftButton, 0, x, y + 900);
    EXPECT_EQ(CurrentLimit, 0);
    EXPECT_EQ(gNF, ItemCount - 1);
}

TEST_F(PageView, SelectedBlocksInvertAndASecondInversionRestoresEveryPixel) {
    PressTab(true);
    W().DisWndVScroll.SetValue(300);
    const std::vector<int32_t> title = Block(SlotMajorTitle), rows = Block(SlotBodyRows);
    ASSERT_FALSE(title.empty());
    PInfo(KindChannel, SlotBodyRows, AttrSelected) = -1;
    Layout::InvertLayout();
    // The body rows take their major title with them.
    EXPECT_NE(Block(SlotMajorTitle), title);
    EXPECT_NE(Block(SlotBodyRows), rows);
    Layout::InvertLayout();
    EXPECT_EQ(Block(SlotMajorTitle), title);
    EXPECT_EQ(Block(SlotBodyRows), rows);
}

// A block's height as the page view last drew it.
int DrawnHeight(int slot) { return PInfo(gPwork, slot, AttrDrawnBottom) - PInfo(gPwork, slot, AttrDrawnTop); }

TEST_F(PageView, FontAndSizeShowsTheNewSizeAtOnce) {
    PressTab(true);
    const int before = DrawnHeight(SlotPworkTitle);
    ASSERT_GT(before, 0);
    PInfo(KindChannel, SlotPworkTitle, AttrSelected) = -1;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Font("Arial", 48, true));
    pf::user::ChooseMenu(W().LayoutFontSizeItem);
    EXPECT_GT(DrawnHeight(SlotPworkTitle), 2 * before);
}

TEST_F(PageView, MarginsOkShowsTheNewMarginsAtOnceAlsoAfterItsWarning) {
    PressTab(true);
    MarginsWnd::Open();
    MarginsWnd& m = TheMarginsWnd();
    m.TopMarginEF.SetText("2");
    m.LeftMarginEF.SetText("0");  // below the printer's minimum: raised, with the warning
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::Click(m.OKBtn);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    ASSERT_EQ(gPrintT, 2880);
    EXPECT_TRUE(Dotted(Across(gPrintT, gPaperL + 2 * Px, gPrintL - 2 * Px)));
    EXPECT_GT(PInfo(KindChannel, SlotColumnHeaders, AttrDrawnTop), gPrintT);
    ReleaseWindow<MarginsWnd>();
}

// The right margin's dotted line runs down the whole paper: it stops at the
// mode tabs' strip, and the trash stands in the strip, clear of the page.
TEST_F(PageView, ThePageStopsAboveTheTabStripWhereTheTrashStands) {
    PressTab(true);
    const int stripTop = BodyBottom + 2 * Px + W().DisWndVScroll.Value();
    ASSERT_LT(gPrintR, W().DisWndHScroll.Value() + BodyRight);
    ASSERT_TRUE(Dotted(Down(gPrintR, stripTop - 40 * Px, stripTop)));
    for (int32_t c : Down(gPrintR, stripTop + Px, stripTop + 18 * Px)) EXPECT_NE(c, pf::vbBlack);
    EXPECT_GE(Display3::TrashTop(), stripTop);
    EXPECT_LT(Display3::TrashLeft() + 16 * Px, BodyLeft + 240 + Px);
    // A selected block reaching into the strip is inverted above it only.
    PInfo(KindChannel, SlotFixedText, AttrShown) = -1;
    PInfo(KindChannel, SlotFixedText, AttrSelected) = -1;
    PInfo(KindChannel, SlotFixedText, AttrDrawnTop) = static_cast<int16_t>(stripTop - 10 * Px);
    PInfo(KindChannel, SlotFixedText, AttrDrawnBottom) = static_cast<int16_t>(stripTop + 30 * Px);
    PInfo(KindChannel, SlotFixedText, AttrDrawnLeft) = static_cast<int16_t>(gPrintR - 20 * Px);
    PInfo(KindChannel, SlotFixedText, AttrDrawnRight) = static_cast<int16_t>(gPrintR + 20 * Px);
    const std::vector<int32_t> strip = Across(stripTop + 5 * Px, gPrintR - 10 * Px, gPrintR + 10 * Px);
    Layout::InvertLayout();
    EXPECT_EQ(Across(stripTop + 5 * Px, gPrintR - 10 * Px, gPrintR + 10 * Px), strip);
    EXPECT_NE(S().ReadPixel(gPrintR + 5 * Px, stripTop - 5 * Px), pf::vbWhite);
}

}  // namespace

}  // namespace page_view_test
