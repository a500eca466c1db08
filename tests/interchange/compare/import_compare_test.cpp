// tests/interchange/compare/import_compare_test.cpp: the show compared with
// delimited records: matching by ID# or by place, the soft-patch lines, the
// report parts on their destinations, the item limit, and the show as it was
// after every way out.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "compare_fixture.h"
#include "core/text_edits.h"
#include "files/save_show.h"
#include "interchange/compare/import_compare.h"
#include "model/patch_list.h"
#include "model/phrase_lists.h"
#include "platform/scripting/printer_script.h"
#include "platform/windows/msgbox.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/other_show_state.h"
#include "state/phrase_tables.h"
#include "support/expected_messages.h"

namespace import_compare_test {

namespace {

using Cells = std::map<int, std::string>;
using Lines = std::vector<std::string>;

constexpr int16_t TabRecords = 9;
// The field of the ID# in a record of Line: after the 21 categories.
constexpr int IdColumnOfRecords = 22;
constexpr int32_t Bit(int category) { return int32_t{1} << category; }

// Fields 1..21 are categories 0..20 and field 22 the ID#; withId false leaves
// the ID# field unused.
void MapEveryCategory(bool withId = true) {
    ImportFieldCount = IdColumnOfRecords;
    for (int field = 1; field <= LastColumnCategory + 1; ++field) {
        ImportMap(field, MapCategory) = int16_t(field - 1);
        ImportMap(field, MapUse) = -1;
    }
    ImportMap(IdColumnOfRecords, MapCategory) = withId ? int16_t(ItemIdCategory) : int16_t(NoCategory);
    ImportMap(IdColumnOfRecords, MapUse) = withId ? int16_t(-1) : int16_t(0);
}

// A tab record of categories 0..20 and the ID#.
std::string Line(const Cells& cells, const std::string& id) {
    std::string line;
    for (int category = 0; category <= LastColumnCategory; ++category) {
        const auto found = cells.find(category);
        line += (found == cells.end() ? std::string() : found->second) + "\t";
    }
    return line + id;
}

class ImportComparing : public Comparing {
protected:
    // The records as the file image, compared as the File Compare window's OK compares them.
    void Compare(const Lines& records, ReportDestination where = ReportToClipboard) {
        std::string text;
        for (const std::string& record : records) text += record + "\r\n";
        FileImage = text;
        FileImageLength = int32_t(text.size());
        ImportSeparator = TabRecords;
        BeforeComparing(where);
        MainCode5::ImportCompare();
    }
};

TEST_F(ImportComparing, ItsOwnCellsMatchEveryItemAndReportNothing) {
    for (int unit = 1; unit <= 3; ++unit) {
        const int16_t item = AddTypedItem({{PositionCategory, "Pipe 1"},
                                           {UnitCategory, std::to_string(unit)},
                                           {ChannelCategory, std::to_string(10 + unit)},
                                           {DimmerCategory, std::to_string(20 + unit)},
                                           {ColorCategory, "R02"}});
        ItemIds(item) = 100 + unit;
    }
    Lines records;
    for (int16_t item = 0; item < gTN; ++item) records.push_back(Line(CellsOf(item), std::to_string(ItemIds(item))));
    MapEveryCategory();
    AllReports();
    DocDirty(DocShow) = 0;
    ShowChanged = 0;
    OtherFilePath = "records.txt";

    Compare(records, ReportToWindow);

    EXPECT_EQ(Report(ReportToWindow), "COMPARISON\r\n\r\n\r\n----- End of Report -----\r\n")
        << "no part has a line, so no heading is written";
    for (int16_t item = 0; item < 3; ++item) EXPECT_EQ(ScratchLongs(item), CompareSame) << "item " << item;
    EXPECT_EQ(ScratchTable(PatchCountRow, PatchCountColumn), 0);
    EXPECT_EQ(gTN, 3);
    EXPECT_EQ(DocDirty(DocShow), 0);
    EXPECT_EQ(ShowChanged, 0);
    EXPECT_EQ(ComparePaperwork, 0);
    EXPECT_EQ(CompareFileText, "records.txt") << "the paperwork's banner names the file";
    EXPECT_TRUE(pf::script::Messages().empty());
}

struct PatchCase {
    const char* name;
    const char* channelNow;
    const char* dimmerNow;
    const char* channelWas;
    const char* dimmerWas;
    bool byUniverse;  // dimmers shown by universe, universe 2 from dimmer 513
    Lines lines;
};
class PatchLines : public ImportComparing, public ::testing::WithParamInterface<PatchCase> {};

TEST_P(PatchLines, TellWhereEachDimmerIsNow) {
    const PatchCase& c = GetParam();
    if (c.byUniverse) {
        Interpretations(DimmerCategory) = InterpUniverseDimmer;
        DmxUniverses(SystemA)(1, 0) = 513;
    }
    const int16_t dimmers = Interpretations(DimmerCategory);
    const int16_t moved = AddTypedItem({{PositionCategory, "Pipe 1"},
                                        {UnitCategory, "1"},
                                        {ChannelCategory, c.channelNow},
                                        {DimmerCategory, c.dimmerNow}});
    ItemIds(moved) = 7;
    MapEveryCategory();
    ChooseReports({CompareSoftPatch});

    Compare({Line(CellsOf(moved, {{ChannelCategory, c.channelWas}, {DimmerCategory, c.dimmerWas}}), "7")});

    std::string want = "COMPARISON\r\n\r\n\r\nSOFT PATCH CHANGES:\r\n";
    for (const std::string& line : c.lines) want += "\t" + line + "\r\n";
    EXPECT_EQ(Report(ReportToClipboard), want);
    EXPECT_EQ(Interpretations(DimmerCategory), dimmers) << "the dimmers' interpretation is back after the part";
}

INSTANTIATE_TEST_SUITE_P(
    Moves, PatchLines,
    ::testing::Values(
        PatchCase{"ChannelAlone", "7", "12", "5", "12", false, {"Dimmer#12 was in channel 5 and is now in channel 7"}},
        PatchCase{
            "DimmerAlone",
            "5",
            "14",
            "5",
            "12",
            false,
            {"Dimmer#12 was in channel 5 and is now in channel ", "Dimmer#14 was in channel  and is now in channel 5"}},
        PatchCase{
            "ChannelAndDimmer",
            "7",
            "14",
            "5",
            "12",
            false,
            {"Dimmer#12 was in channel 5 and is now in channel ", "Dimmer#14 was in channel  and is now in channel 7"}},
        PatchCase{"DimmerByUniverse",
                  "7",
                  "2/18",
                  "5",
                  "2/18",
                  true,
                  {"Dimmer#530 was in channel 5 and is now in channel 7"}}),
    [](const auto& row) { return std::string(row.param.name); });

// A file of Position, Unit#, Channel and Wattage alone, as a spreadsheet
// writes them, compared with a unit in system B on dimmer 12. The map's use
// flags are left as the factory sets them: a compare reads every field the
// map gives a category.
struct SpreadsheetRecordCase {
    const char* name;
    const char* record;
    int32_t status;
    Lines patch;
};
class SpreadsheetRecord : public ImportComparing, public ::testing::WithParamInterface<SpreadsheetRecordCase> {};

TEST_P(SpreadsheetRecord, IsComparedInTheCategoriesItsMapFeedsByTheirValues) {
    const SpreadsheetRecordCase& c = GetParam();
    AddTypedItem({{PositionCategory, "Pipe 1"},
                  {UnitCategory, "1"},
                  {ChannelCategory, "11"},
                  {DimmerCategory, "12"},
                  {WattageCategory, "1kw"},
                  {SystemCategory, "B"}});
    ImportFieldCount = 4;
    const int fields[] = {PositionCategory, UnitCategory, ChannelCategory, WattageCategory};
    for (int field = 1; field <= MapFields; ++field) {
        ImportMap(field, MapCategory) = field <= 4 ? int16_t(fields[field - 1]) : int16_t(NoCategory);
        ImportMap(field, MapUse) = 0;
    }
    ChooseReports({CompareSoftPatch});

    Compare({c.record});

    EXPECT_EQ(ScratchLongs(0), c.status);
    std::string want = "COMPARISON\r\n\r\n";
    if (!c.patch.empty()) want += "\r\nSOFT PATCH CHANGES:\r\n";
    for (const std::string& line : c.patch) want += "\t" + line + "\r\n";
    EXPECT_EQ(Report(ReportToClipboard), want);
}

INSTANTIATE_TEST_SUITE_P(
    Records, SpreadsheetRecord,
    ::testing::Values(SpreadsheetRecordCase{"TheSameValues", "Pipe 1\t1\t11\t1000", CompareSame, {}},
                      SpreadsheetRecordCase{"AsTheCellsShowThem", "Pipe 1\t1\t(11)\t1kw", CompareSame, {}},
                      SpreadsheetRecordCase{"AnotherChannel",
                                            "Pipe 1\t1\t5\t1kw",
                                            Bit(ChannelCategory),
                                            {"Dimmer#12 was in channel 5 and is now in channel 11"}},
                      SpreadsheetRecordCase{"NoNumber", "Pipe 1\t1\t11\tn/a", Bit(WattageCategory), {}}),
    [](const auto& row) { return std::string(row.param.name); });

// Two changed units under "ITEMS WITH CHANGES:" and under their categories,
// in Position and Unit# order, though the show holds them the other way.
class ChangedUnits : public ImportComparing, public ::testing::WithParamInterface<ReportDestination> {
protected:
    void SetUp() override {
        ImportComparing::SetUp();
        third_ = AddTypedItem(
            {{PositionCategory, "Pipe 1"}, {UnitCategory, "3"}, {ChannelCategory, "13"}, {ColorCategory, "R02"}});
        first_ = AddTypedItem(
            {{PositionCategory, "Pipe 1"}, {UnitCategory, "1"}, {ChannelCategory, "11"}, {ColorCategory, "R02"}});
        ItemIds(third_) = 3;
        ItemIds(first_) = 1;
        SetColumns(KindReport, {{PositionCategory, 1440},
                                {ItemThinLine, 0},
                                {UnitCategory, 600},
                                {ChannelCategory, 600},
                                {ColorCategory, 900}});
        MapEveryCategory();
        ChooseReports({CompareChangedItems, CompareChangesByCategory});
    }
    void CompareBoth() {
        const Cells was = {{ChannelCategory, "21"}, {ColorCategory, "L201"}};
        Compare({Line(CellsOf(third_, was), "3"), Line(CellsOf(first_, was), "1")}, GetParam());
    }
    int16_t third_ = 0, first_ = 0;
};

TEST_P(ChangedUnits, ComeOnceWithTheirMarksAndOnceUnderEachCategory) {
    CompareBoth();
    const Lines lines = ReportLines(GetParam());
    const auto at = [&](const std::string& line) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line) return int(i);
        return -1;
    };
    const int changes = at("ITEMS WITH CHANGES:"), channel = at("Channel Changes:"), color = at("Color Changes:");
    ASSERT_GE(changes, 0) << Report(GetParam());
    ASSERT_GT(channel, changes);
    ASSERT_GT(color, channel);
    EXPECT_EQ(channel - changes, 7) << "heading, column header, two rows each with its marks, a blank line";
    EXPECT_EQ(color - channel, 5) << "heading, column header, two rows, a blank line";
    const std::size_t end = GetParam() == ReportToWindow ? 2 : 0;  // the window's closing line
    EXPECT_EQ(lines.size(), std::size_t(color + 4) + end) << "no other heading, no Unit# or Position part";
    const std::string& unit1 = lines[changes + 2];
    const std::string& unit3 = lines[changes + 4];
    EXPECT_NE(unit1.find("11"), std::string::npos) << "unit 1, channel 11, first: " << unit1;
    EXPECT_NE(unit3.find("13"), std::string::npos) << "unit 3, channel 13, second: " << unit3;
    for (int heading : {channel, color}) {
        EXPECT_EQ(lines[heading + 2], unit1) << lines[heading];
        EXPECT_EQ(lines[heading + 3], unit3) << lines[heading];
    }
}

