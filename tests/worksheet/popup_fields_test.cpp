// tests/worksheet/popup_fields_test.cpp: the pop-up field's text, width, edges
// and arrow; the main window's View and Sorted by fields with the strike of a
// dragged order; the shared menus' choices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/text_to_num.h"
#include "platform/drawing/recording_surface.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/screen.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/PopWnd.h"
#include "worksheet/popup_fields.h"
#include "worksheet/refind.h"

namespace popup_fields_test {

namespace {

constexpr int16_t PopupTop = 600, PopupLeft = 300;

std::vector<std::string> Matching(const pf::RecordingSurface& s, const std::string& start) {
    std::vector<std::string> out;
    for (const std::string& line : s.Lines())
        if (line.rfind(start, 0) == 0) out.push_back(line);
    return out;
}

// The right edge of the field's outline box.
int BoxRight(const pf::RecordingSurface& s) {
    const std::string box = Matching(s, "Box ").at(0);
    const size_t space = box.find(' ', 4);
    const std::string second = box.substr(space + 1);
    return std::stoi(second.substr(0, second.find(',')));
}

using PopupField = ShowTables;

TEST_F(PopupField, EmptyCaptionShowsAQuestionMarkInBold) {
    pf::RecordingSurface s(15);
    Pops::DrawThePopUp(s, "", PopupTop, PopupLeft, 2000);
    const std::vector<std::string> texts = Matching(s, "Text ");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("\"(?)\" Arial 10 bold"), std::string::npos) << texts[0];
    EXPECT_FALSE(s.FontBold());
    EXPECT_EQ(s.FontFace(), "Arial");
}

struct WidthCase {
    const char* name;
    const char* text;
    int16_t maxWidth;
    int wantWidth;  // 0: the text's width plus 820
};

class PopupWidth : public ShowTables, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(PopupWidth, FollowsTheMinimumThenTheMaximum) {
    pf::RecordingSurface s(15);
    Pops::DrawThePopUp(s, GetParam().text, PopupTop, PopupLeft, GetParam().maxWidth);
    s.SetFontFace("Arial");
    s.SetFontPoints(10);
    const int want = GetParam().wantWidth ? GetParam().wantWidth : pf::CInt(s.MeasureWidth(GetParam().text)) + 820;
    EXPECT_EQ(BoxRight(s) - PopupLeft, want);
}

constexpr const char* LongCaption = "Circuit Name and Instrument Type and Color and Template of the unit";

INSTANTIATE_TEST_SUITE_P(Cases, PopupWidth,
                         ::testing::Values(WidthCase{"NarrowMaximumAnyCaption", "Pos", 1500, 1500},
                                           WidthCase{"NarrowMaximumLongCaption", LongCaption, 1500, 1500},
                                           WidthCase{"ShortCaptionGetsTheMinimum", "Pos", 5000, 3000},
                                           WidthCase{"WideCaptionGrowsPastTheMinimum",
                                                     "Circuit Name and Instrument Type", 5000, 0},
                                           WidthCase{"VeryLongCaptionStopsAtTheMaximum", LongCaption, 5000, 5000}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PopupField, LongCaptionIsCutToTheRoomLeftOfTheArrow) {
    pf::RecordingSurface s(15);
    Pops::DrawThePopUp(s, LongCaption, PopupTop, PopupLeft, 1500);
    const std::string text = Matching(s, "Text ").at(0);
    const size_t open = text.find('"'), close = text.find('"', open + 1);
    const std::string shown = text.substr(open + 1, close - open - 1);
    ASSERT_LT(shown.size(), std::string(LongCaption).size());
    EXPECT_EQ(std::string(LongCaption).rfind(shown, 0), 0u);
    s.SetFontBold(true);
    EXPECT_LE(pf::CInt(s.MeasureWidth(shown) + 2), 1500 - 400 - 45);
}

TEST_F(PopupField, ArrowIsSevenRowsNarrowingToTheMiddle) {
    pf::RecordingSurface s(15);
    Pops::DrawThePopUp(s, "Channel", PopupTop, PopupLeft, 3000);
    const int right = PopupLeft + 3000;
    std::vector<std::string> rows;
    for (const std::string& line : Matching(s, "Line "))
        if (line.find("color 0 ") != std::string::npos) rows.push_back(line);
    ASSERT_EQ(rows.size(), 7u);
    s.SetFontFace("Arial");
    s.SetFontPoints(10);
    const int height = pf::CInt(s.MeasureHeight("Channel")) + 5 * 15;
    const int y = PopupTop + height / 2 - 30;
    const std::string first = "Line " + std::to_string(right - 400) + "," + std::to_string(y) + " " +
                              std::to_string(right - 200) + "," + std::to_string(y);
    const std::string last = "Line " + std::to_string(right - 310) + "," + std::to_string(y + 90) + " " +
                             std::to_string(right - 290) + "," + std::to_string(y + 90);
    EXPECT_EQ(rows.front().rfind(first, 0), 0u) << rows.front();
    EXPECT_EQ(rows.back().rfind(last, 0), 0u) << rows.back();
}

class MainWindowFields : public MainWindowShown {
protected:
    static int32_t Pixel(int x, int y) { return TheDisplayWnd().Surface().ReadPixel(x, y); }
    // Three items on channels 3, 1, 2 listed in that order.
    static void ListChannels() {
        const int16_t channels[3] = {30, 10, 20};
        for (int k = 0; k < 3; ++k) RowList(1, k) = AddItem({{ChannelCategory, channels[k]}});
        gNF = 2;
    }
};

TEST_F(MainWindowFields, FieldsAreTwoThousandTwipsWideWhateverTheCaption) {
    gIT = 3;
    Pops::DrawViewMenu157(int16_t(gIT - 1));
    const int px = pf::ScreenTwipsPerPixelX();
    const int y = Pops::ViewFieldTop + 4 * pf::ScreenTwipsPerPixelY();
    EXPECT_EQ(Pixel(Pops::FieldLeft, y), 0);
    EXPECT_EQ(Pixel(Pops::FieldLeft + 2000, y), 0);
    EXPECT_NE(Pixel(Pops::FieldLeft + 2000 + 2 * px, y), 0);
    EXPECT_TRUE(ThePopWnd().ViewMenu157Item[2].Checked());
    EXPECT_FALSE(ThePopWnd().ViewMenu157Item[22].Checked());
}

TEST_F(MainWindowFields, DraggedOrderIsStruckAndAnySortChoiceMendsIt) {
    ListChannels();
    SortOrderBroken = -1;
    Pops::DrawSortedByMenu156(gDIO);
    DisplayWnd& w = TheDisplayWnd();
    w.Surface().SetFontFace("Arial");
    w.Surface().SetFontPoints(10);
    const int height = pf::CInt(w.Surface().MeasureHeight("Position")) + 5 * pf::ScreenTwipsPerPixelY();
    const int ym = pf::CInt(Pops::SortedByFieldTop + height / 2.0);
    EXPECT_EQ(Pixel(Pops::FieldLeft + 1900, ym), 255);

    ThePopWnd().SortedByMenu156Item_Click(1);
    EXPECT_EQ(SortOrderBroken, 0);
    EXPECT_EQ(gDIO, 1);
    EXPECT_EQ(RowList(1, 0), 1);
    EXPECT_EQ(RowList(1, 2), 0);
    Pops::DrawSortedByMenu156(gDIO);
    EXPECT_NE(Pixel(Pops::FieldLeft + 1900, ym), 255);
}

TEST_F(MainWindowFields, FindingTheRowsAgainMendsADraggedOrder) {
    ListChannels();
    SortOrderBroken = -1;
    Display::RefindAndSort();
    EXPECT_EQ(SortOrderBroken, 0);
}

TEST_F(MainWindowFields, SortChoiceWithNoRowsOnlySetsTheOrder) {
    gNF = -1;
    SortOrderBroken = -1;
    ThePopWnd().SortedByMenu156Item_Click(5);
    EXPECT_EQ(gDIO, 5);
    EXPECT_EQ(SortOrderBroken, 0);
    EXPECT_EQ(FullRedraw, -1);
}

TEST_F(MainWindowFields, ViewEntryAllGivesViewTwentyThree) {
    ListChannels();
    gIT = 1;
    ThePopWnd().ViewMenu157Item_Click(22);
    EXPECT_EQ(gIT, 23);
    EXPECT_EQ(gNF, 2);
}

TEST_F(MainWindowFields, LimitNoneClearsTheActiveLimit) {
    TheDisplayWnd().SetFocus();
    CurrentLimit = 3;
    ThePopWnd().LimitsPopItem_Click(0);
    EXPECT_EQ(CurrentLimit, 0);
    EXPECT_TRUE(ThePopWnd().LimitsPopItem[0].Checked());
}

TEST_F(MainWindowFields, PressOnAFieldOpensItsMenuAtTheFieldsCorner) {
    DisplayWnd& w = TheDisplayWnd();
    Pops::DrawViewMenu157(22);  // leaves the window's font as the hit area measures it
    pf::script::QueuePopupChoice("SortedByMenu156Item", 2);
    pf::user::MouseDown(w, pf::vbLeftButton, 0, Pops::FieldLeft + 10, Pops::SortedByFieldTop + 10);
    EXPECT_EQ(gDIO, 2);
    pf::user::MouseDown(w, pf::vbLeftButton, 0, Pops::FieldLeft + 2000, Pops::ViewFieldTop + 10);
    ASSERT_EQ(pf::script::PopupMenus().size(), 1u);
    EXPECT_EQ(pf::script::PopupMenus()[0], "SortedByMenu156");
}

}  // namespace

}  // namespace popup_fields_test
