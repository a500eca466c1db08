// tests/interchange/merge/import_merge_test.cpp: records merged into a show
// of six items: which item each record fills by the matching methods and
// their order, what is added or dropped, what a record writes into an item,
// the item limit, and the scan for duplicate IDs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_edits.h"
#include "interchange/merge/import_merge.h"
#include "model/bulk_run.h"
#include "model/delimited_text.h"
#include "model/phrase_lists.h"
#include "model/text_to_num.h"
#include "model/value_text.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/text_reader_state.h"
#include "state/type_kinds.h"
#include "support/ShowTables.h"
#include "support/expected_messages.h"
#include "support/show_builder.h"

namespace import_merge_test {

namespace {

using Strings = std::vector<std::string>;

// The fields of the records below, in this order.
const std::vector<int> FullMap = {ItemIdCategory, ExternalIdCategory, PositionCategory,
                                  UnitCategory,   PurposeCategory,    ChannelCategory};

void SetMap(const std::vector<int>& categories) {
    for (int f = 1; f <= MapFields; ++f) ImportMap(f, MapCategory) = NoCategory;
    ImportFieldCount = int16_t(categories.size());
    for (std::size_t f = 0; f < categories.size(); ++f) ImportMap(int(f + 1), MapCategory) = int16_t(categories[f]);
}

// The matching flags a map allows, with no duplicates in the file.
void FlagsFromMap() {
    auto mapped = [](int category) {
        for (int f = 1; f <= ImportFieldCount; ++f)
            if (ImportMap(f, MapCategory) == category) return int16_t(-1);
        return int16_t(0);
    };
    MatchByItemId = mapped(ItemIdCategory);
    MatchByExternalId = mapped(ExternalIdCategory);
    MatchHasPosition = mapped(PositionCategory);
    MatchHasUnit = mapped(UnitCategory);
    MatchHasPurpose = mapped(PurposeCategory);
}

// The file image a merge starts from, read from its first line.
void Image(const std::string& text) {
    FileImage = text;
    FileImageLength = int32_t(text.size());
    ReadPos = 0;
}

// Channel values of every item, in item order, as the bare numbers.
Strings Channels() {
    Strings channels;
    for (int item = 0; item < gTN; ++item)
        channels.push_back(QW1::FNMakeBareStringStr(ItemTable(item, ChannelCategory), ChannelCategory));
    return channels;
}

Strings Prompts() {
    Strings prompts;
    for (const auto& m : pf::script::Messages()) prompts.push_back(m.prompt);
    return prompts;
}

// Six items: two on FOH (Wash, Fill), two on 1st Elec (both Spot), one
// Special with neither Position nor Unit#, one Special with a Unit# only.
// Channels 1 to 6, IDs 101 to 106, External IDs E1 to E6.
class ImportMerge : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        const int16_t foh = AddName(PositionList, "FOH");
        const int16_t elec = AddName(PositionList, "1st Elec");
        const int16_t wash = AddName(PurposeList, "Wash");
        const int16_t fill = AddName(PurposeList, "Fill");
        const int16_t spot = AddName(PurposeList, "Spot");
        const int16_t special = AddName(PurposeList, "Special");
        const int16_t rows[6][3] = {{foh, 1, wash},  {foh, 2, fill},  {elec, 1, spot},
                                    {elec, 2, spot}, {0, 0, special}, {0, 3, special}};
        for (int k = 0; k < 6; ++k) {
            const int16_t item = AddItem({{PositionCategory, rows[k][0]},
                                          {UnitCategory, rows[k][1]},
                                          {PurposeCategory, rows[k][2]},
                                          {ChannelCategory, (k + 1) * 10}});
            ItemIds(item) = 101 + k;
            ExternalIds(item) = "E" + std::to_string(k + 1) + std::string(23, ' ');
        }
        SetMap(FullMap);
        FlagsFromMap();
        ScratchList(MergeCategories + ChannelCategory) = -1;
    }
};

struct MatchCase {
    const char* name;
    std::vector<int> map;
    std::string records;  // tab-separated, fields as the map gives them
    bool addUnmatched;
    Strings channels;  // every item's Channel after the merge
};