TEST_P(ChangedUnits, MarkEveryChangedColumnAsWideAsItsCells) {
    CompareBoth();
    const Lines lines = ReportLines(GetParam());
    std::size_t changes = 0;
    while (changes < lines.size() && lines[changes] != "ITEMS WITH CHANGES:") ++changes;
    ASSERT_LT(changes + 3, lines.size());
    const std::string& row = lines[changes + 2];
    const std::string& marks = lines[changes + 3];
    if (GetParam() == ReportToClipboard) {
        const std::string mark(50, '=');
        EXPECT_EQ(marks, "\t\t\t" + mark + "\t" + mark) << "Position, Unit#, Channel and Color, tab-separated";
        return;
    }
    // In the window each cell is its column's width and a blank, as the row's cells are.
    std::string want;
    for (int p = 1; p <= PrintSeq(KindReport, 0) && PrintSeq(KindReport, p) != ItemEndMarker; ++p) {
        const int code = PrintSeq(KindReport, p);
        if (code >= ItemDottedLine) continue;
        const bool changed = code == ChannelCategory || code == ColorCategory;
        want += std::string(ColumnWidths(KindReport, p), changed ? '=' : ' ') + " ";
    }
    EXPECT_EQ(marks, want);
    EXPECT_EQ(marks.size(), row.size());
}

