// tests/interchange/import/import_window_test.cpp: the Importing window as
// File > Import Data... opens it: the rows it shows, scanning, the drags
// between its lists, its buttons, and files of other programs imported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/one_window.h"
#include "core/scoped_value.h"
#include "files/open_save.h"
#include "interchange/export/delimited_export.h"
#include "interchange/import/ImportWnd.h"
#include "interchange/import/import_lists.h"
#include "interchange/import/import_map.h"
#include "interchange/import/import_map_reads.h"
#include "interchange/import/import_road.h"
#include "interchange/readers.h"
#include "model/text_to_num.h"
#include "model/value_text.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/files.h"
#include "platform/runtime/text1252.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/import_window_state.h"
#include "state/interchange_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/text_reader_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"

namespace import_window_test {

namespace {

using Strings = std::vector<std::string>;
using import_test::Available;
using import_test::Categories;
using import_test::Map;

// Where a row of a list is pressed or dropped: the value column, the
// category column, the available list; row 1 is the top row shown.
constexpr int ValueX = 1500, MatchedX = 4500, AvailableX = 7000;
int RowY(int row) { return Import::FirstRowTop + (row - 1) * Import::RowStep() + Import::RowStep() / 2; }

void Drag(ImportWnd& w, int fromX, int fromY, int toX, int toY) {
    pf::user::MouseDown(w, pf::vbLeftButton, 0, fromX, fromY);
    pf::user::MouseMove(w, pf::vbLeftButton, 0, (fromX + toX) / 2, (fromY + toY) / 2);
    pf::user::MouseMove(w, pf::vbLeftButton, 0, toX, toY);
    pf::user::MouseUp(w, pf::vbLeftButton, 0, toX, toY);
}

Strings Shown() {
    Strings fields;
    for (int n = 1; n <= ImportFieldCount; ++n) fields.push_back(ImportFieldValues(n));
    return fields;
}

// The default map: fields 1-21 categories 0-20, then 22, 23, 24.
void DefaultMap() {
    for (int n = 1; n <= MapFields; ++n) ImportMap(n, MapCategory) = NoCategory;
    for (int n = 1; n <= 21; ++n) ImportMap(n, MapCategory) = int16_t(n - 1);
    for (int n = 22; n <= 24; ++n) ImportMap(n, MapCategory) = int16_t(n);
}

// A record of n fields "<prefix>1" to "<prefix>n".
std::string Record(int n, const std::string& prefix, char separator) {
    std::string record;
    for (int f = 1; f <= n; ++f) record += (f > 1 ? std::string(1, separator) : "") + prefix + std::to_string(f);
    return record;
}

// Every item's cells of the categories, "a|b|c", in item order.
Strings Items(const Categories& categories) {
    Strings items;
    for (int item = 0; item < gTN; ++item) {
        std::string row;
        for (std::size_t k = 0; k < categories.size(); ++k)
            row += (k ? "|" : "") + QW1::FNMakeStringStr(item, categories[k]);
        items.push_back(row);
    }
    return items;
}

Strings Prompts() {
    Strings prompts;
    for (const auto& m : pf::script::Messages()) prompts.push_back(m.prompt);
    return prompts;
}

class Importing : public MainWindowShown {
protected:
    void SetUp() override {
        MainWindowShown::SetUp();
        DefaultMap();
    }
    void TearDown() override {
        ReleaseWindow<ImportWnd>();
        MainWindowShown::TearDown();
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = Folder() + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // File > Import Data... with a tab file: the window is modal, the
    // actions run in it and must close it.
    static void ImportTab(const std::string& path, const std::function<void(ImportWnd&)>& actions) {
        pf::script::QueueModal([&](pf::Form& f) {
            auto& w = static_cast<ImportWnd&>(f);
            pf::user::Paint(w);
            actions(w);
        });
        pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
        pf::user::ChooseMenu(TheDisplayWnd().ImportDataItem);
    }
    // File > Import Data... with a comma file: the note closed, the window
    // left open.
    static ImportWnd& OpenComma(const std::string& path) {
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
        pf::user::ChooseMenu(TheDisplayWnd().ImportDataItem);
        ImportWnd& w = TheImportWnd();
        EXPECT_TRUE(w.Visible());
        pf::user::Paint(w);
        return w;
    }
};

TEST_F(Importing, ATwelveFieldTabFileShowsTwelveRowsOfTheDefaultMap) {
    const std::string path = Write(
        "twelve.tab", Record(12, "L", '\t') + "\r\n" + Record(15, "v", '\t') + "\r\n" + Record(5, "w", '\t') + "\r\n");
    ImportTab(path, [](ImportWnd& w) {
        EXPECT_EQ(w.Caption(), "Importing");
        EXPECT_EQ(w.ScaleWidth(), 8985);
        EXPECT_EQ(w.ScaleHeight(), 5280);
        EXPECT_EQ(ImportFieldCount, 12);
        EXPECT_EQ(w.ImportScrollLeft.Max(), 12);
        EXPECT_EQ(Map(), (Categories{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        EXPECT_EQ(Available(), (Categories{12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24}));
        EXPECT_EQ(w.ImportScrollRight.Max(), 12);
        EXPECT_EQ(w.ImptDescTxt.Caption(), "Data being imported");
        EXPECT_TRUE(w.ImptScanBtn.Enabled());
        EXPECT_FALSE(w.ImptScanHomeBtn.Enabled());
        EXPECT_TRUE(w.MarkImportTxt.Enabled());
        pf::user::Click(w.ImptScanBtn);
        EXPECT_EQ(w.ImptDescTxt.Caption(), "Record # 2:");
        EXPECT_EQ(Shown(), Strings({"v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8", "v9", "v10", "v11", "v12"}));
        EXPECT_TRUE(w.ImptScanHomeBtn.Enabled());
        pf::user::Click(w.ImptScanBtn);
        EXPECT_EQ(Shown(), Strings({"w1", "w2", "w3", "w4", "w5", "", "", "", "", "", "", ""}));
        EXPECT_FALSE(w.ImptScanBtn.Enabled());
        pf::user::Click(w.ImptScanHomeBtn);
        EXPECT_EQ(Shown().front(), "L1");
        EXPECT_EQ(w.ImptDescTxt.Caption(), "Data being imported");
        pf::user::Click(w.ImptCnclBtn);
    });
    EXPECT_EQ(pf::script::ModalWindows(), Strings{"ImportWnd"});
    EXPECT_EQ(gTN, 0);
    EXPECT_EQ(WindowOpen(ImportWnd::WindowNumber), 0);
}

TEST_F(Importing, AOneRecordFileCannotBeScanned) {
    ImportTab(Write("one.tab", "a\tb\r\n"), [](ImportWnd& w) {
        EXPECT_FALSE(w.ImptScanBtn.Enabled());
        EXPECT_FALSE(w.ImptScanHomeBtn.Enabled());
        pf::user::Click(w.ImptCnclBtn);
    });
}

// Whether anything is drawn in x from..to (twips) of the k-th row shown.
bool Ink(ImportWnd& w, int k, int from, int to) {
    const int top = Import::FirstRowTop + k * Import::RowStep();
    for (int y = top; y < top + Import::RowHeight(); y += Px)
        for (int x = from; x < to; x += Px)
            if (w.Surface().ReadPixel(x, y) != pf::vbWhite) return true;
    return false;
}

// A matched field's value runs into a leader of dashes that ends 2880 twips
// from the value's left, then its category's name; an unmatched one shows
// its value alone.
TEST_F(Importing, AMatchedRowLeadsItsValueToItsCategory) {
    ImportTab(Write("rows.tab", "a\tb\r\n"), [](ImportWnd& w) {
        Import::UnmatchField(2);
        Import::ImportRefresh();
        EXPECT_TRUE(Ink(w, 0, 420, 600));
        EXPECT_TRUE(Ink(w, 0, 3150, 3300));
        EXPECT_FALSE(Ink(w, 0, 3300, 3405));
        EXPECT_TRUE(Ink(w, 0, 3405, 4000));
        EXPECT_TRUE(Ink(w, 1, 420, 600));
        EXPECT_FALSE(Ink(w, 1, 700, 5700));
        EXPECT_FALSE(Ink(w, 2, 420, 5700));
        EXPECT_TRUE(Ink(w, 0, 6200, 7000));  // the first free category
        pf::user::Click(w.ImptCnclBtn);
    });
}

struct DragCase {
    const char* name;
    int fromX, fromRow;
    int toX, toRow;  // toRow 0: above the lists, at the window's top
    Categories map;  // of the three fields, which start as Mark, Channel, none
};

class ImportDrags : public Importing, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ImportDrags, ChangeTheMapByWhereTheRowIsDropped) {
    const DragCase& c = GetParam();
    for (int n = 1; n <= MapFields; ++n) ImportMap(n, MapCategory) = NoCategory;
    for (int k = 0; k < 24; ++k) ImportMap(30 + k, MapCategory) = int16_t(k < 21 ? k : k + 1);
    ImportMap(30, MapCategory) = NoCategory;
    ImportMap(31, MapCategory) = NoCategory;
    ImportMap(1, MapCategory) = MarkCategory;
    ImportMap(2, MapCategory) = ChannelCategory;  // a full map that survives the check
    ImportTab(Write("three.tab", "a\tb\tc\r\n"), [&](ImportWnd& w) {
        ASSERT_EQ(Map(), (Categories{0, 1, NoCategory}));
        ASSERT_EQ(Available().front(), DimmerCategory);
        Drag(w, c.fromX, RowY(c.fromRow), c.toX, c.toRow == 0 ? 200 : RowY(c.toRow));
        EXPECT_EQ(Map(), c.map);
        Categories free = Available();
        EXPECT_EQ(free.size(), 24u - (c.map[0] != NoCategory) - (c.map[1] != NoCategory) - (c.map[2] != NoCategory));
        EXPECT_TRUE(std::is_sorted(free.begin(), free.end()));
        pf::user::Click(w.ImptCnclBtn);
    });
    EXPECT_EQ(gTN, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, ImportDrags,
    ::testing::Values(
        DragCase{"OntoAnotherFieldMoves", MatchedX, 2, ValueX, 3, {0, NoCategory, 1}},
        DragCase{"OntoAMatchedFieldReplacesIt", MatchedX, 2, MatchedX, 1, {1, NoCategory, NoCategory}},
        DragCase{"OntoItsOwnRowChangesNothing", MatchedX, 2, ValueX, 2, {0, 1, NoCategory}},
        DragCase{"BelowTheLastFieldChangesNothing", MatchedX, 1, ValueX, 5, {0, 1, NoCategory}},
        DragCase{"OntoTheAvailableListUnmatches", MatchedX, 1, AvailableX, 2, {NoCategory, 1, NoCategory}},
        DragCase{"AboveTheListsUnmatches", MatchedX, 2, ValueX, 0, {0, NoCategory, NoCategory}},
        DragCase{"FromAnUnmatchedFieldNothing", MatchedX, 3, AvailableX, 1, {0, 1, NoCategory}},
        DragCase{"APressOnTheValueColumnStartsNoDrag", ValueX, 1, AvailableX, 1, {0, 1, NoCategory}},
        DragCase{"AnAvailableCategoryMatchesAField", AvailableX, 1, ValueX, 3, {0, 1, 2}},
        DragCase{"AnAvailableCategoryReplacesAMatch", AvailableX, 2, MatchedX, 1, {3, 1, NoCategory}},
        DragCase{"AnAvailableCategoryDroppedBelowTheFieldsNothing", AvailableX, 1, ValueX, 6, {0, 1, NoCategory}},
        DragCase{"APressBelowTheAvailableListNothing", AvailableX, 30, ValueX, 3, {0, 1, NoCategory}}),
    [](const auto& row) { return std::string(row.param.name); });

// Rows are counted from each list's scroll bar.
TEST_F(Importing, DragsCountRowsFromTheScrollBars) {
    ImportTab(Write("wide.tab", Record(30, "f", '\t') + "\r\n"), [](ImportWnd& w) {
        EXPECT_EQ(w.ImportScrollLeft.Max(), 30);
        pf::user::DragThumb(w.ImportScrollLeft, 10);
        Drag(w, MatchedX, RowY(1), ValueX, RowY(2));
        EXPECT_EQ(ImportMap(10, MapCategory), NoCategory);
        EXPECT_EQ(ImportMap(11, MapCategory), Number3Category);
        EXPECT_EQ(Available(), (Categories{Number4Category}));
        pf::user::Click(w.ImptClearAllBtn);
        pf::user::DragThumb(w.ImportScrollRight, 5);
        Drag(w, AvailableX, RowY(1), ValueX, RowY(3));
        EXPECT_EQ(ImportMap(12, MapCategory), WattageCategory);
        EXPECT_EQ(w.ImportScrollRight.Value(), 1);
        pf::user::Click(w.ImptCnclBtn);
    });
}

TEST_F(Importing, APressOnAnUnmatchedFieldBeeps) {
    ImportTab(Write("two.tab", "a\tb\r\n"), [](ImportWnd& w) {
        pf::user::Click(w.ImptClearAllBtn);
        pf::user::MouseDown(w, pf::vbLeftButton, 0, MatchedX, RowY(1));
        pf::user::MouseUp(w, pf::vbLeftButton, 0, MatchedX, RowY(1));
        EXPECT_EQ(pf::script::Sounds(), Strings{"beep"});
        pf::user::Click(w.ImptCnclBtn);
    });
}

TEST_F(Importing, ClearAllThenOKSaysNothingWasMatchedAndImportsNothing) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    ImportTab(Write("two.tab", "1\t2\r\n3\t4\r\n"), [](ImportWnd& w) {
        pf::user::Click(w.ImptClearAllBtn);
        EXPECT_EQ(Map(), (Categories{NoCategory, NoCategory}));
        EXPECT_EQ(Available().size(), 24u);
        pf::user::Click(w.ImptOKBtn);
    });
    EXPECT_EQ(Prompts(), Strings{"Sorry!\r\nYou haven't matched anything\r\nto Qwendolrake categories!"});
    EXPECT_EQ(gTN, 0);
    EXPECT_EQ(FileImageLength, 0);
    EXPECT_EQ(gIT, ViewAll);
    EXPECT_EQ(CurrentDoc, DocShow);
    EXPECT_EQ(gProgressType, 0);
}

TEST_F(Importing, CancelKeepsTheMapEditsAndNothingOfTheShowChanges) {
    ImportTab(Write("two.tab", "1\t2\r\n"), [](ImportWnd& w) {
        Drag(w, MatchedX, RowY(1), MatchedX, RowY(2));
        pf::user::Click(w.ImptCnclBtn);
    });
    EXPECT_EQ(Map(), (Categories{NoCategory, MarkCategory}));
    EXPECT_EQ(gTN, 0);
    EXPECT_EQ(ChooseRequester, RequesterView);
    EXPECT_EQ(FileImageLength, 0);
    EXPECT_EQ(DocDirty(DocSettings), 0);
}

// The comma window stays open after its caller; a file chosen then is the
// one shown and imported, never the first file's fields over the second's text.
TEST_F(Importing, AFileChosenWhileTheWindowIsOpenReplacesTheOneShown) {
    OpenComma(Write("first.csv", "a,b,c\n"));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the count of items added
    ImportTab(Write("second.tab", "A\t5\r\n"), [](ImportWnd& w) {
        EXPECT_EQ(Shown(), (Strings{"A", "5"}));
        EXPECT_EQ(w.ImportScrollLeft.Max(), 2);
        pf::user::Click(w.ImptOKBtn);
    });
    EXPECT_EQ(pf::script::ModalWindows(), Strings{"ImportWnd"});
    EXPECT_EQ(Items({MarkCategory, ChannelCategory}), (Strings{"A|(5)"}));
}

TEST_F(Importing, AWindowManagerCloseIsCancel) {
    ImportWnd& w = OpenComma(Write("two.csv", "1,2\n"));
    pf::user::CloseBox(w);
    EXPECT_FALSE(w.Loaded());
    EXPECT_EQ(gTN, 0);
    EXPECT_EQ(FileImageLength, 0);
    EXPECT_EQ(gProgressType, 0);
}

TEST_F(Importing, OKStoresTheOptionsAndImportsWithTheMark) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the count of items added
    ImportTab(Write("marks.tab", "Channel\tPosition\r\n5\tFOH\r\n-\tFOH\r\n"), [](ImportWnd& w) {
        pf::user::Click(w.ImptSuggestBtn);
        EXPECT_EQ(Map(), (Categories{ChannelCategory, PositionCategory}));
        pf::user::Click(w.ImptFirstRecBtn);
        pf::user::Click(w.IgnoreFieldsBtn);
        w.IgnoreFieldsTxt.SetText("-");
        w.MarkImportTxt.SetText("A");
        pf::user::Click(w.ImptOKBtn);
    });
    EXPECT_EQ(ImportSkipFirst, -1);
    EXPECT_EQ(ImportOptionBits & ImportIgnoreBit, ImportIgnoreBit);
    EXPECT_EQ(ImportIgnoreText, "-");
    EXPECT_EQ(ImportMarkChar, "A");
    EXPECT_EQ(DocDirty(DocSettings), -1);
    EXPECT_EQ(Items({ChannelCategory, PositionCategory}), (Strings{"(5)|FOH", "|FOH"}));
    EXPECT_NE(ItemTable(0, MarkCategory), 0);
    EXPECT_EQ(ItemTable(1, MarkCategory), ItemTable(0, MarkCategory));
    EXPECT_EQ(Prompts(), Strings{"NOTE!\r\n 2 items were added."});
    EXPECT_EQ(gNF, 1);
    EXPECT_EQ(FileImageLength, 0);
}

// Cancel in an entry box, on the Importing window's OK road: the show as the
// command found it (no record's item or name, its marks and its undo), no
// note of items added and no offer to automate; the next value typed is told
// of again.
struct CancelCase {
    const char* name;
    const char* file;
    const char* refused;
    int category;
};

class CancelledImport : public Importing, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelledImport, LeavesTheShowAsItWas) {
    const CancelCase& c = GetParam();
    ListRow(AddItem({{ChannelCategory, 10}, {PositionCategory, AddName(PositionList, "FOH")}}));
    ItemIds(0) = 700001;
    ItemIdCounter = 1;
    UndoKind = CellEditUndo;
    DocDirty(DocShow) = 0;
    ShowChanged = 0;
    const ScopedValue offer(File4::Roads().saveAutoAction,
                            std::function<int16_t(int16_t)>([](int16_t) { return int16_t(0); }));
    ImportWnd& w = OpenComma(Write("refused.csv", c.file));
    pf::user::Click(w.ImptSuggestBtn);
    pf::user::Click(w.ImptFirstRecBtn);
    pf::script::QueueMsgBoxAnswer(pf::vbCancel);
    pf::user::Click(w.ImptOKBtn);
    ASSERT_EQ(pf::script::Messages().size(), 2u);
    EXPECT_EQ(Prompts().back().rfind("Sorry!\r\n\"" + std::string(c.refused) + "\"\r\nis not a valid entry for ", 0),
              0u);
    EXPECT_EQ(pf::script::Messages().back().style, pf::vbOKCancel + pf::vbExclamation + pf::vbDefaultButton2);
    EXPECT_EQ(Items({ChannelCategory, PositionCategory}), (Strings{"(1)|FOH"}));
    EXPECT_EQ(gEX(PositionList), 1);
    EXPECT_EQ(gNF, 0);
    EXPECT_EQ(ItemIds(0), 700001);
    EXPECT_EQ(ItemIdCounter, 1);
    EXPECT_EQ(UndoKind, CellEditUndo);
    EXPECT_EQ(DocDirty(DocShow), 0);
    EXPECT_EQ(ShowChanged, 0);
    EXPECT_EQ(DocNames(DocCommaText), "");
    EXPECT_EQ(ImportRunning, 0);
    EXPECT_EQ(ImportCancelled, 0);
    EXPECT_EQ(FileImageLength, 0);
    EXPECT_EQ(CurrentDoc, DocShow);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(QW1::FNTextToNum(c.refused, c.category, 0), InvalidValue);
    EXPECT_EQ(pf::script::Messages().size(), 3u);
    EXPECT_EQ(pf::script::Messages().back().style, pf::vbOKOnly + pf::vbExclamation);
}

INSTANTIATE_TEST_SUITE_P(
    Records, CancelledImport,
    ::testing::Values(
        CancelCase{"ChannelInTheFirstRecord", "Channel,Position\r\nTBD,Pipe 1\r\n7,Pipe 2\r\n", "TBD", ChannelCategory},
        CancelCase{"CircuitInTheFirstRecord", "Circuit#,Position\r\nc0,Pipe 1\r\n7,Pipe 2\r\n", "c0",
                   CircuitNumCategory},
        CancelCase{"ChannelAfterTwoRecords", "Channel,Position\r\n5,Pipe 1\r\n6,Pipe 2\r\nTBD,Pipe 3\r\n7,Pipe 4\r\n",
                   "TBD", ChannelCategory}),
    [](const auto& row) { return std::string(row.param.name); });

// Files written by Python's csv.writer (tests/data/interchange/import,
// make_fixtures.py): the label record matched by Suggest Matches and skipped.
struct PythonCase {
    const char* name;
    const char* file;
    bool comma;
};

class PythonFiles : public Importing, public ::testing::WithParamInterface<PythonCase> {};

const Categories Twelve{ChannelCategory,  DimmerCategory,      UnitCategory,  WattageCategory,
                        PurposeCategory,  PositionCategory,    TypeCategory,  ColorCategory,
                        TemplateCategory, CircuitNameCategory, Text1Category, Text2Category};

TEST_P(PythonFiles, ImportToPythonsValues) {
    const PythonCase& c = GetParam();
    const std::string path = std::string(QW_TEST_DATA) + "/interchange/import/" + c.file;
    auto accept = [](ImportWnd& w) {
        EXPECT_EQ(ImportFieldCount, 12);
        EXPECT_EQ(w.ImportScrollLeft.Max(), 12);
        pf::user::Click(w.ImptSuggestBtn);
        EXPECT_EQ(Map(), Twelve);
        pf::user::Click(w.ImptFirstRecBtn);
        pf::user::Click(w.ImptOKBtn);
    };
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the count of items added
    if (c.comma) {
        accept(OpenComma(path));
    } else {
        ImportTab(path, accept);
    }
    EXPECT_FALSE(TheImportWnd().Loaded());
    // The worksheet writes watts with their unit.
    if (c.comma) {
        EXPECT_EQ(Items(Twelve), (Strings{"(1)|101|1|575w|Front, warm|1st Electric|Source Four|R02||A|He said \"go\"|x",
                                          "(2)|102|2|750w|Say \"hi\", then go|FOH|Par 64|L201|R7873|B|a,b,c|y",
                                          "(12)|7|3|1kw|Back|Box Boom|Fresnel|||C|Caf\xE9|z \"\"wide\"\""}));
    } else {
        EXPECT_EQ(Items(Twelve), (Strings{"(1)|101|1|575w|Front, warm|1st Electric|Source Four|R02||A|He said go|x",
                                          "(12)|7|3|1kw|Back|Box Boom|Fresnel|||C|Caf\xE9|z"}));
    }
    // The texts are the ones Python's csv module reads from the file.
    const std::vector<Row> python = CsvRows(path, c.comma ? "comma" : "tab");
    ASSERT_EQ(python.size(), std::size_t(gTN) + 1);
    for (int item = 0; item < gTN; ++item)
        for (std::size_t k = 4; k < Twelve.size(); ++k)
            EXPECT_EQ(QW1::FNMakeStringStr(item, Twelve[k]), pf::Utf8To1252(python[std::size_t(item) + 1][k]))
                << "item " << item << " field " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Writer, PythonFiles,
                         ::testing::Values(PythonCase{"CrLf", "python_crlf.csv", true},
                                           PythonCase{"Lf", "python_lf.csv", true},
                                           PythonCase{"LfWithoutAFinalEnd", "python_lf_no_final_end.csv", true},
                                           PythonCase{"CrLfWithoutAFinalEnd", "python_crlf_no_final_end.csv", true},
                                           PythonCase{"ByteOrderMark", "python_bom_crlf.csv", true},
                                           PythonCase{"Tab", "python_tab.txt", false}),
                         [](const auto& row) { return std::string(row.param.name); });

// The export's own files, with their label record, read back into a show
// without items through Suggest Matches: every cell of the categories a
// record carries.
struct ExportedCase {
    const char* name;
    bool comma;
};

class ExportedFiles : public Importing, public ::testing::WithParamInterface<ExportedCase> {};

TEST_P(ExportedFiles, ImportBackToTheSameCells) {
    Categories carried;
    for (int c = MarkCategory; c <= Text4Category; ++c) carried.push_back(c);
    carried.push_back(ExternalIdCategory);
    AddTypedItem({{MarkCategory, "AB"},        {ChannelCategory, "1A"},       {DimmerCategory, "N5"},
                  {UnitCategory, "1"},         {WattageCategory, "575w"},     {CircuitNumCategory, "12B"},
                  {SystemCategory, "B"},       {Number1Category, "3"},        {Number2Category, "2.5"},
                  {Number3Category, "1.25"},   {Number4Category, "-4"},       {PurposeCategory, "say \"hi\" now"},
                  {PositionCategory, "A, B"},  {TypeCategory, "Source Four"}, {ColorCategory, "6\""},
                  {TemplateCategory, "R7873"}, {CircuitNameCategory, "DS 1"}, {Text1Category, "a \"\"run\"\""},
                  {Text2Category, "x"},        {Text3Category, "'y'"},        {Text4Category, "Caf\xE9"}});
    ExternalIds(0) = "A-1" + std::string(22, ' ');
    AddTypedItem({{ChannelCategory, "12"}, {PositionCategory, "FOH"}});
    AddTypedItem({{UnitCategory, "3"}});
    ExportFieldCount = int16_t(carried.size());
    for (std::size_t k = 0; k < carried.size(); ++k) {
        ExportMap(int(k) + 1, MapCategory) = int16_t(carried[k]);
        ExportMap(int(k) + 1, MapUse) = -1;
    }
    ExportNoLabels = 0;
    ExportOptionBits = 4;  // channels without their parentheses
    const Strings before = Items(carried);
    const std::string name = GetParam().comma ? "out.cma" : "out.tab";
    ASSERT_EQ(GetParam().comma ? File3::FNSaveCommaFile(name, Folder()) : File3::FNSaveTabFile(name, Folder()), -1);
    gTN = 0;  // the items gone, their names kept
    gNF = -1;
    pf::script::QueueMsgBoxAnswer(pf::vbNo);  // the show is not saved first
    auto accept = [&](ImportWnd& w) {
        pf::user::Click(w.ImptSuggestBtn);
        EXPECT_EQ(Map(), carried);
        pf::user::Click(w.ImptFirstRecBtn);
        pf::user::Click(w.ImptOKBtn);
    };
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the count of items added
    if (GetParam().comma) {
        accept(OpenComma(Folder() + name));
    } else {
        ImportTab(Folder() + name, accept);
    }
    EXPECT_EQ(Items(carried), before);
}

INSTANTIATE_TEST_SUITE_P(Export, ExportedFiles,
                         ::testing::Values(ExportedCase{"Tab", false}, ExportedCase{"Comma", true}),
                         [](const auto& row) { return std::string(row.param.name); });

// Either quote option goes back to the first record and splits it with its
// quote; the field count stays as the window counted it.
TEST_F(Importing, AQuoteOptionSplitsTheFirstRecordAgain) {
    QuoteChar = "'";
    ImportWnd& w = OpenComma(Write("quotes.csv", "'a,b',\"c,d\"\n1,2,3,4\n"));
    EXPECT_TRUE(w.StripDoubleBtn[1].Value());
    EXPECT_FALSE(w.StripDoubleBtn[0].Value());
    // The window shows each field as the import takes it.
    EXPECT_EQ(Shown(), (Strings{"a,b", "\"c", "d\""}));
    pf::user::Click(w.ImptScanBtn);
    pf::user::Click(w.StripDoubleBtn[0]);
    EXPECT_EQ(QuoteChar, "\"");
    EXPECT_EQ(w.ImptDescTxt.Caption(), "Data being imported");
    EXPECT_EQ(Shown(), (Strings{"'a", "b'", "c,d"}));
    pf::user::Click(w.StripDoubleBtn[1]);
    EXPECT_EQ(Shown(), (Strings{"a,b", "\"c", "d\""}));
    pf::user::Click(w.ImptCnclBtn);
}

// Enter presses OK, Esc presses Cancel.
struct KeyCase {
    const char* name;
    int key;
    int items;
};

class ImportKeys : public Importing, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ImportKeys, CloseTheWindow) {
    if (GetParam().items > 0) pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the count of items added
    ImportTab(Write("keys.tab", "A\t5\r\n"), [](ImportWnd& w) { pf::user::Key(w, GetParam().key); });
    EXPECT_FALSE(TheImportWnd().Loaded());
    EXPECT_EQ(gTN, GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(Keys, ImportKeys,
                         ::testing::Values(KeyCase{"Enter", pf::vbKeyReturn, 1}, KeyCase{"Esc", pf::vbKeyEscape, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

// A merge's or compare's OK stores the ignore option and hands the map on
// as it stands, matched or not: the road after the window decides.
struct HandOnCase {
    const char* name;
    bool ignore;
    int16_t bitsBefore;
    int16_t bitsAfter;
};

class HandOn : public Importing, public ::testing::WithParamInterface<HandOnCase> {};

TEST_P(HandOn, OKOfAMergeMakesNoCheck) {
    const HandOnCase& c = GetParam();
    int handedOn = 0;
    const ScopedValue<std::function<void()>> matching(Import::Roads().matchExplain, [&] {
        ++handedOn;
        TheImportWnd().Unload();
    });
    ImportOptionBits = c.bitsBefore;
    ImportSkipFirst = 0;
    ChooseRequester = RequesterImportMerge;
    pf::script::QueueModal([&](pf::Form& f) {
        auto& w = static_cast<ImportWnd&>(f);
        pf::user::Paint(w);
        EXPECT_FALSE(w.MarkImportTxt.Enabled());
        pf::user::Click(w.ImptClearAllBtn);
        pf::user::Click(w.ImptFirstRecBtn);
        if (c.ignore) pf::user::Click(w.IgnoreFieldsBtn);
        w.IgnoreFieldsTxt.SetText("n/a");
        pf::user::Click(w.ImptOKBtn);
    });
    FileImage = "a,b\r\n";
    FileImageLength = int32_t(FileImage.size());
    ImportSeparator = 44;
    Import::ImportText(false);
    EXPECT_EQ(handedOn, 1);
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(ImportOptionBits, c.bitsAfter);
    EXPECT_EQ(ImportIgnoreText, "n/a");
    EXPECT_EQ(ImportSkipFirst, 0);  // the matching reads the box itself
    EXPECT_EQ(gTN, 0);
}

INSTANTIATE_TEST_SUITE_P(Options, HandOn,
                         ::testing::Values(HandOnCase{"IgnoreSetsItsBit", true, 1, 1 + ImportIgnoreBit},
                                           HandOnCase{"NoIgnoreClearsIt", false, 1 + ImportIgnoreBit, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Importing, AReplayedActionImportsWithTheStoredMapAndNoWindow) {
    ImportFieldCount = 2;
    ImportMap(1, MapCategory) = ChannelCategory;
    ImportMap(2, MapCategory) = PositionCategory;
    ImportMap(1, MapUse) = ImportMap(2, MapUse) = -1;
    AutoActionNumber = 1;
    AutoActionRunning = -1;
    Write("replay.tab", "5\tFOH\r\n6\tPit\r\n");
    OpenFileName = "replay.tab";
    OpenFileFolder = Folder();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the tab note of a replay
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the count of items added
    File4::FNOpenFile();
    EXPECT_EQ(ExistingWindow<ImportWnd>(), nullptr);
    EXPECT_EQ(Items({ChannelCategory, PositionCategory}), (Strings{"(5)|FOH", "(6)|Pit"}));
    EXPECT_EQ(AutoActionNumber, 0);
    EXPECT_EQ(AutoActionRunning, 0);
    EXPECT_EQ(CurrentDoc, DocShow);
    EXPECT_EQ(gIT, ViewAll);
    EXPECT_EQ(gNF, 1);
}

TEST_F(Importing, AFileTooBigToImportIsRefusedUnread) {
    const std::string path = Write("huge.csv", "a,b\n");
    std::filesystem::resize_file(path, (std::uintmax_t{256} << 20) + 1);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
    pf::user::ChooseMenu(TheDisplayWnd().ImportDataItem);
    EXPECT_EQ(Prompts(), Strings{"Sorry!\r\n\"huge.csv\"\r\nis too big to import."});
    EXPECT_EQ(FileImageLength, 0);
    EXPECT_EQ(ExistingWindow<ImportWnd>(), nullptr);
}

TEST_F(Importing, TheOpenDialogOffersEveryFileInTheShowsFolder) {
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    pf::user::ChooseMenu(TheDisplayWnd().ImportDataItem);
    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    const auto& asked = pf::script::Dialogs()[0].settings;
    EXPECT_EQ(asked.fileName, pf::ProgramFolder() + "*.*");
    EXPECT_EQ(asked.filter, "All|*.*|Tab-delimited|*.tab");
    EXPECT_EQ(gTN, 0);
}

}  // namespace

}  // namespace import_window_test
