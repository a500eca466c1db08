// tests/interchange/automation/replay_test.cpp: file actions saved through
// the offer, listed in File > Automated and replayed by deferred action 200:
// an export written again equal to the first, an import with the stored map
// and no window, and the replays that end early.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/DetectIdleTimeWnd.h"
#include "app/wiring.h"
#include "core/common.h"
#include "core/one_window.h"
#include "files/file_kinds.h"
#include "files/open_save.h"
#include "interchange/automation/action_files.h"
#include "interchange/compare/CompareWnd.h"
#include "interchange/export/ExportWnd.h"
#include "interchange/export/export_fields.h"
#include "interchange/import/ImportWnd.h"
#include "interchange/merge/MatchingMethodWnd.h"
#include "interchange/merge/merge_road.h"
#include "model/value_text.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/other_show_state.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/expected_messages.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/menu_enabling.h"

namespace replay_test {

namespace {

using Strings = std::vector<std::string>;

const std::string Offer = "Would you like to automate\r\nthe file action you just did?";
const std::string NoRows = "Sorry!\r\nThere aren't any rows\r\nselected on the worksheet!";

Strings Prompts() {
    Strings prompts;
    for (const auto& m : pf::script::Messages()) prompts.push_back(m.prompt);
    return prompts;
}

class Automated : public MainWindowShown {
protected:
    Automated() : MainWindowShown(StartUp::Program) {}
    void SetUp() override {
        MainWindowShown::SetUp();
        Init::ConnectExports();
        std::filesystem::create_directories(Auto());
        idle_.Load();
        idle_.DetectIdleTimeCtrl.SetEnabled(false);
    }
    void TearDown() override {
        File4::Roads().saveAutoAction = nullptr;
        ReleaseWindow<ImportWnd>();
        ReleaseWindow<ExportWnd>();
        idle_.Unload();
        MainWindowShown::TearDown();
    }
    std::string Auto() const { return Folder() + "AUTO/"; }
    std::string Write(const std::string& name, const std::string& bytes) {
        std::ofstream(Folder() + name, std::ios::binary) << bytes;
        return Folder() + name;
    }
    // The live settings of mode kept as the Auto folder's only action.
    void Keep(int16_t mode) {
        std::ofstream(Auto() + "Kept.qwa", std::ios::binary) << Export::AutoActionText(Export::TakeSettings(mode));
        File2::GetFileList(AutoActionFiles);
    }
    // File > Automated's first entry, then the idle runs until nothing waits.
    void ReplayFirst() {
        pf::user::ChooseMenu(TheDisplayWnd().AutomatedItem[0]);
        for (int turn = 0; turn < 10 && SpecialQueue(0) > 0; ++turn) idle_.CheckNulls();
        EXPECT_EQ(SpecialQueue(0), 0);
    }
    // Two items on the worksheet, Channel and Position exported.
    static void TwoItems() {
        ListRows({AddTypedItem({{ChannelCategory, "5"}, {PositionCategory, "FOH"}}),
                  AddTypedItem({{ChannelCategory, "6"}, {PositionCategory, "Pit, left"}})});
    }
    DetectIdleTimeWnd idle_;
};

}  // namespace

namespace {

struct ExportKind {
    const char* name;
    int fileType;  // the Export File Type button
    const char* extension;
    const char* modeLine;
};

class ExportReplay : public Automated, public ::testing::WithParamInterface<ExportKind> {};

}  // namespace

TEST_P(ExportReplay, SavedByTheOfferReplaysToAnEqualFile) {
    const ExportKind& c = GetParam();
    TwoItems();
    const std::string first = Folder() + "first" + c.extension, again = Folder() + "again" + c.extension;
    pf::script::QueueModal([&](pf::Form& f) {
        auto& w = static_cast<ExportWnd&>(f);
        pf::user::Paint(w);
        pf::user::Click(w.TabSepBtn[c.fileType]);
        pf::user::Click(w.StripChanBtn);
        pf::script::QueueDialogAnswer(pf::DialogAnswer::File(first));
        pf::script::QueueMsgBoxAnswer(pf::vbYes);
        pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Auto() + "Kept.qwa"));
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        pf::user::Click(w.ExportOKBtn);
    });
    pf::user::ChooseMenu(TheDisplayWnd().DataItem);
    ASSERT_TRUE(pf::PathExists(Auto() + "Kept.qwa"));
    const std::string head = std::string("QW3 Automated Action Data File 11/24/98\r\n") + c.modeLine;
    EXPECT_EQ(pf::ReadAll(Auto() + "Kept.qwa").substr(0, head.size()), head);
    Adding::AdjustMenus();  // as the File menu drops down
    EXPECT_EQ(TheDisplayWnd().AutomatedItem[0].Caption(), "Kept.qwa");

    // Settings changed since: the replay puts back the stored ones. The
    // Unit Sequence column's keys, left by the first export, are another
    // user's now: the replay computes its own.
    ExportOptionBits = 0;
    ExportNoLabels = -1;
    Export::MoveExportField(1, 5);
    for (int item = 0; item < gTN; ++item) ScratchTable(item, 0) = 77;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(again));
    ReplayFirst();
    EXPECT_EQ(pf::ReadAll(again), pf::ReadAll(first));
    ASSERT_EQ(pf::script::Dialogs().size(), 3u);
    const auto& asked = pf::script::Dialogs()[2].settings;
    EXPECT_EQ(asked.dialogTitle, "Save File");
    EXPECT_EQ(asked.fileName, first);
    // Asked once, after the first export; never during the replay.
    const Strings prompts = Prompts();
    EXPECT_EQ(std::count(prompts.begin(), prompts.end(), Offer), 1);
    EXPECT_EQ(AutoActionNumber, 0);
    EXPECT_EQ(AutoActionRunning, 0);
    EXPECT_EQ(CurrentDoc, DocShow);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExportReplay,
                         ::testing::Values(ExportKind{"Tab", 0, ".tab", " 5 \r\n"},
                                           ExportKind{"Comma", 1, ".cma", " 4 \r\n"}),
                         [](const auto& row) { return std::string(row.param.name); });

