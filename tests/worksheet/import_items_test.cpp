// tests/worksheet/import_items_test.cpp: delimited records made into items:
// files of a real writer, the record and field rules, the device kinds and
// IDs, the item limit and settings that cannot be used (the user's Cancel is
// the Importing window's, in tests/interchange/import).
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/text_edits.h"
#include "model/text_to_num.h"
#include "model/value_text.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/type_kinds.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/expected_messages.h"
#include "support/show_builder.h"
#include "worksheet/editing/import_items.h"

namespace import_items_test {

namespace {

using Strings = std::vector<std::string>;

constexpr int16_t TabFile = 9;
constexpr int16_t CommaFile = 44;

// Field f (1..) goes to the f-th category; the map's other fields are unused.
void MapTo(std::initializer_list<int> categories) {
    ImportFieldCount = int16_t(categories.size());
    int f = 0;
    for (int c : categories) {
        ++f;
        ImportMap(f, MapCategory) = int16_t(c);
        ImportMap(f, MapUse) = c == NoCategory ? 0 : -1;
    }
}

// Imports the text as the file image, answering OK to the closing note that
// items came in.
void Import(const std::string& text, int16_t separator, bool noted = true) {
    FileImage = text;
    FileImageLength = int32_t(text.size());
    if (noted) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    ClipStuff::ImportToQW(FileImageLength, separator);
}

// The stored value's text, without the worksheet's channel parentheses.
std::string Cell(int item, int category) { return QW1::FNMakeBareStringStr(ItemTable(item, category), category); }

// "cell|cell" per item, in item order.
Strings Items(std::initializer_list<int> categories) {
    Strings items;
    for (int item = 0; item < gTN; ++item) {
        std::string row;
        for (int c : categories) row += (c == *categories.begin() ? "" : "|") + Cell(item, c);
        items.push_back(row);
    }
    return items;
}

// The note's line for the entries a column refused.
std::string Refused(int count, int category) {
    return " " + std::to_string(count) + (count == 1 ? " entry was" : " entries were") + " not valid in " +
           QW2::TrimAll(CategoryNames(category, LongName)) + ".";
}

Strings Prompts() {
    Strings prompts;
    for (const auto& m : pf::script::Messages()) prompts.push_back(m.prompt);
    return prompts;
}

using ImportItems = ShowTables;

// Files written by Python's csv module (tests/data/import): its "excel" and
// "excel-tab" dialects, CR LF after every record, a label record first.
struct WriterCase {
    const char* name;
    const char* file;
    int16_t separator;
    int16_t doc;
    const char* purpose;
};

class RealWriter : public ShowTables, public ::testing::WithParamInterface<WriterCase> {};

TEST_P(RealWriter, ImportsTheTextsIntoTheMappedCategories) {
    const WriterCase& c = GetParam();
    MapTo({ChannelCategory, PositionCategory, PurposeCategory, ColorCategory, ExternalIdCategory});
    ImportSkipFirst = -1;
    CurrentDoc = c.doc;
    OpenFileName = c.file;
    OpenFileFolder = "/data/";
    Import(pf::ReadAll(std::string(QW_TEST_DATA) + "/import/" + c.file), c.separator);
    EXPECT_EQ(Items({ChannelCategory, PositionCategory, PurposeCategory, ColorCategory}),
              (Strings{std::string("1|1st Electric, SL|") + c.purpose + "|", "12|Box Boom|Special|R02"}));
    EXPECT_EQ(ExternalIds(0), "A-1" + std::string(22, ' '));
    EXPECT_EQ(ExternalIds(1), BlankExternalId());
    EXPECT_NE(ItemIds(0), 0);
    EXPECT_NE(ItemIds(1), ItemIds(0));
    EXPECT_EQ(Prompts(), (Strings{"NOTE!\r\n 2 items were added."}));
    // The worksheet lists the new items, nothing selected.
    EXPECT_EQ(gNF, 1);
    EXPECT_EQ(RowList(1, 1), 1);
    EXPECT_EQ(gSel(1), 0);
    // The imported file's slot is named and the show marked changed.
    EXPECT_EQ(DocNames(c.doc), c.file);
    EXPECT_EQ(DocFolders(c.doc), "/data/");
    EXPECT_EQ(DocDirty(c.doc), -1);
    EXPECT_EQ(ShowChanged, -1);
    EXPECT_EQ(ImportRunning, 0);
}

INSTANTIATE_TEST_SUITE_P(PythonCsv, RealWriter,
                         ::testing::Values(WriterCase{"Comma", "python_csv.csv", CommaFile, DocCommaText,
                                                      "Wash \"warm\""},
                                           WriterCase{"Tab", "python_csv_tab.txt", TabFile, DocTabText, "Wash warm"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Records of two fields, Channel and Position: "channel|position" per item.
struct RecordCase {
    const char* name;
    std::string text;
    int16_t separator;
    bool skipFirst;
    Strings items;
};

class Records : public ShowTables, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(Records, BecomeItems) {
    const RecordCase& c = GetParam();
    MapTo({ChannelCategory, PositionCategory});
    ImportSkipFirst = c.skipFirst ? -1 : 0;
    Import(c.text, c.separator, !c.items.empty());
    EXPECT_EQ(Items({ChannelCategory, PositionCategory}), c.items);
    // Only an empty file beeps.
    EXPECT_EQ(pf::script::Sounds().size(), c.text.empty() ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Records,
    ::testing::Values(
        RecordCase{"NoFinalLineEndKeepsTheLastCharacter", "1,A\r\n2,B", CommaFile, false, {"1|A", "2|B"}},
        RecordCase{
            "LineFeedsAloneEndRecordsToo", "1,A\n2,B\r3,C\r\n4,D\n", CommaFile, false, {"1|A", "2|B", "3|C", "4|D"}},
        RecordCase{"BlankAndControlLinesMakeNoItem",
                   "1,A\r\n\r\n   \r\n\x01\x02\t\r\n2,B\r\n",
                   CommaFile,
                   false,
                   {"1|A", "2|B"}},
        RecordCase{"SkippedFirstRecordGoesBeforeBlankLines", "Chan,Pos\r\n\r\n\r\n1,A\r\n", CommaFile, true, {"1|A"}},
        RecordCase{"SkippedFirstRecordGoesEvenWhenBlank", "\r\n,Chan\r\n1,A\r\n", CommaFile, true, {"|Chan", "1|A"}},
        RecordCase{"TabOnlyLineMakesAnEmptyItem", "1\tA\r\n\t\r\n", TabFile, false, {"1|A", "|"}},
        RecordCase{"TabQuotedFieldKeepsItsComma", "1\t\"A, B\"\r\n", TabFile, false, {"1|A, B"}},
        RecordCase{"TabFieldsKeepInchMarks", "1\t8\" Pipe\r\n2\tB\r\n", TabFile, false, {"1|8\" Pipe", "2|B"}},
        RecordCase{"QuotedLineBreaksAreBlanks",
                   "1,\"Pipe\r\nA\"\r\n\"2\",\"Pipe\nB\"\r\n3,\"Pipe\rC\"",
                   CommaFile,
                   false,
                   {"1|Pipe A", "2|Pipe B", "3|Pipe C"}},
        RecordCase{"QuotedCommaStaysInTheField", "1,\"A, B\"\r\n", CommaFile, false, {"1|A, B"}},
        RecordCase{"DoubledQuotesOfAQuotedFieldBecomeOne",
                   "1,\"say \"\"hi\"\"\"\r\n2,a\"\"\"\"b\r\n3,\"\"\"\"\"\"\r\n",
                   CommaFile,
                   false,
                   {"1|say \"hi\"", "2|a\"\"\"\"b", "3|\"\""}},
        RecordCase{"TwoQuotesAloneAreEmpty", "1,\"\"\r\n", CommaFile, false, {"1|"}},
        RecordCase{"FieldsPastTheCountAreIgnored", "1,A,9,Z\r\n", CommaFile, false, {"1|A"}},
        RecordCase{"EmptyFileMakesNoItem", "", CommaFile, false, {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ImportItems, IgnoreTextAndMarkLetterApplyToEveryRecord) {
    MapTo({ChannelCategory, PositionCategory});
    ImportOptionBits = ImportIgnoreBit;
    ImportIgnoreText = "n/a";
    ImportMarkChar = "B";
    Import("1,n/a\r\n", CommaFile);
    Import("2\tPipe\r\n", TabFile);
    EXPECT_EQ(Items({ChannelCategory, PositionCategory, MarkCategory}), (Strings{"1||B", "2|Pipe|B"}));
}

// A comma record always has all its fields, so a short one still gives its
// type the kind of an empty Device Type field; a tab record ends with its line.
struct ShortRecordCase {
    const char* name;
    int16_t separator;
    int16_t kind;
};

class ShortRecord : public ShowTables, public ::testing::WithParamInterface<ShortRecordCase> {};

TEST_P(ShortRecord, DeviceKindOfTheType) {
    const int16_t mover = AddTypedItem({{TypeCategory, "Mover"}}, 2);
    const int16_t slot = ItemTable(mover, TypeCategory);
    TypeDetails(slot, TypeKind) = 2;
    MapTo({TypeCategory, ChannelCategory, DeviceTypeCategory});
    Import("Mover\r\n", GetParam().separator);
    EXPECT_EQ(ItemTable(1, TypeCategory), slot);
    EXPECT_EQ(TypeDetails(slot, TypeKind), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Separators, ShortRecord,
                         ::testing::Values(ShortRecordCase{"CommaResetsTheKind", CommaFile, 0},
                                           ShortRecordCase{"TabKeepsTheKind", TabFile, 2}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ImportItems, DeviceKindWordsInAnyCase) {
    MapTo({TypeCategory, DeviceTypeCategory});
    const std::vector<std::pair<std::string, int>> words = {
        {"moving light", 1}, {"Device", 2}, {"ACCESSORY", 3}, {"power", 4}, {"Other", 5}, {"Light", 0}, {"Gobo", 0}};
    std::string text;
    for (std::size_t k = 0; k < words.size(); ++k) text += "T" + std::to_string(k) + "," + words[k].first + "\r\n";
    for (std::size_t k = 0; k < words.size(); ++k) TypeDetails(int(k) + 1, TypeKind) = 9;
    Import(text, CommaFile);
    ASSERT_EQ(gTN, int(words.size()));
    for (std::size_t k = 0; k < words.size(); ++k)
        EXPECT_EQ(TypeDetails(ItemTable(int(k), TypeCategory), TypeKind), words[k].second) << words[k].first;
}

// The kind reaches the type the record gives its item, wherever the Device
// Type field stands; an item without a type gives it to no type, so the
// items without one (the show's own among them) keep theirs.
struct KindCase {
    const char* name;
    int firstField;
    int secondField;
    const char* record;
    int16_t moverKind;
};

class RecordKind : public ShowTables, public ::testing::WithParamInterface<KindCase> {};

TEST_P(RecordKind, ReachesOnlyTheTypeOfTheItem) {
    AddItem({{ChannelCategory, 1}});
    const int16_t mover = AddName(InstrumentTypeList, "Mover");
    TypeDetails(mover, TypeKind) = KindDevice;
    MapTo({GetParam().firstField, GetParam().secondField});
    Import(GetParam().record, CommaFile);
    ASSERT_EQ(gTN, 2);
    EXPECT_EQ(TypeDetails(0, TypeKind), KindLight);
    EXPECT_EQ(QW1::FNMakeStringStr(0, DeviceTypeCategory), "Light");
    EXPECT_EQ(TypeDetails(mover, TypeKind), GetParam().moverKind);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RecordKind,
    ::testing::Values(KindCase{"NoType", ChannelCategory, DeviceTypeCategory, "2,Accessory\r\n", KindDevice},
                      KindCase{"EmptyType", TypeCategory, DeviceTypeCategory, ",Accessory\r\n", KindDevice},
                      KindCase{"TypeFirst", TypeCategory, DeviceTypeCategory, "Mover,Accessory\r\n", KindAccessory},
                      KindCase{"TypeLast", DeviceTypeCategory, TypeCategory, "Accessory,Mover\r\n", KindAccessory}),
    [](const auto& row) { return std::string(row.param.name); });

// A dimmer by DMX universe is read in the system the record gives the item,
// whichever of the two fields comes first.
TEST_F(ImportItems, ADimmerIsReadInTheSystemTheRecordGives) {
    MapTo({DimmerCategory, SystemCategory, ChannelCategory});
    Interpretations(DimmerCategory) = InterpUniverseDimmer;
    for (int u : {0, 1}) {
        DmxUniverses(SystemB)(u, 0) = int16_t(512 * u + 1);
        DmxUniverses(SystemB)(u, 1) = int16_t(512 * u + 512);
    }
    Import("2/5,B,1\r\n2/6,B,2\r\n", CommaFile);
    ASSERT_EQ(gTN, 2);
    for (int item : {0, 1}) {
        EXPECT_EQ(ItemTable(item, SystemCategory), SystemB) << "item " << item;
        EXPECT_EQ(ItemTable(item, DimmerCategory), 10 * (512 + 5 + item)) << "item " << item;
    }
    EXPECT_EQ(Items({ChannelCategory}), (Strings{"1", "2"}));
}

TEST_F(ImportItems, ExternalIdIsCutToItsWidth) {
    MapTo({ExternalIdCategory});
    Import(std::string(30, 'x') + "\r\n", CommaFile);
    EXPECT_EQ(ExternalIds(0), std::string(25, 'x'));
}

TEST_F(ImportItems, IdsRoundHalfToEvenAndRepeatsGetNewOnes) {
    MapTo({ItemIdCategory, ChannelCategory});
    FileImage = "1000.5,1\r\n1001.5,2\r\n0,3\r\n70,4\r\n70,5\r\n";
    FileImageLength = int32_t(FileImage.size());
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the repair's note
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    ClipStuff::ImportToQW(FileImageLength, CommaFile);
    ASSERT_EQ(gTN, 5);
    EXPECT_EQ(ItemIds(0), 1000);
    EXPECT_EQ(ItemIds(1), 1002);
    EXPECT_NE(ItemIds(2), 0);
    EXPECT_EQ(ItemIds(3), 70);
    EXPECT_NE(ItemIds(4), 70);
    EXPECT_NE(ItemIds(4), 0);
    EXPECT_EQ(Prompts(),
              (Strings{" 1 Qwendolrake ID's were broken and have been fixed", "NOTE!\r\n 5 items were added."}));
}

TEST_F(ImportItems, AnIdBeyondAnyNumberGetsANewIdAndTheImportGoesOn) {
    MapTo({ItemIdCategory, ChannelCategory});
    Import("1e400,1\r\n-1e400,2\r\n1e300,3\r\n12,4\r\n", CommaFile);
    ASSERT_EQ(gTN, 4);
    EXPECT_EQ(Items({ChannelCategory}), (Strings{"1", "2", "3", "4"}));
    for (int item = 0; item < 3; ++item) EXPECT_GT(ItemIds(item), 0) << item;
    EXPECT_EQ(ItemIds(3), 12);
    EXPECT_EQ(Prompts(), (Strings{"NOTE!\r\n 4 items were added."}));
}

// "dim5" is no dimmer: refused with the first box of its column, counted in
// the note apart from the Circuit#'s refusals, not read as no dimmer.
TEST_F(ImportItems, LettersInADimmerAreRefusedAndCountedApartFromTheOtherColumns) {
    MapTo({CircuitNumCategory, DimmerCategory});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Import("1,dim1\r\nc2,dim2\r\n3,7\r\n", CommaFile);
    ASSERT_EQ(gTN, 3);
    EXPECT_EQ(Items({CircuitNumCategory, DimmerCategory}), (Strings{"1|", "|", "3|7"}));
    ASSERT_EQ(Prompts().size(), 3u);
    EXPECT_EQ(Prompts()[0].rfind("Sorry!\r\n\"dim1\"\r\nis not a valid entry for Dimmer", 0), 0u);
    EXPECT_EQ(Prompts()[1].rfind("Sorry!\r\n\"c2\"\r\nis not a valid entry for Circuit", 0), 0u);
    EXPECT_EQ(Prompts()[2], "NOTE!\r\n 3 items were added.\r\n" + Refused(2, DimmerCategory) + "\r\n" +
                                Refused(1, CircuitNumCategory));
}

// Each column that refuses an entry is a trouble of its own: its first
// refusal is shown, and the note names every column with its count.
TEST_F(ImportItems, EachColumnsRefusalIsShownAndNamedInTheNote) {
    MapTo({ChannelCategory, DimmerCategory, WattageCategory, CircuitNumCategory});
    for (int k = 0; k < 4; ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Import("TBD,dim5,abc,c4\r\nTBD,2,500,4\r\n", CommaFile);
    ASSERT_EQ(gTN, 2);
    const Strings prompts = Prompts();
    ASSERT_EQ(prompts.size(), 5u);
    const std::vector<std::pair<std::string, int>> told = {
        {"TBD", ChannelCategory}, {"dim5", DimmerCategory}, {"abc", WattageCategory}, {"c4", CircuitNumCategory}};
    for (std::size_t k = 0; k < told.size(); ++k)
        EXPECT_EQ(prompts[k].rfind("Sorry!\r\n\"" + told[k].first + "\"\r\nis not a valid entry for " +
                                       QW2::TrimAll(CategoryNames(told[k].second, LongName)),
                                   0),
                  0u)
            << prompts[k];
    EXPECT_EQ(prompts[4], "NOTE!\r\n 2 items were added.\r\n" + Refused(2, ChannelCategory) + "\r\n" +
                              Refused(1, DimmerCategory) + "\r\n" + Refused(1, WattageCategory) + "\r\n" +
                              Refused(1, CircuitNumCategory));
}

TEST_F(ImportItems, ANumberBeyondAnyNumberIsRefusedAsTheCategoryRefusesIt) {
    MapTo({ChannelCategory, UnitCategory, WattageCategory});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // each column's warning, each told once
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Import("1,1e400,1e400\r\n2,3,575\r\n", CommaFile);
    ASSERT_EQ(gTN, 2);
    EXPECT_EQ(Items({ChannelCategory, UnitCategory, WattageCategory}), (Strings{"1||", "2|3|575w"}));
    ASSERT_EQ(Prompts().size(), 3u);
    EXPECT_EQ(Prompts()[0].rfind("Sorry!\r\n\"1E400\"", 0), 0u);  // the Unit# read in capitals
    EXPECT_EQ(Prompts()[1].rfind("Sorry!\r\n\"1e400\"\r\nis not a valid entry for Wattage", 0), 0u);
    EXPECT_EQ(Prompts()[2], "NOTE!\r\n 2 items were added.");
}

TEST_F(ImportItems, ARecordLongerThanAnyLineIsRefusedWholeAndTheOthersComeIn) {
    MapTo({ChannelCategory, ExternalIdCategory});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Import("1,a\r\n2," + std::string(32001, 'x') + "\n3,c\r\n", CommaFile);
    ASSERT_EQ(gTN, 2);
    EXPECT_EQ(Items({ChannelCategory}), (Strings{"1", "3"}));
    EXPECT_EQ(Prompts(), (Strings{"Sorry!\r\nA record longer than 32000 characters\r\nwas not imported.",
                                  "NOTE!\r\n 2 items were added."}));
}

// A record is as long as all its lines: a cell of many short lines past the
// limit is refused whole, its lines never taken for records.
TEST_F(ImportItems, ARecordOfManyLinesPastTheLimitIsRefusedWhole) {
    MapTo({ChannelCategory, ExternalIdCategory});
    std::string cell;
    for (int line = 0; line < 40; ++line) cell += std::string(900, 'x') + "\r\n4,d\r\n";
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Import("1,a\r\n2,\"" + cell + "\"\r\n3,c\r\n", CommaFile);
    EXPECT_EQ(Items({ChannelCategory}), (Strings{"1", "3"}));
    EXPECT_EQ(Prompts(), (Strings{"Sorry!\r\nA record longer than 32000 characters\r\nwas not imported.",
                                  "NOTE!\r\n 2 items were added."}));
}

// A quote the file never closes: the file is refused whole, the message
// naming the record, before anything of the show changes.
struct UnclosedCase {
    const char* name;
    std::string text;
    int16_t separator;
    const char* record;
};

class UnclosedQuote : public ShowTables, public ::testing::WithParamInterface<UnclosedCase> {};

TEST_P(UnclosedQuote, RefusesTheFileAndAddsNothing) {
    const UnclosedCase& c = GetParam();
    MapTo({ChannelCategory, PositionCategory});
    CurrentDoc = DocCommaText;
    OpenFileName = "cut.csv";
    ImportSkipFirst = -1;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Import(c.text, c.separator, false);
    EXPECT_EQ(gTN, 0);
    EXPECT_EQ(Prompts(), Strings{std::string("Sorry!\r\nThe quote opened in record ") + c.record +
                                 " is never closed.\r\nNothing was imported."});
    EXPECT_EQ(pf::script::Messages().back().style, pf::vbOKOnly + pf::vbExclamation);
    EXPECT_EQ(DocNames(DocCommaText), "");
    EXPECT_EQ(ShowChanged, 0);
    EXPECT_EQ(ImportRunning, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, UnclosedQuote,
                         ::testing::Values(UnclosedCase{"AQuoteOpenedBeforeText", "Chan,Pos\r\n1,A\r\n2,\"B\r\n3,C\r\n",
                                                        CommaFile, "3"},
                                           UnclosedCase{"AMultiLineCellCutShort",
                                                        "Chan\tPos\n1\t\"Pipe\r\nA\"\n\n2\t\"Pipe\nB", TabFile, "4"}),
                         [](const auto& row) { return std::string(row.param.name); });

// A spreadsheet's notes column mapped to Purpose, its positions as long: the
// first name cut is told of, the others are counted before the note, and
// every record comes in. A name typed afterwards is told of again.
TEST_F(ImportItems, LongNamesAreToldOfOnceAndEveryRecordComesIn) {
    MapTo({ChannelCategory, PurposeCategory, PositionCategory});
    auto note = [](int k) { return "note " + std::to_string(k) + std::string(120, '.'); };
    std::string file;
    for (int k = 1; k <= 50; ++k) file += std::to_string(k) + ",\"" + note(k) + "\"," + note(k + 50) + "\r\n";
    for (int k = 0; k < 3; ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Import(file, CommaFile);
    ASSERT_EQ(gTN, 50);
    for (int k = 1; k <= 50; ++k) {
        EXPECT_EQ(Cell(k - 1, PurposeCategory), note(k).substr(0, 80)) << k;
        EXPECT_EQ(Cell(k - 1, PositionCategory), note(k + 50).substr(0, 80)) << k;
    }
    Strings others;
    for (int k = 2; k <= 6; ++k) others.insert(others.end(), {note(k + 49), note(k)});
    EXPECT_EQ(Prompts(), (Strings{TooLongText(note(1)), LeftOutCount(TooLongText(note(1)), 99, others, 89),
                                  "NOTE!\r\n 50 items were added."}));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    QW1::FNTextToNum(note(200), PurposeCategory, 0);
    EXPECT_EQ(Prompts().back(), TooLongText(note(200)));
}

// An invalid Channel in the second of three records: OK leaves it 0 and goes
// on to the note; Cancel ends the import with the show as it found it, and
// no note.
struct InvalidCase {
    const char* name;
    int answer;
    Strings items;
    std::size_t boxes;
};

class InvalidField : public ShowTables, public ::testing::WithParamInterface<InvalidCase> {};

TEST_P(InvalidField, OffersCancel) {
    MapTo({ChannelCategory, PositionCategory});
    pf::script::QueueMsgBoxAnswer(GetParam().answer);
    Import("1,A\r\nx,B\r\n3,C\r\n", CommaFile, GetParam().boxes == 2);
    EXPECT_EQ(Items({ChannelCategory, PositionCategory}), GetParam().items);
    ASSERT_EQ(pf::script::Messages().size(), GetParam().boxes);
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKCancel + pf::vbExclamation + pf::vbDefaultButton2);
    if (GetParam().boxes == 2) {
        EXPECT_EQ(pf::script::Messages().back().prompt,
                  "NOTE!\r\n " + std::to_string(GetParam().items.size()) + " items were added.");
    }
    EXPECT_EQ(gEX(PositionList), int(GetParam().items.size()));
    EXPECT_EQ(ImportRunning, 0);
    EXPECT_EQ(ImportCancelled, 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, InvalidField,
                         ::testing::Values(InvalidCase{"Ok", pf::vbOK, {"1|A", "|B", "3|C"}, 2},
                                           InvalidCase{"Cancel", pf::vbCancel, {}, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

// Thirty records, each with the same trouble: its first box alone comes (an
// import's entry box offers Cancel, answered OK), the note of the items
// added counts them all, and the cells are as the import leaves each.
struct TroubleCase {
    const char* name;
    std::string (*record)(int k);  // record k of 1..30
    std::string box;
    int added;
    std::string counted;
    Strings firstItems;  // Channel|Purpose of the first items
};

class ManyTroubledRecords : public ShowTables, public ::testing::WithParamInterface<TroubleCase> {};

// Purpose's 2000 slots, the last left free for the first record's name.
void NearlyFullPurposes() {
    std::vector<std::string> names;
    for (int n = 1; n < MaxPhrases; ++n) names.push_back("Purpose " + std::to_string(n));
    FillNames(PurposeList, names);
}

TEST_P(ManyTroubledRecords, ShowOneBoxAndTheNoteCountsThem) {
    const TroubleCase& c = GetParam();
    MapTo({ChannelCategory, PurposeCategory});
    NearlyFullPurposes();
    std::string file;
    for (int k = 1; k <= 30; ++k) file += c.record(k) + "\r\n";
    file += "99,Purpose 5\r\n";
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Import(file, CommaFile);
    ASSERT_EQ(gTN, c.added);
    EXPECT_EQ(Prompts(),
              (Strings{c.box, "NOTE!\r\n " + std::to_string(c.added) + " items were added.\r\n" + c.counted}));
    const Strings items = Items({ChannelCategory, PurposeCategory});
    EXPECT_EQ(Strings(items.begin(), items.begin() + std::ptrdiff_t(c.firstItems.size())), c.firstItems);
    EXPECT_EQ(items.back(), "99|Purpose 5");
    EXPECT_EQ(ImportRunning, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ManyTroubledRecords,
    ::testing::Values(TroubleCase{"Unreadable",
                                  [](int k) { return "TBD,Purpose " + std::to_string(k); },
                                  "Sorry!\r\n\"TBD\"\r\nis not a valid entry for Channel" + std::string(23, ' '),
                                  31,
                                  " 30 entries were not valid in Channel.",
                                  {"|Purpose 1", "|Purpose 2"}},
                      TroubleCase{"NoRoom",
                                  [](int k) { return std::to_string(k) + ",New " + std::to_string(k); },
                                  "Sorry!\r\nNo more room for Purpose",
                                  31,
                                  " 29 names could not be stored: no more room for Purpose.",
                                  {"1|New 1", "2|"}},
                      TroubleCase{"TooLong",
                                  [](int k) { return std::to_string(k) + "," + std::string(32001, 'x'); },
                                  "Sorry!\r\nA record longer than 32000 characters\r\nwas not imported.",
                                  1,
                                  " 30 records were too long.",
                                  {"99|Purpose 5"}}),
    [](const auto& row) { return std::string(row.param.name); });

// Every record refused: the first one's box, then the note says that no item
// came in and counts the rest; the show is left as it was.
struct AllRefusedCase {
    const char* name;
    int records;
    std::string note;
};

class AllRecordsRefused : public ShowTables, public ::testing::WithParamInterface<AllRefusedCase> {};

TEST_P(AllRecordsRefused, StillEndWithTheNote) {
    const AllRefusedCase& c = GetParam();
    MapTo({ChannelCategory, PurposeCategory});
    OpenFileName = "long.csv";
    std::string file;
    for (int k = 1; k <= c.records; ++k) file += std::to_string(k) + "," + std::string(32001, 'x') + "\r\n";
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Import(file, CommaFile);
    EXPECT_EQ(gTN, 0);
    EXPECT_EQ(Prompts(), (Strings{"Sorry!\r\nA record longer than 32000 characters\r\nwas not imported.", c.note}));
    EXPECT_EQ(DocNames(CurrentDoc), "");
    EXPECT_EQ(ShowChanged, 0);
    EXPECT_EQ(ImportRunning, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, AllRecordsRefused,
    ::testing::Values(AllRefusedCase{"One", 1, "NOTE!\r\n 0 items were added."},
                      AllRefusedCase{"Thirty", 30, "NOTE!\r\n 0 items were added.\r\n 30 records were too long."}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ImportItems, StopsAtTheItemLimitAndCountsTheRecordsLeftOut) {
    gTN = int16_t(MaxItems - 1);
    for (int item = 0; item < gTN; ++item) {
        ItemTable(item, ChannelCategory) = 1;
        ItemIds(item) = 100000 + item;
    }
    MapTo({ChannelCategory});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    // A blank line is no record.
    Import("7\r\n8\r\n\r\n9\r\n", CommaFile);
    EXPECT_EQ(gTN, MaxItems);
    EXPECT_EQ(Cell(MaxItems - 1, ChannelCategory), "7");
    EXPECT_EQ(
        Prompts(),
        (Strings{"Sorry!\r\nNO MORE ITEMS CAN BE ADDED\r\n 5000 item limit has been reached!",
                 "NOTE!\r\n 1 items were added.\r\n 2 records were not imported: the 5000 item limit was reached."}));
}

// Settings an automated-action file could carry but no window gives.
struct SettingsCase {
    const char* name;
    int16_t fieldCount;
    int16_t category;
};

class UnusableSettings : public ShowTables, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(UnusableSettings, AreRefusedBeforeAnyItem) {
    MapTo({ChannelCategory, PositionCategory});
    ImportMap(2, MapCategory) = GetParam().category;
    ImportFieldCount = GetParam().fieldCount;
    FileImage = "1,A\r\n";
    FileImageLength = int32_t(FileImage.size());
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    ClipStuff::ImportToQW(FileImageLength, CommaFile);
    EXPECT_EQ(gTN, 0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt.rfind("Sorry!\r\nThese import settings cannot be used:", 0), 0u);
    EXPECT_EQ(ImportRunning, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnusableSettings,
                         ::testing::Values(SettingsCase{"FieldCount101", 101, PositionCategory},
                                           SettingsCase{"NoFields", 0, PositionCategory},
                                           SettingsCase{"UnitOrderCategory", 2, UnitOrderCategory},
                                           SettingsCase{"CategoryPastTheId", 2, PositionOrderCategory},
                                           SettingsCase{"NegativeCategory", 2, -2}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace import_items_test
