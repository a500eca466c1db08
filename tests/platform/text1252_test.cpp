// tests/platform/text1252_test.cpp: Windows-1252 to Unicode and back.
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/text1252.h"

namespace text1252_test {

namespace {

// The code point of each byte 0x80-0x9F; 0 where Windows-1252 defines none.
constexpr char32_t kExpectedHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (c >> 6)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        s.push_back(static_cast<char>(0xE0 | (c >> 12)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xF0 | (c >> 18)));
        s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return s;
}

TEST(Windows1252, EveryDefinedByteMapsToItsCharacterAndBack) {
    for (int b = 1; b < 256; ++b) {
        char32_t code = b >= 0x80 && b <= 0x9F ? kExpectedHigh[b - 0x80] : static_cast<char32_t>(b);
        if (code == 0) continue;
        std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(pf::Cp1252ToUtf8(byte), Utf8(code)) << "byte " << b;
        EXPECT_EQ(pf::Utf8To1252(Utf8(code)), byte) << "byte " << b;
    }
}

TEST(Windows1252, FieldSeparatorsAndUndefinedBytesSurviveTheRoundTrip) {
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(pf::Utf8To1252(pf::Cp1252ToUtf8(all)), all);
    EXPECT_EQ(pf::Utf8To1252(pf::Cp1252ToUtf8("a\xFE"
                                              "b\xFF"
                                              "c")),
              "a\xFE"
              "b\xFF"
              "c");
}

struct LackCase {
    const char* name;
    char32_t code;
};
class CharactersWithoutACode : public ::testing::TestWithParam<LackCase> {};

TEST_P(CharactersWithoutACode, BecomeOneQuestionMark) {
    EXPECT_EQ(pf::Utf8To1252("a" + Utf8(GetParam().code) + "b"), "a?b");
}

INSTANTIATE_TEST_SUITE_P(Characters, CharactersWithoutACode,
                         ::testing::Values(LackCase{"LatinExtended", 0x0100}, LackCase{"Cyrillic", 0x0416},
                                           LackCase{"Chinese", 0x4E2D}, LackCase{"OutsideTheBasicPlane", 0x1F600},
                                           LackCase{"MinusSign", 0x2212}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace text1252_test
