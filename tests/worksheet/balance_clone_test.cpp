// tests/worksheet/balance_clone_test.cpp: flipping stage words in a Purpose,
// Balance (Mirror and Repeat, numbering on, its stops) and Clone (to a value
// or a group, only the selected cells, the item limit), the copies' own IDs,
// the Balance and Clone windows and the Edit menu items that open them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/text_edits.h"
#include "model/phrase_lists.h"
#include "model/undo.h"
#include "model/unit_numbers.h"
#include "model/value_text.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/hand_back.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/msgbox.h"
#include "state/adding_state.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/expected_messages.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/BalanceWnd.h"
#include "worksheet/editing/DupeWnd.h"
#include "worksheet/editing/balance.h"
#include "worksheet/editing/clone.h"
#include "worksheet/editing/item_copies.h"
#include "worksheet/editing/stage_flips.h"
#include "worksheet/menu_enabling.h"
#include "worksheet/refind.h"

namespace balance_clone_test {

namespace {

// A name added as the program adds one, so that later additions find the
// next free slot.
int16_t Named(int list, const std::string& text) {
    // The slot comes back through the global gHIX, so it has to be read before another lookup or
    // flip overwrites it.
    QW1::FNOneFifty(text, int16_t(list), 2);
    return gHIX;
}

// The folder the undo copy is written to.
void MakeUndoFolder() { std::filesystem::create_directory(pf::ProgramFolder() + "SETTINGS"); }

// Parses a unit text through the shared globals UnitText and UnitCode. An empty text skips the
// parser and gives 0, the code of an item without a unit.
int16_t CodeOf(const std::string& text) {
    if (text.empty()) return 0;
    UnitText = text;
    QW1::Units();
    return UnitCode;
}

// The way back from CodeOf: the stored code is turned into text and trimmed, so a test can compare
// with a plain "5" or "C2".
std::string UnitOf(int item) {
    return QW2::TrimAll(QW1::FNMakeBareStringStr(ItemTable(item, UnitCategory), UnitCategory));
}

// Transpose reports its result as a slot in gHIX, whether the text was flipped or kept, and the
// phrase is read back from that slot. A test that expects a question must queue the answer before
// calling this.
std::string FlipOf(const std::string& text) {
    Adding::Transpose(text, PurposeList);
    return PhraseText(gHIX, PurposeList);
}

// Lists one item per unit at one position, each with its own channel.
void ListUnits(const std::vector<std::string>& units) {
    // The channel is the place in the units vector plus one. Copies relies on this to tell which
    // source a copy was made from.
    const int16_t pipe = AddName(PositionList, "Pipe");
    for (size_t k = 0; k < units.size(); ++k)
        ListRow(AddItem({{PositionCategory, pipe}, {ChannelCategory, int(k) + 1}, {UnitCategory, CodeOf(units[k])}}));
}

// "source>copy" for each item from `from` on: the source known by its channel.
std::vector<std::string> Copies(int from, const std::vector<std::string>& units) {
    // Works because a copy keeps its source's channel: a copy with channel 4 and unit 5 came from
    // units[3], so with units 1 to 4 it reads "4>5". Pass the same vector that ListUnits was
    // given, or the index is wrong.
    std::vector<std::string> made;
    for (int item = from; item < gTN; ++item)
        made.push_back(units[ItemTable(item, ChannelCategory) - 1] + ">" + UnitOf(item));
    return made;
}

// Every item from `from` on has an ID of its own and no External ID.
void ExpectOwnIdentities(int from) {
    // The set takes in the whole show and not just the copies, so a copy that shares the ID of its
    // source fails as well as two copies that share one.
    std::set<int32_t> ids;
    for (int item = 0; item < gTN; ++item) {
        EXPECT_NE(ItemIds(item), 0) << item;
        EXPECT_TRUE(ids.insert(ItemIds(item)).second) << item;
        if (item >= from) {
            EXPECT_EQ(ExternalIds(item), BlankExternalId()) << item;
        }
    }
}

// Leaves the slots after the show holding another item's identity, as a
// delete does.
void StaleSlotsAfterShow() {
    for (int item = 0; item < gTN; ++item) {
        ItemIds(item) = 500 + item;
        ExternalIds(item) = "EXT" + std::to_string(item);
    }
    // These slots carry the ID and External ID of item 0. A copy that took over what its slot
    // already held would therefore clash with item 0 in ExpectOwnIdentities. Eight slots are more
    // than the two or four copies the tests make.
    for (int k = 0; k < 8; ++k) {
        ItemIds(gTN + k) = 500;
        ExternalIds(gTN + k) = "EXT0";
    }
}

// The one message shown (an empty one when there was none).
pf::script::ShownMessage Only() {
    // An EXPECT is used because ASSERT cannot be used in a function that returns a value. The test
    // goes on after a wrong count, so the empty case must not reach front().
    EXPECT_EQ(pf::script::Messages().size(), 1u);
    return pf::script::Messages().empty() ? pf::script::ShownMessage{} : pf::script::Messages().front();
}

bool Queued(int16_t action) {
    // The queue's slots are counted from 1. The action may stand in any of the ten, since other
    // actions can be waiting before it.
    for (int k = 1; k <= 10; ++k)
        if (SpecialQueue(k) == action) return true;
    return false;
}

using StageFlips = ShowTables;
using BalanceRuns = ShowTables;

// A Purpose, the text expected after the flip, and whether the user is asked. The last decides
// both whether a Yes is queued and how many messages are expected.
struct FlipCase {
    const char* purpose;
    const char* flipped;
    bool asked;
};

class FactoryPairs : public ShowTables, public ::testing::WithParamInterface<FlipCase> {};

}  // namespace

TEST_P(FactoryPairs, FlipEachWordOnceInItsFirstUnchangedPlace) {
    if (GetParam().asked) pf::script::QueueMsgBoxAnswer(pf::vbYes);
    EXPECT_EQ(FlipOf(GetParam().purpose), GetParam().flipped);
    EXPECT_EQ(pf::script::Messages().size(), GetParam().asked ? 1u : 0u);
}

// "SR Boom to SL" swaps both words, so a word just put in is not flipped back. "SLIDE" shows that
// a match inside a longer word counts, and "SL SL" that just the first place changes. The match
// heeds case: "Left" and "LEFT" each give their own form, while "sl" is left alone and nothing is
// asked.
INSTANTIATE_TEST_SUITE_P(Purposes, FactoryPairs,
                         ::testing::Values(FlipCase{"SR Boom to SL", "SL Boom to SR", true},
                                           FlipCase{"SLIDE", "SRIDE", true}, FlipCase{"SL SL", "SR SL", true},
                                           FlipCase{"Box L", "Box R", true},
                                           FlipCase{"Left side wash", "Right side wash", true},
                                           FlipCase{"LEFT Box", "RIGHT Box", true}, FlipCase{"sl", "sl", false},
                                           FlipCase{"Center wash", "Center wash", false}));

TEST_F(StageFlips, TheQuestionShowsBothTexts) {
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    FlipOf("SL Boom");
    EXPECT_EQ(Only().prompt, "Is it okay to flip \r\nSL Boom\r\n to become \r\nSR Boom?");
    EXPECT_EQ(Only().style, pf::vbYesNo | pf::vbQuestion);
}

// A copy's flipped Purpose that a full list cannot hold: the copy keeps the
// Purpose it was made from, not none.
TEST_F(StageFlips, AFlipAFullListCannotHoldKeepsThePurposeCopied) {
    // Every slot is taken, so "SR Boom" has nowhere to go even after the Yes. The source sits in
    // slot 1 because names[0] fills the first slot, and FlippedPurpose gives that same 1 back.
    std::vector<std::string> names;
    for (int n = 1; n <= MaxPhrases; ++n) names.push_back("Special " + std::to_string(n));
    names[0] = "SL Boom";
    FillNames(PurposeList, names);
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    EXPECT_EQ(Adding::FlippedPurpose(1), 1);
    EXPECT_EQ(Only().prompt, "Is it okay to flip \r\nSL Boom\r\n to become \r\nSR Boom?");
}

TEST_F(StageFlips, AnEmptyPurposeGivesSlotZeroWithoutAQuestion) {
    // A value other than 0 is put in first, so that the 0 below must have been written by
    // Transpose and is not left over.
    gHIX = 7;
    Adding::Transpose("", PurposeList);
    EXPECT_EQ(gHIX, 0);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(StageFlips, AnEmptySlotEndsThePairs) {
    // The search stops at the first empty slot. The pair for SL stands before slot 3 and still
    // works, while UL, DL and XL are no longer reached, so "SL UL" changes in its first word
    // alone.
    FlipPairs(3) = "";
    EXPECT_EQ(FlipOf("UL DL XL"), "UL DL XL");
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    EXPECT_EQ(FlipOf("SL UL"), "SR UL");
}

TEST_F(StageFlips, APairWithAnEmptyWordIsSkipped) {
    // A pair is one string, its two words joined by the separator. Here one pair lacks its first
    // word and the next its second. Used as they are, the empty word would match in any text, and
    // LEFT would be replaced by nothing.
    FlipPairs(0) = std::string(1, FlipPairSeparator) + "Right";
    FlipPairs(1) = std::string("LEFT") + FlipPairSeparator;
    EXPECT_EQ(FlipOf("Box"), "Box");
    EXPECT_EQ(FlipOf("LEFT Box"), "LEFT Box");
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(StageFlips, AYesIsRememberedForTheRunANoIsNot) {
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    EXPECT_EQ(FlipOf("SL Boom"), "SR Boom");
    EXPECT_EQ(FlipOf("SL Boom"), "SR Boom");
    EXPECT_EQ(pf::script::Messages().size(), 1u);
    // Two answers are needed because a No is asked for again: one message from the Yes and two
    // from the Nos make the three counted below.
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    EXPECT_EQ(FlipOf("DL Box"), "DL Box");
    EXPECT_EQ(FlipOf("DL Box"), "DL Box");
    EXPECT_EQ(pf::script::Messages().size(), 3u);
    // A new run forgets the Yes.
    Adding::ForgetApprovedFlips();
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    FlipOf("SL Boom");
    EXPECT_EQ(pf::script::Messages().size(), 4u);
}

namespace {

// One Balance run: the units listed, how to copy them, and the "source>copy" texts expected in the
// order the copies are made. The repeat count is 0 in the Mirror cases.
struct BalanceCase {
    const char* name;
    std::vector<std::string> units;
    bool mirror;
    int repeat;
    std::vector<std::string> want;
};

class BalanceTable : public ShowTables, public ::testing::WithParamInterface<BalanceCase> {};

}  // namespace

TEST_P(BalanceTable, NumbersTheCopiesOnFromTheHighestUnit) {
    ListUnits(GetParam().units);
    // Taken before the run, since it marks where the copies will start.
    const int from = gTN;
    // The arguments are Mirror or Repeat, whether to flip Purposes, whether to copy all rows or
    // just the selected ones, and the repeat count. The yes-or-no ones are passed as -1 and 0.
    Adding::Balance(GetParam().mirror ? -1 : 0, 0, -1, int16_t(GetParam().repeat));
    EXPECT_EQ(Copies(from, GetParam().units), GetParam().want) << GetParam().name;
    for (int item = from; item < gTN; ++item)
        EXPECT_EQ(ItemTable(item, PositionCategory), ItemTable(0, PositionCategory));
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(gProgressType, 0);
    // The view scrolls to the last copy. The RepeatZero case makes none, so there is nothing to
    // check there.
    if (gTN > from) {
        EXPECT_EQ(ScrollToItem, gTN - 1);
    }
}

// Mirror walks the sources backwards, Repeat forwards. A leading letter moves on as a block: after
// A and B, LettersMirror meets B first and makes it C, then makes A into D, with the digits kept.
// In FollowingLetters the number moves on and the letter stays: the highest is 3, so 1 gives 4, 2a
// gives 5a, 2b gives 6b and 3 gives 7. An item without a unit takes the next number too, here 5.
INSTANTIATE_TEST_SUITE_P(
    Units, BalanceTable,
    ::testing::Values(
        BalanceCase{"Mirror", {"1", "2", "3", "4"}, true, 0, {"4>5", "3>6", "2>7", "1>8"}},
        BalanceCase{"Repeat1", {"1", "2", "3", "4"}, false, 1, {"1>5", "2>6", "3>7", "4>8"}},
        BalanceCase{
            "Repeat2", {"1", "2", "3", "4"}, false, 2, {"1>5", "2>6", "3>7", "4>8", "1>9", "2>10", "3>11", "4>12"}},
        BalanceCase{"LettersMirror", {"A1", "A2", "B1", "B2"}, true, 0, {"B2>C2", "B1>C1", "A2>D2", "A1>D1"}},
        BalanceCase{"LettersRepeat1", {"A1", "A2", "B1", "B2"}, false, 1, {"A1>C1", "A2>C2", "B1>D1", "B2>D2"}},
        BalanceCase{
            "OneLetterRepeat2", {"A1", "A2", "A3"}, false, 2, {"A1>B1", "A2>B2", "A3>B3", "A1>C1", "A2>C2", "A3>C3"}},
        BalanceCase{"FollowingLetters", {"1", "2a", "2b", "3"}, false, 1, {"1>4", "2a>5a", "2b>6b", "3>7"}},
        BalanceCase{"NoUnitNumber", {"1", "2", ""}, false, 1, {"1>3", "2>4", ">5"}},
        BalanceCase{"RepeatZero", {"1", "2"}, false, 0, {}}));

TEST_F(BalanceRuns, OnlyWholeRowsAreCopiedButEveryRowCounts) {
    const std::vector<std::string> units{"1", "2", "3", "4"};
    ListUnits(units);
    // Row 0 is selected in full and row 3 in one cell, so just row 0 is copied. Its copy is 5 and
    // not 2, because the highest unit is looked for in the rows that are not copied as well.
    gSel(0) = WholeRowMask;
    gSel(3) = ChannelBit;
    Adding::Balance(-1, 0, 0, 0);
    EXPECT_EQ(Copies(4, units), std::vector<std::string>{"1>5"});
}

TEST_F(BalanceRuns, ALetterBeyondZStopsAtTheFirstCopy) {
    // Mirror starts with Z1, whose copy would need the letter after Z.
    ListUnits({"Y1", "Z1"});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Adding::Balance(-1, 0, -1, 0);
    EXPECT_EQ(gTN, 2);
    EXPECT_EQ(Only().prompt, "SORRY!\r\nCould not finish -\r\nNumbers got too high\r\nNothing was added.");
    EXPECT_EQ(Only().style, pf::vbCritical);
    EXPECT_EQ(gProgressType, 0);
}

TEST_F(BalanceRuns, ANumberBeyond250StopsAtTheFirstCopy) {
    // The highest unit is 250, the last one allowed, so the first copy would already need 251.
    ListUnits({"1", "250"});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Adding::Balance(0, 0, -1, 1);
    EXPECT_EQ(gTN, 2);
    EXPECT_EQ(Only().prompt, "SORRY!\r\nCould not finish -\r\nNumbers got too high\r\nNothing was added.");
}

TEST_F(BalanceRuns, ARunThatCannotFinishAddsNothing) {
    std::vector<std::string> units;
    // Units 201 to 250 would still fit, yet the run as a whole cannot, and no part of it is kept.
    // The Purposes are set and the flip is on to show that the refusal comes without a flip
    // question: the one queued answer is the OK for the message.
    for (int n = 1; n <= 200; ++n) units.push_back(std::to_string(n));
    ListUnits(units);
    const int16_t sl = Named(PurposeList, "SL Boom");
    for (int item = 0; item < 200; ++item) ItemTable(item, PurposeCategory) = sl;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Adding::Balance(0, -1, -1, 1000);
    EXPECT_EQ(gTN, 200);
    EXPECT_EQ(Only().prompt, "SORRY!\r\nCould not finish -\r\nNumbers got too high\r\nNothing was added.");
    EXPECT_EQ(gProgressType, 0);
}

TEST_F(BalanceRuns, AtTheItemLimitOneCopyThenOneMessage) {
    ListUnits({"1", "2", "3"});
    // Raising the count directly leaves room for one item without building thousands. The run asks
    // for six copies, three rows twice. The first lands in slot 4999 with unit 4, and the other
    // five bring one message between them, not one each.
    gTN = 4999;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Adding::Balance(0, 0, -1, 2);
    EXPECT_EQ(gTN, 5000);
    EXPECT_EQ(UnitOf(4999), "4");
    EXPECT_EQ(Only().prompt, "Sorry!\r\nNo more items can be added\r\n 5000 item limit has been reached!");
    EXPECT_EQ(Only().style, pf::vbCritical);
}

TEST_F(BalanceRuns, CopiesHaveTheirOwnIdentityAndUndoPutsTheShowBack) {
    MakeUndoFolder();
    ListUnits({"1", "2"});
    // Comes before the undo copy is saved, so that the copy holds the IDs 500 and 501 and the
    // restored show can be checked against them.
    StaleSlotsAfterShow();
    Undo::UndoSave(BalanceUndo);
    Adding::Balance(-1, 0, -1, 0);
    ASSERT_EQ(gTN, 4);
    ExpectOwnIdentities(2);
    EXPECT_EQ(UndoKind, BalanceUndo);
    EXPECT_EQ(Undo::FNUndoRestore(), -1);
    EXPECT_EQ(gTN, 2);
    EXPECT_EQ(ItemIds(0), 500);
    EXPECT_EQ(ExternalIds(1), "EXT1");
}

TEST_F(BalanceRuns, FlipsTheCopiesPurposeAskingOncePerRun) {
    ListUnits({"1", "2", "3"});
    const int16_t sl = Named(PurposeList, "SL Boom");
    for (int item = 0; item < 3; ++item) ItemTable(item, PurposeCategory) = sl;
    // One Yes serves three copies, because the approved flip is remembered until the run is over.
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    Adding::Balance(-1, -1, -1, 0);
    ASSERT_EQ(gTN, 6);
    for (int item = 3; item < 6; ++item)
        EXPECT_EQ(PhraseText(ItemTable(item, PurposeCategory), PurposeList), "SR Boom");
    EXPECT_EQ(pf::script::Messages().size(), 1u);
    // The next run asks again.
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    Adding::Balance(-1, -1, -1, 0);
    EXPECT_EQ(pf::script::Messages().size(), 4u);
}

namespace {

// A Position View on "Pipe" listing four units.
class CloneView : public ShowTables {
protected:
    // The base class prepares the tables, so its SetUp has to run before names and items are
    // added.
    void SetUp() override {
        ShowTables::SetUp();
        pipe_ = AddName(PositionList, "Pipe");
        type_ = AddName(InstrumentTypeList, "Fresnel");
        for (int k = 0; k < 4; ++k)
            ListRow(AddItem(
                {{PositionCategory, pipe_}, {ChannelCategory, 10 + k}, {UnitCategory, k + 1}, {TypeCategory, type_}}));
        // Dupe works from these globals: the view in gIT decides which category the target
        // replaces. They are set here as they would be with the view on "Pipe" open.
        gIT = ViewPosition;
        ChosenText = "Pipe";
        gChosenHIX = gChosenHIX2 = pipe_;
    }
    int16_t pipe_ = 0;
    int16_t type_ = 0;
};

}  // namespace

TEST_F(CloneView, CopiesEveryRowToANewPositionAndShowsIt) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    // The arguments are the target, whether to flip Purposes, and whether to copy just the
    // selected cells.
    Adding::Dupe("Boom", false, false);
    ASSERT_EQ(gTN, 8);
    // The name "Boom" is added by the run itself, so its slot is learned from the first copy.
    const int16_t boom = ItemTable(4, PositionCategory);
    EXPECT_EQ(PhraseText(boom, PositionList), "Boom");
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(ItemTable(4 + k, PositionCategory), boom);
        EXPECT_EQ(ItemTable(4 + k, ChannelCategory), 10 + k);
        EXPECT_EQ(ItemTable(4 + k, UnitCategory), k + 1);
        EXPECT_EQ(ItemTable(4 + k, TypeCategory), type_);
    }
    EXPECT_EQ(Only().prompt, " 4 items were added");
    EXPECT_EQ(Only().style, pf::vbInformation);
    EXPECT_EQ(ChosenText, "Boom");
    EXPECT_EQ(gChosenHIX, boom);
    EXPECT_EQ(gChosenHIX2, boom);
    EXPECT_EQ(ChosenIsGroup, 0);
}

TEST_F(CloneView, OnlySelectedCopiesTheSelectedCellsOfTheirRows) {
    // Each row has a bit mask with one bit per category. Row 1 has its channel selected, row 3 its
    // channel and unit, so the copies are items 4 and 5 and the first has unit 0. The position is
    // filled in both although it was not selected, since it is the target.
    gSel(1) = ChannelBit;
    gSel(3) = ChannelBit | (int32_t{1} << UnitCategory);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Adding::Dupe("Boom", false, true);
    ASSERT_EQ(gTN, 6);
    EXPECT_EQ(ItemTable(4, ChannelCategory), 11);
    EXPECT_EQ(ItemTable(4, UnitCategory), 0);
    EXPECT_EQ(ItemTable(5, ChannelCategory), 13);
    EXPECT_EQ(ItemTable(5, UnitCategory), 4);
    for (int item : {4, 5}) {
        EXPECT_EQ(ItemTable(item, TypeCategory), 0);
        EXPECT_EQ(PhraseText(ItemTable(item, PositionCategory), PositionList), "Boom");
    }
}

TEST_F(CloneView, AGroupCopiesForEachChosenNameInDisplayOrder) {
    const int16_t a = AddName(PositionList, "A Boom");
    const int16_t b = AddName(PositionList, "B Boom");
    const int16_t c = AddName(PositionList, "C Boom");
    // The choices below are counted by place in this display order, not by slot: places 1, 3 and 4
    // are C, A and B, and place 2, "Pipe", stays unchosen.
    OrderNames(PositionList, {c, pipe_, a, b});
    GroupChoice(1) = -1;  // C Boom
    GroupChoice(3) = -1;  // A Boom
    GroupChoice(4) = -1;  // B Boom
    ListRows({0, 1});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Adding::Dupe(Adding::GroupTarget, false, false);
    ASSERT_EQ(gTN, 10);
    // The rows are copied name by name: two rows for each of three names give six copies, and the
    // show grows from 4 to 10. The channels run 10, 11 within each name.
    const std::vector<int16_t> want{c, c, a, a, b, b};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(ItemTable(4 + k, PositionCategory), want[k]) << k;
        EXPECT_EQ(ItemTable(4 + k, ChannelCategory), 10 + k % 2) << k;
    }
    EXPECT_EQ(ChosenIsGroup, -1);
    EXPECT_EQ(ChosenText, "(Group)");
    EXPECT_EQ(gChosenHIX, pipe_);
}