// An action saved on another show keeps its limit's slot there; the replay
// finds the name in the show it runs on.
TEST_F(Automated, AnExportsLimitTakesTheUnitsOfItsNameInTheShowItReplaysOn) {
    TwoItems();
    LimitKinds(1) = LimitAnyKind;
    LimitCategory(1) = PositionCategory;
    LimitOperator(1) = 0;  // is
    LimitText(1) = "Pit, left";
    LimitValue(1) = 1;  // FOH's slot in this show
    CurrentLimit = 1;
    AutoDataPath = Folder() + "limited.tab";
    Keep(Export::AutoModeTabExport);
    CurrentLimit = 0;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(AutoDataPath));
    ReplayFirst();
    const std::string written = pf::ReadAll(AutoDataPath);
    EXPECT_NE(written.find("Pit, left"), std::string::npos) << written;
    EXPECT_EQ(written.find("FOH"), std::string::npos) << written;
    EXPECT_EQ(CurrentLimit, 1);
}

TEST_F(Automated, AnImportReplaysWithItsMapAndAFileOpenedAfterShowsImporting) {
    ImportFieldCount = 2;
    ImportMap(1, MapCategory) = ChannelCategory;
    ImportMap(2, MapCategory) = PositionCategory;
    ImportMap(1, MapUse) = ImportMap(2, MapUse) = -1;
    AutoDataPath = Write("in.tab", "5\tFOH\r\n6\tPit\r\n");
    Keep(Export::AutoModeImport);
    ImportMap(1, MapCategory) = PurposeCategory;

    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(AutoDataPath));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the tab note of a replay
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the count of items added
    ReplayFirst();
    EXPECT_EQ(pf::script::Dialogs().at(0).settings.fileName, AutoDataPath);
    ASSERT_EQ(gTN, 2);
    EXPECT_EQ(QW1::FNMakeStringStr(0, PositionCategory), "FOH");
    EXPECT_EQ(QW1::FNMakeStringStr(1, ChannelCategory), "(6)");
    EXPECT_EQ(ExistingWindow<ImportWnd>(), nullptr);
    EXPECT_EQ(AutoActionNumber, 0);
    EXPECT_EQ(AutoActionRunning, 0);

    OpenFileName = "in.tab";
    OpenFileFolder = Folder();
    pf::script::QueueMsgBoxAnswer(pf::vbNo);  // the imported show not saved
    pf::script::QueueModal([](pf::Form& f) { pf::user::Click(static_cast<ImportWnd&>(f).ImptCnclBtn); });
    File4::FNOpenFile();
    EXPECT_EQ(pf::script::ModalWindows(), Strings{"ImportWnd"});
}

