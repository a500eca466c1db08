// tests/worksheet/view_choice_test.cpp: how a View gets its value: typed, from
// the name chooser, or from the flag chooser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/text_to_num.h"
#include "phrases/ChooseNameWnd.h"
#include "platform/scripting/script.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/view_choice_state.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/view_choice.h"

namespace view_choice_test {

namespace {

class ViewChoice : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        for (const char* channel : {"13", "12", "12A", "14"}) AddTypedItem({{ChannelCategory, channel}});
        gNF = -1;
    }
    // Chooses the View as the View buttons do: the old one kept first.
    void Choose(int16_t view) {
        PreviousView = view;
        gIT = view;
        MainCode::GetDisplayChoice();
    }
    static std::vector<int16_t> Rows() {
        std::vector<int16_t> rows;
        for (int r = 0; r <= gNF; ++r) rows.push_back(RowList(1, r));
        return rows;
    }
    static const pf::script::ShownMessage& OnlyQuestion() {
        EXPECT_EQ(pf::script::Messages().size(), 1u);
        return pf::script::Messages().back();
    }
};

TEST_F(ViewChoice, TypedValueFindsAndSortsTheRows) {
    gDIO = 2;  // the Channel sort order
    pf::script::QueueInputBoxAnswer("12");
    Choose(ViewChannel);
    EXPECT_EQ(OnlyQuestion().prompt, "Enter the number or range you want to display:");
    EXPECT_EQ(OnlyQuestion().title, "Channel");
    EXPECT_EQ(Rows(), (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(FullRedraw, -1);
    EXPECT_EQ(gProgressType, 0);
}

TEST_F(ViewChoice, CancelLeavesTheRowsAsTheyWere) {
    gNF = 0;
    RowList(1, 0) = 3;
    FullRedraw = 0;
    pf::script::QueueInputBoxAnswer("", true);
    Choose(ViewChannel);
    EXPECT_EQ(Rows(), (std::vector<int16_t>{3}));
    EXPECT_EQ(FullRedraw, 0);
    EXPECT_EQ(gIT, ViewChannel);
    EXPECT_EQ(gProgressType, 0);
}

TEST_F(ViewChoice, TitleFollowsTheShowsCategoryName) {
    SetCategoryName(6, LongName, "Console");
    pf::script::QueueInputBoxAnswer("", true);
    Choose(ViewSystem);
    EXPECT_EQ(OnlyQuestion().prompt, "Enter the system letter you want to display:");
    EXPECT_EQ(OnlyQuestion().title, "Console");
}

TEST_F(ViewChoice, NotMarkedHasATitleOfItsOwn) {
    pf::script::QueueInputBoxAnswer("", true);
    Choose(ViewNotMarked);
    EXPECT_EQ(OnlyQuestion().title, "NOT Marked");
}

TEST_F(ViewChoice, SameViewOffersTheLastValueAnotherStartsEmpty) {
    ChosenText = "12";
    gChosenHIX = 120;
    pf::script::QueueInputBoxAnswer("", true);
    Choose(ViewChannel);
    EXPECT_EQ(OnlyQuestion().defaultText, "12");

    PreviousView = ViewChannel;
    gIT = ViewSystem;
    pf::script::QueueInputBoxAnswer("", true);
    MainCode::GetDisplayChoice();
    EXPECT_EQ(pf::script::Messages().back().defaultText, "");
    EXPECT_EQ(ChosenText, "");
    EXPECT_EQ(gChosenHIX, 0);
}

struct ListCase {
    const char* name;
    int16_t view;
    int16_t list;
};

class ListViews : public ViewChoice, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListViews, OpenTheNameChooserOnTheViewsList) {
    Choose(GetParam().view);
    EXPECT_EQ(gSC, GetParam().list);
    EXPECT_EQ(ViewTitle, "");
    EXPECT_TRUE(pf::script::Messages().empty());
    ASSERT_NE(ExistingWindow<ChooseNameWnd>(), nullptr);
    EXPECT_TRUE(ExistingWindow<ChooseNameWnd>()->Visible());
    EXPECT_EQ(gProgressType, 0);
    ExistingWindow<ChooseNameWnd>()->Unload();
}

INSTANTIATE_TEST_SUITE_P(Views, ListViews,
                         ::testing::Values(ListCase{"Position", ViewPosition, 1}, ListCase{"Purpose", 4, 0},
                                           ListCase{"CircuitName", 9, 5}, ListCase{"Text4", ViewText4, 9}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ViewChoice, FlaggedPutsBackTheViewAndSortAndAsksNothing) {
    int shown = 0;
    Display::Roads().showFlagChooser = [&] { ++shown; };
    PreviousView = ViewPosition;
    PreviousSort = 7;
    gIT = ViewFlagged;
    gDIO = 3;
    MainCode::GetDisplayChoice();
    Display::Roads().showFlagChooser = nullptr;
    EXPECT_EQ(gIT, ViewPosition);
    EXPECT_EQ(gDIO, 7);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(pf::script::Messages().empty());
}

}  // namespace

}  // namespace view_choice_test
