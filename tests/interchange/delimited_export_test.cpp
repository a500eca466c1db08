// tests/interchange/delimited_export_test.cpp: the tab and comma files
// against golden files written by hand and read back by Python's csv module,
// the options, the label and record limits, the selected rows, and the
// read-only target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/factory_defaults.h"
#include "app/wiring.h"
#include "core/text_edits.h"
#include "files/file_paths.h"
#include "files/open_save.h"
#include "interchange/export/delimited_export.h"
#include "interchange/export/unit_sequence.h"
#include "model/delimited_text.h"
#include "model/value_text.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "readers.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"
#include "support/golden.h"
#include "support/show_builder.h"
#include "worksheet/editing/import_items.h"

namespace delimited_export_test {

namespace {

// Both box texts are compared whole with the recorded prompts, line breaks included, so a change
// of wording in the exporter has to be made here too.
const std::string LabelsBox =
    "Hmmm...\r\nCategory labels are too long\r\nfor export, so the first row\r\nwill be missing some.";
const std::string RecordBox = "Sorry!\r\nText and numbers for each item\r\ncannot exceed 32000 characters.";

// The export takes its settings from global state, not from arguments: a test fills ExportMap,
// adds items, sets the option globals, then calls a File3 writer with a name and Folder(). What
// came out is judged from the bytes on disk and from the message boxes that the script layer
// recorded.
class DelimitedExport : public ShowTables {
protected:
    // The export's positions: these categories, all included.
    static void Columns(const std::vector<int>& categories) {
        // Clearing the whole map first keeps columns of an earlier call from staying behind the
        // new count. Positions count from 1, so categories[0] goes to position 1.
        ExportMap.Fill(0);
        ExportFieldCount = int16_t(categories.size());
        for (std::size_t n = 0; n < categories.size(); ++n) {
            ExportMap(int(n + 1), MapCategory) = int16_t(categories[n]);
            // The use flag is -1 for an included column and 0 for one left out.
            ExportMap(int(n + 1), MapUse) = -1;
        }
    }
    // The show of the golden files (tests/data/interchange/README.md).
    static void GoldenShow() {
        // Eight positions, of which seven are written: the labels and rows expected below
        // therefore have seven cells.
        Columns({ChannelCategory, DimmerCategory, UnitCategory, WattageCategory, Text1Category, PurposeCategory,
                 PositionCategory, ColorCategory});
        // Position 5 is Text1Category. Item 1 has a text there, so a writer that ignored the flag
        // would show "left out" in the file.
        ExportMap(5, MapUse) = 0;
        // This item carries the characters that matter to a delimited file: quotes inside a text,
        // a comma, and a quote at the very end. It has no wattage, so one cell between filled ones
        // is empty.
        AddTypedItem({{ChannelCategory, "1A"},
                      {DimmerCategory, "N5"},
                      {UnitCategory, "1"},
                      {Text1Category, "left out"},
                      {PurposeCategory, "say \"hi\" now"},
                      {PositionCategory, "A, B"},
                      {ColorCategory, "6\""}});
        AddTypedItem({{ChannelCategory, "12"},
                      {DimmerCategory, "24"},
                      {UnitCategory, "2"},
                      {WattageCategory, "1kw"},
                      {PurposeCategory, "Wash"},
                      {PositionCategory, "FOH"},
                      {ColorCategory, "R02"}});
        // Five of the seven included columns are empty here, among them the first and the last, so
        // separators at both ends of a record are tested as well.
        AddTypedItem({{UnitCategory, "3"}, {PositionCategory, "FOH"}});
    }
    std::string Written(const char* name) { return pf::ReadAll(Folder() + name); }
    static std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const auto& m : pf::script::Messages()) prompts.push_back(m.prompt);
        return prompts;
    }
    // A one-column tab export of the item without labels: its field.
    std::string OneField(int category) {
        Columns({category});
        // Without the label record the file of a one-item show is a single record, which is what
        // lets the whole text stand for one field.
        ExportNoLabels = -1;
        EXPECT_EQ(File3::FNSaveTabFile("one.tab", Folder()), -1);
        std::string text = Written("one.tab");
        // An ASSERT cannot be used in a function that returns a value. If the text is shorter than
        // two characters, the subtraction below wraps to a huge count and substr returns the text
        // whole, so the caller's comparison still runs.
        EXPECT_GE(text.size(), 2u);
        // The last two characters are the CR and LF that end the record; with a second item in the
        // show its record would be part of the result too.
        return text.substr(0, text.size() - 2);
    }
};

