// tests/layouts/LayoutDupeWnd_test.cpp: the Layout Duplicating window as
// Edit > Clone... opens it in page-layout mode: its rows, the clicks on its
// list, select-all, what OK copies and repairs, and the list as drawn.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "layouts/LayoutDupeWnd.h"
#include "layouts/layout_copy.h"
#include "layouts/layout_dupe.h"
#include "layouts/layout_repair.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/screen.h"
#include "state/layout_tables.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "worksheet/DisplayWnd.h"

namespace LayoutDupeWnd_test {

namespace {

constexpr int16_t SourceKind = KindDimmer;
constexpr int MarkMiddleX = (Layout::DupeMarkLeft + Layout::DupeListRight) / 2;

class LayoutDupe : public MainWindowShown {
protected:
    LayoutDupe() : MainWindowShown(StartUp::FactoryLayouts) {}
    void TearDown() override {
        ReleaseWindow<LayoutDupeWnd>();
        MainWindowShown::TearDown();
    }
    // Edit > Clone... in page-layout mode on the source kind.
    static LayoutDupeWnd& Open() {
        gWorkMode = 1;
        gPwork = SourceKind;
        PworkTitle = PaperworkTitles(SourceKind);
        pf::user::ChooseMenu(TheDisplayWnd().CloneItem);
        LayoutDupeWnd& w = TheLayoutDupeWnd();
        pf::user::Paint(w);
        DocDirty(DocLayouts) = 0;
        return w;
    }
    static int Pitch(LayoutDupeWnd& w) {
        pf::Surface& s = w.Surface();
        s.SetFontFace("Arial");
        s.SetFontPoints(10);
        return pf::CInt(s.MeasureHeight("Testy")) + pf::ScreenTwipsPerPixelY();
    }
    // A press in the list at the middle of shown row `row` (0 the first row shown).
    static void ClickRow(LayoutDupeWnd& w, int row) {
        pf::user::ClickAt(w, pf::vbLeftButton, 0, 2000, Layout::DupeListTop + row * Pitch(w) + Pitch(w) / 2);
    }
    static std::set<int> Targets() {
        std::set<int> chosen;
        for (int kind = 0; kind <= LastKind; ++kind)
            if (ScratchList(kind) != 0) chosen.insert(kind);
        return chosen;
    }
    // Dark pixels in the mark box of shown row `row`.
    static int MarkInk(LayoutDupeWnd& w, int row) {
        const int px = pf::ScreenTwipsPerPixelY();
        const int top = Layout::DupeListTop + row * Pitch(w);
        int ink = 0;
        for (int y = top + px; y < top + Pitch(w) - 2 * px; y += px)
            for (int x = Layout::DupeMarkLeft + px; x < Layout::DupeListRight - px; x += px)
                if (w.Surface().ReadPixel(x, y) != pf::vbWhite) ++ink;
        return ink;
    }
};

// It opens over the page, not over the main window's caption and menu bar.
TEST_F(LayoutDupe, OpensInsideTheMainWindowBelowItsMenuBar) {
    DisplayWnd& main = TheDisplayWnd();
    main.Move(600, 900, 12000, 8000);
    const LayoutDupeWnd& w = Open();
    const int frame = (main.Width() - main.ScaleWidth()) / 2;
    EXPECT_GE(w.Top(), main.Top() + main.Height() - frame - main.ScaleHeight());
    EXPECT_GE(w.Left(), main.Left() + frame);
    EXPECT_LT(w.Top(), main.Top() + main.Height());
    EXPECT_LT(w.Left(), main.Left() + main.Width());
}

TEST_F(LayoutDupe, CloneInPageModeOpensTheWindowOnTheSourceWithNoTargets) {
    ScratchList(KindSystem) = -1;
    LayoutDupeWnd& w = Open();
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.Caption(), "Layout Duplicating");
    EXPECT_EQ(WindowOpen(LayoutDupeWnd::WindowNumber), -1);
    EXPECT_EQ(w.LCopyPWorkTxt.Caption(), PaperworkTitles(SourceKind));
    EXPECT_TRUE(Targets().empty());
    EXPECT_EQ(ScratchTexts(SourceKind), PaperworkTitles(SourceKind) + " = (N/A) =");
    EXPECT_EQ(ScratchTexts(KindFocus), PaperworkTitles(KindFocus) + " (1 column)");
    EXPECT_EQ(ScratchTexts(KindFocus2), PaperworkTitles(KindFocus2) + " (2 column)");
    EXPECT_EQ(ScratchTexts(KindChannel), PaperworkTitles(KindChannel));
    w.ShortHeaderBtn.ForEach([](pf::CheckBox& box, int) { EXPECT_EQ(box.Value(), pf::vbUnchecked); });
    pf::user::Click(w.LayCopyCanBtn);
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(WindowOpen(LayoutDupeWnd::WindowNumber), 0);
}

TEST_F(LayoutDupe, CloneInWorksheetModeLeavesTheWindowClosed) {
    gWorkMode = 0;
    pf::user::ChooseMenu(TheDisplayWnd().CloneItem);
    EXPECT_EQ(WindowOpen(LayoutDupeWnd::WindowNumber), 0);
}

TEST_F(LayoutDupe, ClicksToggleTheKindOfTheRowAndTheSourceOnlyBeeps) {
    LayoutDupeWnd& w = Open();
    ClickRow(w, KindChannel);
    ClickRow(w, KindInstrument);
    EXPECT_EQ(Targets(), (std::set<int>{KindChannel, KindInstrument}));
    EXPECT_EQ(ScratchList(KindChannel), -1);
    ClickRow(w, KindChannel);
    EXPECT_EQ(Targets(), (std::set<int>{KindInstrument}));
    ClickRow(w, SourceKind);
    EXPECT_EQ(Targets(), (std::set<int>{KindInstrument}));
    EXPECT_EQ(pf::script::Sounds(), std::vector<std::string>{"beep"});
}

struct PressCase {
    const char* name;
    int scroll;    // the scroll bar's value
    int yFromTop;  // the press, twips from the list's top; < 0 above it
    int wantKind;  // -1: nothing chosen
};
class DupePress : public LayoutDupe, public ::testing::WithParamInterface<PressCase> {};

// Rows are counted from the list's top truncating toward zero; a kind beyond
// the rows shown still counts while its number is at most 23.
TEST_P(DupePress, ChoosesTheKindAtThatHeight) {
    LayoutDupeWnd& w = Open();
    w.LDupeScrollBar.SetValue(GetParam().scroll);
    const int pitch = Pitch(w);
    const int y = GetParam().yFromTop == 9999 ? 10 * pitch + 5 : GetParam().yFromTop;
    pf::user::ClickAt(w, pf::vbLeftButton, 0, 2000, Layout::DupeListTop + y);
    const std::set<int> want = GetParam().wantKind < 0 ? std::set<int>{} : std::set<int>{GetParam().wantKind};
    EXPECT_EQ(Targets(), want);
}

INSTANTIATE_TEST_SUITE_P(Presses, DupePress,
                         ::testing::Values(PressCase{"FirstRow", 1, 5, 0}, PressCase{"JustAboveTheList", 1, -60, 0},
                                           PressCase{"ScrolledFirstRow", 6, 5, 5},
                                           PressCase{"BelowTheRowsShown", 1, 9999, 10},
                                           PressCase{"PastTheLastKind", 22, 9999, -1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(LayoutDupe, SelectAllChoosesEveryOtherKindOrClearsThemAll) {
    LayoutDupeWnd& w = Open();
    pf::user::Click(w.SelectAllBtn);
    EXPECT_EQ(Targets().size(), 23u);
    EXPECT_EQ(Targets().count(SourceKind), 0u);
    ClickRow(w, KindChannel);
    ASSERT_EQ(Targets().size(), 22u);
    pf::user::Click(w.SelectAllBtn);
    EXPECT_TRUE(Targets().empty());
    ClickRow(w, KindWorksheet);
    pf::user::Click(w.SelectAllBtn);
    EXPECT_TRUE(Targets().empty());
}

TEST_F(LayoutDupe, ChosenRowsShowACheckMarkAndOnlyKindsUpTo23AreDrawn) {
    LayoutDupeWnd& w = Open();
    ClickRow(w, KindChannel);
    EXPECT_GT(MarkInk(w, KindChannel), 10);
    EXPECT_EQ(MarkInk(w, KindWorksheet), 0);
    EXPECT_EQ(MarkInk(w, SourceKind), 0);
    // At its end the list shows kinds 22 and 23 and nothing below them.
    ScratchList(KindReport) = -1;
    w.LDupeScrollBar.SetValue(w.LDupeScrollBar.Max());
    EXPECT_EQ(MarkInk(w, 0), 0);
    EXPECT_GT(MarkInk(w, 1), 10);
    const int belowRows = Layout::DupeListTop + 2 * Pitch(w) + Pitch(w) / 2;
    for (int x = Layout::DupeListLeft + 30; x < Layout::DupeListRight - 30; x += 15)
        ASSERT_EQ(w.Surface().ReadPixel(x, belowRows), pf::vbWhite) << x;
}

struct PartCase {
    const char* name;
    int part;
};
class DupePart : public LayoutDupe, public ::testing::WithParamInterface<PartCase> {};

// Each part copies what it names to every chosen kind, and nothing else.
TEST_P(DupePart, OKCopiesTheTickedPartToTheChosenKindsOnly) {
    const int part = GetParam().part;
    constexpr int16_t TargetKind = KindColor, Other = KindTemplate, Marked = 77;
    for (int slot = 0; slot <= LastSlot; ++slot) PInfo(SourceKind, slot, AttrCapitals) = Marked;
    ShortHt(SourceKind) = 321;
    for (int opt = 1; opt <= 13; ++opt) PageOpts(SourceKind, opt) = 7;
    Margins(SourceKind, MarginLeft) = 99;
    const int16_t shortHt = ShortHt(TargetKind), margin = Margins(TargetKind, MarginLeft);
    LayoutDupeWnd& w = Open();
    ClickRow(w, TargetKind);
    pf::user::Click(w.ShortHeaderBtn[part]);
    pf::user::Click(w.LayCopyOKBtn);
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    const std::set<int> slots[4] = {{0, 1, 2, 3, 4, 11}, {5, 6, 7, 8, 9, 10}, {13, 19, 20, 21}, {22, 23}};
    for (int slot = 0; slot <= LastSlot; ++slot) {
        const bool copied = part < 4 && slots[part].count(slot) > 0;
        EXPECT_EQ(PInfo(TargetKind, slot, AttrCapitals) == Marked, copied) << slot;
        EXPECT_NE(PInfo(Other, slot, AttrCapitals), Marked) << slot;
    }
    EXPECT_EQ(ShortHt(TargetKind), part == Layout::PartShortHeader ? 321 : shortHt);
    EXPECT_EQ(PageOpts(TargetKind, 1) == 7, part == Layout::PartOptions);
    EXPECT_EQ(Margins(TargetKind, MarginLeft), part == Layout::PartMargins ? 99 : margin);
}

INSTANTIATE_TEST_SUITE_P(Parts, DupePart,
                         ::testing::Values(PartCase{"ShortHeader", 0}, PartCase{"LongHeader", 1}, PartCase{"Body", 2},
                                           PartCase{"Footers", 3}, PartCase{"LayoutOptions", 4},
                                           PartCase{"Margins", 5}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(LayoutDupe, LayoutOptionsLeaveTheTargetsOptionsOutsideOneToThirteen) {
    constexpr int16_t TargetKind = KindInstrument;
    for (int opt = 0; opt <= LastPageOption; ++opt) {
        PageOpts(SourceKind, opt) = -1;
        PageOpts(TargetKind, opt) = 0;
    }
    LayoutDupeWnd& w = Open();
    ClickRow(w, TargetKind);
    pf::user::Click(w.ShortHeaderBtn[Layout::PartOptions]);
    pf::user::Click(w.LayCopyOKBtn);
    for (int opt = 0; opt <= LastPageOption; ++opt)
        EXPECT_EQ(PageOpts(TargetKind, opt), opt >= 1 && opt <= 13 ? -1 : 0) << opt;
}

// Nothing to copy marks nothing changed, but every kind is still repaired:
// the worksheet never keeps its column widths locked.
TEST_F(LayoutDupe, OKWithNothingToCopyStillRepairsEveryKind) {
    // Repaired once as a layout file's read does, so only the lock is left to mend.
    for (int16_t kind = 0; kind <= LastKind; ++kind) Layout::ValidateLayout(kind);
    PageOpts(KindWorksheet, OptWidthsLocked) = -1;
    LayoutDupeWnd& w = Open();
    pf::user::Click(w.ShortHeaderBtn[Layout::PartMargins]);
    pf::user::Click(w.LayCopyOKBtn);
    EXPECT_EQ(DocDirty(DocLayouts), 0);
    EXPECT_EQ(PageOpts(KindWorksheet, OptWidthsLocked), 0);
    LayoutDupeWnd& again = Open();
    ClickRow(again, KindChannel);
    const int16_t margin = Margins(KindChannel, MarginTop);
    Margins(SourceKind, MarginTop) = int16_t(margin + 10);
    pf::user::Click(again.LayCopyOKBtn);
    EXPECT_EQ(DocDirty(DocLayouts), 0);
    EXPECT_EQ(Margins(KindChannel, MarginTop), margin);
}

}  // namespace

}  // namespace LayoutDupeWnd_test
