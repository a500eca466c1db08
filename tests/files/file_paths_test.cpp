// tests/files/file_paths_test.cpp: path splitting and joining, the file
// dialogs' settings and Cancel, and the read-only attribute.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/file_checks.h"
#include "files/file_paths.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "support/ShowTables.h"

namespace file_paths_test {

namespace {

struct SplitCase {
    const char* name;
    const char* full;
    const char* wantName;
    const char* wantFolder;
};
class SplitPath : public ShowTables, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitPath, SplitsAfterTheLastSeparator) {
    std::string full = GetParam().full, name = "old", folder = "old/";
    File4::FigureFilePath(full, name, folder);
    EXPECT_EQ(name, GetParam().wantName);
    EXPECT_EQ(folder, GetParam().wantFolder);
}

INSTANTIATE_TEST_SUITE_P(Paths, SplitPath,
                         ::testing::Values(SplitCase{"Backslash", "C:\\Shows\\Hamlet.qw3", "Hamlet.qw3", "C:\\Shows\\"},
                                           SplitCase{"Slash", "/home/ann/shows/Hamlet.qw3", "Hamlet.qw3",
                                                     "/home/ann/shows/"},
                                           SplitCase{"Mixed", "/home/ann\\old/x.qw3", "x.qw3", "/home/ann\\old/"},
                                           SplitCase{"DriveColon", "A:Hamlet.qw3", "Hamlet.qw3", "A:"},
                                           SplitCase{"BareName", "Hamlet.qw3", "old", "old/"}),
                         [](const auto& row) { return std::string(row.param.name); });

using JoinPath = ShowTables;

TEST_F(JoinPath, PutsOneSeparatorBetweenFolderAndName) {
    std::string full, name = "Hamlet.qw3", folder = "/shows";
    File4::FigureFilePath(full, name, folder);
    EXPECT_EQ(full, "/shows/Hamlet.qw3");
    full.clear();
    folder = "C:\\Shows\\";
    File4::FigureFilePath(full, name, folder);
    EXPECT_EQ(full, "C:\\Shows\\Hamlet.qw3");
    full.clear();
    folder.clear();
    File4::FigureFilePath(full, name, folder);
    EXPECT_EQ(full, "Hamlet.qw3");
}

using FileDialogs = ShowTables;

TEST_F(FileDialogs, OpenAndSaveCarryTheirTitlesFiltersAndFlags) {
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File("/x/a.qw3"));
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File("/x/b.qw3"));
    EXPECT_EQ(File4::FNFileOpen("/x/*.qw3", "Qwendolrake 3|*.qw3"), "/x/a.qw3");
    EXPECT_EQ(File4::FNFileSave("/x/b.qw3", "Qwendolrake 3|*.qw3"), "/x/b.qw3");
    const auto& asked = pf::script::Dialogs();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].kind, pf::DialogKind::Open);
    EXPECT_EQ(asked[0].settings.dialogTitle, "Open a File");
    EXPECT_EQ(asked[0].settings.fileName, "/x/*.qw3");
    EXPECT_EQ(asked[0].settings.filterIndex, 1);
    EXPECT_EQ(asked[0].settings.flags, 6148);
    EXPECT_EQ(asked[1].kind, pf::DialogKind::Save);
    EXPECT_EQ(asked[1].settings.dialogTitle, "Save File");
    EXPECT_EQ(asked[1].settings.filter, "Qwendolrake 3|*.qw3");
    EXPECT_EQ(asked[1].settings.filterIndex, 0);
    EXPECT_EQ(asked[1].settings.flags, 2054);
}

TEST_F(FileDialogs, CancelGivesAnEmptyPath) {
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    EXPECT_EQ(File4::FNFileOpen("*.qw3", ""), "");
    EXPECT_EQ(File4::FNFileSave("a.qw3", ""), "");
}

TEST_F(FileDialogs, ChooseAnyFileSplitsTheChoiceOrEmptiesThePathOnCancel) {
    std::string path = "/data/old.tab", name, folder;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File("/data/new.tab"));
    File4::ChooseAnyFile(path, name, folder);
    EXPECT_EQ(path, "/data/old.tab");
    EXPECT_EQ(name, "new.tab");
    EXPECT_EQ(folder, "/data/");
    EXPECT_EQ(pf::script::Dialogs().back().settings.filter, "All|*.*");
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    File4::ChooseAnyFile(path, name, folder);
    EXPECT_EQ(path, "");
}

using ReadOnlyAttribute = ShowTables;

TEST_F(ReadOnlyAttribute, SetAndClearKeepTheOtherBits) {
    const std::string path = Folder() + "Show.qw3";
    std::ofstream(path) << "x";
    namespace fs = std::filesystem;
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read | fs::perms::owner_exec);
    EXPECT_EQ(File4::FNIsReadOnly("Show.qw3", Folder()), 0);
    EXPECT_EQ(File4::FNSetReadOnly("Show.qw3", Folder()), -1);
    EXPECT_EQ(File4::FNIsReadOnly("Show.qw3", Folder()), -1);
    EXPECT_EQ(File4::FNClearReadOnly("Show.qw3", Folder()), -1);
    EXPECT_EQ(File4::FNIsReadOnly("Show.qw3", Folder()), 0);
    const auto perms = fs::status(path).permissions();
    EXPECT_NE(perms & fs::perms::owner_exec, fs::perms::none);
    EXPECT_NE(perms & fs::perms::group_read, fs::perms::none);
}

TEST_F(ReadOnlyAttribute, MissingFileOrEmptyPartsAreNeverReadOnly) {
    EXPECT_EQ(File4::FNIsReadOnly("Missing.qw3", Folder()), 0);
    EXPECT_EQ(File4::FNIsReadOnly("", Folder()), 0);
    EXPECT_EQ(File4::FNIsReadOnly("Show.qw3", ""), 0);
    EXPECT_EQ(File4::FNSetReadOnly("Missing.qw3", Folder()), 0);
}

}  // namespace

}  // namespace file_paths_test
