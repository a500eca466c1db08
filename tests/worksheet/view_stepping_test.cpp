// tests/worksheet/view_stepping_test.cpp: the View's previous and next steps
// (number Views by blocks of ten, the All View by groups of the sort's first
// key) and the Limits menu's "None".
#include <gtest/gtest.h>

#include <string>

#include "model/phrase_lists.h"
#include "model/text_to_num.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/view_stepping.h"

namespace {

constexpr int16_t Channel = 1, Position = 12;
constexpr int16_t ChannelView = 1, PositionSort = 0;

class ViewStepping : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        TheDisplayWnd().Show();
    }
    void TearDown() override {
        UnloadDisplayWnd();
        ShowTables::TearDown();
    }
    static void Item(const std::string& channel, const std::string& position = "") {
        ItemTable(gTN, Channel) = QW1::FNTextToNum(channel, Channel, 2);
        if (!position.empty()) ItemTable(gTN, Position) = QW1::FNTextToNum(position, Position, 2);
        ++gTN;
    }
    // The Channel View showing channels from..from+0.9 (stored in tenths).
    static void ChannelViewAt(int whole) {
        gIT = ChannelView;
        gWhere = Channel;
        gChosenHIX = int16_t(whole * 10);
        gChosenHIX2 = int16_t(whole * 10 + 9);
        ChosenIsRange = -1;
    }
    static std::string ListedChannels() {
        std::string out;
        for (int r = 0; r <= gNF; ++r) out += std::to_string(ItemTable(RowList(1, r), Channel)) + " ";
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
        gDIO = PositionSort;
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

}  // namespace
