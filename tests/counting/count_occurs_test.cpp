// tests/counting/count_occurs_test.cpp: a name counted among the fields of a
// Color or Template text that names several.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "counting/count_occurs.h"
#include "state/text_reader_state.h"
#include "support/ShowTables.h"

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

}  // namespace
