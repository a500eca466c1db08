// tests/worksheet/flag_windows_test.cpp: the Worksheet Flags & Colors window
// (filling, tabs, fields, the "List" and color dialog, "&Done") and the
// Choosing Flags window (hover texts, the choice by x, the Flagged view).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DetectIdleTimeWnd.h"
#include "core/one_window.h"
#include "core/text_edits.h"
#include "model/phrase_lists.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/hand_back.h"
#include "platform/drawing/window_surface.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/form.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/view_choice_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/FlagChooseWnd.h"
#include "worksheet/WorkColorWnd.h"
#include "worksheet/color_flags.h"
#include "worksheet/view_choice.h"

namespace flag_windows_test {

namespace {

constexpr int16_t Purpose = PurposeCategory;
// A point in tab t of the strip, in the strip's own twips.
constexpr float StripX = 5100;
float TabY(int t) { return 165 + 555 * (t - 1) + 200; }

class FlagWindows : public MainWindowShown {
protected:
    void TearDown() override {
        ReleaseWindow<WorkColorWnd>();
        ReleaseWindow<FlagChooseWnd>();
        ReleaseWindow<ChooseNameWnd>();
        MainWindowShown::TearDown();
    }
    // Setup > Worksheet Flags & Colors..., which shows the window modeless.
    static WorkColorWnd& OpenFlags() {
        pf::user::ChooseMenu(TheDisplayWnd().WorksheetFlagsItem);
        WorkColorWnd& w = TheWorkColorWnd();
        EXPECT_TRUE(w.Visible());
        pf::user::Paint(w);
        return w;
    }
    static void PressTab(WorkColorWnd& w, float y) { w.Picture1.MouseDown(pf::vbLeftButton, 0, StripX, y); }
    static int CheckedEntry(const pf::ControlArray<pf::Menu>& items, int last) {
        for (int e = 0; e <= last; ++e)
            if (items[e].Checked()) return e;
        return -1;
    }
};

struct FillCase {
    const char* name;
    int16_t editedFlag, kind, category;
    int16_t tab, kindEntry, categoryShown;
};

class FlagsWindowFilling : public FlagWindows, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FlagsWindowFilling, ShowsTheTabAndItsConditionWithUnknownValuesMended) {
    const FillCase& c = GetParam();
    const int16_t flag = c.editedFlag >= 1 && c.editedFlag <= 6 ? c.editedFlag : int16_t{1};
    EditedFlag = c.editedFlag;
    FlagKind(flag) = c.kind;
    FlagCategory(flag) = c.category;
    FlagRelation(flag) = 1;
    FlagText(flag) = "  Front ";
    FlagOn(2) = -1;
    WorkColorWnd& w = OpenFlags();
    EXPECT_EQ(EditedFlag, c.tab);
    EXPECT_EQ(CheckedEntry(w.Flags121Item, 6), c.kindEntry);
    EXPECT_EQ(CheckedEntry(w.Flags114Item, 20), c.categoryShown);
    EXPECT_EQ(w.ColorCatTxt.Text(), "Front");
    EXPECT_TRUE(w.IsBtn[1].Value());
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(w.ActiveBox(k).Value(), k == 2 ? pf::vbChecked : pf::vbUnchecked) << k;
    pf::user::Click(w.OKColorBtn);
    EXPECT_EQ(FlagCategory(flag), c.categoryShown);
    EXPECT_EQ(FlagText(flag), "Front");
    EXPECT_EQ(FlagRelation(flag), 1);
}

INSTANTIATE_TEST_SUITE_P(Tables, FlagsWindowFilling,
                         ::testing::Values(FillCase{"EditedFlagZeroOpensTabOne", 0, 2, 14, 1, 2, 14},
                                           FillCase{"NegativeCategoryIsPosition", 3, 1, -5, 3, 1, PositionCategory},
                                           FillCase{"NegativeKindIsLights", 2, -1, Purpose, 2, 0, Purpose},
                                           FillCase{"AnyKindIsAll", 6, FlagAnyKind, Text1Category, 6, 6,
                                                    Text1Category}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FlagWindows, SwitchingTabsStoresTheTabLeftFirst) {
    EditedFlag = 2;
    FlagText(4) = "Wash";
    WorkColorWnd& w = OpenFlags();
    w.ColorCatTxt.SetText("Front ");
    pf::user::Click(w.IsBtn[2]);
    pf::user::Click(w.ColorActiveBtn5);
    PressTab(w, TabY(4));
    EXPECT_EQ(FlagText(2), "Front ");
    EXPECT_EQ(FlagRelation(2), 2);
    EXPECT_EQ(FlagOn(5), -1);
    EXPECT_EQ(EditedFlag, 4);
    EXPECT_EQ(w.ColorCatTxt.Text(), "Wash");
    // The current tab again, or the strip between two tabs, changes nothing.
    w.ColorCatTxt.SetText("Spot");
    PressTab(w, TabY(4));
    PressTab(w, 719);
    w.Picture1.DblClick();  // no color dialog either
    EXPECT_EQ(FlagText(4), "Wash");
    EXPECT_EQ(EditedFlag, 4);
    EXPECT_TRUE(pf::script::Dialogs().empty());
}

struct KindCase {
    const char* name;
    int entry;
    int16_t kind;
};
class FlagsWindowKind : public FlagWindows, public ::testing::WithParamInterface<KindCase> {};

TEST_P(FlagsWindowKind, ChoosingAKindStoresIt) {
    EditedFlag = 3;
    WorkColorWnd& w = OpenFlags();
    pf::user::ChooseMenu(w.Flags121Item[GetParam().entry]);
    EXPECT_EQ(FlagKind(3), GetParam().kind);
    pf::user::Paint(w);
    EXPECT_EQ(CheckedEntry(w.Flags121Item, 6), GetParam().entry);
}

INSTANTIATE_TEST_SUITE_P(Tables, FlagsWindowKind,
                         ::testing::Values(KindCase{"All", 6, FlagAnyKind}, KindCase{"Power", 4, 4},
                                           KindCase{"Lights", 0, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FlagWindows, ListIsOfferedForTheCategoriesWithPhraseLists) {
    FlagCategory(1) = ChannelCategory;
    EditedFlag = 1;
    WorkColorWnd& w = OpenFlags();
    EXPECT_FALSE(w.WorkListBtn.Enabled());
    pf::user::ChooseMenu(w.Flags114Item[Purpose]);
    EXPECT_TRUE(w.WorkListBtn.Enabled());
    EXPECT_EQ(FlagCategory(1), Purpose);
    pf::user::ChooseMenu(w.Flags114Item[ChannelCategory]);
    EXPECT_FALSE(w.WorkListBtn.Enabled());
    pf::user::ChooseMenu(w.Flags114Item[Text4Category]);
    EXPECT_TRUE(w.WorkListBtn.Enabled());
}

TEST_F(FlagWindows, ANameChosenFromTheListBecomesTheFlagsText) {
    FillNames(Purpose - FirstListCategory, {"Area", "Wash"});
    FlagCategory(1) = Purpose;
    FlagText(1) = "Wash";
    EditedFlag = 1;
    WorkColorWnd& w = OpenFlags();
    pf::user::Click(w.WorkListBtn);
    EXPECT_EQ(ChooseRequester, RequesterFlagText);
    EXPECT_EQ(gSC, 0);
    EXPECT_TRUE(TheChooseNameWnd().Visible());
    ChosenName = "Area";
    Lists::HandChosenNameBack(false);
    EXPECT_EQ(w.ColorCatTxt.Text(), "Area");
    EXPECT_EQ(FlagText(1), "Wash");  // stored with the next store only
}

TEST_F(FlagWindows, DoneAddsANewNameAndMarksTheSettingsChanged) {
    FlagCategory(1) = Purpose;
    EditedFlag = 1;
    DocDirty(DocSettings) = 0;
    WorkColorWnd& w = OpenFlags();
    w.ColorCatTxt.SetText("Backlight");
    pf::user::Click(w.IsBtn[0]);
    pf::user::Click(w.ColorActiveBtn1);
    pf::user::Click(w.OKColorBtn);
    QW1::FNOneFifty("Backlight", Purpose - FirstListCategory, 1);
    EXPECT_NE(gHIX, 0);
    EXPECT_EQ(FlagValue(1), gHIX);
    EXPECT_EQ(FlagOn(1), -1);
    EXPECT_EQ(DocDirty(DocSettings), -1);
    EXPECT_FALSE(LoadedWindow<WorkColorWnd>());
    EXPECT_EQ(WindowOpen(WindowWorkColor), 0);
}

// A text past a name's width typed into the flag's box, whatever the
// relation: cut where it is typed, told once, the box showing what is kept;
// the stores after it, and the flags' values worked out again at a start,
// File > Open or New, tell nothing more.
struct LongTextCase {
    const char* name;
    int relation;
};

class FlagsWindowLongText : public FlagWindows, public ::testing::WithParamInterface<LongTextCase> {};

TEST_P(FlagsWindowLongText, IsCutWhereTypedAndToldOnce) {
    std::string typed;
    while (typed.size() <= std::size_t(PhraseWidth)) typed += "Balcony rail ";
    const std::string kept = KeptPhrase(typed);
    FlagCategory(1) = Purpose;
    EditedFlag = 1;
    WorkColorWnd& w = OpenFlags();
    w.ColorCatTxt.SetText(typed);
    pf::user::Click(w.IsBtn[GetParam().relation]);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    PressTab(w, TabY(2));
    EXPECT_EQ(FlagText(1), kept);
    PressTab(w, TabY(1));
    EXPECT_EQ(w.ColorCatTxt.Text(), kept);
    pf::user::ChooseMenu(w.Flags121Item[0]);
    pf::user::Click(w.OKColorBtn);
    Display::FigureFlagValues();
    EXPECT_EQ(FlagText(1), kept);
    std::vector<std::string> told;
    for (const auto& m : pf::script::Messages()) told.push_back(m.prompt);
    EXPECT_EQ(told, std::vector<std::string>{"Sorry!\r\nThis text was too long:\r\n" + QW2::TrimAll(typed) +
                                             "\r\nIt has been shortened to 80 char."});
}

INSTANTIATE_TEST_SUITE_P(Relations, FlagsWindowLongText,
                         ::testing::Values(LongTextCase{"Is", 0}, LongTextCase{"Contains", 2}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FlagWindows, OnlyDoneClosesIt) {
    WorkColorWnd& w = OpenFlags();
    pf::user::Key(w, pf::vbKeyEscape);
    pf::user::CloseBox(w);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(WindowOpen(WindowWorkColor), -1);
}

TEST_F(FlagWindows, TheColorDialogStartsAtTheFlagsColorAndItsCancelChangesNothing) {
    const int32_t before = FlagColor(3);
    EditedFlag = 3;
    WorkColorWnd& w = OpenFlags();
    PressTab(w, TabY(3));
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    w.Picture1.DblClick();
    EXPECT_EQ(FlagColor(3), before);
    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    EXPECT_EQ(pf::script::Dialogs()[0].kind, pf::DialogKind::Color);
    EXPECT_EQ(pf::script::Dialogs()[0].settings.color, before);
    EXPECT_TRUE(pf::script::Dialogs()[0].settings.flags & pf::cdlCCRGBInit);
    constexpr int32_t chosen = 0x204060;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Color(chosen));
    w.Picture1.DblClick();
    EXPECT_EQ(FlagColor(3), chosen);
    pf::user::Paint(w);
    EXPECT_EQ(w.Picture1.Surface().ReadPixel(5120, TabY(3) - 50), chosen);
    EXPECT_EQ(w.Surface().ReadPixel(2000, 210), chosen);
    EXPECT_EQ(w.Surface().ReadPixel(2000, 3285), chosen);
}

// The tabs were once drawn only while this window was the active one; a
// repaint while another window is active must draw them all the same.
TEST_F(FlagWindows, ARepaintWhileAnotherWindowIsActiveDrawsTheTabsAndBands) {
    EditedFlag = 2;
    WorkColorWnd& w = OpenFlags();
    w.Picture1.Surface().Clear();
    w.Surface().Clear();
    FlagChooseWnd::ShowChooser();
    ASSERT_EQ(pf::ActiveFormName(), "FlagChooseWnd");
    pf::user::Paint(w);
    for (int t = 1; t <= 6; ++t) EXPECT_EQ(w.Picture1.Surface().ReadPixel(5120, TabY(t) - 50), FlagColor(t)) << t;
    EXPECT_EQ(w.Surface().ReadPixel(2000, 210), FlagColor(2));
}

// The Choosing Flags window.
class FlagChooser : public FlagWindows {
protected:
    static FlagChooseWnd& ShowChooser() {
        PreviousView = gIT = ViewFlagged;
        ChooseRequester = RequesterView;
        MainCode::GetDisplayChoice();
        FlagChooseWnd& w = TheFlagChooseWnd();
        EXPECT_TRUE(w.Visible());
        return w;
    }
};

class FlagChooserIdleRun : public FlagChooser {
protected:
    // Items 1 and 3 have the Purpose flag 3 looks for, item 2 another.
    void BeforeShown() override {
        const int16_t wash = AddName(Purpose - FirstListCategory, "Wash");
        const int16_t area = AddName(Purpose - FirstListCategory, "Area");
        first_ = AddItem({{Purpose, wash}});
        AddItem({{Purpose, area}});
        third_ = AddItem({{Purpose, wash}});
        FlagCategory(3) = Purpose;
        FlagText(3) = "Wash";
        FlagKind(3) = FlagAnyKind;
        Display::FigureFlagValues();
        FlagOn(3) = 0;
    }
    // The idle run's dispatcher, as the program's timer runs it.
    static void IdleRun() {
        DetectIdleTimeWnd idle;
        idle.Load();
        idle.DetectIdleTimeCtrl.SetEnabled(false);
        idle.CheckNulls();
    }
    static std::vector<int16_t> Rows() {
        std::vector<int16_t> rows;
        for (int r = 0; r <= gNF; ++r) rows.push_back(RowList(1, r));
        return rows;
    }
    int16_t first_ = 0, third_ = 0;
};

TEST_F(FlagChooserIdleRun, AClickOnTheThirdBoxListsThatFlagsItemsAfterTheIdleRun) {
    FlagChooseWnd& w = ShowChooser();
    pf::user::ClickAt(w, pf::vbLeftButton, 0, 2000, 400);
    EXPECT_EQ(FlagOn(3), -1);
    EXPECT_EQ(FlaggedViewCondition, 3);
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(w.Loaded());
    EXPECT_EQ(gProgressType, BusyHandingBack);
    IdleRun();
    EXPECT_EQ(gIT, ViewFlagged);
    EXPECT_EQ(gProgressType, 0);
    EXPECT_EQ(Rows(), (std::vector<int16_t>{first_, third_}));
}

// The flags window's "List" borrows the chooser in between: the click still
// applies the View.
TEST_F(FlagChooserIdleRun, AChoiceAfterTheFlagsListBorrowedTheChooserStillAppliesTheView) {
    FlagChooseWnd& w = ShowChooser();
    ChooseRequester = RequesterFlagText;
    pf::user::ClickAt(w, pf::vbLeftButton, 0, 2000, 400);
    IdleRun();
    EXPECT_EQ(gProgressType, 0);
    EXPECT_EQ(Rows(), (std::vector<int16_t>{first_, third_}));
}

struct PressCase {
    const char* name;
    float x, y;
    int16_t flag;
};
class FlagChooserPress : public FlagChooser, public ::testing::WithParamInterface<PressCase> {};

TEST_P(FlagChooserPress, ChoosesByXAlone) {
    FlagChooseWnd& w = ShowChooser();
    pf::user::MouseDown(w, pf::vbLeftButton, 0, GetParam().x, GetParam().y);
    EXPECT_EQ(FlaggedViewCondition, GetParam().flag);
    EXPECT_EQ(FlagOn(GetParam().flag), -1);
}

INSTANTIATE_TEST_SUITE_P(Tables, FlagChooserPress,
                         ::testing::Values(PressCase{"BelowTheFirstBox", 500, 800, 1},
                                           PressCase{"RightOfTheLastBox", 4400, 300, 6},
                                           PressCase{"OnTheSecondBoxsLeftEdge", 1020, 300, 2},
                                           PressCase{"JustLeftOfTheSixthBox", 3539, 500, 5}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FlagChooser, TheLabelDescribesTheFlagUnderTheMouse) {
    FlagText(1) = "Front";
    FlagCategory(2) = ChannelCategory;
    FlagChooseWnd& w = ShowChooser();
    pf::user::MouseMove(w, 0, 0, 700, 400);
    EXPECT_EQ(w.FlagChooseTxt.Caption(), Display::FNMakeFlagStr(1));
    pf::user::MouseMove(w, 0, 0, 1300, 400);
    EXPECT_EQ(w.FlagChooseTxt.Caption(), Display::FNMakeFlagStr(2));
    EXPECT_NE(Display::FNMakeFlagStr(1), Display::FNMakeFlagStr(2));
    pf::user::MouseMove(w, 0, 0, 1300, 705);
    EXPECT_EQ(w.FlagChooseTxt.Caption(), "");
}

TEST_F(FlagChooser, EditOpensTheFlagsWindowModally) {
    FlagChooseWnd& w = ShowChooser();
    pf::script::QueueModal([](pf::Form& f) {
        EXPECT_EQ(f.Name(), "WorkColorWnd");
        pf::user::Click(dynamic_cast<WorkColorWnd&>(f).OKColorBtn);
    });
    pf::user::Click(w.EditBtn);
    EXPECT_EQ(pf::script::ModalWindows(), (std::vector<std::string>{"WorkColorWnd"}));
    EXPECT_FALSE(LoadedWindow<WorkColorWnd>());
}

TEST_F(FlagChooser, ItsCloseBoxUnloadsItKeepingItsPlace) {
    FlagChooseWnd& w = ShowChooser();
    pf::user::CloseBox(w);
    EXPECT_FALSE(w.Loaded());
    EXPECT_EQ(WindowOpen(WindowFlagChoose), 0);
    EXPECT_NE(WindowPlace(WindowFlagChoose, PlaceWidth), 0);
    EXPECT_EQ(FlaggedViewCondition, 0);
    EXPECT_EQ(SpecialQueue(0), 0);
}

}  // namespace

}  // namespace flag_windows_test
