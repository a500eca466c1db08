// tests/dimmers/AutoAssignWnd_test.cpp: the Automatic Dimmer Assigning window:
// what each opening shows, the pop-up fields, and its OK: the fields read into
// the run's options, the capacity, rack and mark checks, the dimmer groups
// preset, and the run posted (or the groups window opened).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dimmers/AutoAssignWnd.h"
#include "dimmers/DimmerGroupsWnd.h"
#include "dimmers/auto_assign_run.h"
#include "model/dimmer_storage.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/msgbox.h"
#include "state/auto_assign_state.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"

namespace AutoAssignWnd_test {

namespace {

// These texts are compared whole with the prompts shown, line breaks included, so a reworded
// message in the window needs the same change here.
const std::string NoCapacities = "Sorry!\r\nYou haven't entered any dimmer\r\ncapacities for this system!";
const std::string MarkNotListed =
    "Sorry!\r\nThe mark you want to use\r\nis not on the list of marks.\r\nDo you want to continue anyway?";
const std::string RackQuestion =
    "Your rack sizes are smaller\r\nthan the number of spares you want.\r\n\r\nDo you want to go ahead anyway?";

// Tests drive the window through Assign: the user's part is queued first, then the menu command
// opens the window and the queued part runs while it is up. What the OK did is read afterwards
// from the run's global options, the action queue and the recorded messages.
class AssignWindow : public ShowTables {
protected:
    // Some tests end with the groups window still loaded, so both windows are released here,
    // before the base class takes down the show tables.
    void TearDown() override {
        ReleaseWindow<DimmerGroupsWnd>();
        ReleaseWindow<AutoAssignWnd>();
        ShowTables::TearDown();
    }
    // Utilities > Auto Dimmer Assigning... with the user's part in the window.
    static void Assign(const std::function<void(AutoAssignWnd&)>& user) {
        // Queued before the opening, because the opening call returns only when the modal window
        // has ended. The callback keeps its own copy of user.
        pf::script::QueueModal([user](pf::Form& f) {
            // A cast to a reference throws std::bad_cast if some other form comes up, so a test
            // cannot go on with the wrong window.
            auto& w = dynamic_cast<AutoAssignWnd&>(f);
            pf::user::Paint(w);
            user(w);
        });
        AutoAssignWnd::OpenFromUtilitiesMenu();
    }
    // The capacity fields typed, OK.
    static void AddRanges(const std::vector<const char*>& capacities) {
        // Capturing by reference works because the callback has run by the time Assign returns,
        // while capacities is still alive.
        Assign([&](AutoAssignWnd& w) {
            // The list needs at least four entries, one for each field in order, since operator[]
            // checks no bounds. Unused fields are passed as empty text.
            pf::TextBox* fields[4] = {&w.ARange1, &w.ARange2, &w.ARange3, &w.ARange4};
            // Item 0 is the method that adds ranges. It is clicked outright because a system that
            // already has ranges opens on item 1.
            pf::user::Click(w.UseManyBtn[0]);
            for (int k = 0; k < 4; ++k) fields[k]->SetText(capacities[std::size_t(k)]);
            pf::user::Click(w.AutoOKBtn);
        });
    }
    // A range of system A: rack size, capacity in watts and type.
    static void Range(int r, int rack, int capacity, int type = 0) {
        // Range r gets twelve dimmers from r * 100 + 1, so range 2 runs from 201 to 212. The rack
        // size does not change that span. Type 0 is a dimmer range and 1 a Non-Dim one.
        auto& ranges = DimmerRanges(SystemA);
        ranges(r, RangeStart) = int16_t(r * 100 + 1);
        ranges(r, RangeEnd) = int16_t(r * 100 + 12);
        ranges(r, RangeRackSize) = int16_t(rack);
        ranges(r, RangeCapacity) = int16_t(capacity);
        ranges(r, RangeType) = int16_t(type);
        // The number of the last range in use is simply set to r, so a test that adds several
        // ranges must add them in rising order.
        gHD(SystemA) = int16_t(r);
    }
    // The menu choice is queued ahead of the press that pops the menu up. The press lands on the
    // field's left top corner, which belongs to the field, unlike its right and bottom edges.
    static void Click(AutoAssignWnd& w, const AutoAssignWnd::PopUpField& field, const char* item, int index) {
        pf::script::QueuePopupChoice(item, index);
        pf::user::MouseDown(w, pf::vbLeftButton, 0, field.left, field.top);
    }
    // Entry 0 of the queue holds the count and the actions start at 1. The whole queue is
    // searched, so other queued actions do not disturb the answer, but a run posted earlier in the
    // same test is still found.
    static bool Posted() {
        for (int k = 1; k <= SpecialQueue(0); ++k)
            if (SpecialQueue(k) == ActionAutoAssignDimmers) return true;
        return false;
    }
    // Holds the prompts since the test began, not just those of the last opening, so tests with
    // several openings compare the whole sequence.
    static std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const auto& m : pf::script::Messages()) prompts.push_back(m.prompt);
        return prompts;
    }
};

}  // namespace

