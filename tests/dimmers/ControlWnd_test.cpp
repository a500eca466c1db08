// tests/dimmers/ControlWnd_test.cpp: the Dimmers window's edit row and system
// fields: opened from the Setup menu's command, taken when the row changes,
// when the program asks and when the window closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dimmers/ControlWnd.h"
#include "dimmers/DimDetailsWnd.h"
#include "dimmers/dim_notes.h"
#include "dimmers/range_drawing.h"
#include "dimmers/range_list.h"
#include "files/open_save.h"
#include "model/dimmer_storage.h"
#include "model/doc_slots.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/msgbox.h"
#include "state/dimmer_tables.h"
#include "state/dimmers_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "support/ShowTables.h"
#include "support/expected_messages.h"

namespace ControlWnd_test {

namespace {

// System 2 has two complete ranges, in rows 1 and 4, with empty rows between and after them. Many
// row numbers expected below follow from that layout.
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
        // Negative dimmer numbers are shown with an N, so -1 to -6 reads N1 to N6 in the boxes.
        ranges(4, RangeStart) = -1;
        ranges(4, RangeEnd) = -6;
        SystemNotes(2) = "Racks under the stage";
        SystemSettings(2, SysVoltage) = 120;
        // Channels are stored tenfold: 2500 here appears as 250 in the box.
        SystemSettings(2, SysHighChannel) = 2500;
        // Left on row 7 so that the opening's return to row 1 can be seen.
        CurrentDimRange = 7;
    }
    // The windows go first, while the tables they work on still exist; then the base class clears
    // up.
    void TearDown() override {
        ReleaseWindow<DimDetailsWnd>();
        ReleaseWindow<ControlWnd>();
        ShowTables::TearDown();
    }
    static ControlWnd& W() { return TheControlWnd(); }
    // Only fills the boxes. Nothing reaches the tables until the row is left, the program saves
    // the window or the window closes.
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
    // The leading space is part of the box's text and must be matched here.
    EXPECT_EQ(W().VoltageEF.Text(), " 120");
    EXPECT_EQ(W().CktCapEF.Text(), " 20");
    EXPECT_EQ(W().TwoferCapEF.Text(), " 15");
    EXPECT_EQ(W().HighChanEF.Text(), "250");
    EXPECT_EQ(W().HighCirEF.Text(), "");
    // Chosen again while open it keeps its row.
    W().DimScrollBar.SetValue(4);
    // Only an opening from closed goes to row 1; this one finds the window open and leaves row 4
    // alone.
    ControlWnd::Open();
    EXPECT_EQ(CurrentDimRange, 4);
    EXPECT_EQ(W().StartEF.Text(), "N1");
}

TEST_F(DimmersWindow, TheProgramTakesTheTypedRowAndSystemFields) {
    ControlWnd::Open();
    W().LabelEF.SetText("Stage Right");
    // An end with a plus is a count of dimmers, so +10 from 201 gives 201 + 10 - 1 = 210.
    TypeRow("201", "+10");
    W().DimNoteEF.SetText("Racks moved");
    MainCode::SaveControlWnd();
    EXPECT_EQ(DimmerRangeLabels(2, 1), "Stage Right");
    EXPECT_EQ(DimmerRanges(2)(1, RangeStart), 201);
    EXPECT_EQ(DimmerRanges(2)(1, RangeEnd), 210);
    EXPECT_EQ(SystemNotes(2), "Racks moved");
    // The ten dimmers 201 to 210. SetUp wrote the other range straight into the table, so it has
    // no dimmer entries to add to this count.
    EXPECT_EQ(DimmerDetails(0, 0), 10);
    // Row 4 is still the last one in use, whatever happens to row 1.
    EXPECT_EQ(gHD(2), 4);
    EXPECT_EQ(ShowChanged, -1);
}

TEST_F(DimmersWindow, ClosingTakesThePendingEdits) {
    ControlWnd::Open();
    // With the start left empty, +4 ends at 4, as if counted from 1, while the stored start is 0.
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
    // The boxes can still be filled after closing, but the save must see that the window is closed
    // and leave the end at 4.
    MainCode::SaveControlWnd();
    EXPECT_EQ(DimmerRanges(2)(1, RangeEnd), 4);
}

