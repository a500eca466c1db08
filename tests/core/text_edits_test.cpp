// tests/model/text_edits_test.cpp: the two trims and the small text chores.
#include <gtest/gtest.h>

#include <string>

#include "core/text_edits.h"
#include "support/ShowTables.h"

namespace text_edits_test {

using namespace std::string_literals;

struct TrimCase {
    const char* name;
    std::string text;
    int16_t keep;  // -1: TrimAll
    std::string want;
};
class TrimTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimTest, RemovesControlCharactersAtTheEndsOnly) {
    const TrimCase& c = GetParam();
    const std::string got = c.keep < 0 ? QW2::TrimAll(c.text) : QW2::TrimKeep(c.text, c.keep);
    EXPECT_EQ(got, c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TrimTest,
    ::testing::Values(TrimCase{"TabLetterBlankLineFeed", "\tx \n", -1, "x"}, TrimCase{"ThreeNuls", "\0\0\0"s, -1, ""},
                      TrimCase{"SingleTab", "\t", -1, ""}, TrimCase{"OnlyBlanks", "   ", -1, ""},
                      TrimCase{"Empty", "", -1, ""}, TrimCase{"InsideKept", " \r\nA \t B\x01 ", -1, "A \t B"},
                      TrimCase{"NulInside", " A\0B "s, -1, "A\0B"s},
                      TrimCase{"HighCharactersStay",
                               "\xA0"
                               "Caf\xE9\xFF",
                               -1,
                               "\xA0"
                               "Caf\xE9\xFF"},
                      TrimCase{"PaddedToEighty", "Pipe" + std::string(76, ' '), -1, "Pipe"},
                      TrimCase{"TabUnderThePadding", "A\t" + std::string(16, ' '), -1, "A"},
                      TrimCase{"SeventeenBlanksOnly", std::string(17, ' '), -1, ""},
                      TrimCase{"EightBlanksInsideKept", "A        \t        B", -1, "A        \t        B"},
                      TrimCase{"KeepTabAlone", "\t", 9, "\t"}, TrimCase{"KeepZeroRemovesBlanksOnly", " \t ", 0, "\t"},
                      TrimCase{"KeepStopsAtEitherEnd", "\n\t,A,\t\r", ',', ",A,"},
                      TrimCase{"KeepNulsOnlyEmpty", "\0\0"s, 9, ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CommaPrefix, EmptyStaysEmptyAWordGetsTheSeparator) {
    EXPECT_EQ(QW2::CommaPrefix(""), "");
    EXPECT_EQ(QW2::CommaPrefix("R02"), "R02, ");
    EXPECT_EQ(QW2::CommaPrefix(QW2::CommaPrefix("R02") + "L201"), "R02, L201, ");
}

struct AmpCase {
    const char* name;
    std::string text;
    std::string want;
};
class DoubleAmpersandsTest : public ShowTables, public ::testing::WithParamInterface<AmpCase> {};

TEST_P(DoubleAmpersandsTest, DoublesTheFirstAmpersandOnly) {
    std::string text = GetParam().text;
    QW2::DoubleAmpersands(text);
    EXPECT_EQ(text, GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Captions, DoubleAmpersandsTest,
                         ::testing::Values(AmpCase{"None", "Color", "Color"}, AmpCase{"Empty", "", ""},
                                           AmpCase{"Middle", "Position & Unit#", "Position && Unit#"},
                                           AmpCase{"First", "&Go", "&&Go"}, AmpCase{"Last", "A&", "A&&"},
                                           AmpCase{"Two", "A&B&C", "A&&B&C"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace text_edits_test