TEST_F(CloneView, AGroupAtTheItemLimitStopsAtItsFirstBox) {
    const int16_t a = AddName(PositionList, "A Boom");
    const int16_t b = AddName(PositionList, "B Boom");
    const int16_t c = AddName(PositionList, "C Boom");
    OrderNames(PositionList, {pipe_, a, b, c});
    // The places chosen are those of A, B and C; "Pipe" comes first in the order and is left out.
    for (int k = 2; k <= 4; ++k) GroupChoice(k) = -1;
    ListRows({0, 1});
    // Three slots are free. A takes two and B's first copy the last, then the run ends for the
    // whole group. Had it gone on to C, the limit message would come twice.
    gTN = MaxItems - 3;
    for (int k = 0; k < 3; ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Adding::Dupe(Adding::GroupTarget, false, false);
    EXPECT_EQ(gTN, MaxItems);
    EXPECT_EQ(ItemTable(MaxItems - 1, PositionCategory), b);
    std::vector<std::string> prompts;
    for (const auto& shown : pf::script::Messages()) prompts.push_back(shown.prompt);
    EXPECT_EQ(prompts,
              (std::vector<std::string>{"Warning!\r\nOnly ONE MORE ITEM can be added\r\nbefore limit is reached!",
                                        "Sorry!\r\nNo more items can be added\r\n 5000 item limit has been reached!",
                                        " 3 items were added"}));
}

TEST_F(CloneView, TheAllAndFlaggedViewsCloneNothing) {
    for (int view : {ViewAll, ViewFlagged}) {
        gIT = int16_t(view);
        // No answer is queued, as not even the message with the number of added items may appear.
        Adding::Dupe("Boom", false, false);
        EXPECT_EQ(gTN, 4) << view;
    }
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(CloneView, AnEmptyOrUnreadableTargetClonesNothing) {
    Adding::Dupe("", false, false);
    gIT = ViewChannel;
    // The answer is for the second call alone. An empty target is passed over without a word,
    // while "x" in the channel view is told to the user, so the two calls make one message.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Adding::Dupe("x", false, false);
    EXPECT_EQ(gTN, 4);
    EXPECT_EQ(pf::script::Messages().size(), 1u);
}

TEST_F(CloneView, AtTheItemLimitWarnsAddsOneAndStops) {
    gTN = 4999;
    // The warning, the refusal and the final count each need an answer. Four rows are listed but
    // just one slot is free, so the count says 1.
    for (int k = 0; k < 3; ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Adding::Dupe("Boom", false, false);
    EXPECT_EQ(gTN, 5000);
    const auto& shown = pf::script::Messages();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].prompt, "Warning!\r\nOnly ONE MORE ITEM can be added\r\nbefore limit is reached!");
    EXPECT_EQ(shown[0].style, pf::vbExclamation);
    EXPECT_EQ(shown[1].prompt, "Sorry!\r\nNo more items can be added\r\n 5000 item limit has been reached!");
    EXPECT_EQ(shown[1].style, pf::vbCritical);
    EXPECT_EQ(shown[2].prompt, " 1 items were added");
}

TEST_F(CloneView, CopiesHaveTheirOwnIdentityAndUndoPutsTheShowBack) {
    MakeUndoFolder();
    StaleSlotsAfterShow();
    // Saved after the IDs are set and before the clone, so that the restore can be checked against
    // 503, which is 500 plus item 3.
    Undo::UndoSave(CloneUndo);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Adding::Dupe("Boom", false, false);
    ASSERT_EQ(gTN, 8);
    ExpectOwnIdentities(4);
    EXPECT_EQ(Undo::FNUndoRestore(), -1);
    EXPECT_EQ(gTN, 4);
    EXPECT_EQ(ItemIds(3), 503);
    EXPECT_EQ(ExternalIds(0), "EXT0");
}

TEST_F(CloneView, FlipsPurposesOnlyInAListCategorysView) {
    const int16_t sl = Named(PurposeList, "SL Wash");
    for (int item = 0; item < 4; ++item) ItemTable(item, PurposeCategory) = sl;
    // With one row listed, each run adds one item, so the new copies are items 4 and 5.
    ListRows({0});
    gIT = ViewChannel;
    // The flip is asked for, yet just the final message is answered here: in the channel view no
    // question may come. In the position view below, the Yes is queued before the OK because the
    // flip is asked while copying and the count is told at the end.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Adding::Dupe("20", true, false);
    ASSERT_EQ(gTN, 5);
    EXPECT_EQ(ItemTable(4, PurposeCategory), sl);
    gIT = ViewPosition;
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Adding::Dupe("Boom", true, false);
    ASSERT_EQ(gTN, 6);
    EXPECT_EQ(PhraseText(ItemTable(5, PurposeCategory), PurposeList), "SR Wash");
}

// Six Purposes that the flip makes too long, the first two on a second unit
// each, after the sixth: every flip is asked and its cut told; the count of
// the cuts left out is headed by one that repeated and names the other.
namespace {
using CloneFlips = ShowTables;
}  // namespace

TEST_F(CloneFlips, CountsTheCutsThatRepeatedUnderOneOfThem) {
    // "Purpose 1 LEFT" has 14 characters, and 66 dots bring it to 80. RIGHT is one letter longer
    // than LEFT, so the flipped text has 81 and no longer fits.
    auto purpose = [](int k) { return "Purpose " + std::to_string(k) + " LEFT" + std::string(66, '.'); };
    // Gives the flipped text in full, with its 81 characters. The question quotes it whole, and
    // the text about the cut is built from it too.
    auto cut = [&](int k) {
        std::string flipped = purpose(k);
        flipped.replace(flipped.find("LEFT"), 4, "RIGHT");
        return flipped;
    };
    const int16_t pipe = AddName(PositionList, "Pipe");
    for (int k : {1, 2, 3, 4, 5, 6, 1, 2})
        ListRow(AddItem({{PositionCategory, pipe}, {PurposeCategory, Named(PurposeList, purpose(k))}}));
    gIT = ViewPosition;
    ChosenText = "Pipe";
    gChosenHIX = gChosenHIX2 = pipe;
    std::vector<std::string> want;
    for (int k = 1; k <= 6; ++k) {
        // Each new Purpose brings two messages, the question and then the notice of its cut, so
        // the answers are queued in that order.
        pf::script::QueueMsgBoxAnswer(pf::vbYes);
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        want.push_back("Is it okay to flip \r\n" + purpose(k) + "\r\n to become \r\n" + cut(k) + "?");
        want.push_back(TooLongText(cut(k)));
    }
    // These answer the last two messages. Items 7 and 8 repeat Purposes 1 and 2, whose flips are
    // already approved, so they bring no question, and their two cuts are told together in one
    // message. With the 12 before and the final count, 14 are expected.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    want.push_back(LeftOutCount(TooLongText(cut(1)), 2, {cut(2)}));
    want.push_back(" 8 items were added");
    {
        // The inner block ends the command before the messages are read.
        const pf::CommandScope command;
        Adding::Dupe("Boom", true, false);
    }
    std::vector<std::string> prompts;
    for (const auto& shown : pf::script::Messages()) prompts.push_back(shown.prompt);
    EXPECT_EQ(prompts, want);
}

namespace {

class BalanceAndCloneWindows : public MainWindowShown {
protected:
    // Runs before the main window appears, so the window opens on a show that is already filled.
    // The rows are found by RefindAndSort from the view and not listed by hand, as in the other
    // fixtures.
    void BeforeShown() override {
        MakeUndoFolder();
        const int16_t pipe = Named(PositionList, "Pipe");
        Named(PositionList, "Other");
        for (int k = 0; k < 4; ++k)
            AddItem({{PositionCategory, pipe}, {ChannelCategory, 10 + k}, {UnitCategory, k + 1}});
        gIT = ViewPosition;
        ChosenText = "Pipe";
        Display::RefindAndSort();
    }
    void TearDown() override {
        // The windows are let go before the main window's own teardown, so that none keeps its
        // fields and choices for the next test.
        ReleaseWindow<BalanceWnd>();
        ReleaseWindow<DupeWnd>();
        ReleaseWindow<ChooseNameWnd>();
        MainWindowShown::TearDown();
    }
    // The listed rows' units, in order of their numbers.
    static std::vector<std::string> ListedUnits() {
        std::vector<int> numbers;
        // gNF is the index of the last row and not a count, hence the <=: four rows give 3. The
        // units are sorted as numbers before they become text, since as text "10" would come
        // before "2".
        for (int row = 0; row <= gNF; ++row) numbers.push_back(ItemTable(RowList(1, row), UnitCategory));
        std::sort(numbers.begin(), numbers.end());
        std::vector<std::string> units;
        for (int number : numbers) units.push_back(std::to_string(number));
        return units;
    }
};

}  // namespace

TEST_F(BalanceAndCloneWindows, BalanceOkShowsTheViewsPositionWithItsNewUnits) {
    ASSERT_EQ(gNF, 3);
    // The chooser's last name belongs to another list.
    ChosenName = "Other";
    // The Balance window is modal, so the menu choice does not return until it closes. What the
    // user does in it has to be queued beforehand.
    pf::script::QueueModal([](pf::Form&) {
        BalanceWnd& w = TheBalanceWnd();
        EXPECT_TRUE(w.BalanceMirrorBtn[0].Value());
        EXPECT_TRUE(w.AllUnitsBtn[0].Value());
        EXPECT_EQ(w.RepeatQty.Text(), "");
        pf::user::Click(w.BalanceOKBtn);
    });
    Adding::AdjustMenus();
    pf::user::ChooseMenu(TheDisplayWnd().BalanceItem);
    EXPECT_EQ(gTN, 8);
    EXPECT_EQ(UndoKind, BalanceUndo);
    // OK does not refresh the view itself. It leaves a request behind: the busy state, the view as
    // requester, the queued action and the position's name, which must have replaced "Other". The
    // test then makes the call that the queued action stands for, and the four new units appear.
    EXPECT_EQ(gProgressType, BusyHandingBack);
    EXPECT_EQ(ChooseRequester, RequesterView);
    EXPECT_TRUE(Queued(ActionHandBackChosenName));
    EXPECT_EQ(ChosenName, "Pipe");
    Lists::HandChosenNameBack(true);
    EXPECT_EQ(ListedUnits(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
}

TEST_F(BalanceAndCloneWindows, BalanceCountIsRoundedHalfToEvenAndRefusedOutside0To32767) {
    pf::script::QueueModal([](pf::Form&) {
        BalanceWnd& w = TheBalanceWnd();
        pf::user::Click(w.BalanceMirrorBtn[1]);
        w.RepeatQty.SetText("40000");
        // Queued before the click, because the message comes up during it. After a refusal the
        // window stays open, so the next count can be tried in the same session.
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        pf::user::Click(w.BalanceOKBtn);
        EXPECT_TRUE(w.Visible());
        w.RepeatQty.SetText("-1");
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        pf::user::Click(w.BalanceOKBtn);
        EXPECT_TRUE(w.Visible());
        w.RepeatQty.SetText("0.5");
        pf::user::Click(w.BalanceOKBtn);
    });
    BalanceWnd::Open();
    EXPECT_EQ(gTN, 4);
    const auto& shown = pf::script::Messages();
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& message : shown) EXPECT_EQ(message.prompt, "Sorry!\r\nThe count must be from 0 to 32767");
    EXPECT_EQ(UndoKind, BalanceUndo);  // the count of 0.5 rounds to 0: nothing made, the undo copy written
    pf::script::QueueModal([](pf::Form&) {
        BalanceWnd& w = TheBalanceWnd();
        // Each opening starts on Mirror again, so Repeat has to be chosen anew before the count
        // matters.
        EXPECT_TRUE(w.BalanceMirrorBtn[0].Value());
        pf::user::Click(w.BalanceMirrorBtn[1]);
        w.RepeatQty.SetText("1.5");
        pf::user::Click(w.BalanceOKBtn);
    });
    BalanceWnd::Open();
    // A half goes to the even neighbour: 1.5 becomes 2, and two repeats of four items bring 4 to
    // 12. Rounding 0.5 the same way gave 0 above.
    EXPECT_EQ(gTN, 12);
}

// A count past any number is refused as one past 16 bits: the message, the
// window left open, nothing made and no undo copy.
class BalanceCountPastEveryRange : public BalanceAndCloneWindows, public ::testing::WithParamInterface<const char*> {};

TEST_P(BalanceCountPastEveryRange, IsRefusedAsACountPast16Bits) {
    pf::script::QueueModal([](pf::Form&) {
        BalanceWnd& w = TheBalanceWnd();
        pf::user::Click(w.BalanceMirrorBtn[1]);
        w.RepeatQty.SetText(GetParam());
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        pf::user::Click(w.BalanceOKBtn);
        EXPECT_TRUE(w.Visible());
        // The refused count leaves the modal window open, so it has to be cancelled for Open to
        // return.
        pf::user::Click(w.BalanceCancelBtn);
    });
    BalanceWnd::Open();
    EXPECT_EQ(gTN, 4);
    EXPECT_NE(UndoKind, BalanceUndo);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\nThe count must be from 0 to 32767");
}

// 40000 is past 16 bits but an ordinary number. 1e400 and -1e400 are past what a double can hold,
// and the twenty nines fit a double but no 64-bit integer, so each kind of conversion is put to
// the test.
INSTANTIATE_TEST_SUITE_P(Texts, BalanceCountPastEveryRange,
                         ::testing::Values("40000", "1e400", "-1e400", "99999999999999999999"));

TEST_F(BalanceAndCloneWindows, CloneOkShowsTheNewPositionWithTheSameUnits) {
    // One selected cell is enough to enable the "only selected" box. The box is not ticked,
    // though, so the clone still copies all four rows.
    gSel(2) = ChannelBit;
    Adding::AdjustMenus();
    pf::user::ChooseMenu(TheDisplayWnd().CloneItem);
    // Unlike Balance, this window is not modal: the menu choice returns with it open, and the test
    // works it directly.
    DupeWnd& w = TheDupeWnd();
    ASSERT_TRUE(w.Visible());
    EXPECT_EQ(w.Caption(), "Clone");
    EXPECT_EQ(w.DupeCatTxt.Caption(), "Position");
    EXPECT_TRUE(w.DupeSelBtn.Enabled());
    w.DupeWhereBox.SetText("Boom");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::Click(w.DupeOKBtn);
    EXPECT_FALSE(w.Loaded());
    EXPECT_EQ(UndoKind, CloneUndo);
    EXPECT_EQ(ChosenText, "Boom");
    // The view has moved to the new position, so it lists the four copies and no longer their
    // sources.
    ASSERT_EQ(gNF, 3);
    for (int row = 0; row <= gNF; ++row)
        EXPECT_EQ(PhraseText(ItemTable(RowList(1, row), PositionCategory), PositionList), "Boom");
    EXPECT_EQ(ListedUnits(), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(BalanceAndCloneWindows, OnlySelectedIsDisabledWithoutASelectedCell) {
    DupeWnd::Open();
    EXPECT_FALSE(TheDupeWnd().DupeSelBtn.Enabled());
    EXPECT_EQ(TheDupeWnd().DupeSelBtn.Value(), pf::vbUnchecked);
}

TEST_F(BalanceAndCloneWindows, EscAsksForTheListAndTheAnswerFillsTheTarget) {
    DupeWnd::Open();
    DupeWnd& w = TheDupeWnd();
    // Esc opens the name chooser here and does not close the Clone window. The requester and the
    // list in gSC tell the chooser whom it answers and which names it offers.
    pf::user::Key(w, pf::vbKeyEscape);
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(TheChooseNameWnd().Visible());
    EXPECT_EQ(ChooseRequester, RequesterClone);
    EXPECT_EQ(gSC, PositionList);
    ChosenName = "Other";
    Lists::HandChosenNameBack(false);
    EXPECT_EQ(w.DupeWhereBox.Text(), "Other");
    // With two places chosen, the target box shows the group's text in place of the single name
    // still held in ChosenName.
    GroupChoice(1) = -1;
    GroupChoice(2) = -1;
    Lists::HandChosenNameBack(true);
    EXPECT_EQ(w.DupeWhereBox.Text(), "(Group)");
    EXPECT_EQ(gProgressType, 0);
}

TEST_F(BalanceAndCloneWindows, ListInANumberViewClosesTheChooserWithoutAnError) {
    // Channels are numbers and have no list of names to choose from, so the List button must leave
    // the Clone window open, the target empty and the user without a message.
    gIT = ViewChannel;
    ChosenText = "10";
    Display::RefindAndSort();
    DupeWnd::Open();
    DupeWnd& w = TheDupeWnd();
    pf::user::Click(w.DupeListBtn);
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(TheChooseNameWnd().Visible());
    EXPECT_EQ(w.DupeWhereBox.Text(), "");
    EXPECT_TRUE(pf::script::Messages().empty());
}

}  // namespace balance_clone_test