TEST_F(DimmersWindow, TheScrollBarTakesTheRowLeftAndShowsTheNewOne) {
    ControlWnd::Open();
    TypeRow("301", "310");
    // Moving the thumb stores the boxes into row 1 before they are refilled from row 4. In the
    // other order 301 to 310 would be lost.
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
    // The row is changed behind the window's back, so its boxes still hold row 4 when SetDimEF has
    // to bring the number back into the list.
    CurrentDimRange = -1;
    DimNotes::SetDimEF();
    EXPECT_EQ(CurrentDimRange, 1);
    EXPECT_EQ(W().DimScrollBar.Value(), 1);
    EXPECT_EQ(W().LabelEF.Text(), "Stage Left");
    // The boxes of row 4 did not go into row 1 on the way.
    EXPECT_EQ(DimmerRanges(2)(1, RangeStart), 101);
}

// One key pressed on one row. The result is -1 when the key did its work and 0 otherwise, and
// keyAfter is 0 when the key was swallowed.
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
    // The row is set before the label is typed, because moving refills the boxes.
    W().DimScrollBar.SetValue(c.row);
    W().LabelEF.SetText("Typed");
    // A copy, since the call takes the key by reference and zeroes it when it swallows it.
    int key = c.key;
    EXPECT_EQ(DimNotes::FNCheckDimArrows(key), c.result);
    EXPECT_EQ(key, c.keyAfter);
    EXPECT_EQ(CurrentDimRange, c.rowAfter);
    EXPECT_EQ(W().DimScrollBar.Value(), c.rowAfter);
    // The typed label is in the table only if the row was stored, which separates a real move from
    // a key that was just swallowed.
    EXPECT_EQ(DimmerRangeLabels(2, c.row) == "Typed", c.taken);
}

// Down on row 60 and Up on row 1 have nowhere to go: the key is swallowed, but the result is 0 and
// the row is not stored. Home on row 1 differs, as it stores the row and returns -1 without
// moving. End goes from row 9 to 4, the last row with both start and end. Any other key is passed
// on unchanged.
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
    // Without their ends, rows 1 and 4 are no longer complete, so End finds no row to go to.
    for (int r : {1, 4}) DimmerRanges(2)(r, RangeEnd) = 0;
    ControlWnd::Open();
    W().DimScrollBar.SetValue(9);
    TypeRow("", "");
    W().LabelEF.SetText("Typed");
    int key = pf::vbKeyEnd;
    // The result is 0 because the row did not move, yet the label below was stored. Storing comes
    // before the search for a complete range.
    EXPECT_EQ(DimNotes::FNCheckDimArrows(key), 0);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(CurrentDimRange, 9);
    EXPECT_EQ(DimmerRangeLabels(2, 9), "Typed");
}

TEST_F(DimmersWindow, AnArrowKeyInARowBoxSelectsTheNewRowsText) {
    ControlWnd::Open();
    W().StartEF.SetFocus();
    // Three presses lead from row 1 to row 4, the next one with text to select.
    pf::user::Key(W(), pf::vbKeyDown);
    pf::user::Key(W(), pf::vbKeyDown);
    pf::user::Key(W(), pf::vbKeyDown);
    EXPECT_EQ(CurrentDimRange, 4);
    // The focus stays in the start box, and its new text is selected so that typing replaces it.
    EXPECT_EQ(W().StartEF.SelText(), "N1");
}

TEST_F(DimmersWindow, AMovedRangeTakesTheBoxesThatShowIt) {
    ControlWnd::Open();
    W().DimScrollBar.SetValue(4);
    W().LabelEF.SetText("Booth, moved");
    // The typed label has to be stored before the range moves; otherwise row 3 would get the old
    // Booth.
    DimNotes::MoveRangeUp();
    EXPECT_EQ(CurrentDimRange, 3);
    EXPECT_EQ(DimmerRangeLabels(2, 3), "Booth, moved");
    EXPECT_EQ(DimmerRanges(2)(3, RangeStart), -1);
    // Row 4 now holds what was in row 3, which was empty.
    EXPECT_EQ(DimmerRangeLabels(2, 4), "");
}

