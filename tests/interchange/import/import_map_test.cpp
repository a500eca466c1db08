// tests/interchange/import/import_map_test.cpp: the import field map: the
// check of a stored map, the free categories, the edits, Suggest Matches
// from column labels and the check of a plain import's OK.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interchange/import/import_map.h"
#include "interchange/import/import_map_reads.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/import_window_state.h"
#include "state/interchange_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"

namespace import_map_test {

namespace {

using import_test::Available;
using import_test::Categories;
using import_test::Map;

Categories DefaultMap() {
    Categories map;
    for (const int16_t c : Import::ImportableOrder) map.push_back(c);
    return map;
}

void SetMap(const Categories& map) {
    for (int n = 1; n <= MapFields; ++n) ImportMap(n, MapCategory) = NoCategory;
    ImportFieldCount = int16_t(map.size());
    for (std::size_t n = 0; n < map.size(); ++n) ImportMap(int(n) + 1, MapCategory) = int16_t(map[n]);
}

// The labels of the record shown.
void Labels(const std::vector<std::string>& labels) {
    ImportFieldCount = int16_t(labels.size());
    for (std::size_t n = 0; n < labels.size(); ++n) ImportFieldValues(int(n) + 1) = labels[n];
}

using FieldMap = ShowTables;

struct VerifyCase {
    const char* name;
    Categories map;  // fields 1.. of the stored map
    bool kept;
};

class StoredMap : public ShowTables, public ::testing::WithParamInterface<VerifyCase> {};

Categories Reversed() {
    Categories map = DefaultMap();
    return Categories(map.rbegin(), map.rend());
}
Categories With(Categories map, std::size_t at, int value) {
    if (map.size() <= at) map.resize(at + 1, NoCategory);
    map[at] = value;
    return map;
}

TEST_P(StoredMap, SurvivesOnlyWithEveryCategoryOnceAndNothingElse) {
    const VerifyCase& c = GetParam();
    SetMap(c.map);
    Import::ImportVerify();
    ImportFieldCount = MapFields;
    Categories want = c.kept ? c.map : DefaultMap();
    want.resize(MapFields, NoCategory);
    EXPECT_EQ(Map(), want);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, StoredMap,
    ::testing::Values(VerifyCase{"EveryCategoryOnceInAnotherOrder", Reversed(), true},
                      VerifyCase{"ExternalIdAgainInAFarField", With(Reversed(), 40, 23), false},
                      VerifyCase{"EveryCategoryOnceWithEmptyFieldsBetween",
                                 [] {
                                     Categories map = Reversed();
                                     map.insert(map.begin() + 5, 3, NoCategory);
                                     return map;
                                 }(),
                                 true},
                      VerifyCase{"TheTenColumnsOfALastImport", {1, 2, 12, 3, 11, 13, 4, 14, 16, 5}, false},
                      VerifyCase{"A25AmongAFullMap", With(Reversed(), 60, 25), false},
                      VerifyCase{"A26AmongAFullMap", With(Reversed(), 99, 26), false},
                      VerifyCase{"AValueBeyondTheCategories", With(Reversed(), 70, 300), false},
                      VerifyCase{"ANegativeValueBelowNone", With(Reversed(), 70, -7), false},
                      VerifyCase{"TheUnitOrderThatCannotBeImported", With(Reversed(), 70, 21), false},
                      VerifyCase{"OneCategoryTwice", With(Reversed(), 0, 1), false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FieldMap, TheDefaultMapOfTenFieldsLeavesFourteenCategoriesFree) {
    SetMap(DefaultMap());
    ImportFieldCount = 10;
    Import::MakeQWImportList();
    EXPECT_EQ(Available(), (Categories{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24}));
    EXPECT_EQ(ImportAvailable(15), NoCategory);
}

TEST_F(FieldMap, AMatchOntoAMatchedFieldFreesItsCategoryInCategoryOrder) {
    SetMap({1, 2, NoCategory});
    Import::MakeQWImportList();
    ASSERT_EQ(Available().front(), MarkCategory);
    Import::MatchField(2, ColorCategory);
    Import::MakeQWImportList();
    EXPECT_EQ(Map(), (Categories{1, ColorCategory, NoCategory}));
    const Categories free = Available();
    EXPECT_EQ(Categories(free.begin(), free.begin() + 3), (Categories{MarkCategory, DimmerCategory, UnitCategory}));
    EXPECT_EQ(free.size(), 22u);
}

TEST_F(FieldMap, MovesAndUnmatchesKeepEachCategoryOnce) {
    SetMap({1, 2, 3});
    Import::MoveField(1, 3);
    EXPECT_EQ(Map(), (Categories{NoCategory, 2, 1}));
    Import::MoveField(2, 2);
    Import::MoveField(2, 4);  // past the last field
    EXPECT_EQ(Map(), (Categories{NoCategory, 2, 1}));
    Import::UnmatchField(2);
    EXPECT_EQ(Map(), (Categories{NoCategory, NoCategory, 1}));
}

struct SuggestCase {
    const char* name;
    std::vector<std::string> labels;
    Categories want;
};

class SuggestMatches : public ShowTables, public ::testing::WithParamInterface<SuggestCase> {};

TEST_P(SuggestMatches, GivesEachCategoryToTheFirstFittingField) {
    const SuggestCase& c = GetParam();
    SetMap(Categories(c.labels.size(), ColorCategory));  // every old match goes
    Labels(c.labels);
    Import::ImportSuggest();
    EXPECT_EQ(Map(), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, SuggestMatches,
    ::testing::Values(
        SuggestCase{"EqualLongNames", {"Channel", "Dimmer", "Color"}, {1, 2, 14}},
        SuggestCase{"AnyLetterCaseAndBlanksAround", {"  channel ", "DIMMER\t"}, {1, 2}},
        SuggestCase{"ALabelHoldingTheNameInPassTwo", {"CHANNEL NO"}, {1}},
        SuggestCase{"ALabelInsideTheNameInPassThree", {"CH"}, {1}}, SuggestCase{"AShortNameInPassOne", {"Pur"}, {11}},
        SuggestCase{"AnExactShortNameBeatsContainingALongName", {"Purpose Position", "Pos"}, {11, 12}},
        SuggestCase{"QuotesKeptOnACommaLabelGiveItInPassTwo", {"\"Purpose\""}, {11}},
        SuggestCase{"TwoFieldsOfOneLabelOnlyTheFirst", {"Color", "Color"}, {14, NoCategory}},
        SuggestCase{"ABlankLabelIsNeverMatched", {"", "Dimmer"}, {NoCategory, 2}},
        SuggestCase{"ControlCharactersCountAsBlanks",
                    {"\x01"
                     "Dimmer\x7F"},
                    {2}},
        SuggestCase{"TheProgramsOwnNumbersAndExternalIds", {"QW ID#", "External ID", "Device Type"}, {24, 23, 22}},
        SuggestCase{"NothingLikeAName", {"Zebra"}, {NoCategory}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FieldMap, SuggestMatchesNeverOffersABlankName) {
    for (int kind = LongName; kind <= ShortName; ++kind) CategoryNames(ChannelCategory, kind) = "     ";
    SetMap({NoCategory});
    Labels({"Channel"});
    Import::ImportSuggest();
    EXPECT_EQ(Map(), (Categories{NoCategory}));
}

TEST_F(FieldMap, OKWithNothingMatchedSaysSoAndLeavesTheUseFlags) {
    SetMap({1, 2});
    ImportMap(1, MapUse) = 7;
    Import::ImportClearAll();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_FALSE(Import::FNImportOK());
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\nYou haven't matched anything\r\nto Qwendolrake categories!");
    EXPECT_EQ(ImportMap(1, MapUse), 7);
}

TEST_F(FieldMap, OKMarksTheMatchedFieldsInUse) {
    SetMap({NoCategory, 2, NoCategory, 14});
    ImportMap(1, MapUse) = -1;
    EXPECT_TRUE(Import::FNImportOK());
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(ImportMap(n, MapUse), n % 2 == 0 ? -1 : 0) << "field " << n;
}

}  // namespace

}  // namespace import_map_test