// One golden file with the settings that must produce it. The options are the sum of the option
// bits, and cells is what the csv module must read from the written file, label row included when
// labels is true.
struct GoldenCase {
    const char* name;
    const char* file;
    bool comma;
    int16_t options;
    bool labels;
    std::vector<Row> cells;
};

class DelimitedGolden : public DelimitedExport, public ::testing::WithParamInterface<GoldenCase> {};

const Row LabelRow{"Channel", "Dimmer", "Unit#", "Wattage", "Purpose", "Position", "Color"};
// The rows hold the cells as read back, without any quoting the file needed, so one set serves
// both the tab and the comma file.
const Row Item1{"1A", "N5", "1", "", "say \"hi\" now", "A, B", "6\""};
const Row Item2{"12", "24", "2", "1kw", "Wash", "FOH", "R02"};
const Row Item3{"", "", "3", "", "", "FOH", ""};

}  // namespace

TEST_P(DelimitedGolden, MatchesTheFileWrittenByHandAndReadsBackCellByCell) {
    const GoldenCase& c = GetParam();
    GoldenShow();
    ExportOptionBits = c.options;
    ExportNoLabels = c.labels ? 0 : -1;
    // The fill text contains a comma so that the comma file has to keep it together as one field.
    // The two cases without the fill bit set it as well, and their empty cells must stay empty.
    ExportFillText = "a,b";
    const int16_t optionBits = OptionBits;
    // The show must display channels in parentheses, or the stripped channels in the golden files
    // would prove nothing.
    ASSERT_NE(OptionBits & ChannelInParentheses, 0);
    const std::string name = std::string("out") + (c.comma ? ".cma" : ".tab");
    EXPECT_EQ(c.comma ? File3::FNSaveCommaFile(name, Folder()) : File3::FNSaveTabFile(name, Folder()), -1);
    EXPECT_TRUE(pf::script::Messages().empty());
    // Stripping parentheses is a matter of the export alone: the show's own display options must
    // be the same afterwards.
    EXPECT_EQ(OptionBits, optionBits);
    const std::string want = FileBytes(std::string(QW_TEST_DATA) + "/interchange/" + c.file);
    // The bytes are compared first, then the file is parsed by an independent reader. The first
    // check fixes the exact quoting and line ends, the second shows that other programs get the
    // intended cells.
    EXPECT_EQ(FirstDifference(Written(name.c_str()), want), "");
    EXPECT_EQ(CsvRows(Folder() + name, c.comma ? "comma" : "tab"), c.cells);
}

