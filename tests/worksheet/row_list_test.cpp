// tests/worksheet/row_list_test.cpp: which items the worksheet lists for a
// View, its chosen text and the printout limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/phrase_lists.h"
#include "model/text_to_num.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"
#include "worksheet/row_list.h"
#include "worksheet/view_group.h"

namespace row_list_test {

namespace {

// Items are typed into the show tables, a view and its text are chosen, and the numbers of the
// listed items are compared. Items are numbered from 0 in the order they are added, so an expected
// list can be read straight from the lines that add them.
class WorksheetRows : public ShowTables {
protected:
    // Sets the view and its text, then calls Chosen before Findem: the text is first read as the
    // view's choice, and the rows are then listed for that choice. A test that expects a message
    // box must queue its answer before calling this, as the box comes up inside these calls.
    std::vector<int16_t> Find(int16_t view, const std::string& text) {
        gIT = view;
        ChosenText = text;
        Display::Chosen();
        Display::Findem();
        return Rows();
    }
    static std::vector<int16_t> Rows() {
        std::vector<int16_t> rows;
        // gNF is the last row's index, so an empty list at -1 skips the loop and gives an empty
        // vector.
        for (int r = 0; r <= gNF; ++r) rows.push_back(RowList(1, r));
        return rows;
    }
};

using V = std::vector<int16_t>;

// The expected rows are item numbers. The same eleven items are added for every case, so a case
// also shows what its text must leave out.
struct NumberCase {
    const char* name;
    int16_t view;
    const char* text;
    V want;
};

class NumberViews : public WorksheetRows, public ::testing::WithParamInterface<NumberCase> {};

// Items: channels 12, 12A, 13; Number 1 values 20, 25, 29, 30; dimmers
// N11, N12, N12I, 12.
TEST_P(NumberViews, ListTheItemsInTheChosenBlockInItemOrder) {
    // Channels become items 0 to 2, the Number 1 values items 3 to 6 and the dimmers items 7 to
    // 10.
    AddTypedItem({{ChannelCategory, "12"}}, 2);
    AddTypedItem({{ChannelCategory, "12A"}}, 2);
    AddTypedItem({{ChannelCategory, "13"}}, 2);
    AddTypedItem({{Number1Category, "20"}}, 2);
    AddTypedItem({{Number1Category, "25"}}, 2);
    AddTypedItem({{Number1Category, "29"}}, 2);
    AddTypedItem({{Number1Category, "30"}}, 2);
    AddTypedItem({{DimmerCategory, "N11"}}, 2);
    AddTypedItem({{DimmerCategory, "N12"}}, 2);
    AddTypedItem({{DimmerCategory, "N12I"}}, 2);
    AddTypedItem({{DimmerCategory, "12"}}, 2);
    EXPECT_EQ(Find(GetParam().view, GetParam().text), GetParam().want);
}

// A plain number stands for a block: channel 12 also takes 12A, and Number 1 text 20 takes 20, 25
// and 29 but not 30. Once a range is typed its ends count as written, so 20-25 leaves 29 out. N12
// takes N12 and N12I, while the plain dimmer 12 is listed apart from them.
INSTANTIATE_TEST_SUITE_P(Texts, NumberViews,
                         ::testing::Values(NumberCase{"WholeChannelTakesEveryLetter", ViewChannel, "12", V{0, 1}},
                                           NumberCase{"ChannelWithLetterAlone", ViewChannel, "12A", V{1}},
                                           NumberCase{"ChannelRange", ViewChannel, "12-13", V{0, 1, 2}},
                                           NumberCase{"WholeTenOfNumbers", ViewNumber1, "20", V{3, 4, 5}},
                                           NumberCase{"RangeIsNotWidened", ViewNumber1, "20-25", V{3, 4}},
                                           NumberCase{"ReversedRangeListsNothing", ViewNumber1, "25-20", V{}},
                                           NumberCase{"NonDimTakesItsOwnLetters", ViewDimmer, "N12", V{8, 9}},
                                           NumberCase{"PlainDimmerBesideNonDims", ViewDimmer, "12", V{10}}),
                         [](const auto& row) { return std::string(row.param.name); });

// Expected rows are item numbers again, 0 for the item without marks up to 4 for C.
struct MarkCase {
    const char* name;
    int16_t view;
    const char* text;
    V want;
};

class MarkViews : public WorksheetRows, public ::testing::WithParamInterface<MarkCase> {};

// Items: no marks, A, B, AB, C.
TEST_P(MarkViews, CompareTheChosenMarks) {
    for (const char* marks : {"", "A", "B", "AB", "C"}) AddTypedItem({{MarkCategory, marks}}, 2);
    EXPECT_EQ(Find(GetParam().view, GetParam().text), GetParam().want);
}

// Marked wants every chosen mark on the item: A finds items 1 and 3, AB finds item 3 alone. Not
// Marked wants none of them, so AB leaves items 0 and 4. Without text the question is whether an
// item has marks at all. What follows a dash is dropped, so A-B reads as A.
INSTANTIATE_TEST_SUITE_P(Texts, MarkViews,
                         ::testing::Values(MarkCase{"MarkedAny", ViewMarked, "", V{1, 2, 3, 4}},
                                           MarkCase{"MarkedA", ViewMarked, "A", V{1, 3}},
                                           MarkCase{"MarkedNeedsBoth", ViewMarked, "AB", V{3}},
                                           MarkCase{"DashKeepsFirstPart", ViewMarked, "A-B", V{1, 3}},
                                           MarkCase{"NotMarkedAtAll", ViewNotMarked, "", V{0}},
                                           MarkCase{"NotMarkedNeither", ViewNotMarked, "AB", V{0, 4}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WorksheetRows, ExactNameListsItsItemsWithoutAsking) {
    AddTypedItem({{PositionCategory, "Pipe 1"}}, 2);
    AddTypedItem({{PositionCategory, "Box Boom"}}, 2);
    AddTypedItem({{PositionCategory, "Pipe 1"}}, 2);
    // Both items with the name are listed, and the empty message list shows that no question was
    // put.
    EXPECT_EQ(Find(ViewPosition, "Pipe 1"), (V{0, 2}));
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(WorksheetRows, UnknownNameAsksAndYesListsNamesContainingItCaseSensitive) {
    AddTypedItem({{PositionCategory, "Pipe 1"}}, 2);
    AddTypedItem({{PositionCategory, "pipe 2"}}, 2);
    AddTypedItem({{PositionCategory, "Box Boom"}}, 2);
    // The answer waits in the queue until Find brings up the question.
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    // Pipe is no whole name in the list, so the question comes up. After Yes it is looked for
    // inside the names, and the small p keeps "pipe 2" out.
    EXPECT_EQ(Find(ViewPosition, "Pipe"), (V{0}));
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Nothing found under that exact text.\r\n\r\nDo you want to look for items\r\nCONTAINING this text?");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbYesNo | pf::vbExclamation);
}

TEST_F(WorksheetRows, UnknownNameAnsweredNoListsNothing) {
    AddTypedItem({{PositionCategory, "Pipe 1"}}, 2);
    // Answering No ends the search with an empty list, although "Pipe 1" contains the text.
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    EXPECT_EQ(Find(ViewPosition, "Pipe"), V{});
}

TEST_F(WorksheetRows, UnknownNameWasNotAddedToTheList) {
    AddTypedItem({{PositionCategory, "Pipe 1"}}, 2);
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    Find(ViewPosition, "Boom");
    // Looking a name up must not store it. One name was typed for an item, and the list still
    // counts one.
    EXPECT_EQ(gEX(PositionList), 1);
}

TEST_F(WorksheetRows, GroupListsItemsOfEitherNameOnceAndShowsGroup) {
    AddTypedItem({{PositionCategory, "Pipe 1"}}, 2);
    AddTypedItem({{PositionCategory, "Box Boom"}}, 2);
    AddTypedItem({{PositionCategory, "Pipe 2"}}, 2);
    AddTypedItem({{PositionCategory, "Pipe 1"}}, 2);
    std::vector<int16_t> pipes;
    // The slots are looked up by their text, from 1 to gHX, so the test does not depend on where
    // the list put each name.
    for (int slot = 1; slot <= gHX(PositionList); ++slot)
        if (PhraseText(slot, PositionList) != "Box Boom") pipes.push_back(int16_t(slot));
    // The group is chosen before Find, and it outweighs the text given there: "Pipe 1" alone would
    // list items 0 and 3, the group adds item 2.
    Display::ChooseViewGroup(PositionList, pipes);
    EXPECT_EQ(Find(ViewPosition, "Pipe 1"), (V{0, 2, 3}));
    EXPECT_EQ(ChosenIsGroup, -1);
    EXPECT_EQ(ChosenShown, "(Group)");
}

TEST_F(WorksheetRows, FlaggedWithoutFlagListsNothingAndAllListsEverything) {
    AddTypedItem({{ChannelCategory, "1"}}, 2);
    AddTypedItem({{ChannelCategory, "2"}}, 2);
    FlaggedViewCondition = 0;
    EXPECT_EQ(Find(ViewFlagged, "x"), V{});
    // This view takes no text, so the one handed in is emptied and nothing is shown for it.
    EXPECT_EQ(ChosenText, "");
    EXPECT_EQ(ChosenShown, "");
    // The same unused text does not narrow the view of all items.
    EXPECT_EQ(Find(ViewAll, "x"), (V{0, 1}));
}

TEST_F(WorksheetRows, LimitRemovesItemsFromEveryView) {
    AddTypedItem({{ChannelCategory, "12"}}, 2);
    AddTypedItem({{ChannelCategory, "13"}}, 2);
    AddTypedItem({{ChannelCategory, "12A"}}, 2);
    // Condition 1 is filled in and made the current limit. It keeps the items whose channel is not
    // 130, the stored form of channel 13 in tenths, so item 1 drops out.
    LimitKinds(1) = LimitAnyKind;
    LimitCategory(1) = ChannelCategory;
    LimitOperator(1) = 1;  // is not
    LimitValue(1) = 130;
    CurrentLimit = 1;
    EXPECT_EQ(Find(ViewAll, ""), (V{0, 2}));
    // The limit works along with the view's own choice: 12A passes both.
    EXPECT_EQ(Find(ViewChannel, "12A"), (V{2}));
}

TEST_F(WorksheetRows, EmptyShowListsNothingAndAsksNothing) {
    EXPECT_EQ(Find(ViewPosition, "Pipe"), V{});
    // The row count reads as empty, and no question about the unknown name comes up when there are
    // no items to look through.
    EXPECT_EQ(gNF, -1);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(WorksheetRows, FindClearsTheSelectionAndLeavesTheCurrentRow) {
    AddTypedItem({{ChannelCategory, "1"}}, 2);
    gSel(0) = WholeRowMask;
    // A row far beyond the single one listed, to show that the clearing does not stop at the last
    // row.
    gSel(4000) = 1;
    gChosen = 0;
    Find(ViewAll, "");
    EXPECT_EQ(gSel(0), 0);
    EXPECT_EQ(gSel(4000), 0);
    // The current row is left for the caller to deal with; finding the rows clears gSel and
    // nothing here.
    EXPECT_EQ(gChosen, 0);
}

TEST_F(WorksheetRows, InvalidChoiceShowsTheConverterMessageAndListsNothing) {
    AddTypedItem({{ChannelCategory, "1"}}, 2);
    // Letters are no channel, so the converter puts up its message and needs an answer.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Find(ViewChannel, "abc"), V{});
    // The failed reading is kept as the choice, and the list stays empty instead of showing the
    // items of some earlier choice.
    EXPECT_EQ(gChosenHIX, InvalidValue);
}

}  // namespace

}  // namespace row_list_test