// Presses at a tab's middle, on the strip's 24-pixel row.
void PressTab(int system) {
    // Tab centres in pixels from the strip's left edge, one for each of systems 0 to 5; the index
    // is not checked. At 15 twips to a pixel, system 2 is pressed 188 * 15 = 2820 twips in. The
    // 180 twips down are 12 pixels, half of the row's 24.
    static const int middles[] = {40, 116, 188, 260, 332, 405};
    pf::user::MouseDown(TheControlWnd(), pf::vbLeftButton, 0, DimNotes::TabStripLeft + middles[system] * 15,
                        DimNotes::TabStripTop + 180);
}

TEST_F(DimmersWindow, ATabShowsThatSystemOnTheSameRowAfterTakingTheBoxes) {
    gSysNum = 0;
    ControlWnd::Open();
    W().DimScrollBar.SetValue(7);
    W().LabelEF.SetText("Balcony");
    W().DimNoteEF.SetText("Front of house");
    // The label and the note belong to system 0 and must be stored there before system 2 is shown.
    PressTab(2);
    EXPECT_EQ(gSysNum, 2);
    EXPECT_EQ(CurrentDimRange, 7);
    EXPECT_EQ(DimmerRangeLabels(0, 7), "Balcony");
    EXPECT_EQ(SystemNotes(0), "Front of house");
    // Row 7 of system 2 is empty, so the label box must be cleared and not keep Balcony.
    EXPECT_EQ(W().LabelEF.Text(), "");
    EXPECT_EQ(W().DimNoteEF.Text(), "Racks under the stage");
    W().DimScrollBar.SetValue(1);
    EXPECT_EQ(W().LabelEF.Text(), "Stage Left");
    // The tab already shown takes the boxes and stays.
    W().LabelEF.SetText("Stage Left, again");
    PressTab(2);
    EXPECT_EQ(gSysNum, 2);
    EXPECT_EQ(DimmerRangeLabels(2, 1), "Stage Left, again");
    // A press below the strip changes nothing.
    pf::user::MouseDown(W(), pf::vbLeftButton, 0, 1000, DimNotes::TabStripBottom);
    EXPECT_EQ(gSysNum, 2);
}

TEST_F(DimmersWindow, BoxesGoToTheSystemAndRowTheyWereFilledForWhateverIsCurrent) {
    ControlWnd::Open();
    W().DimScrollBar.SetValue(3);
    W().LabelEF.SetText("Typed in C");
    W().VoltageEF.SetText("230");
    // Another window makes system A current and moves the range row.
    gSysNum = 0;
    CurrentDimRange = 9;
    pf::user::CloseBox(W());
    EXPECT_EQ(DimmerRangeLabels(2, 3), "Typed in C");
    EXPECT_EQ(SystemSettings(2, SysVoltage), 230);
    // Neither the row of the boxes in system A nor the row made current there may receive the
    // typed text.
    EXPECT_EQ(DimmerRangeLabels(0, 3), "");
    EXPECT_EQ(DimmerRangeLabels(0, 9), "");
    EXPECT_EQ(SystemSettings(0, SysVoltage), 0);
}

TEST_F(DimmersWindow, ShownAgainAfterAnotherSystemWasMadeCurrentItShowsThatSystem) {
    ControlWnd::Open();
    W().DimScrollBar.SetValue(4);
    W().LabelEF.SetText("Booth, typed");
    DimmerRangeLabels(1, 4) = "B booth";
    // Nothing tells the window of this change; it finds out at the Refresh, stores the boxes into
    // system 2 and only then shows system 1.
    gSysNum = 1;
    W().Refresh();
    EXPECT_EQ(DimmerRangeLabels(2, 4), "Booth, typed");
    EXPECT_EQ(W().LabelEF.Text(), "B booth");
    EXPECT_EQ(CurrentDimRange, 4);
    W().LabelEF.SetText("B booth, typed");
    // After the Refresh the boxes belong to system 1, so this save must go there and not to system
    // 2.
    MainCode::SaveControlWnd();
    EXPECT_EQ(DimmerRangeLabels(1, 4), "B booth, typed");
}