// In the third case 1A becomes 1, N5 becomes -5 and 1kw becomes 1000. Item 3 shows which rule wins
// for empty cells: channel, dimmer and wattage become 0, while purpose and color take the fill
// text "a,b".
INSTANTIATE_TEST_SUITE_P(
    Files, DelimitedGolden,
    ::testing::Values(GoldenCase{"TabWithLabels", "export_labels.tab", false, 4, true, {LabelRow, Item1, Item2, Item3}},
                      GoldenCase{
                          "CommaWithLabels", "export_labels.cma", true, 4, true, {LabelRow, Item1, Item2, Item3}},
                      GoldenCase{"CommaNumbersWattsFilled",
                                 "export_options.cma",
                                 true,
                                 4 + 8 + 16 + 32,
                                 false,
                                 {{"1", "-5", "1", "0", "say \"hi\" now", "A, B", "6\""},
                                  {"12", "24", "2", "1000", "Wash", "FOH", "R02"},
                                  {"0", "0", "3", "0", "a,b", "FOH", "a,b"}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DelimitedExport, ChannelsKeepTheirParenthesesWithoutTheStripOption) {
    AddTypedItem({{ChannelCategory, "7"}});
    EXPECT_EQ(OneField(ChannelCategory), "(7)");
    // The same item is exported again over the same file, so the option bit is the one difference
    // between "(7)" and "7".
    ExportOptionBits = ExportStripParentheses;
    EXPECT_EQ(OneField(ChannelCategory), "7");
    EXPECT_NE(OptionBits & ChannelInParentheses, 0);
}

namespace {

// One cell and its expected text: typed is entered into the category, options are the export bits,
// and want is the field as it stands in the file, without its line end.
struct OptionCase {
    const char* name;
    int category;
    const char* typed;  // "" leaves the cell empty
    int16_t options;
    const char* want;
};

class DelimitedOptions : public DelimitedExport, public ::testing::WithParamInterface<OptionCase> {};

}  // namespace

TEST_P(DelimitedOptions, WriteTheCellAsTheOptionsSay) {
    const OptionCase& c = GetParam();
    // The unit sequence is worked out from the Unit#.
    const int typedInto = c.category == UnitSequenceCategory ? UnitCategory : c.category;
    // An empty cell still needs an item to belong to, since without one there would be no record
    // to look at. The else branch adds an item that leaves the tested category alone.
    if (*c.typed) AddTypedItem({{typedInto, c.typed}});
    else AddItem({{PositionCategory, 0}});
    ExportOptionBits = c.options;
    // The fill text is set in every case, so an expected "0" or "" also shows that the fill was
    // not applied.
    ExportFillText = "-";
    // The sequences come from the units, so this has to follow the typing and precede the export.
    Export::CalcUnSeqs();
    EXPECT_EQ(OneField(c.category), c.want);
}

// The sequence values agree with these sums: 3b is 3 * 26 + 2 = 80, 12 is 12 * 26 = 312, and A1 is
// 65 * 256 + 1 = 16641, 65 being the character code of A. An empty channel or wattage written as a
// number gives 0 even with the fill bit set; without the number bit the fill text applies.
INSTANTIATE_TEST_SUITE_P(
    Cells, DelimitedOptions,
    ::testing::Values(OptionCase{"ChannelWithLetterWhole", ChannelCategory, "1A", 4 + 8, "1"},
                      OptionCase{"NonDimWhole", DimmerCategory, "N5", 8, "-5"},
                      OptionCase{"CircuitWhole", CircuitNumCategory, "37B", 8, "37"},
                      OptionCase{"EmptyChannelWholeIsZeroNotFilled", ChannelCategory, "", 8 + 32, "0"},
                      OptionCase{"KilowattPlain", WattageCategory, "1kw", 16, "1000"},
                      OptionCase{"NoWattagePlainIsZeroNotFilled", WattageCategory, "", 16 + 32, "0"},
                      OptionCase{"NoWattageFilled", WattageCategory, "", 32, "-"},
                      OptionCase{"NoWattageLeftEmpty", WattageCategory, "", 0, ""},
                      OptionCase{"UnitSequenceNumberLetter", UnitSequenceCategory, "3b", 0, "80"},
                      OptionCase{"UnitSequenceLetterFirst", UnitSequenceCategory, "A1", 0, "16641"},
                      OptionCase{"UnitSequencePlainNumber", UnitSequenceCategory, "12", 0, "312"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DelimitedExport, UnitSequenceOfAFixedOrderIsTheOrder) {
    const int16_t item = AddTypedItem({{UnitCategory, "3b"}});
    // A fixed order takes precedence over the unit: 3b alone would give 80, as in the cases above.
    // It is put straight into the item table and must be there before CalcUnSeqs runs.
    ItemTable(item, UnitOrderCategory) = 4;
    Export::CalcUnSeqs();
    EXPECT_EQ(OneField(UnitSequenceCategory), "4");
}

TEST_F(DelimitedExport, FactoryNamesGiveACompleteCommaLabelRecordUnder250) {
    ASSERT_TRUE(Init2::Initialize());
    // Resetting between start-up and export makes the empty message list below speak for the
    // export alone.
    pf::script::Reset();
    // A short factory list would meet the length limit trivially, so the test insists on a long
    // one.
    ASSERT_GT(ExportFieldCount, 20);
    AddTypedItem({{ChannelCategory, "1"}});
    ASSERT_EQ(File3::FNSaveCommaFile("f.cma", Folder()), -1);
    EXPECT_TRUE(pf::script::Messages().empty());
    const std::vector<Row> rows = CsvRows(Folder() + "f.cma", "comma");
    ASSERT_EQ(rows.size(), 2u);
    // The length starts with the separators, one fewer than the labels, and each label's size is
    // added below. Three labels of 5 characters would give 2 + 15 = 17.
    std::size_t length = rows[0].size() - 1;
    Row names;
    // The loop takes every position without looking at its use flag, so the comparison below also
    // requires that the factory map includes them all.
    for (int n = 1; n <= ExportFieldCount; ++n)
        names.push_back(QW2::TrimAll(CategoryNames(ExportMap(n, MapCategory), LongName)));
    for (const std::string& label : rows[0]) length += label.size();
    EXPECT_EQ(rows[0], names);
    EXPECT_LT(length, 250u);
    EXPECT_EQ(rows[1].size(), names.size());
}

// Each name comes out cut to 30 characters. Eight of them with 7 separators make 247; a ninth
// would need 278, past the limit of 250. The last two labels are therefore left empty, and their
// separators bring the record to 249.
TEST_F(DelimitedExport, LongLabelsLeaveTheirColumnsEmptyWithOneBoxEach) {
    const std::vector<int> categories{ChannelCategory, DimmerCategory,   UnitCategory,  WattageCategory,
                                      PurposeCategory, PositionCategory, ColorCategory, TemplateCategory,
                                      TypeCategory,    Text1Category};
    Columns(categories);
    for (int c : categories) SetCategoryName(c, LongName, "Name " + std::to_string(c) + std::string(30, '.'));
    AddTypedItem({{PositionCategory, "FOH"}, {Text1Category, "last"}, {TypeCategory, "Source 4"}});
    // One answer for each label that does not fit, as the box comes up per label and not once per
    // file.
    for (int k = 0; k < 2; ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    ASSERT_EQ(File3::FNSaveCommaFile("long.cma", Folder()), -1);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{LabelsBox, LabelsBox}));
    const std::vector<Row> rows = CsvRows(Folder() + "long.cma", "comma");
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0].size(), categories.size());
    EXPECT_EQ(rows[0][7], "Name 15" + std::string(23, '.'));
    EXPECT_EQ(rows[0][8], "");
    EXPECT_EQ(rows[0][9], "");
    // The data record is complete although two labels are missing: "Source 4" and "last" stand in
    // exactly the columns whose labels were dropped.
    EXPECT_EQ(rows[1], (Row{"", "", "", "", "", "FOH", "", "", "Source 4", "last"}));
    EXPECT_LT(Written("long.cma").find("\r\n"), 250u);
}

TEST_F(DelimitedExport, ALockedTargetIsRefusedAndKeptWithThePreferences) {
    GoldenShow();
    pf::SafeWrite(Folder() + "x.tab", "old");
    ASSERT_EQ(File4::FNSetReadOnly("x.tab", Folder()), -1);
    // Counted once the locked file exists, so that an equal count after the refusal shows that no
    // partial or temporary file stays in the folder.
    const std::size_t files = pf::ListFolder(Folder(), "*").size();
    // With stripping asked for, the refused export must also leave the show's option bits as they
    // were.
    ExportOptionBits = ExportStripParentheses;
    const int16_t optionBits = OptionBits;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(File3::FNSaveTabFile("x.tab", Folder()), 0);
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Sorry!\r\n\"x.tab\"\r\nis locked!"});
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly + pf::vbCritical);
    EXPECT_EQ(Written("x.tab"), "old");
    EXPECT_EQ(pf::ListFolder(Folder(), "*").size(), files);
    EXPECT_EQ(OptionBits, optionBits);
}

