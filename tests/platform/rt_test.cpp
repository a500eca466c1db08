// tests/platform/rt_test.cpp: reading numbers, the roundings, checked
// integers, and numbers as text alone and through format patterns.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>

#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "support/raised_error.h"

namespace rt_test {

namespace {

// Turns a format pattern into text usable in a test name, since GoogleTest accepts only letters,
// digits and underscores there. "##.00" becomes "___00". Different patterns can collapse to the
// same label, so the caller puts the row index in front to keep names unique. The cast matters
// because isalnum has undefined behaviour for a negative char.
std::string Label(std::string s) {
    for (char& c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return s;
}

// One row of the reading table. The name becomes the test's suffix, so it must be unique within
// the table and free of blanks and punctuation.
struct ValCase {
    const char* name;
    const char* text;
    double want;
};
// An empty fixture that only carries the row type. The instantiated tests register under the
// prefixed suite name Texts/ReadingNumbers, so the plain TESTs below can use ReadingNumbers
// without clashing with this fixture class.
class ReadingNumbers : public ::testing::TestWithParam<ValCase> {};

TEST_P(ReadingNumbers, TakesTheLongestLeadingNumber) {
    // The comparison tolerates a few units in the last place and treats -0 and 0 as equal, so the
    // sign of zero needs its own test further down. The quotes in the message make leading and
    // trailing blanks visible.
    EXPECT_DOUBLE_EQ(pf::Val(GetParam().text), GetParam().want) << '"' << GetParam().text << '"';
}

// Blanks, tabs and line feeds are skipped even inside a number, while a carriage return ends it.
// Thus " -.5 e 1" reads as -.5e1, which is -5. An exponent with no digits is dropped and the part
// before it kept, so "7E+x" gives 7. Hex values that fit 16 bits are taken as signed 16-bit
// numbers: &HFFFF is -1, but &H10000 is 65536. The sign bit applies again at 32 bits, where
// &HFFFFFFFF is -1.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadingNumbers,
    ::testing::Values(ValCase{"Plain", "12", 12}, ValCase{"Negative", "-3.5", -3.5}, ValCase{"PlusSign", "+7", 7},
                      ValCase{"NoLeadingZero", ".5", 0.5}, ValCase{"BlanksInside", "  1 2 3 ", 123},
                      ValCase{"TabsAndLineFeeds", "\t1\n2", 12}, ValCase{"BlankAfterSign", "- 3", -3},
                      ValCase{"CarriageReturnStops", "\r5", 0}, ValCase{"SecondPointStops", "1.2.3", 1.2},
                      ValCase{"LettersStop", "12abc", 12}, ValCase{"CommaStops", "1,234", 1},
                      ValCase{"NoNumber", "abc", 0}, ValCase{"Empty", "", 0}, ValCase{"SignAlone", "-", 0},
                      ValCase{"PointAlone", ".", 0}, ValCase{"Exponent", "1e3", 1000}, ValCase{"ExponentD", "1D2", 100},
                      ValCase{"NegativeExponent", "25E-2", 0.25}, ValCase{"ExponentWithBlanks", " -.5 e 1", -5},
                      ValCase{"ExponentWithoutDigits", "1e", 1}, ValCase{"ExponentSignWithoutDigits", "7E+x", 7},
                      ValCase{"Hex", "&HFF", 255}, ValCase{"HexLowerCase", "&hff", 255},
                      ValCase{"HexSixteenBitsSigned", "&HFFFF", -1}, ValCase{"HexAbove16Bits", "&H10000", 65536},
                      ValCase{"HexThirtyTwoBitsSigned", "&HFFFFFFFF", -1}, ValCase{"HexStopsAtNonDigit", "&H1G", 1},
                      ValCase{"Octal", "&O17", 15}, ValCase{"OctalBare", "&17", 15},
                      ValCase{"OctalStopsAtEight", "&O78", 7}, ValCase{"AmpersandAlone", "&", 0}),
    [](const auto& row) { return std::string(row.param.name); });

// The hex limit is much lower than the decimal one: &H100000000 needs 33 bits and raises, although
// a double could hold its value exactly.
TEST(ReadingNumbers, RaisesOverflowBeyondTheDoubleRange) {
    EXPECT_EQ(RaisedError([] { pf::Val("1e400"); }), pf::ErrOverflow);
    EXPECT_EQ(RaisedError([] { pf::Val("&H100000000"); }), pf::ErrOverflow);
}

// The same two texts that make Val raise give infinity here, the hex one included. Blanks are
// still skipped, trailing letters still end the number, and a value too small for a double becomes
// 0 without an error.
TEST(ReadingNumbers, UnboundedReadsBeyondTheDoubleRangeAsInfinityOfItsSign) {
    EXPECT_EQ(pf::ValUnbounded("1e400"), HUGE_VAL);
    EXPECT_EQ(pf::ValUnbounded(" - 1E+400 "), -HUGE_VAL);
    EXPECT_EQ(pf::ValUnbounded("&H100000000"), HUGE_VAL);
    EXPECT_EQ(pf::ValUnbounded("12.5k"), 12.5);
    EXPECT_EQ(pf::ValUnbounded("1e-400"), 0);
}

// The largest float is about 3.4028e38, so 1e39 overflows while 3.4e38 still converts normally.
// The third check chains both unbounded functions, showing that an infinity passes through with
// its sign kept.
TEST(ReadingNumbers, SingleUnboundedGivesInfinityOfItsSignBeyondTheSingleRange) {
    EXPECT_EQ(pf::SngUnbounded(1e39), HUGE_VALF);
    EXPECT_EQ(pf::SngUnbounded(-1e39), -HUGE_VALF);
    EXPECT_EQ(pf::SngUnbounded(pf::ValUnbounded("-1e400")), -HUGE_VALF);
    EXPECT_EQ(pf::SngUnbounded(2.5), 2.5f);
    EXPECT_EQ(pf::SngUnbounded(3.4e38), 3.4e38f);
}

// Needs signbit because -0.0 == 0.0 holds, so an equality check would pass either way.
TEST(ReadingNumbers, NeverGivesNegativeZero) { EXPECT_FALSE(std::signbit(pf::Val("-0"))); }

// The cint field is the expected result of both CInt and CLng, so each value has to round into the
// int16 range.
struct RoundCase {
    double value;
    int16_t cint;
    double intPart;
    double fixPart;
};
class Roundings : public ::testing::TestWithParam<RoundCase> {};

TEST_P(Roundings, WholeNumberHalfToEvenAndWholePartsDownAndTowardZero) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(pf::CInt(c.value), c.cint) << c.value;
    EXPECT_EQ(pf::CLng(c.value), c.cint) << c.value;
    EXPECT_EQ(pf::Int(c.value), c.intPart) << c.value;
    EXPECT_EQ(pf::Fix(c.value), c.fixPart) << c.value;
}

// Negative values tell the functions apart: -2.5 gives -2 from CInt (tie to even), -3 from Int
// (down) and -2 from Fix (toward zero). The last row shows that range is judged after rounding:
// -32768.5 ties to -32768 and still fits, though Int gives -32769.
INSTANTIATE_TEST_SUITE_P(Values, Roundings,
                         ::testing::Values(RoundCase{2.5, 2, 2, 2}, RoundCase{3.5, 4, 3, 3},
                                           RoundCase{-2.5, -2, -3, -2}, RoundCase{-3.5, -4, -4, -3},
                                           RoundCase{0.5, 0, 0, 0}, RoundCase{1.5, 2, 1, 1},
                                           RoundCase{1.4999999, 1, 1, 1}, RoundCase{2.5000001, 3, 2, 2},
                                           RoundCase{-0.4, 0, -1, 0}, RoundCase{32767.4, 32767, 32767, 32767},
                                           RoundCase{-32768.5, -32768, -32769, -32768}));

// The call is stored rather than its result, so that an error is raised inside RaisedError and not
// while the table is being built. A want of 0 means that no error is expected.
struct OverflowCase {
    const char* name;
    std::function<void()> call;
    int want;
};
class CheckedIntegers : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(CheckedIntegers, RaiseTheirErrorInsteadOfWrapping) { EXPECT_EQ(RaisedError(GetParam().call), GetParam().want); }

// Half-to-even decides the edges. 32767.5 ties to 32768 and overflows, while 32767.49 rounds to
// 32767 and fits. Likewise 2147483647.5 goes up out of range, but -2147483648.5 ties back to the
// lowest 32-bit value.
INSTANTIATE_TEST_SUITE_P(
    Calls, CheckedIntegers,
    ::testing::Values(OverflowCase{"CIntAboveRange", [] { pf::CInt(32767.5); }, pf::ErrOverflow},
                      OverflowCase{"CIntBelowRange", [] { pf::CInt(-32768.6); }, pf::ErrOverflow},
                      OverflowCase{"CIntNotANumber", [] { pf::CInt(std::nan("")); }, pf::ErrOverflow},
                      OverflowCase{"CIntTopFits", [] { pf::CInt(32767.49); }, 0},
                      OverflowCase{"CLngAboveRange", [] { pf::CLng(2147483647.5); }, pf::ErrOverflow},
                      OverflowCase{"CLngBottomFits", [] { pf::CLng(-2147483648.5); }, 0},
                      OverflowCase{"ToInt16Top", [] { pf::ToInt16(32767); }, 0},
                      OverflowCase{"ToInt16AboveTop", [] { pf::ToInt16(32768); }, pf::ErrOverflow},
                      OverflowCase{"ToInt16Bottom", [] { pf::ToInt16(-32768); }, 0},
                      OverflowCase{"ToInt16BelowBottom", [] { pf::ToInt16(-32769); }, pf::ErrOverflow},
                      OverflowCase{"ToInt32AboveTop", [] { pf::ToInt32(2147483648LL); }, pf::ErrOverflow},
                      OverflowCase{"ToInt32BelowBottom", [] { pf::ToInt32(-2147483649LL); }, pf::ErrOverflow},
                      OverflowCase{"CSngBeyondSingle", [] { pf::CSng(1e39); }, pf::ErrOverflow},
                      OverflowCase{"IntDivByZero", [] { pf::IntDiv(7, 0); }, pf::ErrDivisionByZero},
                      OverflowCase{"ModByZero", [] { pf::Mod(7, 0); }, pf::ErrDivisionByZero}),
    [](const auto& row) { return std::string(row.param.name); });

// Quotient and remainder must agree, so that dividend = divisor * quotient + remainder: -7 = 2 *
// -3 - 1, and 7 = -2 * -3 + 1.
TEST(IntegerDivision, TruncatesTowardZeroAndTheRemainderTakesTheDividendsSign) {
    EXPECT_EQ(pf::IntDiv(7, 2), 3);
    EXPECT_EQ(pf::IntDiv(-7, 2), -3);
    EXPECT_EQ(pf::IntDiv(7, -2), -3);
    EXPECT_EQ(pf::Mod(-7, 2), -1);
    EXPECT_EQ(pf::Mod(7, -2), 1);
}

TEST(SinglePrecision, RoundsToTheNearestFloat) { EXPECT_EQ(pf::CSng(0.1), 0.1f); }

struct StrCase {
    const char* name;
    double value;
    const char* want;
};
class NumberAlone : public ::testing::TestWithParam<StrCase> {};

TEST_P(NumberAlone, HasOneLeadingBlankUnlessNegative) { EXPECT_EQ(pf::Str(GetParam().value), GetParam().want); }

// Doubles show at most 15 significant digits, so the 16-digit 1234567890123456 is rounded and
// switches to exponent form, while the 15-digit 123456789012345 stays plain. At the small end
// .0001 is plain and 0.00001 becomes 1E-05, with at least two exponent digits. The zero before the
// point is left out.
INSTANTIATE_TEST_SUITE_P(Values, NumberAlone,
                         ::testing::Values(StrCase{"Whole", 12, " 12"}, StrCase{"Negative", -3, "-3"},
                                           StrCase{"Zero", 0, " 0"}, StrCase{"NegativeZero", -0.0, " 0"},
                                           StrCase{"TrailingZerosOfWhole", 100, " 100"},
                                           StrCase{"Fraction", 0.5, " .5"}, StrCase{"NegativeFraction", -0.5, "-.5"},
                                           StrCase{"Mixed", 1234.5, " 1234.5"}, StrCase{"Tenth", 0.1, " .1"},
                                           StrCase{"FifteenDigits", 1.0 / 3, " .333333333333333"},
                                           StrCase{"LargestPlain", 123456789012345, " 123456789012345"},
                                           StrCase{"ExponentFrom1E15", 1e15, " 1E+15"},
                                           StrCase{"ExponentWithDigits", 1234567890123456, " 1.23456789012346E+15"},
                                           StrCase{"SmallestPlain", 0.0001, " .0001"},
                                           StrCase{"SmallExponent", 0.00001, " 1E-05"},
                                           StrCase{"NegativeSmallExponent", -1.5e-7, "-1.5E-07"}),
                         [](const auto& row) { return std::string(row.param.name); });

// The argument's type selects the precision. Widened to double, 0.1f is about 0.10000000149, which
// 15 digits would expose; seven digits give .1.
TEST(NumberAlone, SinglesShowSevenDigitsAndIntegersTheirOwn) {
    EXPECT_EQ(pf::Str(0.1f), " .1");
    EXPECT_EQ(pf::Str(1.0f / 3), " .3333333");
    EXPECT_EQ(pf::Str(int16_t{-32768}), "-32768");
    EXPECT_EQ(pf::Str(int64_t{2147483648LL}), " 2147483648");
}

// Rows have no name of their own; the test name is built from the row index and the pattern.
struct FormatCase {
    double value;
    const char* pattern;
    const char* want;
};
class FormatPatterns : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatPatterns, WriteTheNumberAsThePatternSays) {
    EXPECT_EQ(pf::Format(GetParam().value, GetParam().pattern), GetParam().want)
        << GetParam().value << " through \"" << GetParam().pattern << '"';
}

