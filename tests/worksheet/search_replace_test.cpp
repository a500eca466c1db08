// tests/worksheet/search_replace_test.cpp: what Search & Replace finds (the
// match rules and the scopes), what it writes into each hit, and its reports.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/phrase_lists.h"
#include "model/selection.h"
#include "model/text_to_num.h"
#include "model/value_text.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/expected_messages.h"
#include "support/show_builder.h"
#include "worksheet/editing/search_replace.h"

namespace search_replace_test {

namespace {

// A channel as typed, without the parentheses it may be shown in.
std::string Bare(std::string text) {
    // The length is tested first because front and back may not be called on an empty string.
    // "(12)" comes out as "12"; a text with one parenthesis is returned as it is.
    if (text.size() > 1 && text.front() == '(' && text.back() == ')') return text.substr(1, text.size() - 2);
    return text;
}

using Cells = std::initializer_list<std::pair<int, std::string_view>>;
using Items = std::vector<int>;

constexpr char NothingFound[] = "Sorry!\r\nNothing found";

// Types an item and lists it as the next row, so in these tests item and row numbers run together
// from 0. The item number is returned for use with Cell.
int16_t Row(Cells cells) { return ListRow(AddTypedItem(cells, 2)); }

// Reads a cell back as text through the program's own conversion, so a test compares what a user
// would see rather than stored numbers.
std::string Cell(int item, int category) { return Bare(QW1::FNMakeStringStr(item, category)); }

// An empty text when no message was shown, so the comparison in a test fails plainly instead of
// reading the back of an empty list.
std::string LastMessage() {
    const auto& shown = pf::script::Messages();
    return shown.empty() ? std::string() : shown.back().prompt;
}

// Fills in the shared search fields and runs the search once. Scope and options are left as they
// stand, so a test sets SearchScope and ReplaceOptions beforehand.
void RunSearch(int16_t search, std::string_view searchText, bool containing, int16_t replace,
               std::string_view replaceText, bool doReplace = true) {
    SearchForText = std::string(searchText);
    ReplaceWithText = std::string(replaceText);
    SearchContaining = containing ? int16_t(-1) : int16_t(0);
    // One OK for the closing report. A test that expects further messages has to queue an answer
    // for each of them itself, before this call.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Display3::SearchReplace(search, replace, doReplace);
}

class SearchReplace : public ShowTables {};

// The expected hits are item numbers, 0 to 2, in the order the test adds the items.
struct MatchCase {
    const char* name;
    int16_t category;
    bool containing;
    const char* text;
    Items hits;
};

class Matching : public ShowTables, public ::testing::WithParamInterface<MatchCase> {};

// The hits are told by a mark written into Text 4 of each.
TEST_P(Matching, FindsTheItemsByTheStoredValues) {
    const MatchCase& c = GetParam();
    // Item 0 fills the four searched columns, item 1 has a channel alone, and item 2 differs from
    // item 0 in each column. Item 1 thus stands for the empty cells.
    Row({{MarkCategory, "BC"}, {ColorCategory, "Red Gel"}, {ChannelCategory, "12"}, {PositionCategory, "Pipe"}});
    Row({{ChannelCategory, "12A"}});
    Row({{MarkCategory, "A"}, {ColorCategory, "Blue"}, {ChannelCategory, "1"}, {PositionCategory, "Boom"}});
    // The mark goes into a column that no case searches, so writing a hit cannot change what is
    // still to be compared.
    RunSearch(c.category, c.text, c.containing, Text4Category, "hit");
    Items hits;
    // Zero is the stored form of an empty cell, so another value means that the search wrote here.
    for (int item = 0; item < gTN; ++item)
        if (ItemTable(item, Text4Category) != 0) hits.push_back(item);
    EXPECT_EQ(hits, c.hits);
    EXPECT_EQ(LastMessage(),
              c.hits.empty() ? NothingFound : "Success!\r\n " + std::to_string(c.hits.size()) + " found");
}

// Marks are compared as a set: containing AB takes an item with A or with B, while matching AB
// needs exactly those two, and CB equals BC. An empty text matches the cells without a name, but
// as a part it is found in each name that exists. Channel 12 does not take 12A here.
INSTANTIATE_TEST_SUITE_P(
    Rules, Matching,
    ::testing::Values(MatchCase{"ContainingIsCaseSensitive", ColorCategory, true, "red", {}},
                      MatchCase{"ContainingFindsAPart", ColorCategory, true, "Gel", {0}},
                      MatchCase{"ContainingEmptyFindsEveryNamedCell", ColorCategory, true, "", {0, 2}},
                      MatchCase{"MatchingEmptyFindsTheEmptyCells", ColorCategory, false, "", {1}},
                      MatchCase{"MatchingANameOfNoPhraseFindsNothing", PositionCategory, false, "Pipx", {}},
                      MatchCase{"MatchingAName", PositionCategory, false, "Pipe", {0}},
                      MatchCase{"MarkContainingAnyOfTheMarks", MarkCategory, true, "AB", {0, 2}},
                      MatchCase{"MarkMatchingExactlyTheMarks", MarkCategory, false, "AB", {}},
                      MatchCase{"MarkMatchingTheSameMarks", MarkCategory, false, "CB", {0}},
                      MatchCase{"ChannelWithoutTheLetter", ChannelCategory, false, "12", {0}},
                      MatchCase{"ChannelWithTheLetter", ChannelCategory, false, "12A", {1}}),
    [](const ::testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

TEST_F(SearchReplace, SearchOnlyStopsAtTheFirstHitForTheNextRedraw) {
    for (const char* channel : {"5", "7", "7", "7"}) Row({{ChannelCategory, channel}});
    // Cleared so that the -1 expected below is known to come from the search.
    FullRedraw = 0;
    RunSearch(ChannelCategory, "7", false, ChannelCategory, "8", false);
    EXPECT_EQ(LastMessage(), "Success!");
    EXPECT_EQ(pf::script::Messages().back().style, pf::vbInformation);
    // Items 1, 2 and 3 hold channel 7; the first of them is the one to scroll to.
    EXPECT_EQ(ScrollToItem, 1);
    EXPECT_EQ(FullRedraw, -1);
    // A replacement text was given, but with doReplace false it must not be written.
    EXPECT_EQ(Cell(1, ChannelCategory), "7");
    EXPECT_EQ(SearchForText, "7");
}

TEST_F(SearchReplace, ReplaceCountsEveryHitAndMarksTheShowChanged) {
    for (const char* channel : {"7", "5", "7", "7"}) Row({{ChannelCategory, channel}});
    // Typing the items may have marked documents as changed, so the marks are cleared before the
    // run that is tested.
    DocDirty.Fill(0);
    RunSearch(ChannelCategory, "7", false, ChannelCategory, "8");
    EXPECT_EQ(LastMessage(), "Success!\r\n 3 found");
    for (int item : {0, 2, 3}) EXPECT_EQ(Cell(item, ChannelCategory), "8");
    EXPECT_EQ(Cell(1, ChannelCategory), "5");
    EXPECT_EQ(DocDirty(DocShow), -1);
}

TEST_F(SearchReplace, NoHitOrNoRowsSaysNothingFound) {
    // The first run has no rows at all, the second has a row that does not match. Both must end in
    // the same report.
    RunSearch(ChannelCategory, "7", false, ChannelCategory, "8");
    EXPECT_EQ(LastMessage(), NothingFound);
    EXPECT_EQ(pf::script::Messages().back().style, pf::vbExclamation);
    Row({{ChannelCategory, "5"}});
    RunSearch(ChannelCategory, "7", false, ChannelCategory, "8");
    EXPECT_EQ(LastMessage(), NothingFound);
    EXPECT_EQ(Cell(0, ChannelCategory), "5");
}

TEST_F(SearchReplace, AppendJoinsTheTextToEachHitsPhrase) {
    Row({{PositionCategory, "Pipe"}, {ChannelCategory, "1"}});
    Row({{ChannelCategory, "1"}});
    Row({{PositionCategory, "Pipe"}, {ChannelCategory, "2"}});
    ReplaceOptions = ReplaceAppend;
    // The appended text begins with a space. After Pipe the space stays and gives "Pipe 1"; in the
    // empty cell of item 1 it is dropped and "1" remains. Item 2 has another channel and keeps its
    // name.
    RunSearch(ChannelCategory, "1", false, PositionCategory, " 1");
    EXPECT_EQ(Cell(0, PositionCategory), "Pipe 1");
    EXPECT_EQ(Cell(1, PositionCategory), "1");
    EXPECT_EQ(Cell(2, PositionCategory), "Pipe");
}

// Names that the appended text makes too long: the first one cut is told of,
// the others are counted before the result.
TEST_F(SearchReplace, AppendingPastAPhraseTellsOfTheFirstNameCutAndCountsTheRest) {
    // For k from 1 to 9 the name is 76 characters long, and " moved" brings it to 82, two past the
    // 80 that are kept. Name 10 comes to 83. So all ten are cut, each to a text that still differs
    // from the others.
    auto name = [](int k) { return "Pipe " + std::to_string(k) + std::string(70, '.'); };
    for (int k = 1; k <= 10; ++k) Row({{PositionCategory, name(k)}, {ChannelCategory, "1"}});
    ReplaceOptions = ReplaceAppend;
    // Two answers here and one inside RunSearch make up the three messages: the first cut name,
    // the count of the others, the result.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    RunSearch(ChannelCategory, "1", false, PositionCategory, " moved");
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(Cell(k - 1, PositionCategory), (name(k) + " moved").substr(0, 80)) << k;
    const auto& shown = pf::script::Messages();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].prompt, TooLongText(name(1) + " moved"));
    std::vector<std::string> others;
    for (int k = 2; k <= 10; ++k) others.push_back(name(k) + " moved");
    // The count leaves out the name already told of, so nine of the ten are listed.
    EXPECT_EQ(shown[1].prompt, LeftOutCount(TooLongText(name(1) + " moved"), 9, others));
    // A name that was cut has still been written, so it counts as found and replaced.
    EXPECT_EQ(shown[2].prompt, "Success!\r\n 10 found");
}

TEST_F(SearchReplace, AppendOnMarksAddsThemWithoutItReplacesThem) {
    Row({{MarkCategory, "A"}, {ChannelCategory, "1"}});
    ReplaceOptions = ReplaceAppend;
    RunSearch(ChannelCategory, "1", false, MarkCategory, "C");
    // Stored values are compared, which keeps the test free of the way marks are shown.
    EXPECT_EQ(ItemTable(0, MarkCategory), QW1::FNTextToNum("AC", MarkCategory, 2));
    ReplaceOptions = 0;
    RunSearch(ChannelCategory, "1", false, MarkCategory, "B");
    EXPECT_EQ(ItemTable(0, MarkCategory), QW1::FNTextToNum("B", MarkCategory, 2));
}

TEST_F(SearchReplace, ANewTypeBringsItsDefaultWattageWhenAsked) {
    const int16_t withWatts = AddName(InstrumentTypeList, "Leko");
    const int16_t without = AddName(InstrumentTypeList, "Strip");
    // One type has a default wattage and the other has none, to tell the two outcomes apart.
    TypeDetails(withWatts, TypeDefaultWatts) = 575;
    TypeDetails(without, TypeDefaultWatts) = 0;
    Row({{ChannelCategory, "1"}, {WattageCategory, "1000"}});
    Row({{ChannelCategory, "2"}, {WattageCategory, "1000"}});
    ReplaceOptions = ReplaceWattsToo;
    RunSearch(ChannelCategory, "1", false, TypeCategory, "Leko");
    RunSearch(ChannelCategory, "2", false, TypeCategory, "Strip");
    EXPECT_EQ(ItemTable(0, WattageCategory), 575);
    // A default of 0 is brought along as well: the old 1000 is emptied rather than kept for the
    // new type.
    EXPECT_EQ(ItemTable(1, WattageCategory), 0);
    // Without the option the type changes and the wattage stays. Item 0 is put back to 1000 first,
    // so a wattage taken from Strip would show as 0.
    ReplaceOptions = 0;
    ItemTable(0, WattageCategory) = 1000;
    RunSearch(ChannelCategory, "1", false, TypeCategory, "Strip");
    EXPECT_EQ(ItemTable(0, WattageCategory), 1000);
}

TEST_F(SearchReplace, BelowTheLastSelectedRowLeavesExactlyTheReplacedCellsSelected) {
    for (const char* channel : {"7", "7", "5", "7"}) Row({{ChannelCategory, channel}});
    // The selected cell makes row 1 the last selected row. Rows 0 and 1 hold channel 7 too, but
    // they are not below it.
    QW2::SetTheBit(1, PurposeCategory);
    SearchScope = 2;
    RunSearch(ChannelCategory, "7", false, ColorCategory, "Red");
    EXPECT_EQ(Cell(0, ColorCategory), "");
    EXPECT_EQ(Cell(1, ColorCategory), "");
    EXPECT_EQ(Cell(3, ColorCategory), "Red");
    EXPECT_EQ(gSel(0), 0);
    EXPECT_EQ(gSel(1), 0);
    EXPECT_EQ(gSel(2), 0);
    // The hit's replaced cell is selected and the earlier selection on row 1 is gone, so what is
    // selected afterwards is what was changed.
    EXPECT_EQ(gSel(3), 1 << ColorCategory);
}

TEST_F(SearchReplace, SelectedRowsOnly) {
    for (const char* channel : {"7", "7", "7"}) Row({{ChannelCategory, channel}});
    QW2::SetTheBit(1, PurposeCategory);
    // With this scope row 1 is searched alone, although the rows beside it hold the same channel.
    SearchScope = 1;
    RunSearch(ChannelCategory, "7", false, ChannelCategory, "9");
    EXPECT_EQ(LastMessage(), "Success!\r\n 1 found");
    EXPECT_EQ(Cell(1, ChannelCategory), "9");
    EXPECT_EQ(Cell(0, ChannelCategory), "7");
}

TEST_F(SearchReplace, AnEmptyReplacementEmptiesTheHits) {
    Row({{ColorCategory, "Red"}, {ChannelCategory, "1"}});
    // An empty text is a valid replacement here and clears the cell of the hit.
    RunSearch(ChannelCategory, "1", false, ColorCategory, "");
    EXPECT_EQ(Cell(0, ColorCategory), "");
}

TEST_F(SearchReplace, ANameAFullListCannotTakeChangesNoCell) {
    std::vector<std::string> names;
    for (int n = 1; n <= MaxPhrases; ++n) names.push_back("P" + std::to_string(n));
    // The list is filled to its last place, so a name it does not hold cannot be added. P7 is one
    // of its names, so the item itself can still be typed.
    FillNames(PositionList, names);
    const int16_t item = Row({{ChannelCategory, "1"}, {PositionCategory, "P7"}});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the list's own message
    RunSearch(ChannelCategory, "1", false, PositionCategory, "Fresh");
    EXPECT_EQ(Cell(item, PositionCategory), "P7");
    const auto& shown = pf::script::Messages();
    ASSERT_EQ(shown.size(), 2u);
    // rfind from position 0 compares the start of the text alone, so the rest of the message is
    // left open.
    EXPECT_EQ(shown[0].prompt.rfind("Sorry!\r\nNo more room for ", 0), 0u);
    // A hit was found but could not be written, and the report gives both numbers instead of
    // claiming that nothing was found.
    EXPECT_EQ(shown[1].prompt, "Sorry!\r\n 1 found\r\n 0 replaced");
}

// Whether the replacement finds a place in the full list decides the rest: the cells, the number
// of messages and the style of the result.
struct FullResultCase {
    const char* name;
    bool append;
    const char* text;
    bool stored;
    const char* result;
};

class IntoAFullList : public ShowTables, public ::testing::WithParamInterface<FullResultCase> {};

// The hits are found whether or not their names find room: the result says
// how many were found, how many replaced and how many names were left out.
TEST_P(IntoAFullList, TheResultTellsTheHitsFoundReplacedAndLeftOut) {
    const FullResultCase& c = GetParam();
    std::vector<std::string> names;
    for (int n = 1; n <= MaxPhrases; ++n) names.push_back("P" + std::to_string(n));
    FillNames(PositionList, names);
    const std::vector<std::string> before = {"P7", "P8", "P9"};
    for (const std::string& name : before) Row({{ChannelCategory, "1"}, {PositionCategory, name}});
    // An item outside the search, whose name must survive in either outcome.
    Row({{ChannelCategory, "2"}, {PositionCategory, "P1"}});
    ReplaceOptions = c.append ? ReplaceAppend : 0;
    // The list's message comes up only when a name finds no room, so an answer is queued for those
    // cases alone.
    if (!c.stored) pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the list's own message
    RunSearch(ChannelCategory, "1", false, PositionCategory, c.text);
    for (int item = 0; item < 3; ++item) {
        // The name a hit should end with: its old one with the text joined on, or the text alone.
        const std::string name = c.append ? before[std::size_t(item)] + c.text : c.text;
        EXPECT_EQ(Cell(item, PositionCategory), c.stored ? name : before[std::size_t(item)]) << item;
    }
    EXPECT_EQ(Cell(3, PositionCategory), "P1");
    const auto& shown = pf::script::Messages();
    // Three hits fail in the cases without room, yet the list speaks once; the result is the
    // second message.
    ASSERT_EQ(shown.size(), c.stored ? 1u : 2u);
    if (!c.stored) {
        EXPECT_EQ(shown[0].prompt, "Sorry!\r\nNo more room for Position");
    }
    EXPECT_EQ(shown.back().prompt, c.result);
    EXPECT_EQ(shown.back().style, c.stored ? pf::vbInformation : pf::vbExclamation);
}

// P5 is already in the list and needs no new place, so a full list takes it for all three hits.
// Fresh is not listed, and neither are P7, P8 and P9 with " spare" added, so those runs write
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Roads, IntoAFullList,
    ::testing::Values(FullResultCase{"PlainListed", false, "P5", true, "Success!\r\n 3 found"},
                      FullResultCase{"PlainNoRoom", false, "Fresh", false,
                                     "Sorry!\r\n 3 found\r\n 0 replaced\r\n 3 names could not be stored: no more "
                                     "room for Position."},
                      FullResultCase{"AppendNoRoom", true, " spare", false,
                                     "Sorry!\r\n 3 found\r\n 0 replaced\r\n 3 names could not be stored: no more "
                                     "room for Position."}),
    [](const auto& row) { return std::string(row.param.name); });

struct FullAppendCase {
    const char* name;
    const char* appended;
};

class AppendingToAFullList : public ShowTables, public ::testing::WithParamInterface<FullAppendCase> {};

// Names joined in a full list: the first without room is told of, the
// result counts every hit and the names left out; a joined name the list
// holds already is written, wherever its hit stands, whether the list holds
// the appended text itself or not.
TEST_P(AppendingToAFullList, SaysSoOnceAndCountsTheHitsAndTheNamesLeftOut) {
    const std::string appended = GetParam().appended;
    std::vector<std::string> names;
    // One place is left open by the loop and then given to P9 with the appended text. The list is
    // full, yet it holds the joined name of one hit.
    for (int n = 1; n < MaxPhrases; ++n) names.push_back("P" + std::to_string(n));
    names.push_back("P9" + appended);
    FillNames(PositionList, names);
    const int16_t first = Row({{ChannelCategory, "1"}, {PositionCategory, "P7"}});
    const int16_t second = Row({{ChannelCategory, "1"}, {PositionCategory, "P8"}});
    // The hit that can be written comes last, after two that cannot. It gets its name only if the
    // search goes on after a failure.
    const int16_t third = Row({{ChannelCategory, "1"}, {PositionCategory, "P9"}});
    ReplaceOptions = ReplaceAppend;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the list's own message
    RunSearch(ChannelCategory, "1", false, PositionCategory, appended);
    EXPECT_EQ(Cell(first, PositionCategory), "P7");
    EXPECT_EQ(Cell(second, PositionCategory), "P8");
    EXPECT_EQ(Cell(third, PositionCategory), "P9" + appended);
    const auto& shown = pf::script::Messages();
    // Two names fail but one message tells of it; the other message is the result.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].prompt, "Sorry!\r\nNo more room for Position");
    // One replaced hit is enough for the result to open with Success, and the line about names
    // left out follows the counts.
    EXPECT_EQ(shown[1].prompt,
              "Success!\r\n 3 found\r\n 1 replaced\r\n 2 names could not be stored: no more "
              "room for Position.");
}

// With P1 the appended text is itself a name in the list, with " spare" it is not. What counts is
// the joined name: P7P1 is missing from the list just as "P7 spare" is, so both cases end alike.
INSTANTIATE_TEST_SUITE_P(Texts, AppendingToAFullList,
                         ::testing::Values(FullAppendCase{"Listed", "P1"}, FullAppendCase{"NotListed", " spare"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SearchReplace, AnUnreadableSearchTextBeepsAndChangesNothing) {
    Row({{ChannelCategory, "1"}});
    // The text cannot be read as a channel, which brings a warning of its own before the report;
    // RunSearch queues the answer for the second.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the text's own warning
    RunSearch(ChannelCategory, "x!", false, ChannelCategory, "2");
    EXPECT_EQ(LastMessage(), NothingFound);
    EXPECT_EQ(Cell(0, ChannelCategory), "1");
    // Asserted rather than expected, because back may not be called on an empty list of sounds.
    ASSERT_FALSE(pf::script::Sounds().empty());
    EXPECT_EQ(pf::script::Sounds().back(), "beep");
}

}  // namespace

}  // namespace search_replace_test