namespace {

struct EarlyEnd {
    const char* name;
    int16_t mode;
    // The action's settings and what the user answers.
    std::function<void(const std::string& folder)> given;
    Strings prompts;
    // The data file asked for.
    std::size_t dialogs;
};

class ReplayEndsEarly : public Automated, public ::testing::WithParamInterface<EarlyEnd> {};

}  // namespace

TEST_P(ReplayEndsEarly, ChangesNoShowAndClearsTheReplay) {
    const EarlyEnd& c = GetParam();
    TwoItems();
    c.given(Folder());
    Keep(c.mode);
    ReplayFirst();
    EXPECT_EQ(Prompts(), c.prompts);
    EXPECT_EQ(pf::script::Dialogs().size(), c.dialogs);
    EXPECT_EQ(gTN, 2);
    EXPECT_EQ(FileImageLength, 0);
    EXPECT_EQ(AutoActionNumber, 0);
    EXPECT_EQ(AutoActionRunning, 0);
    EXPECT_EQ(CurrentDoc, DocShow);
    // No merge or compare left waiting for the next delimited file opened.
    EXPECT_NE(ChooseRequester, RequesterImportMerge);
    EXPECT_NE(ChooseRequester, RequesterImportCompare);
    EXPECT_EQ(SpecialQueue(0), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Replays, ReplayEndsEarly,
    ::testing::Values(EarlyEnd{"ExportOfSelectedRowsWithNoneSelected",
                               Export::AutoModeCommaExport,
                               [](const std::string&) {
                                   ExportSelectedOnly = 1;
                                   pf::script::QueueMsgBoxAnswer(pf::vbOK);
                               },
                               {NoRows},
                               0},
                      EarlyEnd{"DataFileDialogCancelled",
                               Export::AutoModeImport,
                               [](const std::string&) { pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel()); },
                               {},
                               1},
                      EarlyEnd{"CompareWithAFileOfTheWrongKind",
                               Export::AutoModeCompare,
                               [](const std::string& folder) {
                                   std::ofstream(folder + "old.qwl", std::ios::binary)
                                       << "Qwendolrake/Win Layout File\r\n";
                                   pf::script::QueueDialogAnswer(pf::DialogAnswer::File(folder + "old.qwl"));
                                   pf::script::QueueMsgBoxAnswer(pf::vbOK);
                               },
                               {"Sorry!\r\nWrong kind of file for this automated action"},
                               1},
                      EarlyEnd{"CompareWithNoColumnToMatchBy",
                               Export::AutoModeCompare,
                               [](const std::string& folder) {
                                   ImportFieldCount = 2;
                                   ImportMap(1, MapCategory) = ChannelCategory;
                                   ImportMap(2, MapCategory) = NoCategory;
                                   std::ofstream(folder + "channels.tab", std::ios::binary) << "5\tx\r\n6\ty\r\n";
                                   pf::script::QueueDialogAnswer(pf::DialogAnswer::File(folder + "channels.tab"));
                                   pf::script::QueueMsgBoxAnswer(pf::vbOK);
                               },
                               {"No useful matching categories are available,\r\nso you cannot merge or compare!"},
                               1},
                      // The repeated IDs leave nothing to match by: no record is added as unmatched.
                      EarlyEnd{"MergeWhoseOnlyMethodRepeatsItsIds",
                               Export::AutoModeMerge,
                               [](const std::string& folder) {
                                   ImportFieldCount = 2;
                                   ImportMap(1, MapCategory) = ExternalIdCategory;
                                   ImportMap(2, MapCategory) = ChannelCategory;
                                   ImportMap(1, MapUse) = ImportMap(2, MapUse) = -1;
                                   ScratchList(MergeAddUnmatched) = -1;
                                   MatchByExternalId = MatchAnyMethod = -1;
                                   std::ofstream(folder + "ids.tab", std::ios::binary) << "X1\t5\r\nX1\t6\r\n";
                                   pf::script::QueueDialogAnswer(pf::DialogAnswer::File(folder + "ids.tab"));
                                   pf::script::QueueMsgBoxAnswer(pf::vbOK);
                               },
                               {"There are duplicate External IDs"},
                               1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Automated, AnEmptyAutomatedMenuReplaysNothing) {
    File2::GetFileList(AutoActionFiles);
    pf::user::ChooseMenu(TheDisplayWnd().AutomatedItem[0]);
    EXPECT_EQ(SpecialQueue(0), 0);
    EXPECT_EQ(AutoActionNumber, 0);
}

namespace {

// Units at FOH 1 and FOH 2, no channels; the map of records of these fields.
void PositionsAndUnits(const std::vector<int>& fields) {
    ListRows({AddTypedItem({{PositionCategory, "FOH"}, {UnitCategory, "1"}}),
              AddTypedItem({{PositionCategory, "FOH"}, {UnitCategory, "2"}})});
    const int count = int(fields.size());
    ImportFieldCount = int16_t(count);
    for (int n = 1; n <= MapFields; ++n) {
        ImportMap(n, MapCategory) = n <= count ? int16_t(fields[std::size_t(n - 1)]) : int16_t(NoCategory);
        ImportMap(n, MapUse) = int16_t(n <= count ? -1 : 0);
    }
}

}  // namespace

TEST_F(Automated, AMergeWithRepeatedExternalIdsMatchesByTheOtherMethods) {
    PositionsAndUnits({ExternalIdCategory, PositionCategory, UnitCategory, ChannelCategory});
    ScratchList(int(MergeCategories) + ChannelCategory) = -1;
    MatchByExternalId = MatchHasPosition = MatchHasUnit = MatchAnyMethod = -1;
    AutoDataPath = Write("merge.tab", "X1\tFOH\t1\t5\r\nX1\tFOH\t2\t6\r\n");
    Keep(Export::AutoModeMerge);
    MatchByExternalId = MatchHasPosition = MatchHasUnit = MatchAnyMethod = 0;

    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(AutoDataPath));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    ReplayFirst();
    EXPECT_EQ(Prompts(), Strings{"There are duplicate External IDs"});
    ASSERT_EQ(gTN, 2);
    EXPECT_EQ(QW1::FNMakeStringStr(0, ChannelCategory), "(5)");
    EXPECT_EQ(QW1::FNMakeStringStr(1, ChannelCategory), "(6)");
    EXPECT_EQ(MatchByExternalId, 0);
    EXPECT_EQ(AutoActionNumber, 0);
    EXPECT_EQ(AutoActionRunning, 0);
    EXPECT_EQ(FileImageLength, 0);
}

TEST_F(Automated, ACompareRightAfterStartUpMatchesByItsMap) {
    PositionsAndUnits({PositionCategory, UnitCategory, ChannelCategory});
    AutoDataPath = Write("compare.tab", "FOH\t1\t5\r\n");
    Keep(Export::AutoModeCompare);
    ASSERT_EQ(MatchAnyMethod, 0);
    ScratchLongs(0) = ScratchLongs(1) = 77;

    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(AutoDataPath));
    ReplayFirst();
    // The unit at FOH 1 matched the record, its channel differing; FOH 2 matched none.
    EXPECT_GT(ScratchLongs(0), 0);
    EXPECT_NE(ScratchLongs(0) & ChannelBit, 0);
    EXPECT_EQ(ScratchLongs(1), -1);
    EXPECT_EQ(gTN, 2);
    EXPECT_EQ(AutoActionNumber, 0);
    EXPECT_EQ(AutoActionRunning, 0);
    EXPECT_EQ(FileImageLength, 0);
    EXPECT_EQ(CurrentDoc, DocShow);
}

