// tests/layouts/layout_options_test.cpp: the Layout Options window: what it
// offers per kind, what OK writes back, and what opening it already changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "layouts/LayoutOptionsWnd.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/controls.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "support/ShowTables.h"
#include "worksheet/DisplayWnd.h"

namespace layout_options_test {

namespace {

using Act = std::function<void(LayoutOptionsWnd&)>;

class LayoutOptions : public ShowTables {
protected:
    void TearDown() override {
        ReleaseWindow<DisplayWnd>();
        ShowTables::TearDown();
    }
    // Opens the window on the kind and lets act work inside it.
    static void OpenOn(int kind, int major, const Act& act) {
        gPwork = kind;
        gMajorTyp = major;
        pf::script::QueueModal([act](pf::Form& form) { act(static_cast<LayoutOptionsWnd&>(form)); });
        LayoutOptionsWnd::Open();
    }
    static void ClickOk(LayoutOptionsWnd& w) { pf::user::Click(w.LayOptOKBtn); }
    static void SetOptions(int kind, std::initializer_list<int> options, int16_t value) {
        for (int option : options) PageOpts(kind, option) = value;
    }
};

TEST_F(LayoutOptions, TheMarksListingAlwaysPrintsTitlesOnePerPageWithRepeatedHeaders) {
    SetOptions(KindMarks, {OptCategoryTitle, OptOnePerPage, OptRepeatHeaders}, 0);
    OpenOn(KindMarks, MarkCategory, [](LayoutOptionsWnd& w) {
        EXPECT_TRUE(w.CatTitleBtn.Value());
        EXPECT_FALSE(w.CatColumnBtn.Enabled());
        EXPECT_EQ(w.OnePerPageBtn.Value(), pf::vbGrayed);
        EXPECT_FALSE(w.OnePerPageBtn.Enabled());
        EXPECT_EQ(w.RepeatHeadsBtn.Value(), pf::vbGrayed);
        ClickOk(w);
    });
    for (int option : {OptCategoryTitle, OptOnePerPage, OptRepeatHeaders})
        EXPECT_EQ(PageOpts(KindMarks, option), -1) << option;
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    EXPECT_EQ(WindowOpen(LayoutOptionsWnd::WindowNumber), 0);
}

struct OffCase {
    const char* name;
    int kind, major;
};
class OptionsOffForKind : public LayoutOptions, public ::testing::WithParamInterface<OffCase> {};

TEST_P(OptionsOffForKind, UnusedAndItemsWithoutAreStoredOff) {
    const int kind = GetParam().kind;
    SetOptions(kind, {OptPrintUnused, OptItemsWithout}, -1);
    OpenOn(kind, GetParam().major, [](LayoutOptionsWnd& w) {
        EXPECT_FALSE(w.UnusedBtn.Enabled());
        EXPECT_FALSE(w.WithoutBtn.Enabled());
        ClickOk(w);
    });
    EXPECT_EQ(PageOpts(kind, OptPrintUnused), 0);
    EXPECT_EQ(PageOpts(kind, OptItemsWithout), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OptionsOffForKind,
                         ::testing::Values(OffCase{"SystemHookup", KindSystem, SystemCategory},
                                           OffCase{"Worksheet", KindWorksheet, MarkCategory},
                                           OffCase{"Report", KindReport, ChannelCategory}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(LayoutOptions, ThePageIndexChosenOnOneFocusChartServesTheOther) {
    SetOptions(KindFocus, {OptPageIndex}, 0);
    SetOptions(KindFocus2, {OptPageIndex}, 0);
    OpenOn(KindFocus, PositionCategory, [](LayoutOptionsWnd& w) {
        EXPECT_TRUE(w.PrintIndexBtn.Enabled());
        EXPECT_EQ(w.CategoryAsTxtFrame.Caption(), "Position");
        w.PrintIndexBtn.SetValue(pf::vbChecked);
        ClickOk(w);
    });
    EXPECT_EQ(PageOpts(KindFocus2, OptPageIndex), -1);
    OpenOn(KindFocus2, PositionCategory, [](LayoutOptionsWnd& w) {
        EXPECT_EQ(w.PrintIndexBtn.Value(), pf::vbChecked);
        w.PrintIndexBtn.SetValue(pf::vbUnchecked);
        ClickOk(w);
    });
    EXPECT_EQ(PageOpts(KindFocus, OptPageIndex), 0);
}

TEST_F(LayoutOptions, OpeningOnANumberedKindClearsItsPageIndexEvenWhenCancelled) {
    SetOptions(KindChannel, {OptPageIndex}, -1);
    OpenOn(KindChannel, ChannelCategory, [](LayoutOptionsWnd& w) {
        EXPECT_EQ(w.PrintIndexBtn.Value(), pf::vbGrayed);
        pf::user::Click(w.LayOptCancelBtn);
    });
    EXPECT_EQ(PageOpts(KindChannel, OptPageIndex), 0);
    EXPECT_EQ(DocDirty(DocLayouts), 0);
}

TEST_F(LayoutOptions, OkWritesTheChoicesAndAnEmptyTitleKeepsTheKindsTitle) {
    PaperworkTitles(KindDimmer) = "Dimmer Hookup";
    PworkTitle = "Dimmer Hookup";
    SetOptions(KindDimmer, {OptMajorThick, OptCategoryTitle, OptDimmerTypes}, 0);
    PageOpts(KindDimmer, OptUnitLines) = 1;
    PageOpts(KindDimmer, OptLongHeaderEvery) = -1;
    OpenOn(KindDimmer, DimmerCategory, [](LayoutOptionsWnd& w) {
        EXPECT_TRUE(w.UnitNoneBtn[1].Value());
        EXPECT_EQ(w.LongHeadsBtn.Value(), pf::vbUnchecked);
        EXPECT_TRUE(w.LoadsBtn.Enabled());
        EXPECT_TRUE(w.PrtTypeBtn.Enabled());
        w.LayoutTypeEF.SetText("");
        pf::user::Click(w.MajorThickBtn);
        pf::user::Click(w.UnitNoneBtn[3]);
        pf::user::Click(w.CatTitleBtn);
        w.LongHeadsBtn.SetValue(pf::vbChecked);
        w.PrtTypeBtn.SetValue(pf::vbChecked);
        ClickOk(w);
    });
    EXPECT_EQ(PaperworkTitles(KindDimmer), "Dimmer Hookup");
    EXPECT_EQ(PageOpts(KindDimmer, OptMajorThick), -1);
    EXPECT_EQ(PageOpts(KindDimmer, OptUnitLines), 3);
    EXPECT_EQ(PageOpts(KindDimmer, OptCategoryTitle), -1);
    EXPECT_EQ(PageOpts(KindDimmer, OptLongHeaderEvery), 0);
    EXPECT_EQ(PageOpts(KindDimmer, OptDimmerTypes), -1);

    OpenOn(KindDimmer, DimmerCategory, [](LayoutOptionsWnd& w) {
        w.LayoutTypeEF.SetText("Dimmers");
        ClickOk(w);
    });
    EXPECT_EQ(PaperworkTitles(KindDimmer), "Dimmers");
    EXPECT_EQ(PworkTitle, "Dimmers");
}

TEST_F(LayoutOptions, ColumnGreysRepeatedHeadersAndTitleOnlyClearsThem) {
    SetOptions(KindColor, {OptCategoryTitle, OptRepeatHeaders}, -1);
    OpenOn(KindColor, ColorCategory, [](LayoutOptionsWnd& w) {
        EXPECT_EQ(w.RepeatHeadsBtn.Value(), pf::vbChecked);
        EXPECT_TRUE(w.RepeatHeadsBtn.Enabled());
        pf::user::Click(w.CatColumnBtn);
        EXPECT_EQ(w.RepeatHeadsBtn.Value(), pf::vbGrayed);
        EXPECT_FALSE(w.RepeatHeadsBtn.Enabled());
        pf::user::Click(w.CatTitleBtn);
        EXPECT_EQ(w.RepeatHeadsBtn.Value(), pf::vbUnchecked);
        EXPECT_FALSE(w.RepeatHeadsBtn.Enabled());
        ClickOk(w);
    });
    EXPECT_EQ(PageOpts(KindColor, OptCategoryTitle), -1);
    EXPECT_EQ(PageOpts(KindColor, OptRepeatHeaders), 0);
}

TEST_F(LayoutOptions, TheCheatSheetStoresThinLinesAndColumns) {
    SetOptions(KindCheatSheet, {OptMajorThick, OptCategoryTitle}, -1);
    OpenOn(KindCheatSheet, ChannelCategory, [](LayoutOptionsWnd& w) {
        EXPECT_TRUE(w.MajorThinBtn.Value());
        EXPECT_FALSE(w.MajorThickBtn.Enabled());
        EXPECT_TRUE(w.CatColumnBtn.Value());
        EXPECT_FALSE(w.CatTitleBtn.Enabled());
        EXPECT_EQ(w.CategoryAsTxtFrame.Caption(), "");
        EXPECT_TRUE(w.UnusedBtn.Enabled());
        EXPECT_EQ(w.DittosBtn.Value(), pf::vbGrayed);
        ClickOk(w);
    });
    EXPECT_EQ(PageOpts(KindCheatSheet, OptMajorThick), 0);
    EXPECT_EQ(PageOpts(KindCheatSheet, OptCategoryTitle), 0);
}

TEST_F(LayoutOptions, ListMajorsOfferTheDimmerTableButNotUnusedEntries) {
    OpenOn(KindInstrument, PositionCategory, [](LayoutOptionsWnd& w) {
        EXPECT_TRUE(w.DimRangesBtn.Enabled());
        EXPECT_EQ(w.UnusedBtn.Value(), pf::vbGrayed);
        EXPECT_EQ(w.LoadsBtn.Value(), pf::vbGrayed);
        EXPECT_EQ(w.PrtStatusBtn.Value(), pf::vbGrayed);
        pf::user::Click(w.LayOptCancelBtn);
    });
}

}  // namespace

}  // namespace layout_options_test