INSTANTIATE_TEST_SUITE_P(Destinations, ChangedUnits, ::testing::Values(ReportToWindow, ReportToClipboard),
                         [](const auto& row) { return row.param == ReportToWindow ? "Window" : "Clipboard"; });

// A Text line of the printer's recording: where and what.
struct PrintedText {
    int x = 0, y = 0;
    std::string text;
};
std::vector<PrintedText> PrintedTexts() {
    std::vector<PrintedText> texts;
    if (pf::script::PrintedDocuments().empty()) return texts;
    for (const auto& page : pf::script::PrintedDocuments().back().pages)
        for (const std::string& line : page) {
            if (line.rfind("Text ", 0) != 0) continue;
            const std::size_t comma = line.find(','), open = line.find('"');
            texts.push_back({std::stoi(line.substr(5)), std::stoi(line.substr(comma + 1)),
                             line.substr(open + 1, line.rfind('"') - open - 1)});
        }
    return texts;
}

TEST_F(ImportComparing, PrintedMarksStandUnderTheChangedCells) {
    const int16_t item = AddTypedItem(
        {{PositionCategory, "Pipe 1"}, {UnitCategory, "1"}, {ChannelCategory, "11"}, {ColorCategory, "R02"}});
    ItemIds(item) = 1;
    SetColumns(KindReport,
               {{PositionCategory, 1440}, {UnitCategory, 600}, {ChannelCategory, 600}, {ColorCategory, 900}});
    MapEveryCategory();
    ChooseReports({CompareChangedItems});
    pf::script::QueuePrintDialogAnswer({true});

    Compare({Line(CellsOf(item, {{ChannelCategory, "21"}, {ColorCategory, "L201"}}), "1")}, ReportToPrinter);

    const std::vector<PrintedText> texts = PrintedTexts();
    const auto at = [&](const std::string& text) {
        for (const PrintedText& t : texts)
            if (t.text == text) return t;
        return PrintedText{-1, -1, text};
    };
    ASSERT_GE(at("ITEMS WITH CHANGES:").y, 0);
    const PrintedText channel = at("(11)"), color = at("R02");
    ASSERT_GE(channel.y, 0);
    std::vector<int> marksX;
    for (const PrintedText& t : texts)
        if (!t.text.empty() && t.text.find_first_not_of('=') == std::string::npos) {
            EXPECT_GT(t.y, channel.y) << "the marks go below the row";
            marksX.push_back(t.x);
        }
    EXPECT_EQ(marksX, (std::vector<int>{channel.x, color.x}));
}