// The scan for repeated IDs reads the file before the comparison does.
TEST_F(Automated, ACompareWithAnIdColumnReportsTheChangedUnitAlone) {
    PositionsAndUnits({ItemIdCategory, PositionCategory, UnitCategory, ChannelCategory});
    ItemIds(0) = 101;
    ItemIds(1) = 102;
    AutoDataPath = Write("compare.csv", "101,FOH,1,\r\n102,FOH,2,5\r\n");
    Keep(Export::AutoModeCompare);

    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(AutoDataPath));
    ReplayFirst();
    EXPECT_TRUE(Prompts().empty());
    EXPECT_EQ(ScratchLongs(0), 0) << "the same";
    EXPECT_EQ(ScratchLongs(1), ChannelBit);
    EXPECT_EQ(gTN, 2);
}

TEST_F(Automated, AComparisonPutsTheShowBackUnchanged) {
    PositionsAndUnits({PositionCategory, UnitCategory, ChannelCategory});
    AutoDataPath = Write("compare.tab", "FOH\t1\t5\r\nFOH\t3\t7\r\n");
    Keep(Export::AutoModeCompare);
    DocDirty(DocShow) = 0;
    ShowChanged = 0;

    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(AutoDataPath));
    ReplayFirst();
    EXPECT_GT(ScratchLongs(0), 0) << "compared";
    EXPECT_EQ(gTN, 2);
    EXPECT_EQ(DocDirty(DocShow), 0) << "no save question for a comparison";
    EXPECT_EQ(ShowChanged, 0);
}

