// tests/core/file_checks_test.cpp: file and folder tests, temporary names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/file_checks.h"
#include "draw/invalidate.h"
#include "platform/runtime/files.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"

namespace file_checks_test {

namespace {

void Touch(const std::string& path) { std::ofstream(path) << "x"; }

}  // namespace

class FileTestsTest : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        dir_ = pf::ProgramFolder();
        Touch(dir_ + "Show.qw3");
        Touch(dir_ + ".hidden");
        std::filesystem::create_directory(dir_ + "Layouts");
    }
    std::string dir_;
};

struct ExistsCase {
    const char* name;
    const char* path;  // after the program folder; "" stands alone
    bool want;
};
class FileExistsTest : public FileTestsTest, public ::testing::WithParamInterface<ExistsCase> {};

TEST_P(FileExistsTest, OnlyOrdinaryFilesCount) {
    const std::string path = *GetParam().path ? dir_ + GetParam().path : std::string();
    EXPECT_EQ(qw::FileExists(path), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FileExistsTest,
    ::testing::Values(ExistsCase{"Present", "Show.qw3", true}, ExistsCase{"OtherLetterCase", "SHOW.QW3", true},
                      ExistsCase{"Missing", "Other.qw3", false}, ExistsCase{"Empty", "", false},
                      ExistsCase{"Folder", "Layouts", false}, ExistsCase{"Hidden", ".hidden", false},
                      ExistsCase{"WildcardMatch", "*.qw3", true}, ExistsCase{"WildcardNoMatch", "*.qwl", false},
                      ExistsCase{"InMissingFolder", "Nowhere\\Show.qw3", false},
                      ExistsCase{"TrailingSeparator", "Layouts\\", false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FileTestsTest, FolderExistsForFoldersOnly) {
    EXPECT_TRUE(qw::FolderExists(dir_ + "Layouts"));
    EXPECT_TRUE(qw::FolderExists(dir_ + "LAYOUTS"));
    EXPECT_FALSE(qw::FolderExists(dir_ + "Phases"));
    EXPECT_FALSE(qw::FolderExists(dir_ + "Show.qw3"));
    EXPECT_FALSE(qw::FolderExists(""));
}

TEST_F(FileTestsTest, TempNameIsTheFirstFreeNumber) {
    EXPECT_EQ(qw::MakeTempFileName(), "QW Temp1");
    Touch(dir_ + "QW Temp1");
    Touch(dir_ + "QW Temp2");
    Touch(dir_ + "QW Temp4");
    EXPECT_EQ(qw::MakeTempFileName(), "QW Temp3");
}

TEST_F(FileTestsTest, AFolderDoesNotTakeATempName) {
    std::filesystem::create_directory(dir_ + "QW Temp1");
    EXPECT_EQ(qw::MakeTempFileName(), "QW Temp1");
}

namespace {

class PaintCounter : public pf::Form {
public:
    PaintCounter() : Form("DisplayWnd") { Move(0, 0, 3000, 2000); }
    int paints = 0;

private:
    void Form_Paint() override { ++paints; }
};

}  // namespace

using RefreshWorksheetTest = ShowTables;

TEST_F(RefreshWorksheetTest, AsksTheMainWindowToPaintAgain) {
    qw::RefreshWorksheet();  // no main window yet: nothing to do
    PaintCounter main;
    main.Show();
    for (int k = 0; k < 5; ++k) pf::DoEvents();
    const int before = main.paints;
    DisplayWndForm = &main;
    qw::RefreshWorksheet();
    for (int k = 0; k < 5; ++k) pf::DoEvents();
    EXPECT_GT(main.paints, before);
    DisplayWndForm = nullptr;
    main.Unload();
}

}  // namespace file_checks_test