struct MarkedCase {
    const char* name;
    int category;
    const char* was;  // the item's cell
    const char* now;  // the record's
    int combined;     // the combined column showing the category too, or -1
};
void PrintTo(const MarkedCase& c, std::ostream* os) { *os << c.name; }
class ChangeMarks : public ImportComparing, public ::testing::WithParamInterface<MarkedCase> {};

// The report shows every column, the combined ones too: a change of one
// category marks its own column and the combined column it is part of.
TEST_P(ChangeMarks, MarkEveryColumnShowingTheChangedCategory) {
    const MarkedCase& c = GetParam();
    const int16_t item = AddTypedItem({{PositionCategory, "Pipe 1"}, {UnitCategory, "1"}, {c.category, c.was}});
    ItemIds(item) = 1;
    ASSERT_EQ(QW2::TrimAll(QW1::FNMakeStringStr(item, int16_t(c.category))), c.was);
    std::vector<int> columns;
    for (int code = 0; code <= LastColumnCategory; ++code) columns.push_back(code);
    for (int code = ItemPosUnit; code <= ItemColorTemplate; ++code) columns.push_back(code);
    SetSequence(KindReport, columns);
    MapEveryCategory();
    ChooseReports({CompareChangedItems});

    Compare({Line(CellsOf(item, {{c.category, c.now}}), "1")});

    const std::vector<std::string> lines = ReportLines(ReportToClipboard);
    std::size_t changes = 0;
    while (changes < lines.size() && lines[changes] != "ITEMS WITH CHANGES:") ++changes;
    ASSERT_LT(changes + 3, lines.size()) << Report(ReportToClipboard);
    std::string want;
    for (const int code : columns)
        want += "\t" + (code == c.category || code == c.combined ? std::string(50, '=') : std::string());
    EXPECT_EQ(lines[changes + 3], want);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, ChangeMarks,
    ::testing::Values(
        MarkedCase{"Marks", MarkCategory, "A", "AB", -1}, MarkedCase{"Channel", ChannelCategory, "(11)", "21", -1},
        MarkedCase{"Dimmer", DimmerCategory, "12", "22", -1}, MarkedCase{"Unit", UnitCategory, "1", "2", ItemPosUnit},
        MarkedCase{"Wattage", WattageCategory, "750w", "1000", ItemTypeWatt},
        MarkedCase{"CircuitNumber", CircuitNumCategory, "101", "102", ItemCktNameNum},
        MarkedCase{"System", SystemCategory, "A", "B", -1}, MarkedCase{"Number1", Number1Category, "1", "2", -1},
        MarkedCase{"Number4", Number4Category, "1", "2", -1},
        MarkedCase{"Purpose", PurposeCategory, "Wash", "Spot", -1},
        MarkedCase{"Position", PositionCategory, "Pipe 1", "Pipe 2", ItemPosUnit},
        MarkedCase{"Type", TypeCategory, "ERS 26", "Fresnel", ItemTypeWatt},
        MarkedCase{"Color", ColorCategory, "R02", "L202", ItemColorTemplate},
        MarkedCase{"Template", TemplateCategory, "Leaves", "Bricks", ItemColorTemplate},
        MarkedCase{"CircuitName", CircuitNameCategory, "1ST SL", "1ST SR", ItemCktNameNum},
        MarkedCase{"Text1", Text1Category, "Iris", "Shutter", -1},
        MarkedCase{"Text4", Text4Category, "Iris", "Shutter", -1}),
    [](const auto& row) { return std::string(row.param.name); });