// One type chosen from the menu, with or without dimmer entries behind the range. Without entries
// dimmerType is not looked at.
struct TypeCase {
    const char* name;
    int choice;
    bool withEntries;
    int16_t dimmerType;  // each entry's type after the choice
};

class TypeChoice : public DimmersWindow, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(TypeChoice, SetsTheRangeAndBelowMixedEveryDimmerOfIt) {
    const TypeCase& c = GetParam();
    // Row 1 is emptied so that the 101 to 104 typed below is a new range, for which the save makes
    // dimmer entries.
    if (c.withEntries) {
        DimmerRanges(2)(1, RangeStart) = 0;
        DimmerRanges(2)(1, RangeEnd) = 0;
    }
    ControlWnd::Open();
    if (c.withEntries) {
        TypeRow("101", "104");
        MainCode::SaveControlWnd();
        // Checked with ASSERT because the loop below writes to slots 1 to 4, which mean something
        // only if the range has entries.
        ASSERT_GT(DimmerRanges(2)(1, RangeFirstSlot), 0);
        // Every dimmer starts at type 4, which no row of the test chooses, so both a change and
        // its absence can be seen.
        for (int slot = 1; slot <= 4; ++slot) DimmerDetails(slot, DetailType) = 4;
    }
    W().LabelEF.SetText("Not yet taken");
    pf::script::QueuePopupChoice("ControlMenu117Item", c.choice);
    pf::user::MouseDown(W(), pf::vbLeftButton, 0, DimNotes::TypeFieldLeft + 10, DimNotes::TypeFieldTop + 10);
    EXPECT_EQ(pf::script::PopupMenus(), std::vector<std::string>{"ControlPopM117"});
    EXPECT_EQ(DimmerRanges(2)(1, RangeType), c.choice);
    EXPECT_TRUE(W().ControlMenu117Item[c.choice].Checked());
    // The condition in the loop head skips the whole loop for a range without entries.
    for (int slot = 1; c.withEntries && slot <= 4; ++slot) EXPECT_EQ(DimmerDetails(slot, DetailType), c.dimmerType);
    // A type choice neither stores the boxes nor refills them, so typing in progress survives it.
    EXPECT_EQ(W().LabelEF.Text(), "Not yet taken");
}

