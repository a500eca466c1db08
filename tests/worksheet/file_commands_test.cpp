// tests/worksheet/file_commands_test.cpp: File > New, the recent files and
// Save as the main window gives them to the show-file routines.
#include <gtest/gtest.h>

#include <string>

#include "core/file_checks.h"
#include "files/file_kinds.h"
#include "files/file_paths.h"
#include "files/open_save.h"
#include "files/recent_files.h"
#include "files/save_show.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/msgbox.h"
#include "state/file_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/file_size_limit.h"
#include "support/main_window.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/DupeWnd.h"
#include "worksheet/editing/IfWnd.h"
#include "worksheet/file_commands.h"
#include "worksheet/menu_enabling.h"

namespace file_commands_test {

namespace {

using FileCommands = MainWindowShown;

TEST_F(FileCommands, NewOnAnUnchangedShowAsksNothingTwice) {
    gTN = 4;
    Display::NewShowCommand();
    Display::NewShowCommand();
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(gTN, 0);
    EXPECT_EQ(TheDisplayWnd().Caption(), "Qwendolrake 3: Untitled.qw3");
    EXPECT_EQ(CurrentDoc, DocShow);
    EXPECT_EQ(DocFolders(DocShow), pf::ProgramFolder());
}

TEST_F(FileCommands, NewWithAChangedShowAndCancelChangesNothing) {
    gTN = 4;
    DocNames(DocShow) = "Hamlet.qw3";
    DocDirty(DocShow) = -1;
    pf::script::QueueMsgBoxAnswer(pf::vbCancel);
    Display::NewShowCommand();
    EXPECT_EQ(gTN, 4);
    EXPECT_EQ(DocNames(DocShow), "Hamlet.qw3");
    EXPECT_EQ(DocDirty(DocShow), -1);
}

TEST_F(FileCommands, AnOpenedShowIsListedInTheWorksheetFromTheTop) {
    gTN = 3;
    for (int item = 0; item < gTN; ++item) ItemTable(item, 1) = int16_t(10 * (3 - item));  // channels 3, 2, 1
    ASSERT_TRUE(File4::FNSaveVer3File("Three.qw3", Folder(), -1));
    gTN = 0;
    gNF = -1;
    DocDirty(DocShow) = 0;
    TheDisplayWnd().DisWndVScroll.SetValue(0);
    RecentFiles(0) = Folder() + "Three.qw3";
    Display::OpenRecentCommand(0);
    EXPECT_EQ(gTN, 3);
    EXPECT_EQ(gNF, 2);  // every item, in the View All
    EXPECT_EQ(FullRedraw, -1);
    EXPECT_EQ(TheDisplayWnd().DisWndVScroll.Value(), 0);
    EXPECT_EQ(gProgressType, 0);
}

TEST_F(FileCommands, AnOpenedShowStartsWithAnEmptyEditLine) {
    gTN = 1;
    ItemTable(0, 1) = 10;
    ASSERT_TRUE(File4::FNSaveVer3File("One.qw3", Folder(), -1));
    DocDirty(DocShow) = 0;
    TheDisplayWnd().DisplayEditBox.SetText("Box Boom L");
    RecentFiles(0) = Folder() + "One.qw3";
    Display::OpenRecentCommand(0);
    ASSERT_EQ(gTN, 1);
    EXPECT_EQ(TheDisplayWnd().DisplayEditBox.Text(), "");
}

TEST_F(FileCommands, AMissingRecentFileIsReportedAndKeptInTheList) {
    const std::string gone = Folder() + "Gone.qw3";
    RecentFiles(0) = gone;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Display::OpenRecentCommand(0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Sorry!\r\n\r\n" + gone + "\r\ncould not be found!\r\n\r\nIt may have been moved\r\nor erased.");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly + pf::vbCritical);
    EXPECT_EQ(RecentFiles(0), gone);
}

TEST_F(FileCommands, RecentFilesAreListedByTheirWholePaths) {
    RecentFiles(0) = "/shows/Rock & Roll.qw3";
    RecentFiles(1) = "/shows/Lear.qw3";
    TheDisplayWnd().AdjustRecentItems();
    DisplayWnd& w = TheDisplayWnd();
    // A doubled "&" shows as one: no access key is taken from a path.
    EXPECT_EQ(w.RecentItem[0].Caption(), "/shows/Rock && Roll.qw3");
    EXPECT_EQ(w.RecentItem[1].Caption(), "/shows/Lear.qw3");
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(w.RecentItem[k].Visible(), k < 2) << k;
    EXPECT_TRUE(w.RecentDivider.Visible());
}

// The menu's entries follow the list as it rotates: each names the show it opens.
TEST_F(FileCommands, TheRecentEntriesNameTheShowsTheyOpenAfterEachOpening) {
    gTN = 1;
    ItemTable(0, 1) = 10;
    for (const char* name : {"One.qw3", "Two.qw3"}) {
        ASSERT_TRUE(File4::FNSaveVer3File(name, Folder(), -1));
        File5::RecentItems(Folder() + name);
    }
    DocDirty(DocShow) = 0;
    DisplayWnd& w = TheDisplayWnd();
    EXPECT_EQ(w.RecentItem[0].Caption(), Folder() + "Two.qw3");
    EXPECT_EQ(w.RecentItem[1].Caption(), Folder() + "One.qw3");
    Display::OpenRecentCommand(1);
    ASSERT_EQ(RecentFiles(0), Folder() + "One.qw3");
    for (int k = 0; k < 2; ++k) EXPECT_EQ(w.RecentItem[k].Caption(), RecentFiles(k)) << k;
    EXPECT_TRUE(w.RecentDivider.Visible());
}

// Clone and Search & Replace hold what they were opened with for the old
// show (Clone its category label): a new show closes them with the other
// tool windows.
class ToolWindowsAtOpen : public MainWindowShown {
protected:
    void TearDown() override {
        ReleaseWindow<DupeWnd>();
        ReleaseWindow<IfWnd>();
        MainWindowShown::TearDown();
    }
    static void OpenCloneAndSearch() {
        DupeWnd::Open();
        IfWnd::Open();
        ASSERT_TRUE(TheDupeWnd().Visible());
        ASSERT_TRUE(TheIfWnd().Visible());
    }
    static void ExpectBothClosed() {
        EXPECT_FALSE(LoadedWindow<DupeWnd>());
        EXPECT_FALSE(LoadedWindow<IfWnd>());
        EXPECT_EQ(WindowOpen(DupeWnd::WindowNumber), 0);
        EXPECT_EQ(WindowOpen(IfWnd::WindowNumber), 0);
    }
};

TEST_F(ToolWindowsAtOpen, FileOpenClosesTheCloneAndSearchWindows) {
    gTN = 1;
    ItemTable(0, 1) = 10;
    ASSERT_TRUE(File4::FNSaveVer3File("Next.qw3", Folder(), -1));
    DocDirty(DocShow) = 0;
    OpenCloneAndSearch();
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "Next.qw3"));
    Display::OpenShowCommand();
    ASSERT_EQ(DocNames(DocShow), "Next.qw3");
    ExpectBothClosed();
}

TEST_F(ToolWindowsAtOpen, FileNewClosesTheCloneAndSearchWindows) {
    OpenCloneAndSearch();
    Display::NewShowCommand();
    ExpectBothClosed();
}

TEST_F(FileCommands, SaveAfterNewAsksForANameAndCaptionsTheShow) {
    Display::NewShowCommand();
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "Lear.qw3"));
    Display::SaveShowCommand();
    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    EXPECT_TRUE(qw::FileExists(Folder() + "Lear.qw3"));
    EXPECT_EQ(TheDisplayWnd().Caption(), "Qwendolrake 3: Lear.qw3");
    EXPECT_EQ(DocNames(DocShow), "Lear.qw3");
    EXPECT_EQ(DocDirty(DocShow), 0);
}