TEST_F(DelimitedExport, SelectedOnlyWritesTheWholeRowsInWorksheetOrder) {
    Columns({PositionCategory});
    const int16_t a = AddTypedItem({{PositionCategory, "A"}});
    const int16_t b = AddTypedItem({{PositionCategory, "B"}});
    const int16_t c = AddTypedItem({{PositionCategory, "C"}});
    AddTypedItem({{PositionCategory, "Not listed"}});
    // The worksheet order differs from the order in which the items were added, and the fourth
    // item is not on the worksheet at all.
    ListRows({c, a, b});
    ExportSelectedOnly = 1;
    // With no row selected the writer still succeeds and leaves a file with just the label record;
    // it shows no box about it.
    ASSERT_EQ(File3::FNSaveTabFile("none.tab", Folder()), -1);
    EXPECT_EQ(Written("none.tab"), "Position\r\n");

    gSel(0) = WholeRowMask;
    // Row 1 has a single cell selected. That cell is the exported column, yet the row is left out
    // because a row counts only with the whole mask.
    gSel(1) = int32_t{1} << PositionCategory;
    gSel(2) = WholeRowMask;
    ASSERT_EQ(File3::FNSaveTabFile("some.tab", Folder()), -1);
    EXPECT_EQ(Written("some.tab"), "Position\r\nC\r\nB\r\n");
}

