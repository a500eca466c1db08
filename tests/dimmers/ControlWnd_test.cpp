// tests/dimmers/ControlWnd_test.cpp: the Dimmers window's edit row and system
// fields: opened from the Setup menu's command, taken when the row changes,
// when the program asks and when the window closes.
#include <gtest/gtest.h>

#include <string>

#include "dimmers/ControlWnd.h"
#include "dimmers/dim_notes.h"
#include "dimmers/range_list.h"
#include "model/dimmer_storage.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/key_codes.h"
#include "state/dimmer_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "support/ShowTables.h"

namespace {

class DimmersWindow : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        gSysNum = 2;
        auto& ranges = DimmerRanges(2);
        DimmerRangeLabels(2, 1) = "Stage Left";
        ranges(1, RangeRackSize) = 12;
        ranges(1, RangeStart) = 101;
        ranges(1, RangeEnd) = 112;
        ranges(1, RangeCapacity) = 2400;
        DimmerRangeLabels(2, 4) = "Booth";
        ranges(4, RangeStart) = -1;
        ranges(4, RangeEnd) = -6;
        SystemNotes(2) = "Racks under the stage";
        SystemSettings(2, SysVoltage) = 120;
        SystemSettings(2, SysHighChannel) = 2500;
        CurrentDimRange = 7;
    }
    void TearDown() override {
        ReleaseWindow<ControlWnd>();
        ShowTables::TearDown();
    }
    static ControlWnd& W() { return TheControlWnd(); }
    static void TypeRow(const char* start, const char* end) {
        W().StartEF.SetText(start);
        W().EndEF.SetText(end);
    }
};

TEST_F(DimmersWindow, OpensOnRowOneOfTheCurrentSystemFilledFromTheTables) {
    EXPECT_FALSE(ControlWndVisible());
    ControlWnd::Open();
    EXPECT_TRUE(ControlWndVisible());
    EXPECT_EQ(W().Caption(), "Dimmers");
    EXPECT_EQ(WindowOpen(ControlWnd::WindowNumber), -1);
    EXPECT_EQ(CurrentDimRange, 1);
    EXPECT_EQ(W().DimScrollBar.Value(), 1);
    EXPECT_EQ(W().LabelEF.Text(), "Stage Left");
    EXPECT_EQ(W().RackSizeEF.Text(), "12");
    EXPECT_EQ(W().StartEF.Text(), "101");
    EXPECT_EQ(W().EndEF.Text(), "112");
    EXPECT_EQ(W().CapEF.Text(), "2400w");
    EXPECT_EQ(W().DimNoteEF.Text(), "Racks under the stage");
    EXPECT_EQ(W().VoltageEF.Text(), " 120");
    EXPECT_EQ(W().CktCapEF.Text(), " 20");
    EXPECT_EQ(W().TwoferCapEF.Text(), " 15");
    EXPECT_EQ(W().HighChanEF.Text(), "250");
    EXPECT_EQ(W().HighCirEF.Text(), "");
    // Chosen again while open it keeps its row.
    W().DimScrollBar.SetValue(4);
    ControlWnd::Open();
    EXPECT_EQ(CurrentDimRange, 4);
    EXPECT_EQ(W().StartEF.Text(), "N1");
}

TEST_F(DimmersWindow, TheProgramTakesTheTypedRowAndSystemFields) {
    ControlWnd::Open();
    W().LabelEF.SetText("Stage Right");
    TypeRow("201", "+10");
    W().DimNoteEF.SetText("Racks moved");
    MainCode::SaveControlWnd();
    EXPECT_EQ(DimmerRangeLabels(2, 1), "Stage Right");
    EXPECT_EQ(DimmerRanges(2)(1, RangeStart), 201);
    EXPECT_EQ(DimmerRanges(2)(1, RangeEnd), 210);
    EXPECT_EQ(SystemNotes(2), "Racks moved");
    EXPECT_EQ(DimmerDetails(0, 0), 10);
    EXPECT_EQ(gHD(2), 4);
    EXPECT_EQ(ShowChanged, -1);
}

TEST_F(DimmersWindow, ClosingTakesThePendingEdits) {
    ControlWnd::Open();
    TypeRow("", "+4");
    W().VoltageEF.SetText("240");
    pf::user::CloseBox(W());
    EXPECT_FALSE(ControlWndVisible());
    EXPECT_EQ(WindowOpen(ControlWnd::WindowNumber), 0);
    EXPECT_EQ(DimmerRanges(2)(1, RangeStart), 0);
    EXPECT_EQ(DimmerRanges(2)(1, RangeEnd), 4);
    EXPECT_EQ(SystemSettings(2, SysVoltage), 240);
    // Closed, nothing is taken.
    TypeRow("1", "2");
    MainCode::SaveControlWnd();
    EXPECT_EQ(DimmerRanges(2)(1, RangeEnd), 4);
}