TEST_F(FileCommands, SaveWhileCommaTextIsOpenWritesAShow) {
    CurrentDoc = DocCommaText;
    DocNames(DocCommaText) = "Data.csv";
    DocDirty(DocCommaText) = -1;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "Show.qw3"));
    Display::SaveShowCommand();
    EXPECT_EQ(CurrentDoc, DocShow);
    EXPECT_TRUE(qw::FileExists(Folder() + "Show.qw3"));
    EXPECT_EQ(DocNames(DocShow), "Show.qw3");
}

TEST_F(FileCommands, FileSaveOnAFullDiskLeavesTheShowChanged) {
    gTN = 1;
    ItemTable(0, 1) = 120;
    ASSERT_TRUE(File4::FNSaveVer3File("Show.qw3", Folder(), -1));
    const std::string before = pf::ReadAll(Folder() + "Show.qw3");
    ItemTable(0, 1) = 130;
    DocNames(DocShow) = SaveFileName = "Show.qw3";
    DocFolders(DocShow) = SaveFileFolder = Folder();
    DocDirty(DocShow) = -1;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    {
        FileSizeLimit limit(1024);
        pf::user::ChooseMenu(TheDisplayWnd().SaveItem);
    }
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry! The disk is full.");
    EXPECT_EQ(DocDirty(DocShow), -1);
    EXPECT_EQ(pf::ReadAll(Folder() + "Show.qw3"), before);
}