// The two roads are the export of all items and the export of selected worksheet rows. The limit
// must drop "Outside" from each of them.
TEST_F(DelimitedExport, TheActiveLimitLeavesItemsOutOfBothRoads) {
    Columns({PositionCategory});
    LimitKinds(1) = LimitAnyKind;
    LimitCategory(1) = PositionCategory;
    LimitOperator(1) = 3;  // does not contain
    LimitText(1) = "Out";
    // The limit takes effect through this number, which names the entry filled in above.
    CurrentLimit = 1;
    // The é goes out as its one Windows-1252 byte.
    const int16_t a = AddTypedItem({{PositionCategory, "Caf\xE9"}});
    const int16_t b = AddTypedItem({{PositionCategory, "Outside"}});
    const int16_t c = AddTypedItem({{PositionCategory, "Box"}});
    ASSERT_EQ(File3::FNSaveTabFile("all.tab", Folder()), -1);
    EXPECT_EQ(Written("all.tab"), "Position\r\nCaf\xE9\r\nBox\r\n");

    // All three rows are selected, so b can be missing only because of the limit. The others now
    // follow the worksheet, Box first, instead of the item order of the first file.
    ListRows({c, b, a});
    for (int row = 0; row < 3; ++row) gSel(row) = WholeRowMask;
    ExportSelectedOnly = 1;
    ASSERT_EQ(File3::FNSaveTabFile("rows.tab", Folder()), -1);
    EXPECT_EQ(Written("rows.tab"), "Position\r\nBox\r\nCaf\xE9\r\n");
}

TEST_F(DelimitedExport, SeparatorsAndLineEndsInsideAFieldBecomeBlanks) {
    Columns({ExternalIdCategory, PositionCategory});
    const int16_t item = AddTypedItem({{PositionCategory, "FOH"}});
    // Seven characters and 18 blanks make 25. The blanks at the end are not written, while the
    // tab, CR and LF inside each become one blank in both files, so the tab is replaced even where
    // the comma separates.
    ExternalIds(item) = "a\tb\rc\nd" + std::string(18, ' ');
    ExportNoLabels = -1;
    ASSERT_EQ(File3::FNSaveCommaFile("ids.cma", Folder()), -1);
    ASSERT_EQ(File3::FNSaveTabFile("ids.tab", Folder()), -1);
    EXPECT_EQ(Written("ids.cma"), "a b c d,FOH\r\n");
    EXPECT_EQ(Written("ids.tab"), "a b c d\tFOH\r\n");
}

// None of the 100 columns has a text, so each is filled with 400 characters. 79 fields and 78
// separators make 31678; an 80th would make 32079. The dropped fields keep their separators, so
// the record still has 100 cells.
TEST_F(DelimitedExport, ARecordPastTheLimitLosesItsLastFieldsAndEndsTheExport) {
    std::vector<int> categories(100, Text1Category);
    Columns(categories);
    AddTypedItem({{PositionCategory, "FOH"}});
    // A second item shows that the export ends after the cut record: it adds neither a row nor
    // another 21 boxes. The writer returns -1 all the same.
    AddTypedItem({{PositionCategory, "FOH"}});
    ExportNoLabels = -1;
    ExportOptionBits = ExportFillBlanks;
    ExportFillText = std::string(400, 'x');
    // 79 fields of 400 and their separators fit below 32000; 21 do not.
    for (int k = 0; k < 21; ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    ASSERT_EQ(File3::FNSaveTabFile("big.tab", Folder()), -1);
    EXPECT_EQ(Prompts(), std::vector<std::string>(21, RecordBox));
    const std::vector<Row> rows = CsvRows(Folder() + "big.tab", "tab");
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].size(), 100u);
    EXPECT_EQ(rows[0][78], ExportFillText);
    EXPECT_EQ(rows[0][79], "");
}

TEST_F(DelimitedExport, NoIncludedColumnGivesEmptyLines) {
    Columns({PositionCategory});
    ExportMap(1, MapUse) = 0;
    AddTypedItem({{PositionCategory, "FOH"}});
    AddTypedItem({{PositionCategory, "FOH"}});
    ASSERT_EQ(File3::FNSaveCommaFile("empty.cma", Folder()), -1);
    // One line end for the label record and one for each of the two items: records are written
    // even when they have no fields.
    EXPECT_EQ(Written("empty.cma"), "\r\n\r\n\r\n");
}