class RecordMatching : public ImportMerge, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(RecordMatching, FillsTheItemTheFirstSuccessfulMethodFinds) {
    const MatchCase& c = GetParam();
    SetMap(c.map);
    FlagsFromMap();
    ScratchList(MergeAddUnmatched) = c.addUnmatched ? -1 : 0;
    Image(c.records);
    EXPECT_EQ(Merge::FNImportMerge(9), 0);
    EXPECT_EQ(Channels(), c.channels);
    EXPECT_EQ(ReadPos, -1);
}

const std::vector<int> PositionPurpose = {PositionCategory, PurposeCategory, ChannelCategory};
const std::vector<int> PurposeOnly = {PurposeCategory, ChannelCategory};

INSTANTIATE_TEST_SUITE_P(
    Records, RecordMatching,
    ::testing::Values(
        MatchCase{"IdBeatsPositionAndUnit", FullMap, "103\t\tFOH\t1\t\t50\r\n", false, {"1", "2", "50", "4", "5", "6"}},
        MatchCase{"ExternalIdBeatsPositionAndUnit",
                  FullMap,
                  "\tE4\tFOH\t1\t\t50\r\n",
                  false,
                  {"1", "2", "3", "50", "5", "6"}},
        MatchCase{"AnIdOfNoItemFallsToTheNextMethod",
                  FullMap,
                  "999\tE9\tFOH\t2\t\t50\n",
                  false,
                  {"1", "50", "3", "4", "5", "6"}},
        MatchCase{"SecondRecordOnAPositionAndUnitIsAdded",
                  FullMap,
                  "\t\tFOH\t1\t\t50\r\n\t\tFOH\t1\t\t51\r\n",
                  true,
                  {"50", "2", "3", "4", "5", "6", "51"}},
        MatchCase{"SecondRecordOnAPositionAndUnitIsDropped",
                  FullMap,
                  "\t\tFOH\t1\t\t50\r\n\t\tFOH\t1\t\t51\r\n",
                  false,
                  {"50", "2", "3", "4", "5", "6"}},
        MatchCase{"AnItemAddedByTheMergeIsNeverACandidate",
                  FullMap,
                  "\t\tBalcony\t9\t\t50\r\t\tBalcony\t9\t\t51\r",
                  true,
                  {"1", "2", "3", "4", "5", "6", "50", "51"}},
        MatchCase{"PositionAndPurposeWithoutUnit",
                  PositionPurpose,
                  "FOH\tFill\t50\r\n",
                  false,
                  {"1", "50", "3", "4", "5", "6"}},
        MatchCase{"PurposeOnlyPassesItemsWithAPositionOrUnit",
                  PurposeOnly,
                  "Special\t50\r\n",
                  false,
                  {"1", "2", "3", "4", "50", "6"}},
        MatchCase{
            "PurposeOnlyNeverTakesAPlacedItem", PurposeOnly, "Wash\t50\r\n", false, {"1", "2", "3", "4", "5", "6"}},
        MatchCase{"PositionsAreCaseSensitive", FullMap, "\t\tfoh\t1\t\t50\r\n", false, {"1", "2", "3", "4", "5", "6"}},
        MatchCase{
            "BlankLinesAreSkipped", FullMap, "\r\n\r\n   \r\n\t\tFOH\t2\t\t50", false, {"1", "50", "3", "4", "5", "6"}},
        MatchCase{"AnIdHalfRoundsToEven", FullMap, "102.5\r\n", false, {"1", "", "3", "4", "5", "6"}},
        MatchCase{"AnIdBeyondThirtyTwoBitsIsNoId",
                  FullMap,
                  "4294967398\t\tFOH\t1\t\t50\r\n",
                  false,
                  {"50", "2", "3", "4", "5", "6"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ImportMerge, ARecordWithSeveralCandidatesStopsTheTurnAfterIt) {
    Image("\t\t1st Elec\t\tSpot\t50\r\n\t\tFOH\t\tWash\t51\r\n");
    SetMap(FullMap);
    MatchHasUnit = 0;
    EXPECT_EQ(Merge::FNImportMerge(9), -1);
    EXPECT_EQ(gNF, 1);
    EXPECT_EQ(RowList(1, 0), 2);
    EXPECT_EQ(RowList(1, 1), 3);
    EXPECT_EQ(FieldTexts(PurposeCategory), "Spot");
    EXPECT_EQ(Channels(), (Strings{"1", "2", "3", "4", "5", "6"}));
    // The next turn goes on after it.
    EXPECT_EQ(Merge::FNImportMerge(9), 0);
    EXPECT_EQ(Channels(), (Strings{"51", "2", "3", "4", "5", "6"}));
}

TEST_F(ImportMerge, TheLabelRowIsSkippedOnTheFirstTurnOnly) {
    SetMap(PositionPurpose);
    FlagsFromMap();
    SkipFirstPending = -1;
    Image("FOH\tWash\t77\r\n1st Elec\tSpot\t50\r\nFOH\tWash\t51\r\n");
    EXPECT_EQ(Merge::FNImportMerge(9), -1);
    EXPECT_EQ(SkipFirstPending, 0);
    EXPECT_EQ(Merge::FNImportMerge(9), 0);
    EXPECT_EQ(Channels(), (Strings{"51", "2", "3", "4", "5", "6"}));
}

TEST_F(ImportMerge, AnUnknownPositionJoinsItsListEvenWhenTheRecordIsDropped) {
    Image("\t\tBalcony\t1\t\t50\r\n");
    EXPECT_EQ(Merge::FNImportMerge(9), 0);
    EXPECT_EQ(gTN, 6);
    QW1::FNOneFifty("Balcony", PositionList, QW1::LookUpOnly);
    EXPECT_NE(gHIX, 0);
}

// With no room for the record's Position name, the methods that need its
// slot are not tried, nor the Purpose-only one after them: the record that
// Purpose alone would have matched is dropped, after the one message.
TEST_F(ImportMerge, AFullPositionListLeavesTheRecordWithoutCandidates) {
    while (gEX(PositionList) < MaxPhrases) AddName(PositionList, "Pos " + std::to_string(gEX(PositionList)));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Image("\t\tBalcony\t\tSpecial\t50\r\n\t\tFOH\t2\t\t51\r\n");
    EXPECT_EQ(Merge::FNImportMerge(9), 0);
    EXPECT_EQ(Prompts(), Strings{"Sorry!\r\nNo more room for Position"});
    EXPECT_EQ(Channels(), (Strings{"1", "51", "3", "4", "5", "6"}));
}

TEST_F(ImportMerge, AnEmptyImageBeepsOnceForTheMergeAndOnceForTheScan) {
    Image("");
    EXPECT_EQ(Merge::FNImportMerge(9), 0);
    EXPECT_EQ(Merge::FNImportDupeScan(9, ExternalIdCategory), 0);
    EXPECT_EQ(pf::script::Sounds().size(), 2u);
}

TEST_F(ImportMerge, TheSameFileMergedTwiceMatchesByALongExternalId) {
    const std::string longId(30, 'X');
    SetMap({ExternalIdCategory, ChannelCategory});
    FlagsFromMap();
    ScratchList(MergeAddUnmatched) = -1;
    Image(longId + "\t50\r\n");
    EXPECT_EQ(Merge::FNImportMerge(9), 0);
    ASSERT_EQ(gTN, 7);
    EXPECT_EQ(ExternalIds(6), longId.substr(0, 25));
    ScratchTable.Fill(0);
    Image(longId + "\t60\r\n");
    EXPECT_EQ(Merge::FNImportMerge(9), 0);
    EXPECT_EQ(gTN, 7);
    EXPECT_EQ(Channels().back(), "60");
}

TEST_F(ImportMerge, CommaFieldsCountAsWrittenBetweenTheirQuotes) {
    SetMap({ExternalIdCategory, PurposeCategory, ChannelCategory});
    FlagsFromMap();
    QuoteChar = "\"";
    ListRow(AddItem({{PurposeCategory, AddName(PurposeList, "Key \"A\", left")}, {ChannelCategory, 70}}));
    // A blank inside the quotes is part of the ID; doubled quotes are one.
    Image("\" E1\",,50\r\n\"E2\",,51\r\n,\"Key \"\"A\"\", left\",52\r\n");
    EXPECT_EQ(Merge::FNImportMerge(44), 0);
    EXPECT_EQ(Channels(), (Strings{"1", "51", "3", "4", "5", "6", "52"}));
}

TEST_F(ImportMerge, AFieldHoldingOnlyTheIgnoreTextIsEmpty) {
    SetMap({ExternalIdCategory, ChannelCategory});
    FlagsFromMap();
    ImportOptionBits = ImportIgnoreBit;
    ImportIgnoreText = "-";
    Image("E3\t-\r\n");
    EXPECT_EQ(Merge::FNImportMerge(9), 0);
    EXPECT_EQ(Channels(), (Strings{"1", "2", "", "4", "5", "6"}));
}

TEST_F(ImportMerge, ATabRecordBeginningWithAnEmptyFieldKeepsItsColumns) {
    SetMap({ItemIdCategory, ExternalIdCategory, ChannelCategory});
    FlagsFromMap();
    Image("\tE2\t50\r\n");
    EXPECT_EQ(Merge::FNImportMerge(9), 0);
    EXPECT_EQ(Channels(), (Strings{"1", "50", "3", "4", "5", "6"}));
}

TEST_F(ImportMerge, MapEntriesOutsideTheCategoriesFeedNothing) {
    SetMap({ExternalIdCategory, 31000, ChannelCategory, UnitOrderCategory, -7});
    FlagsFromMap();
    Image("E1\t9\t50\t70\t80\r\n");
    EXPECT_EQ(Merge::FNImportMerge(9), 0);
    EXPECT_EQ(Channels(), (Strings{"50", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(ItemTable(0, UnitOrderCategory), 0);
}

// What a record writes into an item: new items take every category and the
// merge's mark, matched ones the checked categories and never the mark.
class FillMatch : public ImportMerge {
protected:
    void SetUp() override {
        ImportMerge::SetUp();
        SetMap({ExternalIdCategory, ChannelCategory, MarkCategory, TypeCategory, DeviceTypeCategory});
        FlagsFromMap();
        ScratchList(MergeAddUnmatched) = -1;
        ScratchList(MergeMarkAdded) = -1;
        MergeMarkText = " az";
    }
};

TEST_F(FillMatch, ACheckedCategoryTheRecordLeavesEmptyIsCleared) {
    Image("E1\t\r\n");
    EXPECT_EQ(Merge::FNImportMerge(9), 0);
    EXPECT_EQ(Channels().front(), "");
    EXPECT_EQ(ItemTable(0, MarkCategory), 0);
}

TEST_F(FillMatch, ATextTheCategoryRefusesKeepsTheOldValueAfterTheWarning) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Image("E1\tabc\r\n");
    EXPECT_EQ(Merge::FNImportMerge(9), 0);
    EXPECT_EQ(Channels().front(), "1");
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_NE(Prompts()[0].find("\"abc\""), std::string::npos);
}

// A value its category refuses, or reads but cannot store, leaves the
// matched cell as it was after the warning: a number past the range of its
// tenths or hundredths, a unit number past 250, a name a full list has no
// room for.
struct KeptCase {
    const char* name;
    int category;
    int16_t interpretation;  // 0: the category's own
    const char* text;
};

class KeptCells : public FillMatch, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptCells, KeepTheirValueAfterTheWarning) {
    const KeptCase& c = GetParam();
    SetMap({ExternalIdCategory, c.category});
    FlagsFromMap();
    ScratchList(MergeCategories + c.category) = -1;
    if (c.interpretation != 0) Interpretations(c.category) = c.interpretation;
    if (c.category == PurposeCategory) {
        std::vector<std::string> names;
        for (int n = 1; n <= MaxPhrases; ++n) names.push_back("Purpose " + std::to_string(n));
        FillNames(PurposeList, names);
    }
    ItemTable(0, c.category) = 7;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Image(std::string("E1\t") + c.text + "\r\n");
    EXPECT_EQ(Merge::FNImportMerge(9), 0);
    EXPECT_EQ(ItemTable(0, c.category), 7);
    EXPECT_EQ(Prompts().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Categories, KeptCells,
                         ::testing::Values(KeptCase{"TenthsPastTheirRange", Number2Category, 6, "5000"},
                                           KeptCase{"HundredthsPastTheirRange", Number3Category, 7, "-400"},
                                           KeptCase{"UnitNumberPast250", UnitCategory, 0, "300"},
                                           KeptCase{"NameWithoutRoom", PurposeCategory, 0, "Another"},
                                           KeptCase{"TextNoNumber", ChannelCategory, 0, "TBD"},
                                           KeptCase{"DimmerLettersFirst", DimmerCategory, 0, "dim5"},
                                           KeptCase{"WholeNumberPastItsRange", Number1Category, 0, "40000"}),
                         [](const auto& row) { return std::string(row.param.name); });

// As an import tells: a name past a phrase's width is cut after its box, a
// record past the longest line is not merged; in the merge's run each is told
// of once, the names cut after the first counted before the next box.
TEST_F(FillMatch, LongNamesAndRecordsAreToldOfOnceAMerge) {
    SetMap({ExternalIdCategory, ChannelCategory, PurposeCategory});
    FlagsFromMap();
    ScratchList(MergeCategories + PurposeCategory) = -1;
    const std::string purpose = std::string(75, 'p') + "cut here" + std::string(117, 'q');
    const std::string tooLong(std::size_t(QW1::MaxLineLength), 'x');
    Image("E1\t11\t" + purpose + "\r\nE2\t12\t" + purpose + "2\r\nE3\t13\t" + tooLong + "\r\nE4\t14\t" + tooLong +
          "\r\n");
    for (int k = 0; k < 3; ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    {
        const BulkRun merge("merge");
        EXPECT_EQ(Merge::FNImportMerge(9), 0);
    }
    EXPECT_EQ(Prompts(), (Strings{TooLongText(purpose), LeftOutCount(TooLongText(purpose), 1, {purpose + "2"}),
                                  "Sorry!\r\nA record longer than 32000 characters\r\nwas not merged.\r\nAny more in "
                                  "this merge will not be shown."}));
    EXPECT_EQ(Channels(), (Strings{"11", "12", "3", "4", "5", "6"}));
    EXPECT_EQ(QW1::FNMakeStringStr(0, PurposeCategory), purpose.substr(0, 80));
}

// A spreadsheet's records, each with its own Position and Purpose past a
// phrase's width: the merge reads a Position to match the record and again
// to store it, yet each name is cut once a record, so the count box after
// the first counts every other name once.
struct CutCase {
    const char* name;
    bool listed;  // the show holds the cut Positions, so each record matches a unit
};
class MergedCutNames : public ImportMerge, public ::testing::WithParamInterface<CutCase> {};

std::string LongName(const std::string& stem, int k) { return stem + " " + std::to_string(k) + std::string(100, '-'); }

TEST_P(MergedCutNames, AreToldOrCountedOnceARecord) {
    constexpr int Merged = 5;
    SetMap({PositionCategory, UnitCategory, PurposeCategory, ChannelCategory});
    FlagsFromMap();
    ScratchList(MergeAddUnmatched) = -1;
    ScratchList(MergeCategories + PositionCategory) = ScratchList(MergeCategories + PurposeCategory) = -1;
    std::string records;
    Strings others;
    for (int k = 1; k <= Merged; ++k) {
        if (GetParam().listed)
            AddItem({{PositionCategory, AddName(PositionList, LongName("Truss", k).substr(0, 80))}, {UnitCategory, 1}});
        records += "\"" + LongName("Truss", k) + "\",1,\"" + LongName("Wash", k) + "\"," + std::to_string(50 + k) +
                   "\r\n";
        if (k > 1) others.push_back(LongName("Truss", k));
        others.push_back(LongName("Wash", k));
    }
    Image(records);
    for (int k = 0; k < 2; ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    {
        const BulkRun merge("merge");
        EXPECT_EQ(Merge::FNImportMerge(QW1::CommaSeparator), 0);
    }
    const std::string first = TooLongText(LongName("Truss", 1));
    EXPECT_EQ(Prompts(), (Strings{first, LeftOutCount(first, 2 * Merged - 1, others)}));
    ASSERT_EQ(gTN, 6 + Merged);
    for (int k = 1; k <= Merged; ++k) {
        EXPECT_EQ(QW1::FNMakeStringStr(5 + k, PositionCategory), LongName("Truss", k).substr(0, 80)) << k;
        EXPECT_EQ(QW1::FNMakeStringStr(5 + k, PurposeCategory), LongName("Wash", k).substr(0, 80)) << k;
        EXPECT_EQ(Channels()[std::size_t(5 + k)], std::to_string(50 + k)) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Records, MergedCutNames,
                         ::testing::Values(CutCase{"AddedAsUnits", false}, CutCase{"MatchingUnits", true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FillMatch, AnUncheckedCategoryOfAMatchedItemStays) {
    ScratchList(MergeCategories + ChannelCategory) = 0;
    Image("E1\t99\r\n");
    EXPECT_EQ(Merge::FNImportMerge(9), 0);
    EXPECT_EQ(Channels().front(), "1");
}

TEST_F(FillMatch, TheDeviceTypeSetsTheKindOfEveryItemOfThatType) {
    const int16_t mover = AddName(InstrumentTypeList, "Mover");
    ItemTable(0, TypeCategory) = mover;
    ItemTable(5, TypeCategory) = mover;
    Image("E6\t\t\t\tmoving light\r\n\t70\t\tPar\tpower\r\n");
    EXPECT_EQ(Merge::FNImportMerge(9), 0);
    EXPECT_EQ(TypeDetails(mover, TypeKind), 1);
    EXPECT_EQ(TypeDetails(ItemTable(6, TypeCategory), TypeKind), 4);
    EXPECT_EQ(QW1::FNMakeStringStr(6, TypeCategory), "Par");
}

// An item without a type has no type to give the record's kind: the kind
// of every other item without one stays.
TEST_F(FillMatch, TheDeviceTypeOfAnItemWithoutATypeSetsNoKind) {
    Image("E1\t\t\t\tother\r\n");
    EXPECT_EQ(Merge::FNImportMerge(9), 0);
    ASSERT_EQ(ItemTable(0, TypeCategory), 0);
    EXPECT_EQ(TypeDetails(0, TypeKind), KindLight);
}

// A dimmer by DMX universe is read in the system the record gives the item,
// whichever of the two comes first in the categories.
TEST_F(FillMatch, ADimmerIsReadInTheSystemTheRecordGives) {
    SetMap({ExternalIdCategory, DimmerCategory, SystemCategory});
    FlagsFromMap();
    ScratchList(MergeCategories + DimmerCategory) = -1;
    ScratchList(MergeCategories + SystemCategory) = -1;
    Interpretations(DimmerCategory) = InterpUniverseDimmer;
    for (int u : {0, 1}) {
        DmxUniverses(SystemB)(u, 0) = int16_t(512 * u + 1);
        DmxUniverses(SystemB)(u, 1) = int16_t(512 * u + 512);
    }
    Image("E99\t2/5\tB\r\nE2\t2/6\tB\r\n");
    EXPECT_EQ(Merge::FNImportMerge(9), 0);
    ASSERT_EQ(gTN, 7);
    for (int item : {6, 1}) {
        EXPECT_EQ(ItemTable(item, SystemCategory), SystemB) << "item " << item;
        EXPECT_EQ(ItemTable(item, DimmerCategory), 10 * (512 + (item == 6 ? 5 : 6))) << "item " << item;
    }
}

TEST_F(FillMatch, NewItemsTakeTheMergeMarkLettersMatchedOnesNone) {
    ScratchList(MergeCategories + MarkCategory) = -1;
    Image("E1\t\tB\r\nE99\t70\tC\r\n");
    EXPECT_EQ(Merge::FNImportMerge(9), 0);
    ASSERT_EQ(gTN, 7);
    EXPECT_EQ(QW1::FNMakeStringStr(0, MarkCategory), "B");
    EXPECT_EQ(QW1::FNMakeStringStr(6, MarkCategory), "AC");
    EXPECT_EQ(QW2::TrimAll(ExternalIds(6)), "E99");
    EXPECT_NE(ItemIds(6), 0);
    EXPECT_EQ(ScratchTable(0, MatchedColumn), -1);
    EXPECT_EQ(ScratchTable(6, MatchedColumn), -1);
    EXPECT_EQ(ScratchTable(1, MatchedColumn), 0);
}

TEST_F(ImportMerge, AtTheItemLimitTheWarningComesOnceAndLaterRecordsAreDropped) {
    gTN = MaxItems - 1;
    SetMap({PurposeCategory, ChannelCategory});
    FlagsFromMap();
    ScratchList(MergeAddUnmatched) = -1;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Image("Gobo\t70\r\nGobo\t71\r\nGobo\t72\r\n");
    EXPECT_EQ(Merge::FNImportMerge(9), 0);
    EXPECT_EQ(gTN, MaxItems);
    EXPECT_EQ(Channels().back(), "70");
    EXPECT_EQ(Prompts(), Strings{"Sorry!\r\nNo more items can be added\r\n 5000 item limit has been reached!"});
    EXPECT_EQ(ScratchList(MergeAddUnmatched), 0);
}

struct DupeCase {
    const char* name;
    int category;
    std::string records;  // fields: ID#, External ID
    bool skipFirst;
    int want;
};

class DuplicateScan : public ShowTables, public ::testing::WithParamInterface<DupeCase> {};

TEST_P(DuplicateScan, FindsAValueInTwoRecords) {
    const DupeCase& c = GetParam();
    SetMap({ItemIdCategory, ExternalIdCategory});
    ImportSkipFirst = c.skipFirst ? -1 : 0;
    Image(c.records);
    EXPECT_EQ(Merge::FNImportDupeScan(9, int16_t(c.category)), c.want);
    EXPECT_EQ(ReadPos, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DuplicateScan,
    ::testing::Values(DupeCase{"TwoExternalIds", ExternalIdCategory, "1\tA\r\n2\tB\r\n3\tA\r\n", false, -1},
                      DupeCase{"DistinctExternalIds", ExternalIdCategory, "1\tA\r\n2\tB\r\n", false, 0},
                      DupeCase{"ExternalIdsDifferInCase", ExternalIdCategory, "1\tA\r\n2\ta\r\n", false, 0},
                      DupeCase{"BlankExternalIdsNever", ExternalIdCategory, "1\t\r\n2\t\r\n", false, 0},
                      DupeCase{"TwoIdNumbers", ItemIdCategory, "7\tA\n7.4\tB\n", false, -1},
                      DupeCase{"IdZeroNever", ItemIdCategory, "0\tA\r\nx\tB\r\n0\tC\r\n", false, 0},
                      DupeCase{"TheLabelRowIsNotScanned", ExternalIdCategory, "ID\tA\r\n1\tA\r\n", true, 0},
                      // Compared as the merge compares them, cut to 25 characters.
                      DupeCase{"ExternalIdsAlikeInTheirFirst25", ExternalIdCategory,
                               "1\t" + std::string(25, 'A') + "1\r\n2\t" + std::string(25, 'A') + "2\r\n", false, -1},
                      DupeCase{"ALeadingEmptyFieldKeepsTheColumns", ItemIdCategory, "\t5\r\n\t5\r\n", false, 0},
                      DupeCase{"ALeadingEmptyFieldScansTheRightColumn", ExternalIdCategory, "\t5\r\n\t5\r\n", false,
                               -1}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace import_merge_test
