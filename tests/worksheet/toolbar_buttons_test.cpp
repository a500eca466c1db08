// tests/worksheet/toolbar_buttons_test.cpp: the six buttons' captions in both
// sets, the Shift-click between the sets, and assigning buttons in the
// toolbar set-up window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "state/code_numbers.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/ToolWnd.h"
#include "worksheet/toolbar_buttons.h"
#include "worksheet/view_button.h"

namespace toolbar_buttons_test {

namespace {

using Captions = std::vector<std::string>;

Captions NamesOfButtons() {
    Captions out;
    for (int16_t b = 11; b <= 16; ++b) out.push_back(Display2::FNDisplayBtnNameStr(b));
    return out;
}

Captions ButtonCaptions(pf::Form& w) {
    Captions out;
    for (int b = 11; b <= 16; ++b)
        out.push_back(dynamic_cast<pf::CommandButton*>(w.FindControl("ViewBtn" + std::to_string(b)))->Caption());
    return out;
}

const Captions Standard{"Pos", "Chn", "Dim", "Pos", "Chn", "Dim"};
const Captions Alternate{"Clr", "Tmpl", "CktN", "Pur", "Typ", "CktN"};

class ToolbarButtons : public ShowTables {
protected:
    void TearDown() override {
        DropWindow<ToolWnd>();
        ReleaseWindow<DisplayWnd>();
        ShowTables::TearDown();
    }
};

TEST_F(ToolbarButtons, FactoryTableReadsTheStandardAndAlternateSets) {
    EXPECT_EQ(NamesOfButtons(), Standard);
    ToolbarSet = -1;
    EXPECT_EQ(NamesOfButtons(), Alternate);
    EXPECT_EQ(Display2::FNDisplayBtnNameStr(10), "");
    EXPECT_EQ(Display2::FNDisplayBtnNameStr(17), "");
}

struct CaptionCase {
    const char* name;
    int16_t button;
    int16_t value;
    const char* want;
};

class ButtonCaption : public ShowTables, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(ButtonCaption, NamesTheViewOrSortOrder) {
    ToolbarTable(GetParam().button - 10) = GetParam().value;
    EXPECT_EQ(Display2::FNDisplayBtnNameStr(GetParam().button), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonCaption,
                         ::testing::Values(CaptionCase{"Marked", 11, 20, "Mrkd"},
                                           CaptionCase{"NotMarked", 12, 21, "Unmrk"},
                                           CaptionCase{"Flagged", 13, 22, "Flag"}, CaptionCase{"All", 11, 23, "All"},
                                           CaptionCase{"Custom", 14, 19, "Custom"}, CaptionCase{"Mark", 15, 18, "M"},
                                           CaptionCase{"Text4View", 12, 19, "Tx4"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ToolbarButtons, ShortNameShowsWithoutItsBlanks) {
    CategoryNames(12, ShortName) = "  Spot    ";
    EXPECT_EQ(Display2::FNDisplayBtnNameStr(11), "Spot");
}

TEST_F(ToolbarButtons, ShiftClickSwitchesTheSetsAndBack) {
    DisplayWnd& w = TheDisplayWnd();
    w.Show();
    Display2::DisplayBtnBuild();
    EXPECT_EQ(ButtonCaptions(w), Standard);
    const int16_t view = gIT;
    MainCode5::ViewBtnClick(12, pf::vbShiftMask);
    EXPECT_EQ(ButtonCaptions(w), Alternate);
    EXPECT_EQ(gIT, view);
    MainCode5::ViewBtnClick(11, pf::vbShiftMask);
    EXPECT_EQ(ButtonCaptions(w), Standard);
}

TEST_F(ToolbarButtons, SortButtonSortsTheListedRows) {
    TheDisplayWnd().Show();
    const int16_t channels[3] = {30, 10, 20};
    for (int k = 0; k < 3; ++k) RowList(1, k) = AddItem({{ChannelCategory, channels[k]}});
    gNF = 2;
    SortOrderBroken = -1;
    MainCode5::SortBtnClick(15);  // Standard set: sort order 1, Channel
    EXPECT_EQ(gDIO, 1);
    EXPECT_EQ(SortOrderBroken, 0);
    EXPECT_EQ(RowList(1, 0), 1);
    EXPECT_EQ(gChosen, -1);
}

TEST_F(ToolbarButtons, SetupWindowStoresAViewForAStandardButton) {
    TheDisplayWnd().Show();
    pf::script::QueueModal([](pf::Form& f) {
        auto& w = dynamic_cast<ToolWnd&>(f);
        EXPECT_EQ(w.ViewMenu166Item[8].Caption(), "Circuit Name");
        pf::user::Click(w.ViewBtn12);
        pf::user::ChooseMenu(w.ViewMenu166Item[4]);
        pf::user::Paint(w);
        EXPECT_TRUE(w.ViewMenu166Item[4].Checked());
        pf::user::Click(w.ToolOKBtn);
    });
    pf::user::ChooseMenu(TheDisplayWnd().ToolbarItem);
    EXPECT_EQ(ToolbarTable(2), 5);
    EXPECT_EQ(TheDisplayWnd().ViewBtn12.Caption(), "Typ");
    EXPECT_FALSE(LoadedWindow<ToolWnd>());
}

TEST_F(ToolbarButtons, SetupWindowStoresASortOrderForAnAlternateButton) {
    TheDisplayWnd().Show();
    pf::script::QueueModal([](pf::Form& f) {
        auto& w = dynamic_cast<ToolWnd&>(f);
        pf::user::Click(w.NoOptionBtn[1]);
        pf::user::Paint(w);
        EXPECT_EQ(ButtonCaptions(w), Alternate);
        pf::user::Click(w.ViewBtn15);
        pf::user::ChooseMenu(w.SortedByMenu167Item[15]);
        pf::user::Click(w.ToolOKBtn);
    });
    ToolWnd::OpenFromSetupMenu();
    EXPECT_EQ(ToolbarSet, -1);
    EXPECT_EQ(ToolbarTable(11), 15);
    EXPECT_EQ(ButtonCaptions(TheDisplayWnd()), (Captions{"Clr", "Tmpl", "CktN", "Pur", "Tx2", "CktN"}));
}

TEST_F(ToolbarButtons, RightPressOpensTheWindowWithBuiltCaptions) {
    DisplayWnd& main = TheDisplayWnd();
    main.Show();
    CategoryNames(5, LongName) = "Circuit Num";
    ToolbarEditButton = 14;
    pf::script::QueueModal([](pf::Form& f) {
        auto& w = dynamic_cast<ToolWnd&>(f);
        EXPECT_EQ(w.ViewMenu166Item[7].Caption(), "Circuit Number");
        EXPECT_EQ(ToolbarEditButton, 14);
        pf::user::Click(w.ToolOKBtn);
    });
    main.ViewBtn14.MouseDown(pf::vbRightButton, 0, 10, 10);
    EXPECT_EQ(pf::script::ModalWindows(), (std::vector<std::string>{"ToolWnd"}));
}

TEST_F(ToolbarButtons, ViewFieldPressAreaStartsFiftyTwipsLeftOfTheField) {
    TheDisplayWnd().Show();
    pf::script::QueueModal([](pf::Form& f) {
        auto& w = dynamic_cast<ToolWnd&>(f);
        pf::user::Paint(w);
        pf::script::QueuePopupChoice("");
        pf::user::MouseDown(w, pf::vbLeftButton, 0, 1080, 2660);
        pf::user::MouseDown(w, pf::vbLeftButton, 0, 3085, 2660);
        EXPECT_EQ(pf::script::PopupMenus(), (std::vector<std::string>{"ViewMenu166"}));
        pf::user::Click(w.ToolOKBtn);
    });
    ToolWnd::OpenFromSetupMenu();
}

}  // namespace

}  // namespace toolbar_buttons_test