TEST_F(DelimitedExport, SavingACommaDocumentWritesThroughTheCommaWriter) {
    // FNSaveFile reaches the comma writer through the connections made here, so they come before
    // the save.
    Init::ConnectExports();
    GoldenShow();
    ExportOptionBits = ExportStripParentheses;
    // FNSaveFile has no parameters: the kind of document, the name and the folder are read from
    // these globals. Labels are not switched off, so the labelled golden file applies.
    CurrentDoc = DocCommaText;
    SaveFileName = "saved.cma";
    SaveFileFolder = Folder();
    pf::script::QueueMsgBoxAnswer(pf::vbNo);  // no automated action
    EXPECT_EQ(File4::FNSaveFile(), -1);
    EXPECT_EQ(
        FirstDifference(Written("saved.cma"), FileBytes(std::string(QW_TEST_DATA) + "/interchange/export_labels.cma")),
        "");
    EXPECT_EQ(DocNames(DocCommaText), "saved.cma");
}

namespace {

// Texts a box may hold that a field written as it stands would not give
// back: each read back the same by the program and by Python's csv module.
const std::vector<std::string> QuotedTexts{"\"Area 3", "\"Hero\" special", "  \"x", "say \"\"hi\"\" now", "6\" Fresnel",
                                           "A, B",     "x \"y, z",         "plain"};
// The export map and the import map are both built from this list, which is what makes column k of
// the file the same category on the way back.
const std::vector<int> TextColumns{PurposeCategory, PositionCategory, ColorCategory, Text1Category};

struct RoundTripCase {
    const char* name;
    bool comma;
};
class RoundTrip : public DelimitedExport, public ::testing::WithParamInterface<RoundTripCase> {};

}  // namespace

TEST_P(RoundTrip, TextsThatNeedQuotesReadBackTheSame) {
    const bool comma = GetParam().comma;
    const int16_t separator = comma ? QW1::CommaSeparator : QW1::TabSeparator;
    Columns(TextColumns);
    for (std::size_t k = 0; k < QuotedTexts.size(); ++k) {
        const std::string& text = QuotedTexts[k];
        // The neighbour is taken three texts further on, wrapping at the end: text 0 stands beside
        // text 3, text 6 beside text 1. Each text is thus tried in the first, second and last
        // column of a record.
        const std::string& other = QuotedTexts[(k + 3) % QuotedTexts.size()];
        AddTypedItem(
            {{PurposeCategory, text}, {PositionCategory, other}, {ColorCategory, "R02"}, {Text1Category, text}});
    }
    std::vector<Row> cells;
    // The expected cells are what the show holds after typing, not the list itself, as entering a
    // text may change it. The check below on the first cell makes sure that a leading quote
    // survives typing; otherwise both sides could lose it unnoticed.
    for (int item = 0; item < gTN; ++item) {
        Row row;
        for (int category : TextColumns) row.push_back(QW1::FNMakeStringStr(item, category));
        cells.push_back(row);
    }
    ASSERT_EQ(cells[0][0], "\"Area 3") << "typed as it is";
    ExportNoLabels = -1;
    const std::string name = comma ? "texts.cma" : "texts.tab";
    ASSERT_EQ(comma ? File3::FNSaveCommaFile(name, Folder()) : File3::FNSaveTabFile(name, Folder()), -1);
    // excel-tab is Python's own tab dialect, which honours quotes.
    EXPECT_EQ(CsvRows(Folder() + name, comma ? "comma" : "excel-tab"), cells);

    // The file imported into an empty show.
    gTN = 0;
    gNF = -1;
    FileImage = Written(name.c_str());
    FileImageLength = int32_t(FileImage.size());
    ImportFieldCount = int16_t(TextColumns.size());
    // Every position of the import map is set, the unused ones to no category and 0, so that
    // nothing mapped earlier takes part.
    for (int field = 1; field <= MapFields; ++field) {
        const bool used = field <= int(TextColumns.size());
        ImportMap(field, MapCategory) = used ? int16_t(TextColumns[std::size_t(field - 1)]) : int16_t(NoCategory);
        ImportMap(field, MapUse) = used ? int16_t(-1) : int16_t(0);
    }
    // The file has no label record; skipping the first one would lose item 0.
    ImportSkipFirst = 0;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    ASSERT_TRUE(ClipStuff::ImportToQW(FileImageLength, separator)) << Prompts().front();
    // The count must agree before the loop below uses it to index cells.
    ASSERT_EQ(gTN, int(cells.size()));
    for (int item = 0; item < gTN; ++item)
        for (std::size_t k = 0; k < TextColumns.size(); ++k)
            EXPECT_EQ(QW1::FNMakeStringStr(item, TextColumns[k]), cells[std::size_t(item)][k]) << "item " << item;
}

INSTANTIATE_TEST_SUITE_P(Files, RoundTrip, ::testing::Values(RoundTripCase{"Comma", true}, RoundTripCase{"Tab", false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace delimited_export_test
