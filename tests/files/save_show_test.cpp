// tests/files/save_show_test.cpp: the version-3 writer against golden files
// laid out by hand, its refusals, the ID pass, and the error window's rescue
// save through it.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/frmError.h"
#include "files/file_paths.h"
#include "files/save_show.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "show_samples.h"
#include "state/file_state.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"
#include "support/file_size_limit.h"

namespace save_show_test {

namespace {

class SaveShow : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        UseGoldenSetup();
    }
    std::string Saved(const std::string& name) { return FileBytes(Folder() + name); }
};

TEST_F(SaveShow, EmptyShowGivesTheGoldenFile) {
    ASSERT_EQ(File4::FNSaveVer3File("Empty.qw3", Folder(), 0), -1);
    EXPECT_EQ(FirstDifference(Saved("Empty.qw3"), GoldenBytes("empty_show.qw3")), "");
    EXPECT_EQ(Saved("Empty.qw3").substr(Saved("Empty.qw3").size() - 10), std::string("QW3 EOF\r\n\x1a"));
}

TEST_F(SaveShow, SmallShowGivesTheGoldenFile) {
    BuildSmallShow();
    ASSERT_EQ(File4::FNSaveVer3File("Small.qw3", Folder(), 0), -1);
    EXPECT_EQ(FirstDifference(Saved("Small.qw3"), GoldenBytes("small_show.qw3")), "");
}

TEST_F(SaveShow, GoldenCompareCatchesAFileCutShort) {
    const std::string golden = GoldenBytes("empty_show.qw3");
    EXPECT_NE(FirstDifference(golden.substr(0, golden.size() - 1), golden), "");
    EXPECT_NE(FirstDifference(golden, golden + "x"), "");
}

TEST_F(SaveShow, IdsHandedOutDuringTheSaveAreCountedInTheFile) {
    gTN = 2;
    ItemIdBase = 500000;
    ItemIdCounter = 7;
    ItemIds(0) = 0;
    ItemIds(1) = 0;
    ASSERT_EQ(File4::FNSaveVer3File("Ids.qw3", Folder(), 0), -1);
    EXPECT_EQ(ItemIds(0), 500008);
    EXPECT_EQ(ItemIds(1), 500009);
    EXPECT_EQ(ItemIdCounter, 9);
    const std::string bytes = Saved("Ids.qw3");
    // The counter line stands before the list bits and the origin code.
    EXPECT_NE(bytes.find("\r\n 9 \r\n 120 \r\n 3 \r\n** Vocabulary:"), std::string::npos);
}

TEST_F(SaveShow, IdentifierIsMadeOnceAndKept) {
    FileIdentifier.clear();
    ASSERT_EQ(File4::FNSaveVer3File("A.qw3", Folder(), 0), -1);
    const std::string first = FileIdentifier;
    EXPECT_EQ(first.substr(0, 18), "03-04-202605:06:07");
    EXPECT_EQ(first.substr(first.size() - 2), "PC");
    ASSERT_EQ(File4::FNSaveVer3File("B.qw3", Folder(), 0), -1);
    EXPECT_EQ(FileIdentifier, first);
    EXPECT_NE(Saved("B.qw3").find("\r\n" + first + "\r\n"), std::string::npos);
}

TEST_F(SaveShow, DimmerInterpretationTwoIsWrittenAndKeptAsEleven) {
    Interpretations(2) = 2;
    ASSERT_EQ(File4::FNSaveVer3File("D.qw3", Folder(), 0), -1);
    EXPECT_EQ(Interpretations(2), 11);
}

TEST_F(SaveShow, HighestSlotDropsToTheLastPhraseButAnEmptyListKeepsIt) {
    BuildSmallShow();
    gHX(1) = 9;
    gHX(4) = 3;
    ASSERT_EQ(File4::FNSaveVer3File("H.qw3", Folder(), 0), -1);
    EXPECT_EQ(gHX(1), 2);
    EXPECT_EQ(gHX(4), 3);
}

TEST_F(SaveShow, ReadOnlyTargetIsRefusedAndLeftUnchanged) {
    WriteBytes(Folder() + "Locked.qw3", "old bytes");
    File4::FNSetReadOnly("Locked.qw3", Folder());
    ChangesStartedAt = 100;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(File4::FNSaveVer3File("Locked.qw3", Folder(), -1), 0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\n\"Locked.qw3\"\r\nis read-only!");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly + pf::vbCritical);
    EXPECT_EQ(Saved("Locked.qw3"), "old bytes");
    EXPECT_EQ(ChangesStartedAt, 0);
}

TEST_F(SaveShow, MissingFolderIsReportedAndNothingIsWritten) {
    ChangesStartedAt = 100;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    const std::string folder = Folder() + "Nowhere/";
    EXPECT_EQ(File4::FNSaveVer3File("S.qw3", folder, 0), 0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry! - Could not save\r\n" + folder + "S.qw3\r\n");
    EXPECT_EQ(ChangesStartedAt, 100);
}

TEST_F(SaveShow, QuietWriteFailsSilently) {
    EXPECT_EQ(File4::FNSaveVer3File("S.qw3", Folder() + "Nowhere/", -1), 0);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(SaveShow, FailedWriteLeavesThePreviousFileByteForByte) {
    // A folder where the file should be makes the final replace fail.
    std::filesystem::create_directory(Folder() + "Busy.qw3");
    WriteBytes(Folder() + "Busy.qw3/keep", "kept");
    EXPECT_EQ(File4::FNSaveVer3File("Busy.qw3", Folder(), -1), 0);
    EXPECT_EQ(FileBytes(Folder() + "Busy.qw3/keep"), "kept");
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        EXPECT_EQ(entry.path().filename().string(), "Busy.qw3");
}

TEST_F(SaveShow, AWriteStoppedByAFullDiskIsNoSave) {
    BuildSmallShow();
    WriteBytes(Folder() + "Full.qw3", "old bytes");
    ChangesStartedAt = 100;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    int16_t result = -1;
    {
        FileSizeLimit limit(1024);
        result = File4::FNSaveVer3File("Full.qw3", Folder(), 0);
    }
    EXPECT_EQ(result, 0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry! The disk is full.");
    EXPECT_EQ(Saved("Full.qw3"), "old bytes");
    // The reminder keeps counting: the show is still unsaved.
    EXPECT_EQ(ChangesStartedAt, 100);
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        EXPECT_EQ(entry.path().filename().string(), "Full.qw3");
}

TEST_F(SaveShow, RescueSaveOfTheErrorWindowWritesTheShow) {
    BuildSmallShow();
    DocNames(DocShow) = "Hamlet.qw3";
    DocFolders(DocShow) = Folder();
    ASSERT_EQ(frmError::Roads().rescueSave("Rescued Hamlet.qw3", Folder()), -1);
    EXPECT_EQ(FirstDifference(Saved("Rescued Hamlet.qw3"), GoldenBytes("small_show.qw3")), "");
}

}  // namespace

}  // namespace save_show_test
