// tests/app/deferred_actions_test.cpp: the dispatcher takes one queued code
// per call and ends with the normal pointer; held or busy, it takes none; a
// code without an action is only consumed; codes 50 and 51 sort new names
// and find the highest numbers; the command-line file opens once;
// the Sorting window holds the codes and code 60 opens the Worksheet Columns
// window; code 52 converts a version-2 show's dimmers once the show is read;
// code 102 assigns dimmers and reports their use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/DetectIdleTimeWnd.h"
#include "app/wiring.h"
#include "checks/ReportsWnd.h"
#include "core/common.h"
#include "dimmers/ControlWnd.h"
#include "files/open_save.h"
#include "model/bulk_run.h"
#include "model/dimmer_storage.h"
#include "model/phrase_lists.h"
#include "model/special_queue.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "prefs/SortingWnd.h"
#include "state/auto_assign_state.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/WorkColumnsWnd.h"
#include "worksheet/editing/AddingUnitsWnd.h"
#include "worksheet/editing/FreeSpaceWnd.h"
#include "worksheet/pop_special.h"

namespace deferred_actions_test {

namespace {

std::vector<int16_t> Waiting() {
    std::vector<int16_t> codes;
    for (int k = 1; k <= SpecialQueue(0); ++k) codes.push_back(SpecialQueue(k));
    return codes;
}

class Dispatcher : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        idle_.Load();
        idle_.DetectIdleTimeCtrl.SetEnabled(false);
        pf::SetScreenMousePointer(pf::vbHourglass);
    }
    void TearDown() override {
        if (LoadedWindow<AddingUnitsWnd>()) ExistingWindow<AddingUnitsWnd>()->Unload();
        File4::Roads() = saved_;
        ShowTables::TearDown();
    }

    void WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream(Folder() + name, std::ios::binary) << bytes;
    }

    DetectIdleTimeWnd idle_;
    File4::DocumentRoads saved_ = File4::Roads();
};

using Codes = std::vector<int16_t>;

}  // namespace

TEST_F(Dispatcher, AnEmptyQueueLeavesEvenThePointerAlone) {
    idle_.CheckNulls();
    EXPECT_EQ(pf::ScreenMousePointer(), pf::vbHourglass);
    EXPECT_EQ(SpecialQueue(0), 0);
}

TEST_F(Dispatcher, TakesOneCodePerCallAndEndsWithTheNormalPointer) {
    for (int16_t code : {999, 998}) QW2::PushSpecial(code);
    idle_.CheckNulls();
    EXPECT_EQ(Waiting(), (Codes{998}));
    EXPECT_EQ(pf::ScreenMousePointer(), pf::vbDefault);
}

// Codes outside the table (2 among them, between the Free Space refresh and
// the counting chain) are only consumed.
class CodeWithoutAction : public Dispatcher, public ::testing::WithParamInterface<int16_t> {};

