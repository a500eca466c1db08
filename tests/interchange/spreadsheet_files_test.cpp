// tests/interchange/spreadsheet_files_test.cpp: files as spreadsheets write
// them, cells of several lines among them, read whole by every road of
// delimited text: File > Import Data..., File > Merge..., File > Compare...
// and the replays of the automated import, merge and compare.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/DetectIdleTimeWnd.h"
#include "app/wiring.h"
#include "core/one_window.h"
#include "files/file_kinds.h"
#include "interchange/automation/action_files.h"
#include "interchange/compare/CompareWnd.h"
#include "interchange/import/ImportWnd.h"
#include "interchange/merge/MatchingMethodWnd.h"
#include "interchange/merge/MergeWnd.h"
#include "interchange/readers.h"
#include "model/value_text.h"
#include "platform/runtime/text1252.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/compare_state.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"

namespace spreadsheet_files_test {

namespace {

using Strings = std::vector<std::string>;

// The files' columns (tests/data/interchange/import, make_fixtures.py).
const std::vector<int> Columns{PurposeCategory, PositionCategory, UnitCategory, ChannelCategory,
                               Text1Category,   ColorCategory,    Text2Category};
// Their five records as units: each line break of a cell one blank.
const Strings Units{"Area 3 warm|1st Electric|1|1|x|R02|a", "Say \"hi\" now|1st Electric|2|2|b, c|L201|b",
                    "Back|Box Boom|1|3|one \"two\"|R119|c", "Wash|Box Boom|2|4|d|L120|last line",
                    "Special|FOH|1|5|e|R02|Caf\xE9"};

std::string Fixture(const std::string& name) { return std::string(QW_TEST_DATA) + "/interchange/import/" + name; }

// Every item's cells of the columns, "a|b|...", in item order.
Strings Items() {
    Strings items;
    for (int item = 0; item < gTN; ++item) {
        std::string row;
        for (std::size_t k = 0; k < Columns.size(); ++k)
            row += (k ? "|" : "") + QW1::FNMakeBareStringStr(ItemTable(item, Columns[k]), Columns[k]);
        items.push_back(row);
    }
    return items;
}

// A unit's cells, column by column.
Strings Cells(const std::string& unit) {
    Strings cells;
    for (std::size_t from = 0, end = 0; end != std::string::npos; from = end + 1) {
        end = unit.find('|', from);
        cells.push_back(unit.substr(from, end == std::string::npos ? end : end - from));
    }
    return cells;
}

// The units of the records' places, (Position, Unit#), with nothing else.
void Places() {
    for (const std::string& unit : Units) {
        const Strings c = Cells(unit);
        ListRow(AddTypedItem({{PositionCategory, c[1]}, {UnitCategory, c[2]}}));
    }
}

// The units as the records give them.
void RecordsUnits() {
    for (const std::string& unit : Units) {
        const Strings c = Cells(unit);
        ListRow(AddTypedItem({{Columns[0], c[0]},
                              {Columns[1], c[1]},
                              {Columns[2], c[2]},
                              {Columns[3], c[3]},
                              {Columns[4], c[4]},
                              {Columns[5], c[5]},
                              {Columns[6], c[6]}}));
    }
}

// The map the Importing window suggests from the label record, which it skips.
void FilesMap() {
    ImportFieldCount = int16_t(Columns.size());
    for (int field = 1; field <= MapFields; ++field) {
        const bool used = field <= int(Columns.size());
        ImportMap(field, MapCategory) = used ? int16_t(Columns[std::size_t(field - 1)]) : int16_t(NoCategory);
        ImportMap(field, MapUse) = used ? int16_t(-1) : int16_t(0);
    }
    ImportSkipFirst = -1;
}

// The Importing window: Suggest Matches from the label record, which is skipped.
void Suggested(ImportWnd& w) {
    pf::user::Click(w.ImptSuggestBtn);
    pf::user::Click(w.ImptFirstRecBtn);
    pf::user::Click(w.ImptOKBtn);
}

void QueueSuggested() {
    pf::script::QueueModal([](pf::Form& f) { Suggested(static_cast<ImportWnd&>(f)); });
}

void QueueMatchingMethods() {
    pf::script::QueueModal([](pf::Form& f) { pf::user::Click(static_cast<MatchingMethodWnd&>(f).MatchOKBtn); });
}

void QueueChangedItemsReport() {
    gReportWhere = ReportToClipboard;
    pf::script::QueueModal([](pf::Form& f) {
        auto& w = static_cast<CompareWnd&>(f);
        pf::user::Click(w.ChngItemsBtn);
        pf::user::Click(w.CompareOKBtn);
    });
}

enum class Road { ImportData, Merge, Compare, ReplayImport, ReplayMerge, ReplayCompare };

struct FileCase {
    const char* name;
    const char* file;
    bool tab;
};

struct RoadCase {
    const char* name;
    Road road;
};

class SpreadsheetFile : public MainWindowShown, public ::testing::WithParamInterface<std::tuple<FileCase, RoadCase>> {
protected:
    SpreadsheetFile() : MainWindowShown(StartUp::Program) {}
    void SetUp() override {
        MainWindowShown::SetUp();
        Init::ConnectExports();
        std::filesystem::create_directories(Folder() + "AUTO/");
        idle_.Load();
        idle_.DetectIdleTimeCtrl.SetEnabled(false);
    }
    void TearDown() override {
        ReleaseWindow<ImportWnd>();
        ReleaseWindow<MergeWnd>();
        ReleaseWindow<MatchingMethodWnd>();
        ReleaseWindow<CompareWnd>();
        idle_.Unload();
        MainWindowShown::TearDown();
    }
    // The idle runs until nothing waits.
    void Idle() {
        for (int turn = 0; turn < 20 && SpecialQueue(0) > 0; ++turn) idle_.CheckNulls();
        EXPECT_EQ(SpecialQueue(0), 0);
    }
    // The live settings of mode kept as the only automated action, then
    // replayed with the file.
    void Replay(int16_t mode, const std::string& path) {
        std::ofstream(Folder() + "AUTO/Kept.qwa", std::ios::binary)
            << Export::AutoActionText(Export::TakeSettings(mode));
        File2::GetFileList(AutoActionFiles);
        pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
        pf::user::ChooseMenu(TheDisplayWnd().AutomatedItem[0]);
        Idle();
    }
    // The file taken by the road as a user takes it, the show first given
    // the units the road works on; read says whether the road gets to the
    // end of its records (its closing note and offer answered), windows
    // whether it gets to its windows (the Importing window and those after).
    void Take(Road road, const std::string& path, bool tab, bool read, bool windows = true) {
        switch (road) {
            case Road::ImportData:
                pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
                if (!tab) pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the comma note
                if (read) pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the count of items added
                if (read) pf::script::QueueMsgBoxAnswer(pf::vbNo);  // no automated action
                if (tab && windows) QueueSuggested();
                pf::user::ChooseMenu(TheDisplayWnd().ImportDataItem);
                // A comma file's window is not modal: it stays open.
                if (!tab && windows) Suggested(TheImportWnd());
                break;
            case Road::Merge:
                Places();
                if (windows) {
                    QueueSuggested();
                    QueueMatchingMethods();
                    pf::script::QueueModal([](pf::Form& f) {
                        auto& w = static_cast<MergeWnd&>(f);
                        pf::user::Click(w.AllArrow);
                        pf::user::Click(w.MergeOKBtn);
                    });
                }
                if (read) pf::script::QueueMsgBoxAnswer(pf::vbNo);  // no automated action
                pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
                pf::user::ChooseMenu(TheDisplayWnd().MergeItem);
                Idle();
                break;
            case Road::Compare:
                RecordsUnits();
                if (windows) {
                    QueueSuggested();
                    QueueMatchingMethods();
                    QueueChangedItemsReport();
                }
                if (read) pf::script::QueueMsgBoxAnswer(pf::vbNo);  // no automated action
                pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
                pf::user::ChooseMenu(TheDisplayWnd().CompareItem);
                break;
            case Road::ReplayImport:
                FilesMap();
                if (tab) pf::script::QueueMsgBoxAnswer(pf::vbOK);   // the tab note of a replay
                if (read) pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the count of items added
                Replay(Export::AutoModeImport, path);
                break;
            case Road::ReplayMerge:
                Places();
                FilesMap();
                MatchHasPosition = MatchHasUnit = MatchAnyMethod = -1;
                for (const int category : Columns) ScratchList(int(MergeCategories) + category) = -1;
                Replay(Export::AutoModeMerge, path);
                break;
            case Road::ReplayCompare:
                RecordsUnits();
                FilesMap();
                Replay(Export::AutoModeCompare, path);
                break;
        }
    }
    DetectIdleTimeWnd idle_;
};

bool Compares(Road road) { return road == Road::Compare || road == Road::ReplayCompare; }

// Nothing the comparison marks: no unit changed, none only in the file.
void ExpectNothingCompared() {
    ASSERT_EQ(gTN, int16_t(Units.size()));
    for (int item = 0; item < gTN; ++item) EXPECT_EQ(ScratchLongs(item), CompareSame) << "unit " << item;
    EXPECT_NE(ScratchLongs(gTN), CompareDeleted);
}

}  // namespace

TEST_P(SpreadsheetFile, IsReadWholeEveryRecordOneUnit) {
    const FileCase& file = std::get<0>(GetParam());
    const Road road = std::get<1>(GetParam()).road;
    Take(road, Fixture(file.file), file.tab, true);
    if (Compares(road)) ExpectNothingCompared();
    EXPECT_EQ(Items(), Units);
    EXPECT_EQ(FileImageLength, 0);
    EXPECT_EQ(CurrentDoc, DocShow);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, SpreadsheetFile,
    ::testing::Combine(
        ::testing::Values(FileCase{"CommaCrLf", "multiline_crlf.csv", false},
                          FileCase{"CommaLf", "multiline_lf.csv", false},
                          FileCase{"TabCrLf", "multiline_crlf.tab", true}, FileCase{"TabLf", "multiline_lf.tab", true}),
        ::testing::Values(RoadCase{"ImportData", Road::ImportData}, RoadCase{"Merge", Road::Merge},
                          RoadCase{"Compare", Road::Compare}, RoadCase{"ReplayImport", Road::ReplayImport},
                          RoadCase{"ReplayMerge", Road::ReplayMerge}, RoadCase{"ReplayCompare", Road::ReplayCompare})),
    [](const auto& row) { return std::string(std::get<0>(row.param).name) + std::get<1>(row.param).name; });

// The units are the records Python's csv module reads from each file.
TEST(SpreadsheetFileTexts, AreTheOnesPythonReads) {
    for (const auto& [file, kind] :
         {std::pair{"multiline_crlf.csv", "comma"}, std::pair{"multiline_lf.csv", "comma"},
          std::pair{"multiline_crlf.tab", "excel-tab"}, std::pair{"multiline_lf.tab", "excel-tab"}}) {
        Strings read;
        for (const Row& row : CsvRows(Fixture(file), kind)) {
            std::string unit;
            for (std::size_t k = 0; k < row.size(); ++k) unit += (k ? "|" : "") + pf::Utf8To1252(row[k]);
            read.push_back(unit);
        }
        ASSERT_FALSE(read.empty()) << file;
        read.erase(read.begin());  // the label record
        EXPECT_EQ(read, Units) << file;
    }
}

class UnclosedQuote : public SpreadsheetFile {};

// A file cut short inside its last quote: refused with the record named,
// before the road opens any window or changes anything of the show.
TEST_P(UnclosedQuote, IsRefusedNamingItsRecordAndNothingIsTaken) {
    const Road road = std::get<1>(GetParam()).road;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Take(road, Fixture(std::get<0>(GetParam()).file), false, false, false);
    EXPECT_TRUE(pf::script::ModalWindows().empty());
    EXPECT_FALSE(LoadedWindow<ImportWnd>());
    const std::string done = Compares(road)                                     ? "compared"
                             : road == Road::Merge || road == Road::ReplayMerge ? "merged"
                                                                                : "imported";
    Strings prompts;
    for (const auto& m : pf::script::Messages()) prompts.push_back(m.prompt);
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts.back(), "Sorry!\r\nThe quote opened in record 7 is never closed.\r\nNothing was " + done + ".");
    if (road == Road::ImportData || road == Road::ReplayImport) EXPECT_EQ(gTN, 0);
    else if (Compares(road)) EXPECT_EQ(Items(), Units);
    else
        EXPECT_EQ(Items(), (Strings{"|1st Electric|1||||", "|1st Electric|2||||", "|Box Boom|1||||", "|Box Boom|2||||",
                                    "|FOH|1||||"}));
    EXPECT_EQ(FileImageLength, 0);
    EXPECT_EQ(CurrentDoc, DocShow);
    EXPECT_EQ(AutoActionRunning, 0);
    Idle();  // no merge turn left waiting
}

INSTANTIATE_TEST_SUITE_P(Roads, UnclosedQuote,
                         ::testing::Combine(::testing::Values(FileCase{"Comma", "unclosed_quote.csv", false}),
                                            ::testing::Values(RoadCase{"ImportData", Road::ImportData},
                                                              RoadCase{"Merge", Road::Merge},
                                                              RoadCase{"Compare", Road::Compare},
                                                              RoadCase{"ReplayImport", Road::ReplayImport},
                                                              RoadCase{"ReplayMerge", Road::ReplayMerge},
                                                              RoadCase{"ReplayCompare", Road::ReplayCompare})),
                         [](const auto& row) { return std::string(std::get<1>(row.param).name); });

}  // namespace spreadsheet_files_test