TEST_F(AssignWindow, OpensFreshWithTheLargestLoadAndChoicesForcedIntoRange) {
    // The larger load is on the second item, so stopping at the first one would miss the 1000
    // watts that HighestTxt shows as 1kw.
    AddItem({{WattageCategory, 575}, {SystemCategory, 0}});
    AddItem({{WattageCategory, 1000}, {SystemCategory, 3}});
    // On opening, 9 is no valid choice and becomes 0, 3 is valid and stays, and a stored twofer
    // choice of 5 comes back as 1. Twofer numbers are one above the menu index, so 1 checks
    // TwoferItem[0].
    AutoAssignWhat = 9;
    AutoAssignTo = 3;
    AutoAssignTwofer = 5;
    // A group left from earlier work. It must be back at 0 afterwards even though the window is
    // cancelled.
    DimmerGroups(7) = 4;
    Assign([](AutoAssignWnd& w) {
        EXPECT_EQ(w.Caption(), "Automatic Dimmer Assigning");
        // The open flag is -1 while the window is up and 0 once it has closed.
        EXPECT_EQ(WindowOpen(AutoAssignWnd::WindowNumber), -1);
        EXPECT_EQ(w.ARange1.Text(), "1.2");
        EXPECT_EQ(w.ARange2.Text(), "2.4");
        EXPECT_EQ(w.ARange3.Text(), "4.8");
        EXPECT_EQ(w.ARange4.Text(), "6");
        EXPECT_EQ(w.HighestTxt.Caption(), "1kw");
        // No ranges in system A: adding them is the only method that can run.
        EXPECT_TRUE(w.UseManyBtn[0].Value());
        EXPECT_EQ(w.SparesPerEF.Text(), "");
        EXPECT_EQ(w.MarkAssignedBtn.Value(), 0);
        EXPECT_TRUE(w.AssignWhatItem[0].Checked());
        EXPECT_TRUE(w.AssignWhereItem[3].Checked());
        EXPECT_TRUE(w.TwoferItem[0].Checked());
        pf::user::Click(w.AutoCancelBtn);
    });
    // Cancel does not bring back the 9 and the 5: the corrected choices were already written to
    // the options.
    EXPECT_EQ(AutoAssignWhat, 0);
    EXPECT_EQ(AutoAssignTo, 3);
    EXPECT_EQ(AutoAssignTwofer, 1);
    EXPECT_EQ(DimmerGroups(7), 0);
    EXPECT_FALSE(LoadedWindow<AutoAssignWnd>());
    EXPECT_EQ(WindowOpen(AutoAssignWnd::WindowNumber), 0);
    EXPECT_FALSE(Posted());
    EXPECT_EQ(gProgressType, 0);
}

TEST_F(AssignWindow, EscIsCancel) {
    // Only the key ends the window here; no button is clicked.
    Assign([](AutoAssignWnd& w) { pf::user::Key(w, pf::vbKeyEscape); });
    EXPECT_FALSE(LoadedWindow<AutoAssignWnd>());
    EXPECT_FALSE(Posted());
}

TEST_F(AssignWindow, ASystemWithRangesStartsOnTheExistingRangesAndNoLoadShowsNothing) {
    // One range in system A is enough to move the starting method from adding ranges to using the
    // existing ones.
    Range(1, 12, 2400);
    // A load of 0 watts must leave the caption empty rather than show a zero.
    AddItem({{WattageCategory, 0}});
    Assign([](AutoAssignWnd& w) {
        EXPECT_TRUE(w.UseManyBtn[1].Value());
        EXPECT_EQ(w.HighestTxt.Caption(), "");
        // What was typed last time is gone at the next opening.
        w.SparesPerEF.SetText("4");
        pf::user::Click(w.AutoCancelBtn);
    });
    Assign([](AutoAssignWnd& w) {
        EXPECT_EQ(w.SparesPerEF.Text(), "");
        pf::user::Click(w.AutoCancelBtn);
    });
}

