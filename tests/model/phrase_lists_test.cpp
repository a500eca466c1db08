// tests/model/phrase_lists_test.cpp: looking names up in the phrase lists,
// adding, alphabetizing, pruning and verifying them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_edits.h"
#include "model/bulk_run.h"
#include "model/phrase_lists.h"
#include "model/phrase_pruning.h"
#include "model/special_queue.h"
#include "model/text_to_num.h"
#include "model/verify_lists.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"
#include "support/expected_messages.h"
#include "support/show_builder.h"
#include "worksheet/pop_special.h"

namespace phrase_lists_test {

namespace {

// The list's phrases in display order.
std::vector<std::string> Shown(int list) {
    std::vector<std::string> names;
    for (int p = 1; p <= gEX(list); ++p) names.push_back(PhraseText(CategoryOrderPointers(p, list), list));
    return names;
}

void ExpectReverseMapConsistent(int list) {
    for (int p = 1; p <= gEX(list); ++p)
        EXPECT_EQ(CategoryReversePointers(CategoryOrderPointers(p, list), list), p) << "position " << p;
}

}  // namespace

using PhraseLookup = ShowTables;

TEST_F(PhraseLookup, NewPhraseTakesTheLowestFreeSlotAndGoesLast) {
    FillNames(PurposeList, {"Front", "Back", "", "Side", "Top"});
    EXPECT_EQ(QW1::FNOneFifty("Wash", PurposeList, 0), 0);
    EXPECT_EQ(gHIX, 3);
    EXPECT_EQ(gHX(PurposeList), 5);
    EXPECT_EQ(gEX(PurposeList), 5);
    EXPECT_EQ(CategoryOrderPointers(5, PurposeList), 3);
    EXPECT_EQ(CategoryReversePointers(3, PurposeList), 5);
    EXPECT_EQ(CategoryPhrases(3, PurposeList), "Wash" + std::string(76, ' '));
}

TEST_F(PhraseLookup, AddingFlagsTheListMarksTheShowAndQueuesTheResort) {
    QW1::FNOneFifty("Wash", PurposeList, 0);
    EXPECT_EQ(gHIX, 1);
    EXPECT_EQ(gHX(PurposeList), 1);
    EXPECT_EQ(ListNeedsSort(PurposeList), -1);
    EXPECT_EQ(ShowChanged, -1);
    EXPECT_EQ(DataChanged, -1);
    EXPECT_EQ(SpecialQueue(0), 1);
    EXPECT_EQ(SpecialQueue(1), ActionResortLists);
}

// A name given to a slot that held another in a turn that filled the queue:
// the kept choices that named it are still found again, once there is room.
TEST_F(PhraseLookup, ASlotRenamedWhileTheQueueIsFullStillQueuesTheKeptChoicesFoundAgain) {
    FillNames(PurposeList, {"Front"});
    for (int16_t code : {3, 18, 21, 30, 50, 51, 52, 54, 60, 102}) QW2::PushSpecial(code);
    SetPhrase(1, PurposeList, "Back");
    std::vector<int16_t> ran;
    while (int16_t code = Display3::FNPopSpecial()) ran.push_back(code);
    EXPECT_EQ(ran, (std::vector<int16_t>{3, 18, 21, 30, 50, 51, 52, 54, 60, 102, ActionFindKeptChoices}));
}

TEST_F(PhraseLookup, ModeTwoLeavesTheResortToTheCaller) {
    QW1::FNOneFifty("Wash", PurposeList, 2);
    EXPECT_EQ(gHIX, 1);
    EXPECT_EQ(SpecialQueue(0), 0);
}

TEST_F(PhraseLookup, ModeOneOnlyLooksUp) {
    FillNames(PurposeList, {"Front"});
    EXPECT_EQ(QW1::FNOneFifty("Back", PurposeList, 1), 0);
    EXPECT_EQ(gHIX, 0);
    EXPECT_EQ(gEX(PurposeList), 1);
    EXPECT_EQ(gHX(PurposeList), 1);
    EXPECT_EQ(ShowChanged, 0);
    EXPECT_EQ(SpecialQueue(0), 0);
}

TEST_F(PhraseLookup, LetterCaseMattersAndModeZeroAddsTheOtherCase) {
    FillNames(PurposeList, {"Spot"});
    QW1::FNOneFifty("spot", PurposeList, 1);
    EXPECT_EQ(gHIX, 0);
    QW1::FNOneFifty("spot", PurposeList, 0);
    EXPECT_EQ(gHIX, 2);
    EXPECT_EQ(gEX(PurposeList), 2);
}

struct LookupCase {
    const char* name;
    const char* text;
    int16_t wantSlot;
};

class PhraseLookupText : public ShowTables, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(PhraseLookupText, FindsByTrimmedCleanedText) {
    FillNames(PurposeList, {"Front", "Back Light", "Front"});
    QW1::FNOneFifty(GetParam().text, PurposeList, 1);
    EXPECT_EQ(gHIX, GetParam().wantSlot);
    EXPECT_EQ(gSC, PurposeList);
}

INSTANTIATE_TEST_SUITE_P(Texts, PhraseLookupText,
                         ::testing::Values(LookupCase{"Exact", "Back Light", 2},
                                           LookupCase{"BlanksAround", "  Back Light \t", 2},
                                           LookupCase{"TabInsideIsABlank", "Back\tLight", 2},
                                           LookupCase{"TwoPositionsGiveTheLowerOne", "Front", 1},
                                           LookupCase{"OtherCase", "back light", 0}, LookupCase{"OnlyBlanks", "   ", 0},
                                           LookupCase{"Dot", ".", 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PhraseLookup, BlankOrDotAddsNothing) {
    EXPECT_EQ(QW1::FNOneFifty(" ", PurposeList, 0), 0);
    EXPECT_EQ(QW1::FNOneFifty(".", PurposeList, 0), 0);
    EXPECT_EQ(gHIX, 0);
    EXPECT_EQ(gEX(PurposeList), 0);
    EXPECT_EQ(ShowChanged, 0);
}

TEST_F(PhraseLookup, FullListRefusesWithItsNameAndChangesNothing) {
    std::vector<std::string> names;
    for (int i = 1; i <= MaxPhrases; ++i) names.push_back("Color " + std::to_string(i));
    FillNames(ColorList, names);
    EXPECT_EQ(QW1::FNOneFifty("R02", ColorList, 0), 1);
    EXPECT_EQ(gHIX, 0);
    EXPECT_EQ(gEX(ColorList), MaxPhrases);
    EXPECT_EQ(ShowChanged, 0);

    // Typed into the Color column: the full-list message, and no phrase.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(QW1::FNTextToNum("R02", 14, 0), 0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\nNo more room for Color");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbCritical);
}

TEST_F(PhraseLookup, TextOverEightyIsCutWithAMessage) {
    std::string longText(80, 'a');
    longText.push_back('b');
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    QW1::FNOneFifty(longText, PurposeList, 0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Sorry!\r\nThis text was too long:\r\n" + longText + "\r\nIt has been shortened to 80 char.");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly);
    EXPECT_EQ(PhraseText(gHIX, PurposeList), std::string(80, 'a'));
}

// Texts typed one by one are told of each time; a run of many tells of its
// first long text and counts the rest as it ends, naming them.
TEST_F(PhraseLookup, EachLongTextTypedIsToldARunTellsOfItsFirstAndCountsTheRest) {
    auto cut = [](char letter) {
        QW1::FNOneFifty(std::string(90, letter), PurposeList, QW1::AddWithoutResort);
        return PhraseText(gHIX, PurposeList);
    };
    auto told = [] {
        std::size_t count = 0;
        for (const auto& m : pf::script::Messages())
            count += m.prompt.find("This text was too long:") != std::string::npos;
        return count;
    };
    for (int k = 0; k < 2; ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(cut('a'), std::string(80, 'a'));
    EXPECT_EQ(cut('b'), std::string(80, 'b'));
    EXPECT_EQ(told(), 2u);
    {
        const BulkRun run;
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        for (char letter : {'c', 'd', 'e'}) EXPECT_EQ(cut(letter), std::string(80, letter));
        EXPECT_EQ(told(), 3u);
        EXPECT_EQ(pf::script::Messages().back().prompt, TooLongText(std::string(90, 'c')));
    }
    EXPECT_EQ(pf::script::Messages().back().prompt,
              LeftOutCount(TooLongText(std::string(90, 'c')), 2, {std::string(90, 'd'), std::string(90, 'e')}));
    EXPECT_EQ(TroubleTelling, TellEachTrouble);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(cut('f'), std::string(80, 'f'));
    EXPECT_EQ(told(), 5u);
}

TEST_F(PhraseLookup, TextEndingInABlankAfterTheCutFindsItsPhrase) {
    FillNames(PurposeList, {std::string(79, 'a')});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    std::string typed(79, 'a');
    typed.append(" bc");
    QW1::FNOneFifty(typed, PurposeList, 1);
    EXPECT_EQ(gHIX, 1);
}

using PhraseSorting = ShowTables;

TEST_F(PhraseSorting, KeptAlphabeticalListSortsIgnoringCase) {
    KeepAlphabetized = int16_t(1 << PurposeList);
    FillNames(PurposeList, {"pear", "Apple", "apple", "Banana", "zoo", "Pear"});
    QW1::Asortex(PurposeList, 1);
    const std::vector<std::string> shown = Shown(PurposeList);
    ASSERT_EQ(shown.size(), 6u);
    // The two forms of one word are neighbours, in either order.
    EXPECT_EQ(std::vector<std::string>({shown[2], shown[5]}), std::vector<std::string>({"Banana", "zoo"}));
    EXPECT_TRUE((shown[0] == "Apple" && shown[1] == "apple") || (shown[0] == "apple" && shown[1] == "Apple"));
    EXPECT_TRUE((shown[3] == "pear" && shown[4] == "Pear") || (shown[3] == "Pear" && shown[4] == "pear"));
    ExpectReverseMapConsistent(PurposeList);
    EXPECT_EQ(ListNeedsSort(PurposeList), 0);
}

struct OrderCase {
    const char* name;
    std::vector<std::string> listed;  // the display order before
    std::vector<std::string> shown;   // after sorting
};

class AlphabeticalOrder : public ShowTables, public ::testing::WithParamInterface<OrderCase> {};

// Lists that look in order byte by byte but are not by their trimmed capitals
// (and the reverse), so that a shortcut for lists already in order is caught
// comparing the wrong texts.
TEST_P(AlphabeticalOrder, ComparesTrimmedCapitalsAsUnsignedBytes) {
    KeepAlphabetized = int16_t(1 << PurposeList);
    FillNames(PurposeList, GetParam().listed);
    QW1::Asortex(PurposeList, 1);
    EXPECT_EQ(Shown(PurposeList), GetParam().shown);
    ExpectReverseMapConsistent(PurposeList);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, AlphabeticalOrder,
    ::testing::Values(OrderCase{"CapitalBeforeSmallByBytesOnly", {"Zed", "apple"}, {"apple", "Zed"}},
                      OrderCase{"LeadingBlankIgnored", {" zoo", "apple"}, {"apple", "zoo"}},
                      OrderCase{"AccentedSmallLetterCapitalised",
                                {"\xC9z",
                                 "\xE9"
                                 "a"},
                                {"\xE9"
                                 "a",
                                 "\xC9z"}},
                      OrderCase{"HighByteAfterLetters", {"\xFF", "z"}, {"z", "\xFF"}},
                      OrderCase{"ShorterFirst", {"Pipe 1", "pipe"}, {"pipe", "Pipe 1"}},
                      OrderCase{"EqualCapitalsInOrderStay", {"b", "B", "c", "C"}, {"b", "B", "c", "C"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PhraseSorting, ListNotKeptAlphabeticalKeepsItsOrder) {
    KeepAlphabetized = 0;
    FillNames(PurposeList, {"Side", "Front"});
    ListNeedsSort(PurposeList) = -1;
    QW1::Asortex(PurposeList, 1);
    EXPECT_EQ(Shown(PurposeList), std::vector<std::string>({"Side", "Front"}));
    EXPECT_EQ(ListNeedsSort(PurposeList), 0);
    QW1::Asortex(PurposeList, 0);
    EXPECT_EQ(Shown(PurposeList), std::vector<std::string>({"Front", "Side"}));
}

TEST_F(PhraseSorting, InstrumentTypesGroupByKindKeepingTheirOrderWithinAKind) {
    KeepAlphabetized = 0;
    FillNames(InstrumentTypeList, {"Scroller", "Par", "Mover", "Leko", "Iris"});
    TypeDetails(1, TypeKind) = 3;  // Accessory
    TypeDetails(3, TypeKind) = 1;  // Moving Light
    TypeDetails(5, TypeKind) = 3;
    QW1::Asortex(InstrumentTypeList, 1);
    EXPECT_EQ(Shown(InstrumentTypeList), std::vector<std::string>({"Par", "Leko", "Mover", "Scroller", "Iris"}));

    KeepAlphabetized = int16_t(1 << InstrumentTypeList);
    QW1::Asortex(InstrumentTypeList, 1);
    EXPECT_EQ(Shown(InstrumentTypeList), std::vector<std::string>({"Leko", "Par", "Mover", "Iris", "Scroller"}));
    ExpectReverseMapConsistent(InstrumentTypeList);
}

TEST_F(PhraseSorting, ResortTouchesOnlyListsThatGotNewNames) {
    KeepAlphabetized = int16_t((1 << PurposeList) | (1 << ColorList));
    FillNames(PurposeList, {"b", "a"});
    FillNames(ColorList, {"b", "a"});
    ListNeedsSort(ColorList) = -1;
    Misc::ResortChangedLists();
    EXPECT_EQ(Shown(PurposeList), std::vector<std::string>({"b", "a"}));
    EXPECT_EQ(Shown(ColorList), std::vector<std::string>({"a", "b"}));
    EXPECT_EQ(ListNeedsSort(ColorList), 0);
}

using UnusedPhrases = ShowTables;

TEST_F(UnusedPhrases, RemovesPhrasesNoItemUsesKeepingTheOrderOfTheRest) {
    FillNames(PurposeList, {"A", "B", "C", "D"});
    gTN = 2;
    ItemTable(0, 11) = 2;
    ItemTable(1, 11) = 4;
    qw::Unused(PurposeList, 0);
    EXPECT_EQ(Shown(PurposeList), std::vector<std::string>({"B", "D"}));
    EXPECT_EQ(gHX(PurposeList), 4);
    EXPECT_TRUE(PhraseIsFree(1, PurposeList));
    EXPECT_EQ(CategoryOrderPointers(3, PurposeList), 0);
    ExpectReverseMapConsistent(PurposeList);
    EXPECT_EQ(ShowChanged, -1);
    EXPECT_EQ(DataChanged, -1);
}

TEST_F(UnusedPhrases, TopSlotLowersTheHighestSlotByOneOnly) {
    FillNames(PurposeList, {"A", "", "C"});
    gTN = 1;
    ItemTable(0, 11) = 1;
    qw::Unused(PurposeList, 0);
    EXPECT_EQ(gHX(PurposeList), 2);
}

TEST_F(UnusedPhrases, StockSparesAnInstrumentTypeOnlyInModeMinusOne) {
    FillNames(InstrumentTypeList, {"Leko"});
    TypeDetails(1, TypeStock) = 3;
    TypeDetails(1, TypeKind) = 2;
    qw::Unused(InstrumentTypeList, -1);
    EXPECT_EQ(Shown(InstrumentTypeList), std::vector<std::string>({"Leko"}));
    qw::Unused(InstrumentTypeList, 0);
    EXPECT_EQ(gEX(InstrumentTypeList), 0);
    for (int row = 0; row <= 5; ++row) EXPECT_EQ(TypeDetails(1, row), 0) << "row " << row;
}

TEST_F(UnusedPhrases, RemovedPositionLeavesNoNoteOrLockForTheNextPhraseInItsSlot) {
    FillNames(PositionList, {"Pipe 1"});
    SetPhraseNote(PositionNotes(1), "hang from the left");
    PositionLockFlags(1) = 1;
    qw::Unused(PositionList, 0);
    EXPECT_EQ(QW2::TrimAll(PositionNotes(1)), "");
    QW1::FNOneFifty("Pipe 2", PositionList, 2);
    ASSERT_EQ(gHIX, 1);
    EXPECT_EQ(PositionLockFlags(1), 0);
}

TEST_F(UnusedPhrases, EndsUndoUnlessTheListIsEmpty) {
    UndoKind = 5;
    qw::Unused(PurposeList, 0);
    EXPECT_EQ(UndoKind, 5);
    FillNames(PurposeList, {"A"});
    gTN = 1;
    ItemTable(0, 11) = 1;
    qw::Unused(PurposeList, 0);
    EXPECT_EQ(UndoKind, 0);
}

using VerifyingLists = ShowTables;

TEST_F(VerifyingLists, ConsistentListsGetNoMessage) {
    FillNames(PurposeList, {"A", "B"});
    CategoryReversePointers(1, PurposeList) = 7;
    MainCode::VerifyLists();
    EXPECT_TRUE(pf::script::Messages().empty());
    ExpectReverseMapConsistent(PurposeList);
}

TEST_F(VerifyingLists, PhraseMissingFromTheOrderIsRepairedWithOneMessage) {
    FillNames(ColorList, {"Red", "Blue", "Amber"});
    FillNames(PurposeList, {"Side", "Front"});
    gEX(ColorList) = 2;  // "Amber" lost from the display order
    gEX(PurposeList) = 1;
    gTN = 4;
    ItemTable(0, 14) = 1;
    ItemTable(1, 14) = 3;
    ItemTable(2, 11) = 1;
    ItemTable(3, 11) = 2;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    MainCode::VerifyLists();
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "One or more of the text lists was\r\ncorrupted. The list has been fixed,\r\n"
              "but you should use List Maintenance\r\nto check the order of all the lists.");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbExclamation);
    // Rebuilt from the slots, pruned of the unused "Blue", then alphabetized.
    EXPECT_EQ(Shown(ColorList), std::vector<std::string>({"Amber", "Red"}));
    EXPECT_EQ(Shown(PurposeList), std::vector<std::string>({"Front", "Side"}));
    ExpectReverseMapConsistent(ColorList);
}

TEST(CleanControlChars, ControlCharactersAndByte255BecomeBlanks) {
    EXPECT_EQ(qw::CleanControlChars(std::string("a\tb\x01\xff\xfe", 6)), std::string("a b  \xfe", 6));
}

}  // namespace phrase_lists_test
