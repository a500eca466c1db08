// tests/model/delimited_text_test.cpp: cutting delimited text into lines and
// lines into fields, and the records of other programs' files into their
// fields as spreadsheets write them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/delimited_text.h"
#include "state/file_state.h"
#include "state/text_reader_state.h"
#include "support/ShowTables.h"

namespace delimited_text_test {

namespace {

// The records of a text as the paste reads them.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    ReadPos = 0;
    do {
        lines.push_back(QW1::FNReadTextStr(text));
    } while (ReadPos != -1);
    return lines;
}

// The splitters of a record's and a cell's fields.
enum class Splitter { Record, Cell };

// Every field a line gives, until ParseLine is empty.
std::vector<std::string> Fields(const std::string& line, int16_t delimiter, Splitter splitter = Splitter::Record) {
    std::vector<std::string> fields;
    ParseLine = line;
    for (int guard = 0; !ParseLine.empty() && guard < 100; ++guard)
        fields.push_back(splitter == Splitter::Record ? QW1::FNRecordFieldStr(delimiter)
                                                      : QW1::FNCParseTextStr(delimiter));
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
    ::testing::Values(SplitCase{"CommaGivesJustTheFields", "a,b", 44, {"a", "b"}},
                      SplitCase{"CommaEndingWithCommaGivesOneEmpty", "a,b,", 44, {"a", "b", ""}},
                      SplitCase{"TabGivesJustTheFields", "a\tb", 9, {"a", "b"}},
                      SplitCase{"TabEndingWithTabGivesOneEmpty", "a\t", 9, {"a", ""}},
                      SplitCase{"QuotedCommaStaysInTheField", "\"x,y\",z", 44, {"x,y", "z"}},
                      SplitCase{"QuotedTabStaysInTheField", "\"x\ty\"\tz", 9, {"x\ty", "z"}},
                      SplitCase{"DoubledQuotesAreOne", "\"say \"\"hi\"\"\",\"\"\"\"\"\"", 44, {"say \"hi\"", "\"\""}},
                      SplitCase{"EachLineBreakIsOneBlank",
                                "\"a\nb\",\"c\r\nd\",\"e\rf\",\"g\r\n\r\nh\"",
                                44,
                                {"a b", "c d", "e f", "g  h"}},
                      SplitCase{"QuotedBlanksStay", " \" a \" ,b", 44, {" a ", "b"}},
                      SplitCase{"QuoteNotEndingTheFieldIsText", "\"a\"b ,c", 44, {"\"a\"b", "c"}},
                      SplitCase{"QuotedWordThenMoreAsTyped", "\"Hero\" special\tx", 9, {"\"Hero\" special", "x"}},
                      SplitCase{"DittoMarkBeforeTheSeparator", "1\t\"\tFOH", 9, {"1", "\"", "FOH"}},
                      SplitCase{"DittoMarkLast", "1,FOH,\" ", 44, {"1", "FOH", "\""}},
                      SplitCase{"DittoMarksSideBySide", "\"\t\"\tx\t\"", 9, {"\"", "\"", "x", "\""}},
                      SplitCase{"CellBeginningWithTheSeparator", "\",a\",b", 44, {",a", "b"}},
                      SplitCase{"OpeningQuoteNeverClosedIsText", "\"Fresnel 6,x", 44, {"\"Fresnel 6", "x"}},
                      SplitCase{"QuoteInsideAFieldIsText", "ab\"c,d\"", 44, {"ab\"c", "d\""}},
                      SplitCase{"TabFieldsInchMarksAreText", "6\" Fresnel\t8\"\tx", 9, {"6\" Fresnel", "8\"", "x"}},
                      SplitCase{"UnclosedQuoteIsText", "a,\"b,c", 44, {"a", "\"b", "c"}},
                      SplitCase{"BlanksAndLineFeedTrimmed", "\n  R 60 \t, x ", 44, {"R 60", "x"}},
                      SplitCase{"TwoCommasGiveThreeEmpty", ",,", 44, {"", "", ""}},
                      SplitCase{"TwoEmptyLastFields", "a,b,,", 44, {"a", "b", "", ""}},
                      SplitCase{"TwoEmptyLastTabFields", "a\t\t", 9, {"a", "", ""}},
                      SplitCase{"LoneDelimiter", "\t", 9, {"", ""}}),
    [](const auto& row) { return std::string(row.param.name); });

using DelimitedText = ShowTables;

TEST_F(DelimitedText, OtherQuoteCharacterAndEmptyQuoteCharacter) {
    QuoteChar = "'";
    EXPECT_EQ(Fields("'a,b',\"c,d\"", 44), (Strings{"a,b", "\"c", "d\""}));
    QuoteChar = "";
    EXPECT_EQ(Fields("\"a,b\"", 44), (Strings{"a,b"}));
    QuoteChar.assign(1, '\0');
    EXPECT_EQ(Fields("\"a\tb\"", 9), (Strings{"a\tb"}));
}

TEST_F(DelimitedText, DelimiterZeroGivesTheRestUntrimmed) {
    ParseLine = "  a,b ";
    EXPECT_EQ(QW1::FNCParseTextStr(0), "  a,b ");
    EXPECT_TRUE(ParseLine.empty());
}

TEST_F(DelimitedText, WithoutQuotesCommaSplitsInsideQuotes) {
    EXPECT_EQ(Fields("\"R02,R33\"", 44, Splitter::Cell), (Strings{"\"R02", "R33\""}));
    EXPECT_EQ(Fields(" R02 , R33 ", 44, Splitter::Cell), (Strings{"R02", "R33"}));
}

// The clipboard's text ends its lines with CR LF, LF or CR alike.
TEST_F(DelimitedText, PastedTextEndsItsRecordsAtEveryLineEnd) {
    EXPECT_EQ(Lines("ab\r\ncd\r\n"), (Strings{"ab", "cd"}));
    EXPECT_EQ(Lines("ab\r\ncd"), (Strings{"ab", "cd"}));
    EXPECT_EQ(Lines("ab\rc"), (Strings{"ab", "c"}));
    EXPECT_EQ(Lines("ab\ncd\n"), (Strings{"ab", "cd"}));
    EXPECT_EQ(Lines("ab\n\ncd"), (Strings{"ab", "", "cd"}));
    EXPECT_EQ(Lines("ab\n\n"), (Strings{"ab", ""}));
    EXPECT_EQ(Lines("a\r\nb\nc\rd"), (Strings{"a", "b", "c", "d"}));
    EXPECT_EQ(Lines("\n"), (Strings{""}));
    EXPECT_EQ(Lines("x"), (Strings{"x"}));
}

// A spreadsheet puts a cell holding a line break quoted, its quotes doubled.
TEST_F(DelimitedText, PastedSpreadsheetCellsAreWhole) {
    EXPECT_EQ(Lines("\"Front\nwarm\"\nSide\n\"6\"\" Fresnel\"\n"),
              (Strings{"\"Front\nwarm\"", "Side", "\"6\"\" Fresnel\""}));
    EXPECT_EQ(Fields(Lines("\"6\"\" Fresnel\"\tx\r\n")[0], 9), (Strings{"6\" Fresnel", "x"}));
}

TEST_F(DelimitedText, EmptyTextGivesOneEmptyRecord) {
    EXPECT_EQ(Lines(""), (Strings{""}));
    EXPECT_EQ(ReadPos, -1);
}

TEST_F(DelimitedText, LongPastedRowStaysOneRow) {
    const std::string row(300, 'x');
    EXPECT_EQ(Lines(row + "\r\n"), (Strings{row}));
}

// A pasted row or a record ends only at its line end, however long: its
// reader refuses it whole rather than take its end for the next row.
TEST_F(DelimitedText, RowsAndRecordsOverTheLimitComeWhole) {
    const std::string row(QW1::MaxLineLength + 5, 'y');
    EXPECT_EQ(Lines(row + "\rz"), (Strings{row, "z"}));
    FileImage = row + "\nz\r\n";
    ReadPos = 0;
    EXPECT_EQ(QW1::FNReadRecordStr(int32_t(FileImage.size()), 44), row);
    EXPECT_EQ(QW1::FNReadRecordStr(int32_t(FileImage.size()), 44), "z");
    EXPECT_EQ(ReadPos, -1);
}

TEST_F(DelimitedText, ReadingPastTheEndStaysEmpty) {
    ReadPos = -1;
    EXPECT_EQ(QW1::FNReadTextStr("abc\r\n"), "");
    EXPECT_EQ(ReadPos, -1);
}

TEST_F(DelimitedText, RecordFieldTextsReadBackWhole) {
    const Strings texts{"plain", "\"Hero\" special", "\"x", "6\" Fresnel", "a\tb", "a,b", "'tis", "", "\"", ",a", "a,",
                        "end"};
    for (const char* quote : {"\"", "'"}) {
        QuoteChar = quote;
        for (const int16_t separator : {int16_t(9), int16_t(44)}) {
            std::string record;
            for (const std::string& text : texts)
                record += (record.empty() ? "" : std::string(1, char(separator))) +
                          QW1::RecordFieldText(text, separator);
            EXPECT_EQ(Fields(record, separator), texts) << quote << " " << separator;
        }
    }
}

}  // namespace delimited_text_test