struct PlaceCase {
    const char* name;
    bool idColumn;
    const char* id;
    const char* position;
    const char* unit;
    const char* purpose;
    std::vector<int> matched;  // by the order the show's items are made in below
};
class MatchingByPlace : public ImportComparing, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(MatchingByPlace, ComparesTheRecordWithEveryItemItNames) {
    const PlaceCase& c = GetParam();
    AddTypedItem({{PositionCategory, "Pipe 1"}, {UnitCategory, "3"}, {ChannelCategory, "1"}});
    AddTypedItem({{PositionCategory, "Pipe 1"}, {UnitCategory, "3"}, {ChannelCategory, "2"}});
    AddTypedItem({{PositionCategory, "Pipe 1"}, {UnitCategory, "4"}, {ChannelCategory, "3"}});
    AddTypedItem({{PositionCategory, "Pipe 2"}, {UnitCategory, "3"}, {ChannelCategory, "4"}});
    AddTypedItem({{PurposeCategory, "House"}, {ChannelCategory, "5"}});
    AddTypedItem({{PurposeCategory, "Work"}, {ChannelCategory, "6"}});
    AddTypedItem({{PositionCategory, "Pipe 1"}, {PurposeCategory, "Wash"}, {ChannelCategory, "7"}});
    MapEveryCategory(c.idColumn);
    ChooseReports({CompareAddedItems});

    Compare({Line({{PositionCategory, c.position}, {UnitCategory, c.unit}, {PurposeCategory, c.purpose}}, c.id)});

