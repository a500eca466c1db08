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
    EXPECT_EQ(QW1::FNReadRecordStr(int32_t(FileImage.size()), 44), row);
    EXPECT_EQ(QW1::FNReadRecordStr(int32_t(FileImage.size()), 44), "z");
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

namespace {

// Every record of the file image, each as its fields.
std::vector<Strings> Records(const std::string& text, int16_t separator) {
    FileImage = text;
    std::vector<Strings> records;
    ReadPos = 0;
    for (int guard = 0; ReadPos != -1 && guard < 100; ++guard) {
        ParseLine = QW1::FNReadRecordStr(int32_t(text.size()), separator);
        Strings fields;
        for (int more = 0; !ParseLine.empty() && more < 100; ++more) fields.push_back(QW1::FNRecordFieldStr(separator));
        records.push_back(fields);
    }
    return records;
}

}  // namespace

struct RecordCase {
    const char* name;
    std::string text;
    int16_t separator;
    std::vector<Strings> want;
};

class RecordReading : public ShowTables, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordReading, EndsARecordOnlyAtALineBreakOutsideQuotes) {
    EXPECT_EQ(Records(GetParam().text, GetParam().separator), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RecordReading,
    ::testing::Values(
        RecordCase{"LineFeedInTheFirstField", "\"Area 3\nwarm\",R02\nb,c\n", 44, {{"Area 3 warm", "R02"}, {"b", "c"}}},
        RecordCase{"CrLfInAMiddleField", "a,\"x\r\ny\",c\r\nd,e,f\r\n", 44, {{"a", "x y", "c"}, {"d", "e", "f"}}},
        RecordCase{"CrLfInTheLastField", "a\t\"x\r\ny\"\r\nd\te\r\n", 9, {{"a", "x y"}, {"d", "e"}}},
        RecordCase{"BreakAndDoubledQuotes", "a\t\"say \"\"hi\"\"\nnow\"\n", 9, {{"a", "say \"hi\" now"}}},
        RecordCase{"SeparatorAndBreakInOneField", "\"a,\nb\",c", 44, {{"a, b", "c"}}},
        RecordCase{"BlankRecordsStay", "a\r\n\r\n\"b\nc\"\n\nd", 44, {{"a"}, {}, {"b c"}, {}, {"d"}}},
        RecordCase{"QuoteInsideAFieldOpensNothing", "6\" Fresnel,x\nb,c\n", 44, {{"6\" Fresnel", "x"}, {"b", "c"}}},
        RecordCase{"UnclosedQuoteIsText", "a,b\n\"c\nd,e\n", 44, {{"a", "b"}, {"\"c"}, {"d", "e"}}},
        RecordCase{"DittoMarksGlueNoRecords",
                   "1\tFOH\t\"\n2\tFOH\tx\n3\tFOH\t\"\n",
                   9,
                   {{"1", "FOH", "\""}, {"2", "FOH", "x"}, {"3", "FOH", "\""}}},
        RecordCase{"CommaDittoMarksBeforeTheSeparator",
                   "1,\",FOH\r\n2,x,FOH\r\n3,\",FOH\r\n",
                   44,
                   {{"1", "\"", "FOH"}, {"2", "x", "FOH"}, {"3", "\"", "FOH"}}},
        RecordCase{"InchMarksInOneRecord",
                   "1,6\" Fresnel,8\" Fresnel\n2,x\n",
                   44,
                   {{"1", "6\" Fresnel", "8\" Fresnel"}, {"2", "x"}}},
        RecordCase{"OpeningQuoteClosedOnlyByALaterRecordsInchMark",
                   "1\t\"Fresnel 6\n2\tx\n3\t8\" Fresnel\n",
                   9,
                   {{"1", "\"Fresnel 6"}, {"2", "x"}, {"3", "8\" Fresnel"}}},
        RecordCase{"QuotedWordThenMore", "\"Hero\" special,1\n", 44, {{"\"Hero\" special", "1"}}},
        RecordCase{"TwoEmptyLastFields", "1001,1,Warm,a,b,,\r\n", 44, {{"1001", "1", "Warm", "a", "b", "", ""}}}),
    [](const auto& row) { return std::string(row.param.name); });

struct UnclosedCase {
    const char* name;
    std::string text;
    int16_t separator;
    int32_t record;
};

class UnclosedQuote : public ShowTables, public ::testing::WithParamInterface<UnclosedCase> {};

TEST_P(UnclosedQuote, IsFoundInItsRecord) {
    FileImage = GetParam().text;
    ReadPos = 5;
    EXPECT_EQ(QW1::FNUnclosedRecord(int32_t(FileImage.size()), GetParam().separator), GetParam().record);
    EXPECT_EQ(ReadPos, 5);
}

INSTANTIATE_TEST_SUITE_P(Files, UnclosedQuote,
                         ::testing::Values(UnclosedCase{"EveryQuoteCloses", "\"a\nb\",c\r\n\"d\"\"\"\n", 44, 0},
                                           UnclosedCase{"InTheLastRecord", "a,b\r\n\r\nc,\"d\ne\r\n", 44, 3},
                                           UnclosedCase{"AfterALineBreakInQuotes", "\"a\nb\"\tc\n\"d", 9, 2},
                                           UnclosedCase{"ADoubledQuoteClosesNothing", "x,\"a\"\"\n", 44, 1},
                                           UnclosedCase{"AnEmptyFile", "", 44, 0},
                                           UnclosedCase{"ALaterQuoteLeavesItAsTyped", "a,\"Fresnel 6\nb,8\" Fresnel\n",
                                                        44, 0},
                                           UnclosedCase{"ADittoMarkOpensNothing", "a\t\"\nb\tc\n", 9, 0},
                                           UnclosedCase{"TheFirstNeverClosed", "a,\"x\nb,\"y\nc\n", 44, 2}),
                         [](const auto& row) { return std::string(row.param.name); });

// What a writer gives the record reader comes back as it was written.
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