namespace {

// One row of typed capacities. When wantWatts is not empty it needs all four values, because the
// test reads it by index.
struct CapacityCase {
    const char* name;
    int16_t what;                    // AutoAssignWhat
    std::vector<const char*> typed;  // the four capacity fields
    std::vector<int16_t> wantWatts;  // empty: refused
};

class Capacities : public AssignWindow, public ::testing::WithParamInterface<CapacityCase> {};

}  // namespace

TEST_P(Capacities, NeedOneAboveZeroWhenAssigningDimmers) {
    const CapacityCase& c = GetParam();
    // Set before the opening, which takes its starting choice from this option.
    AutoAssignWhat = c.what;
    const bool refused = c.wantWatts.empty();
    // Only the refused rows show a box, so only they queue an answer for it.
    if (refused) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    AddRanges(c.typed);
    EXPECT_FALSE(LoadedWindow<AutoAssignWnd>());
    EXPECT_EQ(Posted(), !refused);
    EXPECT_EQ(gProgressType, refused ? 0 : 1);
    if (refused) {
        // ASSERT rather than EXPECT, since the next line reads the first message and would run
        // past the end of an empty list.
        ASSERT_EQ(Prompts(), std::vector<std::string>{NoCapacities});
        EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly + pf::vbCritical);
        // A refused row has no wanted watts, so the comparisons below would index an empty vector.
        return;
    }
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(AutoAssignMethod, AssignAddRanges);
    // The stored capacities count from 1 and the vector from 0. The field number is added to a
    // failure's text.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(AutoAssignCapacities(k), c.wantWatts[std::size_t(k - 1)]) << k;
}