    std::vector<int> matched;
    for (int item = 0; item < 7; ++item)
        if (ScratchLongs(item) != CompareAdded) matched.push_back(item);
    EXPECT_EQ(matched, c.matched);
    EXPECT_EQ(gTN, 7) << (c.matched.empty() ? "the deleted item is gone again" : "");
}

INSTANTIATE_TEST_SUITE_P(Records, MatchingByPlace,
                         ::testing::Values(PlaceCase{"PositionAndUnit", false, "", "Pipe 1", "3", "", {0, 1}},
                                           PlaceCase{"NeitherByPurpose", false, "", "", "", "House", {4}},
                                           PlaceCase{"PositionAndPurpose", false, "", "Pipe 1", "", "Wash", {6}},
                                           PlaceCase{"UnitAlone", false, "", "", "3", "", {}},
                                           PlaceCase{"IdZeroGoesByPlace", true, "0", "Pipe 1", "4", "", {2}},
                                           PlaceCase{"UnknownIdGoesByPlace", true, "99", "Pipe 2", "3", "", {3}}),
                         [](const auto& row) { return std::string(row.param.name); });

// Records taken together: their marks on the one item they share add up,
// records alike that match nothing are each a deleted item, and a record cut
// short leaves the categories it lacks empty.
struct RecordSpec {
    bool ofTheItem;  // the show's item's cells with these changed, else these alone
    Cells cells;
    std::string id;
    int lastCategory = LastColumnCategory;  // the record ends with this category's field
};
struct RecordsCase {
    const char* name;
    std::vector<RecordSpec> records;
    std::vector<int32_t> statuses;  // of the show's item, then of the items appended
};
class RecordsTogether : public ImportComparing, public ::testing::WithParamInterface<RecordsCase> {};

TEST_P(RecordsTogether, MarkTheItemsTheyMatchOrAppend) {
    const int16_t item = AddTypedItem(
        {{PositionCategory, "Pipe 1"}, {UnitCategory, "1"}, {ChannelCategory, "11"}, {ColorCategory, "R02"}});
    ItemIds(item) = 7;
    MapEveryCategory();
    ChooseReports({CompareDeletedItems});
    Lines records;
    for (const RecordSpec& record : GetParam().records) {
        std::string line = Line(record.ofTheItem ? CellsOf(item, record.cells) : record.cells, record.id);
        std::size_t end = 0;
        for (int field = 0; field <= record.lastCategory; ++field) end = line.find('\t', end) + 1;
        records.push_back(record.lastCategory < LastColumnCategory ? line.substr(0, end - 1) : line);
    }

    Compare(records);

    std::vector<int32_t> statuses;
    for (std::size_t n = 0; n < GetParam().statuses.size(); ++n) statuses.push_back(ScratchLongs(int(n)));
    EXPECT_EQ(statuses, GetParam().statuses);
    EXPECT_NE(ScratchLongs(int(statuses.size())), CompareDeleted) << "no other item appended";
    EXPECT_EQ(gTN, 1) << "the deleted items are gone again";
}

const Cells Truss = {{PositionCategory, "Truss"}, {UnitCategory, "1"}};

INSTANTIATE_TEST_SUITE_P(
    Records, RecordsTogether,
    ::testing::Values(RecordsCase{"OneIdTwice",
                                  {{true, {{ChannelCategory, "21"}}, "7"}, {true, {{ColorCategory, "L201"}}, "7"}},
                                  {Bit(ChannelCategory) | Bit(ColorCategory)}},
                      RecordsCase{"TwoAlikeUnmatched",
                                  {{false, Truss, ""}, {false, Truss, ""}},
                                  {CompareAdded, CompareDeleted, CompareDeleted}},
                      RecordsCase{"CutAfterThePosition", {{true, {}, "", PositionCategory}}, {Bit(ColorCategory)}}),
    [](const auto& row) { return std::string(row.param.name); });

