// tests/counting/count_occurs_test.cpp: a name counted among the fields of a
// Color or Template text that names several, and a Color text taken apart
// into single colors for the gel sheet count.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "counting/count_occurs.h"
#include "state/show_tables.h"
#include "state/text_reader_state.h"
#include "support/ShowTables.h"

namespace count_occurs_test {

namespace {

constexpr int16_t SeparatorComma = ',';

struct OccursCase {
    const char* name;
    const char* countedName;
    const char* text;
    int16_t delimiter;
    int16_t want;
};

class CountOccurs : public ShowTables, public ::testing::WithParamInterface<OccursCase> {};

TEST_P(CountOccurs, CountsTheFieldsEqualToTheName) {
    EXPECT_EQ(Count::FNCountOccurs(GetParam().countedName, GetParam().text, GetParam().delimiter), GetParam().want);
    EXPECT_TRUE(ParseLine.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CountOccurs,
    ::testing::Values(OccursCase{"TwiceWithBlankAfterTheSeparator", "R02", "R02, R02", SeparatorComma, 2},
                      OccursCase{"OnceBesideAnotherName", "R02", "R02,L201", SeparatorComma, 1},
                      OccursCase{"BlanksAroundTheFieldTrimmed", "R02", "  R02 ,L201", SeparatorComma, 1},
                      OccursCase{"LetterCaseCounts", "r02", "R02", SeparatorComma, 0},
                      OccursCase{"PartOfAFieldIsNoMatch", "R02", "R021,XR02", SeparatorComma, 0},
                      OccursCase{"EmptyText", "R02", "", SeparatorComma, 0},
                      OccursCase{"EmptyNameInEmptyText", "", "", SeparatorComma, 0},
                      OccursCase{"FinalSeparatorGivesOneEmptyField", "", "R02,", SeparatorComma, 1},
                      OccursCase{"FinalSeparatorNotCountedForAName", "R02", "R02,", SeparatorComma, 1},
                      OccursCase{"SeparatorAloneIsTwoEmptyFields", "", ",", SeparatorComma, 2},
                      OccursCase{"SeparatorAloneHoldsNoName", "R02", ",", SeparatorComma, 0},
                      OccursCase{"OtherSeparator", "R02", "R02/R33/R02", '/', 2},
                      OccursCase{"NoSeparatorWholeTextEqual", "R02, R33", "R02, R33", 0, 1},
                      OccursCase{"NoSeparatorBlanksIncluded", "R02", "R02 ", 0, 0},
                      OccursCase{"NoSeparatorNameInsideTheText", "R02", "R02,R02", 0, 0}),
    [](const auto& row) { return std::string(row.param.name); });

struct SheetSplitCase {
    const char* name;
    const char* text;
    const char* colorWord;    // gCSStr
    const char* combineWord;  // gACSStr
    std::vector<std::string> parts;
};

class SheetColorSplit : public ShowTables, public ::testing::WithParamInterface<SheetSplitCase> {};

TEST_P(SheetColorSplit, TakesThePartsInOrder) {
    gCSStr = GetParam().colorWord;
    gACSStr = GetParam().combineWord;
    ParseLine = GetParam().text;
    std::vector<std::string> parts;
    for (int guard = 0; guard < 10 && !ParseLine.empty(); ++guard) parts.push_back(Count2::FNParseSheetColorStr());
    EXPECT_EQ(parts, GetParam().parts);
    EXPECT_TRUE(ParseLine.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SheetColorSplit,
    ::testing::Values(SheetSplitCase{"BothWordsInOrder", "R02+R33, R80", ",", "+", {"R02", "R33", "R80"}},
                      SheetSplitCase{"FinalSeparatorGivesNoEmptyPart", "R02+", ",", "+", {"R02"}},
                      SheetSplitCase{"LeadingSeparatorGivesAnEmptyPart", ",R02", ",", "+", {"", "R02"}},
                      SheetSplitCase{"SeparatorsSideBySide", "R02,+R33", ",", "+", {"R02", "", "R33"}},
                      SheetSplitCase{"BlanksTrimmedButNoSeparator", "  L 201 +R02 ", ",", "+", {"L 201", "R02"}},
                      SheetSplitCase{"EveryCharacterOfAWordSplits", "R02;R33/R80", ";/", "", {"R02", "R33", "R80"}},
                      SheetSplitCase{"BothWordsEmptyOnePart", "R02+R33, R80", "", "", {"R02+R33, R80"}}),
    [](const auto& row) { return std::string(row.param.name); });

struct SheetOccursCase {
    const char* name;
    const char* countedName;
    const char* text;
    int16_t want;
};

class SheetCountOccurs : public ShowTables, public ::testing::WithParamInterface<SheetOccursCase> {};

TEST_P(SheetCountOccurs, CountsThePartsEqualToTheName) {
    gCSStr = ",";
    gACSStr = "+";
    EXPECT_EQ(Count2::FNSheetCountOccurs(GetParam().countedName, GetParam().text), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Texts, SheetCountOccurs,
                         ::testing::Values(SheetOccursCase{"EachColorOfACombination", "R33", "R02+R33", 1},
                                           SheetOccursCase{"NamedTwice", "R02", "R02, R02", 2},
                                           SheetOccursCase{"CombinedWithItself", "R02", "R02+R02", 2},
                                           SheetOccursCase{"EmptyText", "R02", "", 0},
                                           SheetOccursCase{"PartOfAPartIsNoMatch", "R02", "R021+XR02", 0}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace count_occurs_test