TEST_F(FileCommands, SaveAsFromAnOpenTextLeavesNothingMarkedChanged) {
    CurrentDoc = DocCommaText;
    DocNames(DocCommaText) = "Data.csv";
    DocFolders(DocCommaText) = Folder();
    DocDirty(DocCommaText) = -1;
    DocDirty(DocShow) = -1;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "Show.qw3"));
    Display::SaveShowAsCommand();
    EXPECT_EQ(CurrentDoc, DocShow);
    EXPECT_EQ(DocDirty(DocShow), 0);
    EXPECT_EQ(DocDirty(DocCommaText), 0);
    Adding::AdjustMenus();
    EXPECT_EQ(ShowChanged, 0);
}

TEST_F(FileCommands, ACancelledSaveAsKeepsTheOpenText) {
    CurrentDoc = DocTabText;
    DocNames(DocTabText) = "Data.tab";
    DocDirty(DocTabText) = -1;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    Display::SaveShowAsCommand();
    EXPECT_EQ(CurrentDoc, DocTabText);
    EXPECT_EQ(DocDirty(DocTabText), -1);
}

TEST_F(FileCommands, SaveRightAfterNewProposesUntitledInTheProgramFolder) {
    Display::NewShowCommand();
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    Display::SaveShowCommand();
    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    EXPECT_EQ(pf::script::Dialogs()[0].settings.fileName, pf::ProgramFolder() + "Untitled.qw3");
}

// What Save does with the name it would write under.
struct SaveTargetCase {
    const char* name;
    const char* file;      // the target's name
    const char* contents;  // the text the file holds, or null
    bool showFile;         // without contents: a show is there, or no file
    bool asks;             // Save asks for a show's name first
};

class SaveTarget : public FileCommands, public ::testing::WithParamInterface<SaveTargetCase> {};