// A name past a phrase's width is the same as the cut name the show holds;
// where the comparison stores it, for a deleted item, it is told of once and
// the next cut counted.
TEST_F(ImportComparing, ALongNameComparesAsItsListKeepsItAndItsCutIsToldOnce) {
    const std::string purpose = std::string(78, 'p') + "ab" + std::string(120, 'q');
    const int16_t item =
        AddTypedItem({{PositionCategory, "Pipe 1"}, {UnitCategory, "1"}, {PurposeCategory, purpose.substr(0, 80)}});
    ItemIds(item) = 7;
    MapEveryCategory();
    ChooseReports({CompareDeletedItems});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);

    Compare({Line(CellsOf(item, {{PurposeCategory, purpose}}), "7"),
             Line({{PositionCategory, "Truss"}, {UnitCategory, "1"}, {PurposeCategory, purpose}}, ""),
             Line({{PositionCategory, "Truss"}, {UnitCategory, "2"}, {PurposeCategory, purpose + "r"}}, "")});

    EXPECT_EQ(ScratchLongs(item), CompareSame);
    ASSERT_EQ(pf::script::Messages().size(), 2u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, TooLongText(purpose));
    EXPECT_EQ(pf::script::Messages()[1].prompt, LeftOutCount(TooLongText(purpose), 1, {purpose + "r"}));
    EXPECT_EQ(gTN, 1) << "the deleted items are gone again";
}

TEST_F(ImportComparing, AskForTheReportFileOnceAndWriteTheChangedUnit) {
    const int16_t item = AddTypedItem({{PositionCategory, "Pipe 1"}, {UnitCategory, "2"}, {ChannelCategory, "12"}});
    ItemIds(item) = 12;
    SetColumns(KindReport, {{PositionCategory, 1440}, {UnitCategory, 600}, {ChannelCategory, 600}});
    MapEveryCategory();
    AllReports();

    Compare({Line(CellsOf(item, {{ChannelCategory, "5"}}), "12")}, ReportToFile);

    EXPECT_EQ(pf::script::Dialogs().size(), 1u) << "the destination is opened once";
    const std::string report = Report(ReportToFile);
    EXPECT_NE(report.find("ITEMS WITH CHANGES:"), std::string::npos) << report;
    EXPECT_NE(report.find("\tPipe 1\t2\t(12)\r\n"), std::string::npos) << report;
    EXPECT_EQ(report.find("Dimmer#"), std::string::npos) << "no dimmer: no patch line\n" << report;
}

struct LimitCase {
    const char* name;
    int room;             // items the show can still take
    const char* leftOut;  // the report's line of records it could not take
};