// Kilowatts become watts with halves going to the even number: 1.0625 is 1062.5 and gives 1062,
// while 1.1875 is 1187.5 and gives 1188. Both fractions are exact in binary, so they are true
// halves. Letters after a number are ignored, text alone counts as 0, and 32.767 is the most 16
// bits can hold. A negative capacity is stored as typed but does not satisfy the check, so -1
// passes only beside the 1.2.
INSTANTIATE_TEST_SUITE_P(
    Fields, Capacities,
    ::testing::Values(CapacityCase{"NoneAboveZero", 0, {"0", "", "abc", "-1.2"}, {}},
                      CapacityCase{"HalfAKilowatt", 0, {"0.5", "", "", ""}, {500, 0, 0, 0}},
                      CapacityCase{
                          "HalvesToEven", 0, {"1.0625", "1.1875", "2.4kw", "32.767"}, {1062, 1188, 2400, 32767}},
                      CapacityCase{"NonDimsNeedNone", 1, {"", "", "", ""}, {0, 0, 0, 0}},
                      CapacityCase{"NegativeKeptButNotCounted", 0, {"-1", "1.2", "", ""}, {-1000, 1200, 0, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(AssignWindow, ExistingRangesNeedADimmerRangeWithACapacity) {
    // Its 2400 watts must not count, because the check looks for a capacity among ranges of type
    // 0.
    Range(1, 12, 2400, 1);  // a Non-Dim range
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Assign([](AutoAssignWnd& w) { pf::user::Click(w.AutoOKBtn); });
    EXPECT_EQ(Prompts(), std::vector<std::string>{NoCapacities});
    EXPECT_FALSE(Posted());
    // The method is stored even though the run was refused.
    EXPECT_EQ(AutoAssignMethod, AssignExistingRanges);

    // A second range, of type 0 with 1200 watts, now meets the check while the Non-Dim one stays
    // in place.
    Range(2, 12, 1200);
    Assign([](AutoAssignWnd& w) { pf::user::Click(w.AutoOKBtn); });
    // Still the single message of the first opening, so the second one raised none.
    EXPECT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_TRUE(Posted());
}

TEST_F(AssignWindow, NumbersBeyondSixteenBitsAreRefusedWithTheWindowOpen) {
    // A marker value: if the refused OK wrote anything into this capacity, the 999 would be gone.
    AutoAssignCapacities(2) = 999;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Assign([](AutoAssignWnd& w) {
        pf::user::Click(w.UseManyBtn[0]);
        // 32.768 kw is 32768 watts, one more than a signed 16-bit number can hold.
        w.ARange2.SetText("32.768");
        pf::user::Click(w.AutoOKBtn);
        EXPECT_TRUE(w.Loaded());
        EXPECT_EQ(AutoAssignCapacities(2), 999);
        // The focus goes to the refused field, so the user can correct it at once.
        EXPECT_EQ(w.ActiveControl(), &w.ARange2);
        // With the capacity now valid, the second OK gets as far as the spares and stops there
        // instead.
        w.ARange2.SetText("3");
        w.SparesPerEF.SetText("40000");
        pf::user::Click(w.AutoOKBtn);
        EXPECT_TRUE(w.Loaded());
        // The largest number accepted. No rack question follows, as the two prompts below show:
        // ranges are to be added here and system A has none yet.
        w.SparesPerEF.SetText("32767");
        pf::user::Click(w.AutoOKBtn);
    });
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{"Sorry!\r\nThe second capacity\r\ncannot be more than 32.767 kw.",
                                        "Sorry!\r\nThe number of spares per rack\r\ncannot be more than 32767."}));
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly + pf::vbExclamation);
    EXPECT_EQ(AutoAssignCapacities(2), 3000);
    EXPECT_EQ(AutoAssignSpares, 32767);
    EXPECT_TRUE(Posted());
}

namespace {

struct SparesCase {
    const char* name;
    const char* typed;
    int16_t want;
};

class Spares : public AssignWindow, public ::testing::WithParamInterface<SparesCase> {};

}  // namespace

TEST_P(Spares, AreRoundedAndNeverNegative) {
    // The rack of 12 is larger than every spares number wanted in the rows, so the rack question
    // cannot come up and hide the rounding.
    Range(1, 12, 2400);
    Assign([](AutoAssignWnd& w) {
        w.SparesPerEF.SetText(GetParam().typed);
        pf::user::Click(w.AutoOKBtn);
    });
    EXPECT_EQ(AutoAssignSpares, GetParam().want);
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_TRUE(Posted());
}

// 2.6 rounds to 3 and 2.5 to the even 2. Anything below zero becomes 0, including -40000, although
// 40000 is refused: only the upper limit raises a message. The last row is beyond what a double
// can hold and must still end as 0.
INSTANTIATE_TEST_SUITE_P(Fields, Spares,
                         ::testing::Values(SparesCase{"UpFromPointSix", "2.6", 3},
                                           SparesCase{"NegativeIsNone", "-3", 0}, SparesCase{"HalfToEven", "2.5", 2},
                                           SparesCase{"EmptyIsNone", "", 0}, SparesCase{"TextIsNone", "some", 0},
                                           SparesCase{"BelowSixteenBitsIsNone", "-40000", 0},
                                           SparesCase{"BelowEveryNumberIsNone", "-1e400", 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(AssignWindow, SparesAboveARackAskAndNoPostsNothing) {
    // Eight spares against a rack of 6 raise the question.
    Range(1, 6, 2400);
    // No has to come first. The queue and the progress type are not reset between the two passes,
    // so a run posted by Yes would still be found after a later No.
    for (int answer : {pf::vbNo, pf::vbYes}) {
        pf::script::QueueMsgBoxAnswer(answer);
        Assign([](AutoAssignWnd& w) {
            w.SparesPerEF.SetText("8");
            pf::user::Click(w.AutoOKBtn);
        });
        EXPECT_EQ(Posted(), answer == pf::vbYes);
        EXPECT_EQ(gProgressType, answer == pf::vbYes ? 1 : 0);
    }
    EXPECT_EQ(Prompts(), (std::vector<std::string>{RackQuestion, RackQuestion}));
    // With the second button as the default, pressing Enter answers No.
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbYesNo + pf::vbQuestion + pf::vbDefaultButton2);
}

TEST_F(AssignWindow, TheRackQuestionComesAfterARefusalAndYesDoesNotStartTheRun) {
    // The Non-Dim range fails the capacity check, yet its rack of 6 still counts for the rack
    // question.
    Range(1, 6, 2400, 1);
    // The answers are used in the order of the boxes: OK for the refusal, then Yes for the racks.
    // That Yes must not undo the refusal.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    Assign([](AutoAssignWnd& w) {
        w.SparesPerEF.SetText("8");
        pf::user::Click(w.AutoOKBtn);
    });
    EXPECT_EQ(Prompts(), (std::vector<std::string>{NoCapacities, RackQuestion}));
    EXPECT_FALSE(Posted());
    EXPECT_EQ(gProgressType, 0);
}

namespace {

// One row of mark input with the letter, the flag and the posting wanted after OK.
struct MarkCase {
    const char* name;
    bool ticked;
    const char* typed;
    int answer;  // to the mark question; 0 when it must not come
    const char* wantLetter;
    int16_t wantMark;
    bool wantPosted;
};

class AssignMarks : public AssignWindow, public ::testing::WithParamInterface<MarkCase> {};

}  // namespace

TEST_P(AssignMarks, TakeOneListedLetterOrAsk) {
    const MarkCase& c = GetParam();
    Range(1, 12, 2400);
    // A letter from an earlier run, so the rows can tell a letter that was cleared from one that
    // was never touched.
    MarkLetterStr = "W";
    if (c.answer != 0) pf::script::QueueMsgBoxAnswer(c.answer);
    Assign([&](AutoAssignWnd& w) {
        // The box opens unticked, so one click ticks it.
        if (c.ticked) pf::user::Click(w.MarkAssignedBtn);
        w.AsgnMarkEF.SetText(c.typed);
        pf::user::Click(w.AutoOKBtn);
    });
    EXPECT_EQ(MarkLetterStr, c.wantLetter);
    EXPECT_EQ(AutoAssignMark, c.wantMark);
    EXPECT_EQ(Posted(), c.wantPosted);
    if (c.answer == 0) {
        EXPECT_TRUE(pf::script::Messages().empty());
    } else {
        ASSERT_EQ(Prompts(), std::vector<std::string>{MarkNotListed});
        EXPECT_EQ(pf::script::Messages()[0].style, pf::vbYesNo + pf::vbExclamation);
    }
}

// Typed text is trimmed, raised to capitals and cut to its first character, so " p " gives P and
// "ab" gives A. A letter not on the list, or none, clears the stored letter, whatever the answer;
// Yes then posts the run with the mark flag at 0. With the box unticked the typed x is not looked
// at and the old W stays.
INSTANTIATE_TEST_SUITE_P(Fields, AssignMarks,
                         ::testing::Values(MarkCase{"BlanksAroundLowerCase", true, " p ", 0, "P", -1, true},
                                           MarkCase{"FirstOfTwo", true, "ab", 0, "A", -1, true},
                                           MarkCase{"SymbolMark", true, "$", 0, "$", -1, true},
                                           MarkCase{"NotAMarkYesRunsUnmarked", true, "x", pf::vbYes, "", 0, true},
                                           MarkCase{"NotAMarkNoStops", true, "x", pf::vbNo, "", 0, false},
                                           MarkCase{"EmptyAsks", true, "", pf::vbYes, "", 0, true},
                                           MarkCase{"UntickedNeverAsksAndKeepsTheLetter", false, "x", 0, "W", 0, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(AssignWindow, TheBoxesGiveTheirChoices) {
    Range(1, 12, 2400);
    Assign([](AutoAssignWnd& w) {
        pf::user::Click(w.StripsFirstBtn);
        pf::user::Click(w.AsnEraseDimBtn);
        pf::user::Click(w.AutoOKBtn);
    });
    EXPECT_EQ(AutoAssignStripsFirst, -1);
    EXPECT_EQ(AutoAssignErase, -1);
    // An opening without clicks must store 0 again, which shows that the boxes do not keep their
    // ticks and that OK writes both options either way.
    Assign([](AutoAssignWnd& w) { pf::user::Click(w.AutoOKBtn); });
    EXPECT_EQ(AutoAssignStripsFirst, 0);
    EXPECT_EQ(AutoAssignErase, 0);
}

TEST_F(AssignWindow, PopUpFieldsSetTheirChoicesAndTheSystemAtOnce) {
    // Starts on system 1, so that the later choice of 2 is a visible change.
    gSysNum = 1;
    Assign([](AutoAssignWnd& w) {
        // Right and bottom edges lie outside the fields.
        pf::user::MouseDown(w, pf::vbLeftButton, 0, AutoAssignWnd::AssignField.right, AutoAssignWnd::AssignField.top);
        pf::user::MouseDown(w, pf::vbLeftButton, 0, AutoAssignWnd::ToField.left, AutoAssignWnd::ToField.bottom);
        EXPECT_TRUE(pf::script::PopupMenus().empty());
        Click(w, AutoAssignWnd::AssignField, "AssignWhatItem", 2);
        Click(w, AutoAssignWnd::ToField, "AssignWhereItem", 6);
        Click(w, AutoAssignWnd::TwoferField, "TwoferItem", 3);
        Click(w, AutoAssignWnd::SystemField, "SystemItem", 2);
        EXPECT_EQ(pf::script::PopupMenus(),
                  (std::vector<std::string>{"AssignWhatMenu", "AssignWhereMenu", "TwoferMenu", "SystemMenu"}));
        // Read while the window is still open: the system changes with the choice itself and does
        // not wait for OK.
        EXPECT_EQ(gSysNum, 2);
        pf::user::Paint(w);
        EXPECT_TRUE(w.SystemItem[2].Checked());
        EXPECT_FALSE(w.SystemItem[1].Checked());
        EXPECT_TRUE(w.TwoferItem[3].Checked());
        pf::user::Click(w.AutoCancelBtn);
    });
    // Cancel keeps what the menus set. TwoferItem[3] is stored as 4, one above its index.
    EXPECT_EQ(gSysNum, 2);
    EXPECT_EQ(AutoAssignWhat, 2);
    EXPECT_EQ(AutoAssignTo, 6);
    EXPECT_EQ(AutoAssignTwofer, 4);
    EXPECT_FALSE(Posted());
}

namespace {

// One twofer choice, the name list it works on, and whether OK opens the groups window instead of
// posting the run.
struct TwoferCase {
    const char* name;
    int item;                   // TwoferItem index
    int list;                   // the list whose names get the groups
    std::vector<int16_t> want;  // groups of the list's names in display order
    bool groupsWindow;
};

class Twofers : public AssignWindow, public ::testing::WithParamInterface<TwoferCase> {};

}  // namespace

TEST_P(Twofers, PresetTheGroupsOfTheirList) {
    const TwoferCase& c = GetParam();
    // With this choice no capacity is needed, so OK gets past the capacity check with the fields
    // as they open.
    AutoAssignWhat = 1;
    // Both lists get the same names and order, so AutoAssignGroupList is what shows which of them
    // was used.
    for (int list : {PositionList, CircuitNameList}) {
        FillNames(list, {"Pipe 1", "Pipe 2", "Boom"});
        // Display order: Boom, Pipe 2, Pipe 1.
        OrderNames(list, {3, 2, 1});
    }
    AddItem({{FirstListCategory + PositionList, 1}, {FirstListCategory + CircuitNameList, 2}});
    Assign([&](AutoAssignWnd& w) {
        Click(w, AutoAssignWnd::TwoferField, "TwoferItem", c.item);
        pf::user::Click(w.AutoOKBtn);
    });
    EXPECT_EQ(AutoAssignGroupList, c.list);
    std::vector<int16_t> groups;
    // Slots are read in display order. For ByPositions, Boom in slot 3 has group 1, Pipe 2 in slot
    // 2 has group 2 and Pipe 1 in slot 1 has group 3.
    for (int16_t slot : {3, 2, 1}) groups.push_back(DimmerGroups(slot));
    EXPECT_EQ(groups, c.want);
    // The run is posted or the groups window is opened, never both, but the progress type is 1
    // either way.
    EXPECT_EQ(Posted(), !c.groupsWindow);
    EXPECT_EQ(LoadedWindow<DimmerGroupsWnd>() != nullptr, c.groupsWindow);
    EXPECT_EQ(gProgressType, 1);
}

INSTANTIATE_TEST_SUITE_P(Choices, Twofers,
                         ::testing::Values(TwoferCase{"Anywhere", 0, PositionList, {1, 1, 1}, false},
                                           TwoferCase{"ByPositions", 1, PositionList, {1, 2, 3}, false},
                                           TwoferCase{"ByGroupsOfPositions", 2, PositionList, {1, 1, 1}, true},
                                           TwoferCase{"ByCircuitNames", 3, CircuitNameList, {1, 2, 3}, false},
                                           TwoferCase{"ByGroupsOfCktNames", 4, CircuitNameList, {1, 1, 1}, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(AssignWindow, ThePostedRunGivesTheUnitADimmerOfTheCapacityTyped) {
    const int16_t pipe = AddName(PositionList, "Pipe 1");
    const int16_t unit = AddItem({{ChannelCategory, 120}, {WattageCategory, 1000}, {PositionCategory, pipe}});
    AddRanges({"2.4", "", "", ""});
    ASSERT_TRUE(Posted());
    // The OK only queues the run, so the test calls it directly to see its result.
    Utilities::AutoDimmerAssign();
    EXPECT_EQ(ItemTable(unit, DimmerCategory), 10);
    // System A had no range before. The typed 2.4 has become 2400 watts in range 1, enough for the
    // unit's 1000.
    EXPECT_EQ(DimmerRanges(SystemA)(1, RangeCapacity), 2400);
    EXPECT_EQ(gProgressType, 0);
}

}  // namespace AutoAssignWnd_test
