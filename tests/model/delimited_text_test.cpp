// tests/model/delimited_text_test.cpp: cutting delimited text into lines and
// lines into fields, with the quirks the importers count on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/delimited_text.h"
#include "state/file_state.h"
#include "state/text_reader_state.h"
#include "support/ShowTables.h"

namespace delimited_text_test {

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    ReadPos = 0;
    do {
        lines.push_back(QW1::FNReadTextStr(text));
    } while (ReadPos != -1);
    return lines;
}

// Every field a line gives, until ParseLine is empty.
std::vector<std::string> Fields(const std::string& line, int16_t delimiter, bool quotes = true) {
    std::vector<std::string> fields;
    ParseLine = line;
    for (int guard = 0; !ParseLine.empty() && guard < 100; ++guard)
        fields.push_back(quotes ? QW1::FNParseTextStr(delimiter) : QW1::FNCParseTextStr(delimiter));
    return fields;
}

using Strings = std::vector<std::string>;

}  // namespace

struct SplitCase {
    const char* name;
    const char* line;
    int16_t delimiter;
    Strings want;
};

class FieldSplitting : public ShowTables, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(FieldSplitting, GivesTheFieldsImportersExpect) {
    EXPECT_EQ(Fields(GetParam().line, GetParam().delimiter), GetParam().want);
    EXPECT_TRUE(ParseLine.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FieldSplitting,
    ::testing::Values(SplitCase{"CommaAddsEmptyLastField", "a,b", 44, {"a", "b", ""}},
                      SplitCase{"CommaEndingWithCommaGivesOneEmpty", "a,b,", 44, {"a", "b", ""}},
                      SplitCase{"TabGivesJustTheFields", "a\tb", 9, {"a", "b"}},
                      SplitCase{"TabEndingWithTabGivesOneEmpty", "a\t", 9, {"a", ""}},
                      SplitCase{"QuotedCommaStaysWithQuotes", "\"x,y\",z", 44, {"\"x,y\"", "z", ""}},
                      SplitCase{"UnclosedQuoteTakesTheRest", "ab\"c,d", 44, {"ab\"c,d", ""}},
                      SplitCase{"BlanksAndLineFeedTrimmed", "\n  R 60 \t, x ", 44, {"R 60", "x", ""}},
                      SplitCase{"TwoCommasGiveTwoEmpty", ",,", 44, {"", ""}},
                      SplitCase{"LoneDelimiter", "\t", 9, {""}}),
    [](const auto& row) { return std::string(row.param.name); });

using DelimitedText = ShowTables;

TEST_F(DelimitedText, OtherQuoteCharacterAndEmptyQuoteCharacter) {
    QuoteChar = "'";
    EXPECT_EQ(Fields("'a,b',\"c,d\"", 44), (Strings{"'a,b'", "\"c", "d\"", ""}));
    QuoteChar = "";
    EXPECT_EQ(Fields("\"a,b\"", 44), (Strings{"\"a,b\"", ""}));
    EXPECT_EQ(QuoteChar, "\"");
}

TEST_F(DelimitedText, DelimiterZeroGivesTheRestUntrimmed) {
    ParseLine = "  a,b ";
    EXPECT_EQ(QW1::FNParseTextStr(0), "  a,b ");
    EXPECT_TRUE(ParseLine.empty());
}

TEST_F(DelimitedText, WithoutQuotesCommaSplitsInsideQuotes) {
    EXPECT_EQ(Fields("\"R02,R33\"", 44, false), (Strings{"\"R02", "R33\""}));
    EXPECT_EQ(Fields(" R02 , R33 ", 44, false), (Strings{"R02", "R33"}));
}

TEST_F(DelimitedText, CrLfLinesBeginWithTheLineFeed) { EXPECT_EQ(Lines("ab\r\ncd\r\n"), (Strings{"ab", "\ncd"})); }

TEST_F(DelimitedText, TextWithoutFinalLineEndKeepsItsLastCharacter) {
    EXPECT_EQ(Lines("ab\r\ncd"), (Strings{"ab", "\ncd"}));
    EXPECT_EQ(Lines("x"), (Strings{"x"}));
    EXPECT_EQ(Lines("ab\rc"), (Strings{"ab", "c"}));
}

// Clipboard text of other programs ends its lines with LF alone.
TEST_F(DelimitedText, TextLinesEndAtALineFeedAloneToo) {
    EXPECT_EQ(Lines("ab\ncd\n"), (Strings{"ab", "cd"}));
    EXPECT_EQ(Lines("ab\n\ncd"), (Strings{"ab", "", "cd"}));
    EXPECT_EQ(Lines("ab\n\n"), (Strings{"ab", ""}));
    EXPECT_EQ(Lines("a\r\nb\nc\rd"), (Strings{"a", "\nb", "c", "d"}));
    EXPECT_EQ(Lines("\n"), (Strings{""}));
}

TEST_F(DelimitedText, EmptyTextGivesOneEmptyLine) {
    EXPECT_EQ(Lines(""), (Strings{""}));
    EXPECT_EQ(ReadPos, -1);
}

TEST_F(DelimitedText, LongPastedRowStaysOneRow) {
    const std::string row(300, 'x');
    EXPECT_EQ(Lines(row + "\r\n"), (Strings{row}));
}

TEST_F(DelimitedText, FileLineOverTheLimitContinuesWithoutLoss) {
    FileImage = std::string(QW1::MaxLineLength + 1, 'y');
    ReadPos = 0;
    const std::string first = QW1::FNReadTextFilStr(int32_t(FileImage.size()));
    EXPECT_EQ(first.size(), std::size_t(QW1::MaxLineLength));
    EXPECT_EQ(QW1::FNReadTextFilStr(int32_t(FileImage.size())), "y");
    EXPECT_EQ(ReadPos, -1);
}

// A pasted row or a record ends only at its line end, however long: its
// reader refuses it whole rather than take its end for the next row.
TEST_F(DelimitedText, RowsAndRecordsOverTheLimitComeWhole) {
    const std::string row(QW1::MaxLineLength + 5, 'y');
    EXPECT_EQ(Lines(row + "\rz"), (Strings{row, "z"}));
    FileImage = row + "\nz\r\n";
    ReadPos = 0;
    EXPECT_EQ(QW1::FNReadRecordStr(int32_t(FileImage.size())), row);
    EXPECT_EQ(QW1::FNReadRecordStr(int32_t(FileImage.size())), "z");
    EXPECT_EQ(ReadPos, -1);
}

TEST_F(DelimitedText, ReadingPastTheEndStaysEmpty) {
    ReadPos = -1;
    EXPECT_EQ(QW1::FNReadTextStr("abc\r\n"), "");
    EXPECT_EQ(ReadPos, -1);
}

TEST_F(DelimitedText, FileImageReadUpToTheLengthGiven) {
    FileImage = "a,b\r\nc,d";
    FileImageLength = static_cast<int32_t>(FileImage.size());
    Strings lines;
    ReadPos = 0;
    do {
        lines.push_back(QW1::FNReadTextFilStr(FileImageLength));
    } while (ReadPos != -1);
    EXPECT_EQ(lines, (Strings{"a,b", "\nc,d"}));
    ReadPos = 0;
    EXPECT_EQ(QW1::FNReadTextFilStr(0), "");
    EXPECT_EQ(ReadPos, -1);
    ReadPos = 0;
    EXPECT_EQ(QW1::FNReadTextFilStr(100), "a,b");
    // A file's line ends at a carriage return only.
    FileImage = "a\nb\r\n";
    ReadPos = 0;
    EXPECT_EQ(QW1::FNReadTextFilStr(int32_t(FileImage.size())), "a\nb");
}

}  // namespace delimited_text_test
