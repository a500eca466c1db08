// tests/worksheet/view_stepping_test.cpp: the View's previous and next steps
// (number Views by blocks of ten, name Views by the neighbouring name, the
// All View by groups of the sort's first key), the arrows that step, and the
// Limits menu's "None".
#include <gtest/gtest.h>

#include <string>

#include "core/text_edits.h"
#include "model/phrase_lists.h"
#include "model/text_to_num.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/view_choice_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/view_group.h"
#include "worksheet/view_stepping.h"
#include "worksheet/worksheet_paint.h"

namespace view_stepping_test {

namespace {

class ViewStepping : public MainWindowShown {
protected:
    static void Item(const std::string& channel, const std::string& position = "") {
        if (position.empty()) AddTypedItem({{ChannelCategory, channel}}, 2);
        else AddTypedItem({{ChannelCategory, channel}, {PositionCategory, position}}, 2);
    }
    // The Channel View showing channels from..from+0.9 (stored in tenths).
    static void ChannelViewAt(int whole) {
        gIT = ViewChannel;
        gWhere = ChannelCategory;
        gChosenHIX = int16_t(whole * 10);
        gChosenHIX2 = int16_t(whole * 10 + 9);
        ChosenIsRange = -1;
    }
    static std::string ListedChannels() {
        std::string out;
        for (int r = 0; r <= gNF; ++r) out += std::to_string(ItemTable(RowList(1, r), ChannelCategory)) + " ";
        return out;
    }
};

TEST_F(ViewStepping, ChannelViewStepsToTheNeighbouringWholeNumber) {
    for (const char* c : {"11", "12", "13", "14"}) Item(c);
    ChannelViewAt(12);
    DisplayMouseCode::DisplayNextClicked();
    EXPECT_EQ(ChosenText, "13");
    EXPECT_EQ(ChosenShown, "13");
    EXPECT_EQ(gChosenHIX, 130);
    EXPECT_EQ(gChosenHIX2, 139);
    EXPECT_EQ(ListedChannels(), "130 ");
    DisplayMouseCode::DisplayLastClicked();
    DisplayMouseCode::DisplayLastClicked();
    EXPECT_EQ(ChosenText, "11");
    EXPECT_EQ(ListedChannels(), "110 ");
}

TEST_F(ViewStepping, NoStepBelowTheFirstValue) {
    Item("0");
    ChannelViewAt(0);
    ChosenText = "0";
    DisplayMouseCode::DisplayLastClicked();
    EXPECT_EQ(gChosenHIX, 0);
    EXPECT_EQ(ChosenText, "0");
}

class AllViewStepping : public ViewStepping {
protected:
    void SetUp() override {
        ViewStepping::SetUp();
        // Two units at each of three positions, listed by Position.
        for (const char* pos : {"1 Pipe", "1 Pipe", "2 Pipe", "2 Pipe", "3 Pipe", "3 Pipe"}) Item("1", pos);
        gIT = ViewAll;
        gDIO = SortDefPosition;
        gNF = 5;
        for (int r = 0; r <= gNF; ++r) RowList(1, r) = int16_t(r);
        TheDisplayWnd().DisWndVScroll.SetMax(gNF);
    }
};

TEST_F(AllViewStepping, NextGoesToTheNextPositionsFirstUnitAtTheTop) {
    gChosen = 0;
    DisplayMouseCode::DisplayNextClicked();
    EXPECT_EQ(gChosen, 2);
    EXPECT_EQ(TheDisplayWnd().DisWndVScroll.Value(), 2);
}

TEST_F(AllViewStepping, PreviousGoesToTheFirstUnitOfThePositionBefore) {
    gChosen = 5;
    gSel(1) = 2;
    DisplayMouseCode::DisplayLastClicked();
    EXPECT_EQ(gChosen, 0);  // the last row: both steps go to the first
    gChosen = 4;
    DisplayMouseCode::DisplayLastClicked();
    EXPECT_EQ(gChosen, 2);
    EXPECT_EQ(gSel(1), 0);
    EXPECT_EQ(TheDisplayWnd().DisWndVScroll.Value(), 2);
}

TEST_F(AllViewStepping, WithoutACurrentRowTheStepsStartFromTheFirstRowShown) {
    gChosen = -1;
    TheDisplayWnd().DisWndVScroll.SetValue(1);
    DisplayMouseCode::DisplayNextClicked();
    EXPECT_EQ(gChosen, 2);
    EXPECT_EQ(TheDisplayWnd().DisWndVScroll.Value(), 2);
    gChosen = -1;
    TheDisplayWnd().DisWndVScroll.SetValue(0);
    DisplayMouseCode::DisplayLastClicked();  // nothing before the first row
    EXPECT_EQ(gChosen, -1);
    EXPECT_EQ(TheDisplayWnd().DisWndVScroll.Value(), 0);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(AllViewStepping, NoRowsOnlyBeeps) {
    gNF = -1;
    gChosen = -1;
    DisplayMouseCode::DisplayNextClicked();
    EXPECT_EQ(gChosen, -1);
}

TEST_F(ViewStepping, LimitNoneClearsTheLimitAndFindsTheRowsAgain) {
    Item("1");
    Item("2");
    gIT = ViewAll;
    CurrentLimit = 3;
    gNF = -1;
    Display::ChooseLimit(0);
    EXPECT_EQ(CurrentLimit, 0);
    EXPECT_EQ(gNF, 1);
    EXPECT_TRUE(TheDisplayWnd().Limit1Item[0].Checked());
}

TEST_F(ViewStepping, LimitNoneInPageLayoutModeDoesNotFindTheRows) {
    Item("1");
    gWorkMode = 1;
    CurrentLimit = 3;
    gNF = -1;
    Display::ChooseLimit(0);
    EXPECT_EQ(CurrentLimit, 0);
    EXPECT_EQ(gNF, -1);
}

// The Position View (3) on its list's name at display position `position`,
// the show holding two units at each of three positions.
class NameViewStepping : public ViewStepping {
protected:
    void SetUp() override {
        ViewStepping::SetUp();
        for (const char* pos : {"1 Pipe", "1 Pipe", "2 Pipe", "2 Pipe", "3 Pipe", "3 Pipe"}) Item("1", pos);
    }
    static void OnName(int position) {
        gIT = ViewPosition;
        gWhere = PositionCategory;
        Display::ChooseViewGroup(PositionList, {CategoryOrderPointers(position, PositionList)});
        ChosenText = PositionName(position);
    }
    static std::string PositionName(int position) {
        return QW2::TrimAll(CategoryPhrases(CategoryOrderPointers(position, PositionList), PositionList));
    }
    static std::string ListedPositions() {
        std::string out;
        for (int r = 0; r <= gNF; ++r) out += std::to_string(RowList(1, r)) + " ";
        return out;
    }
};

TEST_F(NameViewStepping, NextAndPreviousGoToTheNeighbouringNameAlone) {
    ASSERT_EQ(gEX(PositionList), 3);
    OnName(1);
    ChosenIsGroup = 0;
    DisplayMouseCode::DisplayNextClicked();
    EXPECT_EQ(ChosenText, "2 Pipe");
    EXPECT_EQ(ChosenShown, "2 Pipe");
    EXPECT_EQ(ChosenIsGroup, -1);
    EXPECT_EQ(Display::FirstViewGroupPosition(PositionList), 2);
    EXPECT_EQ(ViewGroupNames, std::vector<std::string>{"2 Pipe"});
    EXPECT_EQ(ListedPositions(), "2 3 ");
    DisplayMouseCode::DisplayLastClicked();
    EXPECT_EQ(ChosenText, "1 Pipe");
    EXPECT_EQ(ListedPositions(), "0 1 ");
    EXPECT_TRUE(pf::script::Sounds().empty());
}

struct EndCase {
    const char* name;
    int position;
    bool next;
};

class NameViewEnds : public NameViewStepping, public ::testing::WithParamInterface<EndCase> {};

TEST_P(NameViewEnds, BeepAndChangeNothing) {
    OnName(GetParam().position);
    gNF = -1;
    if (GetParam().next) DisplayMouseCode::DisplayNextClicked();
    else DisplayMouseCode::DisplayLastClicked();
    ASSERT_EQ(pf::script::Sounds().size(), 1u);
    EXPECT_EQ(pf::script::Sounds()[0], "beep");
    EXPECT_EQ(ChosenText, PositionName(GetParam().position));
    EXPECT_EQ(Display::FirstViewGroupPosition(PositionList), GetParam().position);
    EXPECT_EQ(gNF, -1);
}

INSTANTIATE_TEST_SUITE_P(Ends, NameViewEnds,
                         ::testing::Values(EndCase{"PreviousOnTheFirstName", 1, false},
                                           EndCase{"NextOnTheLastName", 3, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(NameViewStepping, NextWithoutAChosenNameDoesNothingAndPreviousBeeps) {
    gIT = ViewPosition;
    gWhere = PositionCategory;
    gNF = -1;
    DisplayMouseCode::DisplayNextClicked();
    EXPECT_TRUE(pf::script::Sounds().empty());
    DisplayMouseCode::DisplayLastClicked();
    EXPECT_EQ(pf::script::Sounds().size(), 1u);
    EXPECT_EQ(gNF, -1);
}

TEST_F(ViewStepping, TheArrowsRightOfTheWorksheetStepTheView) {
    for (const char* c : {"11", "12", "13"}) Item(c);
    ChannelViewAt(12);
    ScrollToItem = 2;
    SortOrderBroken = -1;
    // Laid out in the window, so that the arrows stand clear of the padlock under the body.
    Display::DisplayRefresh();
    const HotRect next = Display4::NextBtnRect(), last = Display4::LastBtnRect();
    EXPECT_EQ(next.left, last.left);
    EXPECT_GT(next.top, last.bottom);
    // The right edge lies outside: nothing happens there.
    pf::user::MouseDown(TheDisplayWnd(), pf::vbLeftButton, 0, next.right, next.top);
    EXPECT_EQ(gChosenHIX, 120);
    pf::user::MouseDown(TheDisplayWnd(), pf::vbLeftButton, 0, next.left, next.top);
    EXPECT_EQ(ChosenText, "13");
    EXPECT_EQ(ListedChannels(), "130 ");
    EXPECT_EQ(ScrollToItem, -1);
    EXPECT_EQ(SortOrderBroken, 0);
    pf::user::MouseDown(TheDisplayWnd(), pf::vbRightButton, 0, last.right - 1, last.bottom - 1);
    EXPECT_EQ(ChosenText, "12");
}

TEST_F(ViewStepping, SystemViewStepsOnlyUpwardsAndFindsNothingThere) {
    ItemTable(0, SystemCategory) = 3;
    gTN = 1;
    gIT = ViewSystem;
    gWhere = SystemCategory;
    gChosenHIX = 3;
    gChosenHIX2 = 3;
    ChosenIsRange = 0;
    DisplayMouseCode::DisplayLastClicked();
    EXPECT_EQ(gChosenHIX, 3);
    DisplayMouseCode::DisplayNextClicked();
    EXPECT_EQ(gChosenHIX, 13);
    EXPECT_EQ(gChosenHIX2, 22);
    EXPECT_EQ(gNF, -1);
}

}  // namespace

}  // namespace view_stepping_test