TEST_P(CodeWithoutAction, IsConsumedAndOnlySetsTheNormalPointer) {
    QW2::PushSpecial(GetParam());
    idle_.CheckNulls();
    EXPECT_EQ(SpecialQueue(0), 0);
    EXPECT_EQ(pf::ScreenMousePointer(), pf::vbDefault);
    EXPECT_TRUE(pf::script::Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Codes, CodeWithoutAction, ::testing::Values(999, -5, 2));

TEST_F(Dispatcher, HeldCodesWaitUntilTheHoldEnds) {
    QW2::PushSpecial(ActionRecomputeHighs);
    SpecialsOnHold = -1;
    idle_.CheckNulls();
    EXPECT_EQ(Waiting(), (Codes{ActionRecomputeHighs}));
    EXPECT_EQ(pf::ScreenMousePointer(), pf::vbHourglass);
    SpecialsOnHold = 0;
    idle_.CheckNulls();
    EXPECT_EQ(SpecialQueue(0), 0);
}

// An import-merge whose road an error ended short of its end left its run
// open: once no turn of it is queued the idle run ends it, and each later
// command tells its own troubles again. A run of one call is its own to end.
TEST_F(Dispatcher, ARunLeftOpenWithNoTurnQueuedIsEnded) {
    {
        const BulkRun oneCall;
        idle_.CheckNulls();
        EXPECT_EQ(TroubleTelling, TellFirstCountRest);
    }
    BulkRun::Begin("merge");
    QW2::PushSpecial(999);
    idle_.CheckNulls();
    EXPECT_EQ(TroubleTelling, TellFirstOnly) << "its turn was still queued";
    idle_.CheckNulls();
    EXPECT_EQ(TroubleTelling, TellEachTrouble);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    for (int command = 0; command < 2; ++command) {
        const pf::CommandScope scope;
        pf::MsgBox("Sorry!\r\nNothing was moved.");
    }
    EXPECT_EQ(pf::script::Messages().size(), 2u);
}

TEST_F(Dispatcher, NoCodeIsTakenWhileAShowIsWrittenOrRead) {
    QW2::PushSpecial(ActionRecomputeHighs);
    ShowFileBusy = -1;
    idle_.CheckNulls();
    EXPECT_EQ(Waiting(), (Codes{ActionRecomputeHighs}));
    ShowFileBusy = 0;
    SaveInProgress = -1;
    idle_.CheckNulls();
    EXPECT_EQ(Waiting(), (Codes{ActionRecomputeHighs}));
}

// The reader of a version-2 show posts code 52 as soon as it knows the file;
// the conversion must see every range the rest of the file brings.
TEST_F(Dispatcher, Code52WaitsForTheWholeVersion2ShowBeforeConverting) {
    ShowFileBusy = -1;
    QW2::PushSpecial(ActionConvertV2Dimmers);
    DimmerRanges(SystemA)(1, RangeStart) = 1;
    DimmerRanges(SystemA)(1, RangeEnd) = 12;
    RecountRanges(SystemA);
    idle_.CheckNulls();
    EXPECT_EQ(Waiting(), (Codes{ActionConvertV2Dimmers}));
    EXPECT_EQ(DimmerDetails(0, 0), 0);

    DimmerRanges(SystemA)(2, RangeStart) = 101;
    DimmerRanges(SystemA)(2, RangeEnd) = 106;
    RecountRanges(SystemA);
    BadDimmersV2(0) = 104;
    BadDimmerLastV2 = 0;
    ShowFileBusy = 0;
    idle_.CheckNulls();
    EXPECT_EQ(SpecialQueue(0), 0);
    EXPECT_EQ(DimmerDetails(0, 0), 18);
    EXPECT_EQ(DimmerDetails(16, DetailNumber), 104);
    EXPECT_EQ(DimmerDetails(16, DetailStatus), 1);
}

TEST_F(Dispatcher, NewNamesAreSortedIntoTheirListByCode50) {
    constexpr int16_t list = 3;  // kept alphabetized from the factory
    for (const char* name : {"Zeta", "Alpha"}) QW1::FNOneFifty(name, list, 0);
    ASSERT_EQ(Waiting(), (Codes{ActionResortLists}));
    idle_.CheckNulls();
    EXPECT_EQ(ListNeedsSort(list), 0);
    EXPECT_EQ(PhraseText(CategoryOrderPointers(1, list), list), "Alpha");
}

// The highest numbers after an edit: what a cell edit or Adding Units posts.
TEST_F(Dispatcher, Code51FindsTheHighestAndLowestNumbersOfEachSystem) {
    AddItem({{ChannelCategory, 340}, {DimmerCategory, 12}});
    AddItem({{ChannelCategory, 7}, {DimmerCategory, 96}});
    AddItem({{SystemCategory, 1}, {ChannelCategory, 500}});
    QW2::PushSpecial(ActionRecomputeHighs);
    idle_.CheckNulls();
    EXPECT_EQ(HighNums(0, ChannelCategory), 340);
    EXPECT_EQ(HighNums(0, DimmerCategory), 96);
    EXPECT_EQ(HighNums(1, ChannelCategory), 500);
    EXPECT_EQ(SpecialQueue(0), 0);
}

TEST_F(Dispatcher, TheCommandLineFileOpensOnce) {
    std::filesystem::copy_file(std::string(QW_TEST_DATA) + "/files/small_show.qw3", Folder() + "x.qw3");
    CommandLineFile = "%" + Folder() + "x.qw3";
    PostCommandLineFile();
    PostCommandLineFile();  // a later paint posts nothing more
    EXPECT_EQ(Waiting(), (Codes{ActionOpenCommandLineFile}));
    EXPECT_EQ(CommandLineFile, Folder() + "x.qw3");
    idle_.CheckNulls();
    EXPECT_EQ(DocNames(DocShow), "x.qw3");
    EXPECT_EQ(DocFolders(DocShow), Folder());
    EXPECT_EQ(CommandLineFile, "");
    PostCommandLineFile();
    EXPECT_EQ(Waiting(), (Codes{ActionRelabelViewButtons}));  // the opened show's view buttons, not the file again
}

TEST_F(Dispatcher, OnlyTheFirstPaintTakesTheCommandLine) {
    CommandLineFile = "%%Odd.qw3";
    PostCommandLineFile();
    EXPECT_EQ(Display3::FNPopSpecial(), ActionOpenCommandLineFile);
    PostCommandLineFile();
    EXPECT_EQ(CommandLineFile, "%Odd.qw3");
    EXPECT_EQ(Waiting(), Codes{});
}

TEST_F(Dispatcher, TheCommandLineIsEmptiedBeforeTheFileOpens) {
    WriteFile("notes.qwl", "Qwendolrake/Win Layout File\r\n");
    std::string seen = "not read";
    File4::Roads().readLayouts = [&seen](const std::string&, const std::string&) -> int16_t {
        seen = CommandLineFile;
        return -1;
    };
    CommandLineFile = Folder() + "notes.qwl";
    PostCommandLineFile();
    idle_.CheckNulls();
    EXPECT_EQ(seen, "");
}

TEST_F(Dispatcher, AnActionUnderWayStartsNoOtherInsideIt) {
    // The layout reader stands for a modal window an action keeps open: the
    // idle runs inside it find the dispatcher busy.
    WriteFile("notes.qwl", "Qwendolrake/Win Layout File\r\n");
    Codes inside;
    File4::Roads().readLayouts = [&](const std::string&, const std::string&) -> int16_t {
        idle_.CheckNulls();
        inside = Waiting();
        return -1;
    };
    CommandLineFile = Folder() + "notes.qwl";
    PostCommandLineFile();
    QW2::PushSpecial(ActionRecomputeHighs);
    idle_.CheckNulls();
    EXPECT_EQ(inside, (Codes{ActionRecomputeHighs}));
    idle_.CheckNulls();
    EXPECT_EQ(SpecialQueue(0), 0);
}

TEST_F(Dispatcher, Code300HandsTheChosenNameToTheAddingUnitsField) {
    ChooseRequester = RequesterAddingUnits;
    ChosenEditIndex = 2;
    ChosenName = "Front";
    QW2::PushSpecial(ActionHandBackChosenName);
    idle_.CheckNulls();
    ASSERT_TRUE(LoadedWindow<AddingUnitsWnd>());
    EXPECT_EQ(TheAddingUnitsWnd().AddingEdit[2].Text(), "Front");
    EXPECT_EQ(pf::ScreenMousePointer(), pf::vbDefault);
}

TEST_F(Dispatcher, Code300ForARequesterWithoutAWindowOpensNothing) {
    ChooseRequester = 12;
    ChosenName = "Front";
    QW2::PushSpecial(ActionHandBackChosenName);
    idle_.CheckNulls();
    EXPECT_FALSE(LoadedWindow<AddingUnitsWnd>());
    EXPECT_EQ(pf::ScreenMousePointer(), pf::vbDefault);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(Dispatcher, Code1RefreshesTheFreeSpaceFiguresOnlyWhileTheWindowIsShown) {
    FreeSpaceWnd& w = TheFreeSpaceWnd();
    w.Show();
    gTN = 7;
    QW2::PushSpecial(ActionRefreshFreeSpace);
    idle_.CheckNulls();
    EXPECT_EQ(w.FreeUnitsN.Caption(), "4993");
    EXPECT_EQ(w.TotalUnitsN.Caption(), "7");
    w.Unload();
    gTN = 9;
    QW2::PushSpecial(ActionRefreshFreeSpace);
    idle_.CheckNulls();
    EXPECT_EQ(SpecialQueue(0), 0);
    EXPECT_EQ(w.TotalUnitsN.Caption(), "7");
    EXPECT_FALSE(LoadedWindow<FreeSpaceWnd>());
    ReleaseWindow<FreeSpaceWnd>();
}

TEST_F(Dispatcher, Code54RelabelsTheViewButtons) {
    TheDisplayWnd().ViewBtn11.SetCaption("");
    ToolbarSet = -1;
    QW2::PushSpecial(ActionRelabelViewButtons);
    idle_.CheckNulls();
    EXPECT_EQ(TheDisplayWnd().ViewBtn11.Caption(), "Clr");
    EXPECT_EQ(TheDisplayWnd().ViewBtn16.Caption(), "CktN");
    ReleaseWindow<DisplayWnd>();
}

TEST_F(Dispatcher, Code54InPageLayoutModeDoesNothing) {
    TheDisplayWnd().ViewBtn11.SetCaption("");
    gWorkMode = 1;
    QW2::PushSpecial(ActionRelabelViewButtons);
    idle_.CheckNulls();
    EXPECT_EQ(TheDisplayWnd().ViewBtn11.Caption(), "");
    EXPECT_EQ(SpecialQueue(0), 0);
    ReleaseWindow<DisplayWnd>();
}

// The settings windows the dispatcher meets: the Sorting window holds every
// code until its OK; code 60 opens the Worksheet Columns window.
namespace {

class SettingsWindowsAndTheDispatcher : public MainWindowShown {
protected:
    void SetUp() override {
        MainWindowShown::SetUp();
        idle_.Load();
        idle_.DetectIdleTimeCtrl.SetEnabled(false);
    }
    void TearDown() override {
        ReleaseWindow<SortingWnd>();
        ReleaseWindow<WorkColumnsWnd>();
        MainWindowShown::TearDown();
    }
    DetectIdleTimeWnd idle_;
};

}  // namespace

TEST_F(SettingsWindowsAndTheDispatcher, AQueuedCodeWaitsUntilTheSortingWindowsOk) {
    QW2::PushSpecial(ActionRefreshFreeSpace);
    pf::script::QueueModal([this](pf::Form& f) {
        idle_.CheckNulls();
        EXPECT_EQ(Waiting(), (Codes{ActionRefreshFreeSpace}));
        pf::user::Click(dynamic_cast<SortingWnd&>(f).SortOKBtn);
    });
    pf::user::ChooseMenu(TheDisplayWnd().SortingItem);
    idle_.CheckNulls();
    EXPECT_EQ(SpecialQueue(0), 0);
}

TEST_F(SettingsWindowsAndTheDispatcher, Code60OpensTheWorksheetColumnsWindow) {
    QW2::PushSpecial(ActionOpenWorkColumns);
    pf::script::QueueModal([](pf::Form& f) { pf::user::Click(dynamic_cast<WorkColumnsWnd&>(f).WCOkBtn); });
    idle_.CheckNulls();
    EXPECT_EQ(pf::script::ModalWindows(), (std::vector<std::string>{"WorkColumnsWnd"}));
    EXPECT_EQ(SpecialQueue(0), 0);
}

// Code 102: automatic dimmer assigning with the choices as its window leaves
// them, the system's ranges in their own order again, the report, and the
// worksheet's view back.
namespace {

class DimmerAssigningAndTheDispatcher : public MainWindowShown {
protected:
    void SetUp() override {
        MainWindowShown::SetUp();
        Init::ConnectReportsWindow();
        idle_.Load();
        idle_.DetectIdleTimeCtrl.SetEnabled(false);
        AutoAssignTo = AssignAllKinds;
        AutoAssignMethod = AssignAddRanges;
        AutoAssignCapacities(1) = 2400;
        AutoAssignCapacities(2) = 1200;
        AddItem({{ChannelCategory, 50}, {WattageCategory, 1000}});
        AddItem({{ChannelCategory, 50}, {WattageCategory, 1000}});
    }
    void TearDown() override {
        ReleaseWindow<ControlWnd>();
        ReleaseWindow<ReportsWnd>();
        MainWindowShown::TearDown();
    }
    void Assign() {
        Misc::WorksheetSave();
        gProgressType = 1;
        QW2::PushSpecial(ActionAutoAssignDimmers);
        idle_.CheckNulls();
    }
    DetectIdleTimeWnd idle_;
};

}  // namespace

TEST_F(DimmerAssigningAndTheDispatcher, Code102AssignsSortsReportsAndGivesTheWorksheetBack) {
    const int16_t view = gIT;
    Assign();
    // The used 2400 W range leads; the unused 1200 W one, without numbers, goes last.
    EXPECT_EQ(gHD(0), 2);
    EXPECT_EQ(DimmerRanges(0)(1, RangeCapacity), 2400);
    EXPECT_EQ(DimmerRangeLabels(0, 2), "(Not Needed)");
    for (int r = 1; r <= 2; ++r) EXPECT_EQ(DimmerRanges(0)(r, RangeSequence), 0);
    EXPECT_EQ(ItemTable(0, DimmerCategory), 10);
    EXPECT_EQ(TheReportsWnd().ReportTxt.Text(),
              "DIMMER USE REPORT\r\n\r\nSystem A:\r\n"
              "Description   Start#   End#     Capacity   #Used   #Avail\r\n"
              "-----------   ------   ----     --------   -----   ------\r\n"
              "** Added **   1        6         2,400w    1       5\r\n"
              "(Not Needed)                     1,200w            \r\n"
              "\r\n----- End of Report -----\r\n");
    EXPECT_EQ(gProgressType, 0);
    EXPECT_EQ(gIT, view);
    EXPECT_EQ(OutputForm, &TheDisplayWnd());
    EXPECT_EQ(pf::ScreenMousePointer(), pf::vbDefault);
    EXPECT_EQ(SpecialQueue(0), 0);
}

TEST_F(DimmerAssigningAndTheDispatcher, AnOpenDimmersWindowShowsTheNewRanges) {
    DimmerRangeLabels(0, 1) = "Old rack";
    DimmerRanges(0)(1, RangeStart) = 101;
    DimmerRanges(0)(1, RangeEnd) = 112;
    gHD(0) = 1;
    ControlWnd::Open();
    Assign();
    EXPECT_EQ(TheControlWnd().LabelEF.Text(), "** Added **");
    EXPECT_EQ(TheControlWnd().StartEF.Text(), "1");
    ReleaseWindow<ControlWnd>();
    EXPECT_EQ(DimmerRangeLabels(0, 1), "** Added **");
    EXPECT_EQ(DimmerRanges(0)(1, RangeStart), 1);
}

}  // namespace deferred_actions_test