// Choice 2 is written to the range and to its four dimmers. Choice 5, mixed, changes the range
// alone, and the dimmers keep their 4. The third row uses the range from SetUp, which has no
// entries.
INSTANTIATE_TEST_SUITE_P(Types, TypeChoice,
                         ::testing::Values(TypeCase{"PeripheralSetsEveryDimmer", 2, true, 2},
                                           TypeCase{"MixedLeavesTheDimmers", 5, true, 4},
                                           TypeCase{"WithoutEntriesOnlyTheRange", 3, false, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(DimmersWindow, DeleteAsksAndRemovesTheRangeOnlyOnYes) {
    // Eight ranges without gaps, 10 to 15 up to 80 to 85, so that the shift after a deletion shows
    // at both ends of the list.
    for (int r = 1; r <= 8; ++r) {
        DimmerRanges(2)(r, RangeStart) = int16_t(r * 10);
        DimmerRanges(2)(r, RangeEnd) = int16_t(r * 10 + 5);
        DimmerRangeLabels(2, r) = "Range " + std::to_string(r);
    }
    ControlWnd::Open();
    W().DimScrollBar.SetValue(5);
    W().DimNoteEF.SetText("An untaken note");
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    pf::user::Click(W().DimsDeleteBtn);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Are you sure you want to delete this range?");
    // The second button is the default, so Enter alone does not delete.
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbYesNo | pf::vbDefaultButton2);
    EXPECT_EQ(DimmerRangeLabels(2, 5), "Range 5");
    // After No the boxes are not refilled, so the typed note is still there.
    EXPECT_EQ(W().DimNoteEF.Text(), "An untaken note");

    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    pf::user::Click(W().DimsDeleteBtn);
    // Ranges 6 to 8 each move up one row, which leaves row 8 empty and 7 as the last in use.
    EXPECT_EQ(DimmerRangeLabels(2, 5), "Range 6");
    EXPECT_EQ(DimmerRangeLabels(2, 8), "");
    EXPECT_EQ(gHD(2), 7);
    EXPECT_EQ(W().LabelEF.Text(), "Range 6");
    // After Yes the boxes are filled again from the tables, and the note that was never stored is
    // replaced.
    EXPECT_EQ(W().DimNoteEF.Text(), "Racks under the stage");
}

TEST_F(DimmersWindow, DeleteWithoutACurrentRowAsksNothing) {
    ControlWnd::Open();
    // Zero stands for no current row, so the button must return before it asks anything.
    CurrentDimRange = 0;
    pf::user::Click(W().DimsDeleteBtn);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(DimmersWindow, SortTakesTheRowAndShowsWhatTheSortPutThere) {
    ControlWnd::Open();
    W().DimScrollBar.SetValue(4);
    // Typed but not yet stored. The sort can place it first only if the button stores row 4
    // beforehand.
    TypeRow("1", "6");
    pf::user::Click(W().DimSortBtn);
    EXPECT_EQ(DimmerRanges(2)(1, RangeStart), 1);
    // The sort also closes the gaps: the ranges from rows 4 and 1 end up in rows 1 and 2. The edit
    // row stays at 4, which is now empty.
    EXPECT_EQ(DimmerRanges(2)(2, RangeStart), 101);
    EXPECT_EQ(CurrentDimRange, 4);
    EXPECT_EQ(W().LabelEF.Text(), "");
}

TEST_F(DimmersWindow, MoveButtonsTakeTheRowAndItFollowsItsRange) {
    ControlWnd::Open();
    W().LabelEF.SetText("Stage Left, moved");
    pf::user::Click(W().MoveDownBtn);
    // The current row goes along with the range, so the boxes show the same range after the move
    // and a second click moves it back.
    EXPECT_EQ(CurrentDimRange, 2);
    EXPECT_EQ(DimmerRangeLabels(2, 2), "Stage Left, moved");
    EXPECT_EQ(W().LabelEF.Text(), "Stage Left, moved");
    pf::user::Click(W().MoveUpBtn);
    EXPECT_EQ(CurrentDimRange, 1);
    EXPECT_EQ(DimmerRangeLabels(2, 1), "Stage Left, moved");
    EXPECT_EQ(DimmerRangeLabels(2, 2), "");
}

TEST_F(DimmersWindow, DrawnRowsOutOfSequenceShowTheWarningUntilTheyAreGone) {
    // Starts at 10 and ends at 5, so the row is out of sequence.
    DimmerRanges(2)(2, RangeStart) = 10;
    DimmerRanges(2)(2, RangeEnd) = 5;
    ControlWnd::Open();
    W().Refresh();
    EXPECT_EQ(W().DimWarningsTxt.Caption(), DimNotes::SequenceWarning);
    // As the edit row it is not tested.
    W().DimScrollBar.SetValue(2);
    EXPECT_EQ(W().DimWarningsTxt.Caption(), "");
    // Row 2 is not the edit row now, but at row 40 it is no longer among the rows drawn, and the
    // warning goes with it.
    W().DimScrollBar.SetValue(40);
    EXPECT_EQ(W().DimWarningsTxt.Caption(), "");
}

TEST_F(DimmersWindow, EnteringABoxSelectsItsText) {
    ControlWnd::Open();
    W().VoltageEF.SetFocus();
    EXPECT_EQ(W().VoltageEF.SelText(), " 120");
    // Leaving the voltage box for one in the edit row must select in the same way.
    W().LabelEF.SetFocus();
    EXPECT_EQ(W().LabelEF.SelText(), "Stage Left");
}

TEST_F(DimmersWindow, DoneTakesTheRowAndCloses) {
    ControlWnd::Open();
    W().LabelEF.SetText("Done here");
    pf::user::Click(W().DoneBtn);
    EXPECT_FALSE(ControlWndVisible());
    EXPECT_EQ(DimmerRangeLabels(2, 1), "Done here");
}

// Done takes the row as its button and again as the window closes: a range
// of two bad numbers tells of the first, counts the second once, and its
// refusal comes once and is counted once.
TEST_F(DimmersWindow, DoneWithTwoBadNumbersCountsEachRepeatOnce) {
    ControlWnd::Open();
    TypeRow("abc", "xyz");
    // One answer for each of the four boxes expected below.
    for (int k = 0; k < 4; ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::Click(W().DoneBtn);
    std::vector<std::string> prompts;
    for (const auto& shown : pf::script::Messages()) prompts.push_back(shown.prompt);
    ASSERT_EQ(prompts.size(), 4u);
    // Only the quoted number is looked for here. The full text of this prompt is then used to
    // build the one expected next.
    EXPECT_NE(prompts[0].find("\"abc\""), std::string::npos);
    EXPECT_EQ(prompts[1], LeftOutCount(prompts[0], 1, {"\"xyz\""}));
    EXPECT_EQ(prompts[2], InvalidDimmerNumber);
    EXPECT_EQ(prompts[3], LeftOutCount(InvalidDimmerNumber, 1));
    EXPECT_FALSE(ControlWndVisible());
}

TEST_F(DimmersWindow, ViewDetailsTakesTheRowAndDoneClosesBothWindows) {
    ControlWnd::Open();
    // A selection and a click anchor left from earlier use; opening the details must clear both.
    DimSelection(12) = -1;
    DimClickAnchor = 12;
    W().LabelEF.SetText("Details of this");
    pf::user::Click(W().AddDetailsBtn);
    EXPECT_EQ(DimmerRangeLabels(2, 1), "Details of this");
    EXPECT_EQ(DimSelection(12), 0);
    EXPECT_EQ(DimClickAnchor, 0);
    EXPECT_EQ(WindowOpen(DimDetailsWnd::WindowNumber), -1);
    // The close box leaves Dimmer Details open; Done closes it too.
    pf::user::CloseBox(W());
    EXPECT_EQ(WindowOpen(DimDetailsWnd::WindowNumber), -1);
    // Opened again because Done is on this window, and Done, unlike the close box, has to close
    // the details as well.
    ControlWnd::Open();
    pf::user::Click(W().DoneBtn);
    EXPECT_FALSE(ControlWndVisible());
    EXPECT_EQ(WindowOpen(DimDetailsWnd::WindowNumber), 0);
}

TEST_F(DimmersWindow, ClosingTheShowAsksAfterTakingAnEditLeftInTheWindow) {
    ControlWnd::Open();
    DocNames(DocShow) = "Tour.qw3";
    // The show counts as unchanged, so the question can come only if closing first stores the
    // typed label and then looks at the changed flag.
    DocDirty(DocShow) = 0;
    W().LabelEF.SetText("Typed, not taken");
    pf::script::QueueMsgBoxAnswer(pf::vbCancel);
    // Cancel makes the call return 0 and the show stays open.
    EXPECT_EQ(File4::FNCloseShowFile(), 0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Save \"Tour.qw3\"\r\nbefore closing?");
    EXPECT_EQ(DimmerRangeLabels(2, 1), "Typed, not taken");
    // Saved, with nothing typed since, it closes without asking.
    DocDirty(DocShow) = 0;
    // The box still holds the same label as the table. Storing it again must not mark the show as
    // changed, or a second question would come.
    EXPECT_EQ(File4::FNCloseShowFile(), -1);
    EXPECT_EQ(pf::script::Messages().size(), 1u);
}

}  // namespace

}  // namespace ControlWnd_test