namespace {

// A replayed action on thirty records of a trouble: what the user is told
// and the items after it.
struct ReplayCase {
    const char* name;
    int16_t mode;
    Strings prompts;
    int16_t items;
};
// Names past a phrase, each unit's Position and Purpose.
class LongNamesReplay : public Automated, public ::testing::WithParamInterface<ReplayCase> {};

std::string Note(int k) { return "note " + std::to_string(k) + std::string(120, '.'); }

const std::string FirstCut = "Sorry!\r\nThis text was too long:\r\n" + Note(31) +
                             "\r\nIt has been shortened to 80 char.";

// The other 59 names cut, each once though a Position is read to match and
// again to store, the first ten named.
const std::string CutsCounted = [] {
    Strings others;
    for (int k = 1; k <= 5; ++k) others.insert(others.end(), {Note(k), Note(k + 31)});
    return LeftOutCount(FirstCut, 59, others, 49);
}();

}  // namespace

// A merge and a compare cut each record's names to a phrase's width, as an
// import does, tell of the first (the first record's Position) and count the
// rest; both runs end, their replay done.
TEST_P(LongNamesReplay, TellsOfTheFirstNameCutAtMostAndEnds) {
    const ReplayCase& c = GetParam();
    PositionsAndUnits({PositionCategory, UnitCategory, PurposeCategory, ChannelCategory});
    MatchHasPosition = MatchHasUnit = MatchHasPurpose = MatchAnyMethod = -1;
    ScratchList(MergeAddUnmatched) = -1;
    std::string records;
    for (int k = 1; k <= 30; ++k) records += Note(k + 30) + "\t1\t" + Note(k) + "\t" + std::to_string(k) + "\r\n";
    AutoDataPath = Write("long.tab", records);
    Keep(c.mode);

    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(AutoDataPath));
    for (std::size_t k = 0; k < c.prompts.size(); ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    ReplayFirst();
    EXPECT_EQ(Prompts(), c.prompts);
    ASSERT_EQ(gTN, c.items);
    for (int item = 2; item < gTN; ++item) {
        EXPECT_EQ(QW1::FNMakeStringStr(item, PositionCategory), Note(item + 29).substr(0, 80)) << item;
        EXPECT_EQ(QW1::FNMakeStringStr(item, PurposeCategory), Note(item - 1).substr(0, 80)) << item;
    }
    EXPECT_EQ(AutoActionNumber, 0);
    EXPECT_EQ(AutoActionRunning, 0);
    EXPECT_EQ(FileImageLength, 0);
    EXPECT_EQ(TroubleTelling, TellEachTrouble);
}