// Rounding follows the decimal digits, not the exact binary value: 1.005 is stored slightly below
// 1.005 yet gives 1.01. A negative that rounds to zero loses its minus, as -0.4 through "0" shows.
// Surplus digits go in at the first placeholder, so 12345 through "##-##" is 123-45. A trailing
// comma divides by a thousand: 1234567 becomes 1234.567, then 1,235. A second section formats
// negatives without adding a minus, and a third takes zero.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatPatterns,
    ::testing::Values(
        // Optional digits only: zero gives nothing; halves round away from zero.
        FormatCase{254, "#####", "254"}, FormatCase{0, "#####", ""}, FormatCase{0.4, "#####", ""},
        FormatCase{123456, "#####", "123456"}, FormatCase{2.5, "#####", "3"}, FormatCase{-5, "#####", "-5"},
        FormatCase{0.5, "###.00", ".50"}, FormatCase{12.5, "###.00", "12.50"}, FormatCase{0.05, "###.00", ".05"},
        FormatCase{0, "###.00", ".00"}, FormatCase{1234.567, "###.00", "1234.57"}, FormatCase{1.005, "###.00", "1.01"},
        FormatCase{-0.5, "###.00", "-.50"}, FormatCase{12.3, " ####.0", " 12.3"}, FormatCase{1, " ####.0", " 1.0"},
        FormatCase{0.5, " ####.0", " .5"}, FormatCase{0.05, " ####.0", " .1"}, FormatCase{3.5, "##.00", "3.50"},
        FormatCase{0.25, "##.00", ".25"}, FormatCase{123.456, "##.00", "123.46"},
        // Named: thousands separators and at least one digit before the point.
        FormatCase{1234.5, "Standard", "1,234.50"}, FormatCase{3.5, "Standard", "3.50"},
        FormatCase{0.05, "Standard", "0.05"}, FormatCase{0, "Standard", "0.00"},
        FormatCase{-1234567.891, "Standard", "-1,234,567.89"}, FormatCase{999.995, "Standard", "1,000.00"},
        FormatCase{1234.5, "Fixed", "1234.50"}, FormatCase{0.1234, "Percent", "12.34%"},
        FormatCase{0.5, "General Number", "0.5"}, FormatCase{0.5, "", "0.5"}, FormatCase{-12, "", "-12"},
        // Required digits.
        FormatCase{2.5, "0", "3"}, FormatCase{0, "0", "0"}, FormatCase{-2.5, "0", "-3"}, FormatCase{-0.4, "0", "0"},
        FormatCase{0.25, "0.0", "0.3"}, FormatCase{12, "0.0", "12.0"}, FormatCase{5, "00", "05"},
        FormatCase{10, "00", "10"}, FormatCase{123, "00", "123"}, FormatCase{4, "#0.", "4."},
        FormatCase{0, "#0.", "0."}, FormatCase{0.95, "0.0", "1.0"}, FormatCase{0.004, "0.00", "0.00"},
        FormatCase{0.005, "0.00", "0.01"},
        // Literals, grouping, scaling and sections.
        FormatCase{5, "###.  ", "5.  "}, FormatCase{12, "###.  ", "12.  "}, FormatCase{0, "#,###", ""},
        FormatCase{1234, "#,###", "1,234"}, FormatCase{999, "#,###", "999"}, FormatCase{1234567, "#,###", "1,234,567"},
        FormatCase{12345, "##,###", "12,345"}, FormatCase{0, "##,###", ""},
        FormatCase{1e20, "#,###", "100,000,000,000,000,000,000"}, FormatCase{1.5, "0.##", "1.5"},
        FormatCase{1, "0.##", "1."}, FormatCase{1.256, "0.##", "1.26"}, FormatCase{0.25, "0%", "25%"},
        FormatCase{1234567, "#,##0,", "1,235"}, FormatCase{12345, "##-##", "123-45"}, FormatCase{5, "\\#0", "#5"},
        FormatCase{5, "0\" mm\"", "5 mm"}, FormatCase{-5, "0;(0)", "(5)"}, FormatCase{5, "0;(0)", "5"},
        FormatCase{0, "0;-0;\"none\"", "none"}),
    [](const auto& row) { return "N" + std::to_string(row.index) + "_" + Label(row.param.pattern); });

// FAIL is reached only if Raise returns normally; it also leaves the test, skipping the mapping
// checks below.
TEST(RunTimeErrors, CarryNumberAndStandardDescription) {
    try {
        pf::Raise(pf::ErrFileNotFound);
        FAIL();
    } catch (const pf::RtError& e) {
        // The literal 53 pins the number itself; comparing with the constant would still pass if
        // its value changed.
        EXPECT_EQ(e.Number(), 53);
        EXPECT_STREQ(e.what(), "File not found");
        EXPECT_EQ(pf::ErrorNumberOf(e), 53);
    }
    // std::out_of_range derives from std::logic_error, yet the two map to different numbers, so
    // ErrorNumberOf has to recognise the derived type before the base.
    EXPECT_EQ(pf::ErrorNumberOf(std::out_of_range("x")), pf::ErrSubscript);
    EXPECT_EQ(pf::ErrorNumberOf(std::bad_alloc()), pf::ErrOutOfMemory);
    EXPECT_EQ(pf::ErrorNumberOf(std::logic_error("x")), pf::ErrInternal);
}

}  // namespace

}  // namespace rt_test
