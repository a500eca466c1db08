// tests/model/unit_numbers_test.cpp: unit numbers typed, stored and shown.
#include <gtest/gtest.h>

#include <string>

#include "model/unit_numbers.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"

namespace unit_numbers_test {

namespace {

int16_t Parse(const std::string& text) {
    UnitText = text;
    UnitCode = -1;
    QW1::Units();
    return UnitCode;
}

std::string Format(int16_t code) {
    UnitText.clear();
    UnitCode = code;
    QW1::Units();
    return UnitText;
}

std::string BadUnitMessage(const std::string& text) {
    return "Sorry!\r\n\"" + text + "\"\r\nis not a valid entry for Unit#" + std::string(25, ' ');
}

}  // namespace

struct UnitCase {
    const char* name;
    const char* text;
    int16_t code;
    const char* shown;  // UnitText after parsing
};

class UnitTyping : public ShowTables, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(UnitTyping, TextGivesItsCodeAndCleanText) {
    EXPECT_EQ(Parse(GetParam().text), GetParam().code);
    EXPECT_EQ(UnitText, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UnitTyping,
    ::testing::Values(UnitCase{"Number", "12", 12, "12"}, UnitCase{"SuffixLower", "12a", 268, "12a"},
                      UnitCase{"SuffixUpper", "12A", 268, "12a"}, UnitCase{"SuffixAfterBlank", "12 a", 268, "12a"},
                      UnitCase{"PrefixUpper", "A12", 16652, "A12"}, UnitCase{"PrefixLower", "a12", 16652, "A12"},
                      UnitCase{"HashDropped", "#12", 12, "12"}, UnitCase{"LoneHash", "#", 0, " "},
                      UnitCase{"LowerLetterAlone", "a", 256, " a"}, UnitCase{"TwoLowerLetters", "ab", 256, " a"},
                      UnitCase{"UpperLetterAlone", "A", 16640, "A "}, UnitCase{"PointFourDown", "250.4", 250, "250"},
                      UnitCase{"HalfToEven", "250.5", 250, "250"}, UnitCase{"ColonGivesNoLetter", "12:", 12, "12"}),
    [](const auto& row) { return std::string(row.param.name); });

struct BadUnitCase {
    const char* name;
    const char* text;
    const char* reported;
    int16_t code;
};

class BadUnitTyping : public ShowTables, public ::testing::WithParamInterface<BadUnitCase> {};

TEST_P(BadUnitTyping, NumberOutsideRangeIsReportedAndReadAsZero) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Parse(GetParam().text), GetParam().code);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, BadUnitMessage(GetParam().reported));
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbExclamation);
}

INSTANTIATE_TEST_SUITE_P(Texts, BadUnitTyping,
                         ::testing::Values(BadUnitCase{"Above250", "251", "251", 0},
                                           BadUnitCase{"HalfUpToOdd", "251.5", "251.5", 0},
                                           BadUnitCase{"Negative", "-5", "-5", 0},
                                           BadUnitCase{"PrefixKeepsItsLetter", "A300", "300", 16640},
                                           BadUnitCase{"BeyondAnyNumber", "1e400", "1E400", 0},
                                           BadUnitCase{"PrefixBeyondAnyNumber", "A1e400", "1E400", 16640}),
                         [](const auto& row) { return std::string(row.param.name); });

struct UnitFormatCase {
    const char* name;
    int16_t code;
    const char* text;
};

class UnitFormatting : public ShowTables, public ::testing::WithParamInterface<UnitFormatCase> {};

TEST_P(UnitFormatting, CodeGivesItsText) { EXPECT_EQ(Format(GetParam().code), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Codes, UnitFormatting,
                         ::testing::Values(UnitFormatCase{"None", 0, " "}, UnitFormatCase{"Largest", 23290, "Z250"},
                                           UnitFormatCase{"Suffix", 268, "12a"}, UnitFormatCase{"Prefix", 16652, "A12"},
                                           UnitFormatCase{"LetterBitsAbove26", 27 * 256 + 5, "5"}),
                         [](const auto& row) { return std::string(row.param.name); });

using UnitCodes = ShowTables;

TEST_F(UnitCodes, CodeIsBuiltFromThePartsWhenAskedWithMinusOne) {
    UnitText.clear();
    UnitCode = -1;
    UnitNumber = 7;
    UnitLetter = 30;  // no such letter
    UnitPrefix = 0;
    QW1::Units();
    EXPECT_EQ(UnitCode, 7);
    EXPECT_EQ(UnitText, "7");
}

TEST_F(UnitCodes, EveryCodeReadsBackFromItsText) {
    for (int prefix = 0; prefix <= 1; ++prefix)
        for (int letter = 0; letter <= 26; ++letter)
            for (int number = 0; number <= 250; ++number) {
                if (letter == 0 && prefix == 1) continue;  // a prefix needs its letter
                const auto code = int16_t(letter * 256 + number + prefix * 16384);
                ASSERT_EQ(Parse(Format(code)), code) << "code " << code;
            }
}

TEST_F(UnitCodes, FieldExtractors) {
    EXPECT_EQ(QW2::FNPREFIX(16652), 1);
    EXPECT_EQ(QW2::FNNUM(16652), 12);
    EXPECT_EQ(QW2::FNLETTER(16652), 1);
    EXPECT_EQ(QW2::FNPREFIX(268), 0);
    EXPECT_EQ(QW2::FNLETTER(27 * 256), 27);  // not clamped, unlike the codec
}

struct SameUnitCase {
    const char* name;
    int16_t a;
    int16_t b;
    bool same;
};

class SameUnitByValue : public ShowTables, public ::testing::WithParamInterface<SameUnitCase> {};

TEST_P(SameUnitByValue, PrefixUnitsMatchOnTheLetterSuffixUnitsOnBothParts) {
    EXPECT_EQ(QW1::FNSameUnits(GetParam().a, GetParam().b, -1), GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, SameUnitByValue,
    ::testing::Values(SameUnitCase{"A1AndA2", 16641, 16642, true}, SameUnitCase{"A1AndA12", 16641, 16652, true},
                      SameUnitCase{"A1AndB1", 16641, 16897, false}, SameUnitCase{"OneAndOneA", 1, 257, false},
                      SameUnitCase{"OneAAndOneA", 257, 257, true}, SameUnitCase{"PrefixAndSuffix", 16641, 257, false},
                      SameUnitCase{"NoUnits", 0, 0, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(UnitCodes, SameUnitByItemNeedsTheSamePosition) {
    gTN = 3;
    ItemTable(0, 12) = 1, ItemTable(0, 3) = 16641;  // A1 on position 1
    ItemTable(1, 12) = 1, ItemTable(1, 3) = 16642;  // A2 on position 1
    ItemTable(2, 12) = 2, ItemTable(2, 3) = 16641;  // A1 on position 2
    EXPECT_TRUE(QW1::FNSameUnits(0, 1, 0));
    EXPECT_FALSE(QW1::FNSameUnits(0, 2, 0));
    ItemTable(1, 3) = 0;
    EXPECT_FALSE(QW1::FNSameUnits(0, 1, 0));
}

}  // namespace unit_numbers_test