INSTANTIATE_TEST_SUITE_P(Modes, LongNamesReplay,
                         ::testing::Values(ReplayCase{"Merge", Export::AutoModeMerge, {FirstCut, CutsCounted}, 32},
                                           ReplayCase{"Compare", Export::AutoModeCompare, {FirstCut, CutsCounted}, 2}),
                         [](const auto& row) { return std::string(row.param.name); });

namespace {

class TroubledReplay : public Automated, public ::testing::WithParamInterface<ReplayCase> {};

const std::string TBDBox = "Sorry!\r\n\"TBD\"\r\nis not a valid entry for Channel" + std::string(23, ' ');

}  // namespace

// Thirty records whose Channel no unit takes, replayed as a merge (each
// record added) and a compare (each record a unit of the file alone): one
// box, saying that the rest will not be shown. (An import's replay reads its
// records as Import Data does.)
TEST_P(TroubledReplay, ShowsOneBoxForManyUnreadableEntries) {
    const ReplayCase& c = GetParam();
    PositionsAndUnits({PositionCategory, UnitCategory, ChannelCategory});
    MatchHasPosition = MatchHasUnit = MatchAnyMethod = -1;
    ScratchList(MergeAddUnmatched) = -1;
    ScratchList(int(MergeCategories) + ChannelCategory) = -1;
    std::string records;
    for (int k = 1; k <= 30; ++k) records += "Pipe " + std::to_string(k) + "\t1\tTBD\r\n";
    AutoDataPath = Write("tbd.tab", records);
    Keep(c.mode);

    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(AutoDataPath));
    for (std::size_t k = 0; k < c.prompts.size(); ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    ReplayFirst();
    EXPECT_EQ(Prompts(), c.prompts);
    EXPECT_EQ(gTN, c.items);
    for (int item = 0; item < gTN; ++item) EXPECT_EQ(ItemTable(item, ChannelCategory), 0) << item;
    EXPECT_EQ(AutoActionRunning, 0);
    EXPECT_EQ(TroubleTelling, TellEachTrouble);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TroubledReplay,
    ::testing::Values(
        ReplayCase{"Merge", Export::AutoModeMerge, {TBDBox + "\r\nAny more in this merge will not be shown."}, 32},
        ReplayCase{
            "Compare", Export::AutoModeCompare, {TBDBox + "\r\nAny more in this comparison will not be shown."}, 2}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Automated, AMergeOfTextEndsWithTheOfferAndYesKeepsIt) {
    PositionsAndUnits({PositionCategory, UnitCategory, ChannelCategory});
    MatchHasPosition = MatchHasUnit = MatchAnyMethod = -1;
    AutoDataPath = Write("merge.tab", "FOH\t1\t5\r\n");
    File2::GetFile("merge.tab", Folder());
    OtherFileKind = FileTabText;
    ImportSeparator = 9;
    // As the File Merge window's OK starts it.
    Misc::WorksheetSave();
    Merge::StartImportMerge(0);
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Auto() + "Merge.qwa"));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    for (int turn = 0; turn < 10 && SpecialQueue(0) > 0; ++turn) idle_.CheckNulls();
    EXPECT_EQ(Prompts().at(0), Offer);
    const std::string kept = pf::ReadAll(Auto() + "Merge.qwa");
    EXPECT_EQ(std::count(kept.begin(), kept.end(), '\n'), 238);
    EXPECT_EQ(AutoFileList(1), "Merge.qwa");
}

namespace {

// An import or a compare done through its windows, the offer answered by
// yes() (queued where the road asks it); then what its replay did.
struct OfferedRoad {
    const char* name;
    const char* modeLine;
    std::function<void(const std::string& data, const std::function<void()>& yes)> road;
    // The questions and notes of the replay, answered.
    std::vector<int> replayAnswers;
    std::function<void()> afterReplay;
};

class OfferedAction : public Automated, public ::testing::WithParamInterface<OfferedRoad> {};

// The Importing window: the map suggested from the label record, which is skipped.
void SuggestedFromTheLabels() {
    pf::script::QueueModal([](pf::Form& f) {
        auto& w = static_cast<ImportWnd&>(f);
        pf::user::Click(w.ImptSuggestBtn);
        pf::user::Click(w.ImptFirstRecBtn);
        pf::user::Click(w.ImptOKBtn);
    });
}

}  // namespace