class PastTheItemLimit : public ImportComparing, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(PastTheItemLimit, RecordsPastItAreToldOnceAndCountedInTheReport) {
    while (gTN < MaxItems - GetParam().room) AddItem({{Number1Category, 1}});
    ItemIds(0) = 77;
    SetColumns(KindReport, {{PositionCategory, 1440}, {UnitCategory, 600}, {ChannelCategory, 600}});
    MapEveryCategory();
    ChooseReports({CompareDeletedItems, CompareChangedItems});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);

    // A record after those left out is still compared.
    Compare({Line({{PositionCategory, "Truss"}, {UnitCategory, "1"}}, ""),
             Line({{PositionCategory, "Truss"}, {UnitCategory, "2"}}, ""),
             Line({{PositionCategory, "Truss"}, {UnitCategory, "3"}}, ""),
             Line(CellsOf(0, {{Number1Category, "2"}}), "77")});

    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Sorry!\r\nNO MORE ITEMS CAN BE ADDED\r\n 5000 item limit has been reached!");
    const std::string report = Report(ReportToClipboard);
    EXPECT_NE(report.find("DELETED ITEMS:\r\n"), std::string::npos) << report;
    EXPECT_EQ(report.find("\tTruss\t1\t") != std::string::npos, GetParam().room == 1) << report;
    EXPECT_EQ(report.find("\tTruss\t2\t"), std::string::npos) << report;
    EXPECT_NE(report.find(std::string("\t") + GetParam().leftOut + "\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("ITEMS WITH CHANGES:"), std::string::npos) << report;
    EXPECT_EQ(gTN, MaxItems - GetParam().room);
}

INSTANTIATE_TEST_SUITE_P(
    Records, PastTheItemLimit,
    ::testing::Values(
        LimitCase{"OneRoomLeft", 1,
                  " 2 more records matched no item and are not listed: the 5000 item limit was reached."},
        LimitCase{"NoRoom", 0, " 3 more records matched no item and are not listed: the 5000 item limit was reached."}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ImportComparing, ARefusedReportFilePutsTheShowBackAndPrintsNothing) {
    AddTypedItem({{PositionCategory, "Pipe 1"}, {UnitCategory, "1"}, {ChannelCategory, "1"}});
    MapEveryCategory();
    AllReports();
    WhatToPrint(KindChannel, WhatChoice) = ChoiceAll;
    gReportWhere = ReportToFile;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    FileImage = Line({{PositionCategory, "Truss"}, {UnitCategory, "1"}}, "") + "\r\n";
    FileImageLength = int32_t(FileImage.size());
    ImportSeparator = TabRecords;
    Misc::WorksheetSave();
    ComparePaperwork = -1;

    MainCode5::ImportCompare();

    EXPECT_EQ(gTN, 1);
    EXPECT_EQ(ComparePaperwork, 0);
    EXPECT_TRUE(pf::script::PrintedDocuments().empty());
    EXPECT_FALSE(pf::PathExists(ReportPath()));
}

TEST_F(ImportComparing, AnEmptyFileBeepsAndReportsEveryItemAsAdded) {
    AddTypedItem({{PositionCategory, "Pipe 1"}, {UnitCategory, "1"}, {ChannelCategory, "1"}});
    MapEveryCategory();
    ChooseReports({CompareAddedItems});

    Compare({});

    EXPECT_EQ(pf::script::Sounds(), std::vector<std::string>{"beep"});
    const Lines lines = ReportLines(ReportToClipboard);
    ASSERT_EQ(lines.size(), 6u) << Report(ReportToClipboard);
    EXPECT_EQ(lines[3], "ADDED ITEMS:");
}

// How a comparison ends: its reports made, its paperwork refused at the print
// dialog, or its records stopped by a list with no room for a name.
enum class WayOut { Finished, PrintDialogCancelled, ListFull };

class ComparedNames : public ImportComparing, public ::testing::WithParamInterface<WayOut> {
protected:
    static bool Listed(int list, const std::string& name) {
        for (int slot = 1; slot <= MaxPhrases; ++slot)
            if (PhraseEquals(slot, list, name)) return true;
        return false;
    }
};

TEST_P(ComparedNames, StayOutOfTheShowOnEveryWayOut) {
    AddTypedItem({{PositionCategory, "Pipe 1"}, {UnitCategory, "1"}, {ChannelCategory, "1"}, {ColorCategory, "R02"}});
    MapEveryCategory();
    ChooseReports({CompareAddedItems, CompareDeletedItems});
    // A unit the show lacks, its names in none of the show's lists.
    Lines records = {Line({{PositionCategory, "Pipe 1"},
                           {UnitCategory, "2"},
                           {SystemCategory, "B"},
                           {PurposeCategory, "Rover"},
                           {ColorCategory, "L999"},
                           {TemplateCategory, "Leaves"},
                           {CircuitNameCategory, "Far Side"}},
                          "")};
    switch (GetParam()) {
        case WayOut::Finished: break;
        case WayOut::PrintDialogCancelled:
            WhatToPrint(KindChannel, WhatChoice) = ChoiceAll;
            pf::script::QueuePrintDialogAnswer({false});
            break;
        case WayOut::ListFull:
            for (int n = gEX(PositionList); n < MaxPhrases; ++n) AddName(PositionList, "Pos " + std::to_string(n));
            records.push_back(Line({{PositionCategory, "Truss"}, {UnitCategory, "1"}}, ""));
            pf::script::QueueMsgBoxAnswer(pf::vbOK);
            break;
    }
    const std::string before = File4::ShowFileBytes();

    Compare(records);

    EXPECT_EQ(gTN, 1);
    EXPECT_EQ(ComparePaperwork, 0);
    EXPECT_TRUE(pf::script::PrintedDocuments().empty());
    for (const auto& [list, name] : {std::pair{PurposeList, "Rover"}, std::pair{ColorList, "L999"},
                                     std::pair{TemplateList, "Leaves"}, std::pair{CircuitNameList, "Far Side"}})
        EXPECT_FALSE(Listed(list, name)) << name;
    EXPECT_EQ(File4::ShowFileBytes(), before) << "the show is as the comparison found it";
}

INSTANTIATE_TEST_SUITE_P(Ends, ComparedNames,
                         ::testing::Values(WayOut::Finished, WayOut::PrintDialogCancelled, WayOut::ListFull));

}  // namespace

}  // namespace import_compare_test
