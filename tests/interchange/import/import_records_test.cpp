// tests/interchange/import/import_records_test.cpp: the text the Importing
// window reads: its encoding, the field count of the first record, comma
// records without an invented last field, and scanning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interchange/import/import_records.h"
#include "platform/scripting/script.h"
#include "state/file_state.h"
#include "state/import_window_state.h"
#include "state/interchange_state.h"
#include "state/text_reader_state.h"
#include "support/ShowTables.h"

namespace import_records_test {

namespace {

using Strings = std::vector<std::string>;

struct EncodingCase {
    const char* name;
    std::string bytes;
    std::string want;
};

class Encoding : public ShowTables, public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(Encoding, IsDecidedOnceForTheWholeFile) {
    FileImage = GetParam().bytes;
    FileImageLength = int32_t(FileImage.size());
    Import::FileImageTo1252();
    EXPECT_EQ(FileImage, GetParam().want);
    EXPECT_EQ(FileImageLength, int32_t(GetParam().want.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, Encoding,
    ::testing::Values(EncodingCase{"PlainAscii", "a,b\r\n", "a,b\r\n"},
                      EncodingCase{"AByteOrderMarkIsDropped",
                                   "\xEF\xBB\xBF"
                                   "a,b\n",
                                   "a,b\n"},
                      EncodingCase{"AByteOrderMarkBeforeUtf8",
                                   "\xEF\xBB\xBF"
                                   "Caf\xC3\xA9\n",
                                   "Caf\xE9\n"},
                      EncodingCase{"Utf8IsConverted", "Caf\xC3\xA9,\xE2\x82\xAC 5\n", "Caf\xE9,\x80 5\n"},
                      EncodingCase{"ACharacterWithoutACodeBecomesAQuestionMark", "\xE2\x86\x92 x", "? x"},
                      EncodingCase{"Windows1252StaysAsItIs", "Caf\xE9,\x80 5\n", "Caf\xE9,\x80 5\n"},
                      EncodingCase{"AnOverlongFormIsNotUtf8", "\xC0\xAF\xE9", "\xC0\xAF\xE9"},
                      EncodingCase{"ASurrogateIsNotUtf8", "\xED\xA0\x80", "\xED\xA0\x80"},
                      EncodingCase{"ASequenceCutShortIsNotUtf8", "ok \xE2\x82", "ok \xE2\x82"},
                      EncodingCase{"AnEmptyFile", "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

using ImportRecords = ShowTables;

void Load(const std::string& text, int16_t separator) {
    FileImage = text;
    FileImageLength = int32_t(text.size());
    ImportSeparator = separator;
    Import::ImportCountFields();
}

Strings Shown() {
    Strings fields;
    for (int n = 1; n <= ImportFieldCount; ++n) fields.push_back(ImportFieldValues(n));
    return fields;
}

struct CountCase {
    const char* name;
    std::string text;
    int16_t separator;
    Strings first;
};

class FirstRecord : public ShowTables, public ::testing::WithParamInterface<CountCase> {};

TEST_P(FirstRecord, GivesTheFieldCount) {
    Load(GetParam().text, GetParam().separator);
    EXPECT_EQ(Shown(), GetParam().first);
    EXPECT_EQ(ImportRecordNumber, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Records, FirstRecord,
    ::testing::Values(
        CountCase{"CommaWithoutAnEmptyLastField", "a,b,c\n1,2,3\n", 44, {"a", "b", "c"}},
        CountCase{"CommaEndingInAComma", "a,b,\n", 44, {"a", "b", ""}},
        CountCase{"CommaEndingInTwoCommas", "1001,1,Warm,a,b,,\n2,x\n", 44, {"1001", "1", "Warm", "a", "b", "", ""}},
        CountCase{"TabEndingInADittoMark", "1\tFOH\t\"\n2\tFOH\tx\n3\tFOH\t\"\n", 9, {"1", "FOH", "\""}},
        CountCase{"CommaQuotedCommaStaysInItsField", "\"x,y\",z\r\n", 44, {"x,y", "z"}},
        CountCase{"TabQuotedLineBreakIsABlank", "\"a\r\nb\"\tc\nd\te\n", 9, {"a b", "c"}},
        CountCase{"CommaOneField", "only\n", 44, {"only"}},
        CountCase{"TabEndingInATab", "a\tb\t\r\n", 9, {"a", "b", ""}},
        CountCase{"TabLineFeedEnds", "a\tb\nc\td\te\n", 9, {"a", "b"}}, CountCase{"AnEmptyFile", "", 9, {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ImportRecords, AtMostAHundredFieldsAreCounted) {
    std::string record;
    for (int n = 1; n <= 130; ++n) record += "f" + std::to_string(n) + ",";
    Load(record + "\n", 44);
    EXPECT_EQ(ImportFieldCount, 100);
    EXPECT_EQ(ImportFieldValues(100), "f100");
}

TEST_F(ImportRecords, LaterRecordsShowTheFirstRecordsCountOfFields) {
    Load("a\tb\tc\r\n1\t2\t3\t4\t5\r\n9\r\n", 9);
    Import::ImportScanNext();
    EXPECT_EQ(Shown(), (Strings{"1", "2", "3"}));
    EXPECT_EQ(ImportFieldValues(4), "");
    EXPECT_EQ(ImportRecordNumber, 2);
    Import::ImportScanNext();
    EXPECT_EQ(Shown(), (Strings{"9", "", ""}));
    EXPECT_EQ(ReadPos, -1);
    Import::ImportScanNext();
    EXPECT_EQ(pf::script::Sounds(), (Strings{"beep"}));
    EXPECT_EQ(ImportRecordNumber, 3);
    Import::ImportScanHome();
    EXPECT_EQ(Shown(), (Strings{"a", "b", "c"}));
    EXPECT_EQ(ImportRecordNumber, 1);
}

TEST_F(ImportRecords, TheSingleQuoteSplitsTheFirstRecordAgain) {
    Load("'a,b',c\n", 44);
    EXPECT_EQ(Shown(), (Strings{"'a", "b'", "c"}));
    QuoteChar = "'";
    Import::ImportScanHome();
    EXPECT_EQ(Shown(), (Strings{"a,b", "c", ""}));
}

}  // namespace

}  // namespace import_records_test