TEST_P(OfferedAction, KeepsItsModeAndDataFileAndReplaysAskingForIt) {
    const OfferedRoad& c = GetParam();
    const std::string data = Write("data.tab", "Position\tUnit#\tChannel\r\nFOH\t1\t5\r\nFOH\t2\t6\r\n");
    c.road(data, [this] {
        pf::script::QueueMsgBoxAnswer(pf::vbYes);
        pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Auto() + "Kept.qwa"));
        pf::script::QueueMsgBoxAnswer(pf::vbOK);  // how to replay it
    });
    const Strings kept = [&] {
        Strings lines;
        const std::string bytes = pf::ReadAll(Auto() + "Kept.qwa");
        for (std::size_t from = 0, end; (end = bytes.find("\r\n", from)) != std::string::npos; from = end + 2)
            lines.push_back(bytes.substr(from, end - from));
        return lines;
    }();
    ASSERT_GE(kept.size(), 3u);
    EXPECT_EQ(kept[1], c.modeLine);
    EXPECT_EQ(kept[kept.size() - 2], data);
    EXPECT_EQ(AutoFileList(1), "Kept.qwa");

    // Settings changed since: the replay puts back the stored ones.
    pf::script::Reset();
    AutoDataPath.clear();
    ImportSkipFirst = 0;
    ImportMap.Fill(0);
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(data));
    for (int answer : c.replayAnswers) pf::script::QueueMsgBoxAnswer(answer);
    ReplayFirst();
    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    EXPECT_EQ(pf::script::Dialogs()[0].settings.fileName, data);
    const Strings prompts = Prompts();
    EXPECT_EQ(std::count(prompts.begin(), prompts.end(), Offer), 0);
    c.afterReplay();
    EXPECT_EQ(AutoActionNumber, 0);
    EXPECT_EQ(AutoActionRunning, 0);
    EXPECT_EQ(CurrentDoc, DocShow);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, OfferedAction,
    ::testing::Values(OfferedRoad{"Import",
                                  " 1 ",
                                  [](const std::string& data, const std::function<void()>& yes) {
                                      SuggestedFromTheLabels();
                                      pf::script::QueueDialogAnswer(pf::DialogAnswer::File(data));
                                      pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the count of items added
                                      yes();
                                      pf::user::ChooseMenu(TheDisplayWnd().ImportDataItem);
                                  },
                                  // The imported show not saved, the tab note, the count of items added.
                                  {pf::vbNo, pf::vbOK, pf::vbOK},
                                  [] {
                                      // Added to the show again, the label record skipped, by the map kept.
                                      ASSERT_EQ(gTN, 4);
                                      EXPECT_EQ(QW1::FNMakeStringStr(3, PositionCategory), "FOH");
                                      EXPECT_EQ(QW1::FNMakeStringStr(3, ChannelCategory), "(6)");
                                  }},
                      OfferedRoad{"Compare",
                                  " 3 ",
                                  [](const std::string& data, const std::function<void()>& yes) {
                                      PositionsAndUnits({});
                                      gReportWhere = ReportToClipboard;
                                      SuggestedFromTheLabels();
                                      pf::script::QueueModal([](pf::Form& f) {
                                          pf::user::Click(static_cast<MatchingMethodWnd&>(f).MatchOKBtn);
                                      });
                                      pf::script::QueueModal([](pf::Form& f) {
                                          auto& w = static_cast<CompareWnd&>(f);
                                          pf::user::Click(w.ChngItemsBtn);
                                          pf::user::Click(w.CompareOKBtn);
                                      });
                                      pf::script::QueueDialogAnswer(pf::DialogAnswer::File(data));
                                      yes();
                                      pf::user::ChooseMenu(TheDisplayWnd().CompareItem);
                                      ScratchLongs(0) = ScratchLongs(1) = 0;
                                  },
                                  {},
                                  [] {
                                      // Both units matched a record, each with its channel differing.
                                      EXPECT_NE(ScratchLongs(0) & ChannelBit, 0);
                                      EXPECT_NE(ScratchLongs(1) & ChannelBit, 0);
                                      EXPECT_EQ(gTN, 2);
                                  }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace replay_test