TEST_F(DimmersWindow, TheScrollBarTakesTheRowLeftAndShowsTheNewOne) {
    ControlWnd::Open();
    TypeRow("301", "310");
    pf::user::DragThumb(W().DimScrollBar, 4);
    EXPECT_EQ(DimmerRanges(2)(1, RangeStart), 301);
    EXPECT_EQ(CurrentDimRange, 4);
    EXPECT_EQ(W().LabelEF.Text(), "Booth");
    EXPECT_EQ(W().StartEF.Text(), "N1");
    EXPECT_EQ(W().EndEF.Text(), "N6");
}

TEST_F(DimmersWindow, ARowOutsideTheListShowsRowOne) {
    ControlWnd::Open();
    W().DimScrollBar.SetValue(4);
    CurrentDimRange = -1;
    DimNotes::SetDimEF();
    EXPECT_EQ(CurrentDimRange, 1);
    EXPECT_EQ(W().DimScrollBar.Value(), 1);
    EXPECT_EQ(W().LabelEF.Text(), "Stage Left");
    // The boxes of row 4 did not go into row 1 on the way.
    EXPECT_EQ(DimmerRanges(2)(1, RangeStart), 101);
}

struct KeyCase {
    const char* name;
    int row;
    int key;
    int16_t result;
    int keyAfter;
    int rowAfter;
    bool taken;  // the row left taken into its range
};

class RowKeys : public DimmersWindow, public ::testing::WithParamInterface<KeyCase> {};

// Ranges 1 and 4 are complete; the row left is taken when it moves.
TEST_P(RowKeys, MoveTheEditRowAndAreSwallowed) {
    const KeyCase& c = GetParam();
    ControlWnd::Open();
    W().DimScrollBar.SetValue(c.row);
    W().LabelEF.SetText("Typed");
    int key = c.key;
    EXPECT_EQ(DimNotes::FNCheckDimArrows(key), c.result);
    EXPECT_EQ(key, c.keyAfter);
    EXPECT_EQ(CurrentDimRange, c.rowAfter);
    EXPECT_EQ(W().DimScrollBar.Value(), c.rowAfter);
    EXPECT_EQ(DimmerRangeLabels(2, c.row) == "Typed", c.taken);
}

INSTANTIATE_TEST_SUITE_P(Keys, RowKeys,
                         ::testing::Values(KeyCase{"Down", 5, pf::vbKeyDown, -1, 0, 6, true},
                                           KeyCase{"DownOnRowSixty", 60, pf::vbKeyDown, 0, 0, 60, false},
                                           KeyCase{"Up", 5, pf::vbKeyUp, -1, 0, 4, true},
                                           KeyCase{"UpOnRowOne", 1, pf::vbKeyUp, 0, 0, 1, false},
                                           KeyCase{"Home", 9, pf::vbKeyHome, -1, 0, 1, true},
                                           KeyCase{"HomeOnRowOne", 1, pf::vbKeyHome, -1, 0, 1, true},
                                           KeyCase{"EndToTheLastComplete", 9, pf::vbKeyEnd, -1, 0, 4, true},
                                           KeyCase{"OtherKey", 5, pf::vbKeyA, 0, pf::vbKeyA, 5, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(DimmersWindow, EndWithNoCompleteRangeTakesTheRowAndStays) {
    for (int r : {1, 4}) DimmerRanges(2)(r, RangeEnd) = 0;
    ControlWnd::Open();
    W().DimScrollBar.SetValue(9);
    TypeRow("", "");
    W().LabelEF.SetText("Typed");
    int key = pf::vbKeyEnd;
    EXPECT_EQ(DimNotes::FNCheckDimArrows(key), 0);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(CurrentDimRange, 9);
    EXPECT_EQ(DimmerRangeLabels(2, 9), "Typed");
}

TEST_F(DimmersWindow, AnArrowKeyInARowBoxSelectsTheNewRowsText) {
    ControlWnd::Open();
    W().StartEF.SetFocus();
    pf::user::Key(W(), pf::vbKeyDown);
    pf::user::Key(W(), pf::vbKeyDown);
    pf::user::Key(W(), pf::vbKeyDown);
    EXPECT_EQ(CurrentDimRange, 4);
    EXPECT_EQ(W().StartEF.SelText(), "N1");
}

TEST_F(DimmersWindow, AMovedRangeTakesTheBoxesThatShowIt) {
    ControlWnd::Open();
    W().DimScrollBar.SetValue(4);
    W().LabelEF.SetText("Booth, moved");
    DimNotes::MoveRangeUp();
    EXPECT_EQ(CurrentDimRange, 3);
    EXPECT_EQ(DimmerRangeLabels(2, 3), "Booth, moved");
    EXPECT_EQ(DimmerRanges(2)(3, RangeStart), -1);
    EXPECT_EQ(DimmerRangeLabels(2, 4), "");
}

}  // namespace