TEST_P(SaveTarget, AShowIsWrittenOnlyUnderAShowsName) {
    const SaveTargetCase& c = GetParam();
    const std::string path = Folder() + c.file;
    gTN = 1;
    ItemTable(0, 1) = 120;
    if (c.contents) {
        pf::SafeWrite(path, c.contents);
    } else if (c.showFile) {
        ASSERT_TRUE(File4::FNSaveVer3File(c.file, Folder(), -1));
    }
    DocNames(DocShow) = c.file;
    DocFolders(DocShow) = Folder();
    SaveFileName = c.file;
    SaveFileFolder = Folder();
    DocDirty(DocShow) = -1;
    if (c.asks) pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "Chosen.qw3"));
    Display::SaveShowCommand();
    if (c.asks) {
        ASSERT_EQ(pf::script::Dialogs().size(), 1u);
        // The name offered keeps the show's name with a show's ending.
        const std::string offered = pf::script::Dialogs()[0].settings.fileName;
        EXPECT_EQ(offered.substr(offered.size() - 4), ".qw3");
        EXPECT_EQ(DocNames(DocShow), "Chosen.qw3");
        EXPECT_EQ(File2::FNGetFileKind("Chosen.qw3", Folder()), FileShow3);
        if (c.contents) EXPECT_EQ(pf::ReadAll(path), c.contents);
        else EXPECT_FALSE(qw::FileExists(path));
    } else {
        EXPECT_TRUE(pf::script::Dialogs().empty());
        EXPECT_EQ(File2::FNGetFileKind(c.file, Folder()), FileShow3);
        EXPECT_EQ(DocNames(DocShow), c.file);
    }
    EXPECT_EQ(DocDirty(DocShow), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveTarget,
    ::testing::Values(SaveTargetCase{"TabTextFile", "Data.tab", "Channel\tDimmer\r\n1\t2\r\n", false, true},
                      SaveTargetCase{"CommaTextUnderAShowEnding", "Data.qw3", "Channel,Dimmer\r\n1,2\r\n", false, true},
                      SaveTargetCase{"NoFileWithATextEnding", "Data.cma", nullptr, false, true},
                      SaveTargetCase{"NoFileWithAShowEnding", "Fresh.qw3", nullptr, false, false},
                      SaveTargetCase{"AShowFile", "Show.qw3", nullptr, true, false}),
    [](const auto& row) { return std::string(row.param.name); });

// Every road that opens a show names it in the caption.
struct OpenCaptionCase {
    const char* name;
    const char* file;
    bool readOnly;
    bool fromMenu;  // File > Open..., else the recent file
    const char* caption;
};

class OpenCaption : public FileCommands, public ::testing::WithParamInterface<OpenCaptionCase> {
protected:
    void TearDown() override {
        File4::Roads().readVer2Show = nullptr;
        FileCommands::TearDown();
    }
};

TEST_P(OpenCaption, TheOpenedShowIsNamedInTheCaption) {
    const OpenCaptionCase& c = GetParam();
    gTN = 1;
    ItemTable(0, 1) = 120;
    const std::string name = c.file;
    if (name.substr(name.size() - 4) == ".qw2") {
        // The version-2 reader stands in: the file is taken as read.
        pf::SafeWrite(Folder() + name, "QWFORMAT V2 1/01/92\r\n");
        File4::Roads().readVer2Show = [](const std::string&, const std::string&) -> int16_t { return -1; };
        // The note that the templates have their own column now.
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
    } else {
        ASSERT_TRUE(File4::FNSaveVer3File(name, Folder(), -1));
    }
    if (c.readOnly) {
        ASSERT_EQ(File4::FNSetReadOnly(name, Folder()), -1);
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
    }
    DocDirty(DocShow) = 0;
    ASSERT_EQ(TheDisplayWnd().Caption(), "Qwendolrake 3: Untitled.qw3");
    if (c.fromMenu) {
        pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + name));
        Display::OpenShowCommand();
    } else {
        RecentFiles(0) = Folder() + name;
        Display::OpenRecentCommand(0);
    }
    EXPECT_EQ(TheDisplayWnd().Caption(), std::string("Qwendolrake 3: ") + c.caption);
    EXPECT_EQ(DocNames(0), c.caption);
}

INSTANTIATE_TEST_SUITE_P(Roads, OpenCaption,
                         ::testing::Values(OpenCaptionCase{"FileOpen", "Lear.qw3", false, true, "Lear.qw3"},
                                           OpenCaptionCase{"RecentFile", "Lear.qw3", false, false, "Lear.qw3"},
                                           OpenCaptionCase{"ReadOnly", "Lear.qw3", true, false, "Lear.qw3 (READ-ONLY)"},
                                           OpenCaptionCase{"VersionTwoRenamed", "old.qw2", false, true,
                                                           "old (Ver 3).qw3"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace file_commands_test
