// tests/files/show_swap_test.cpp: another show in the tables for a while and
// the current show back, on every way out: the show, its file name and
// changed marks as before, no temporary file left but a copy that could not
// be read back, the input and the waiting deferred codes given back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/frmError.h"
#include "files/file_kinds.h"
#include "files/save_show.h"
#include "files/show_file_reader.h"
#include "files/show_swap.h"
#include "model/special_queue.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/input_hold.h"
#include "platform/windows/msgbox.h"
#include "show_samples.h"
#include "state/code_numbers.h"
#include "state/other_show_state.h"
#include "state/reset.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"
#include "support/show_damage.h"
#include "support/temp_files.h"

namespace show_swap_test {

namespace {

class ShowSwapping : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        for (int channel : {70, 80, 90}) AddItem({{ChannelCategory, channel * 10}});
        ASSERT_EQ(File4::FNSaveVer3File("Other.qw3", Folder(), -1), -1);
        ResetShowTables();
        for (int channel : {10, 20}) AddItem({{ChannelCategory, channel * 10}});
        DocNames(DocShow) = "Current.qw3";
        DocFolders(DocShow) = Folder();
        DocDirty(DocShow) = 0;
        ShowChanged = 0;
    }
    // The current show, its file and its marks as the user left them.
    void ExpectCurrentShow() {
        ASSERT_EQ(gTN, 2);
        EXPECT_EQ(ItemTable(0, ChannelCategory), 100);
        EXPECT_EQ(ItemTable(1, ChannelCategory), 200);
        EXPECT_EQ(DocNames(DocShow), "Current.qw3");
        EXPECT_EQ(DocFolders(DocShow), Folder());
        EXPECT_EQ(DocDirty(DocShow), 0);
        EXPECT_EQ(ShowChanged, 0);
    }
};

TEST_F(ShowSwapping, OtherShowIsInMemoryOnlyWhileTheSwapLasts) {
    {
        File::ShowSwap swap;
        EXPECT_TRUE(pf::WindowInputHeld());
        ASSERT_TRUE(swap.SaveCurrent());
        ASSERT_EQ(swap.ReadOther("Other.qw3", Folder()), FileShow3);
        ASSERT_EQ(gTN, 3);
        EXPECT_EQ(ItemTable(2, ChannelCategory), 900);
        // Whatever the other show is, the user's file is still the current one.
        EXPECT_EQ(DocNames(DocShow), "Current.qw3");
        const std::string work = swap.MakeWorkFile();
        EXPECT_EQ(work, WorkTempName);
        EXPECT_NE(work, ShowTempName);
        EXPECT_TRUE(pf::PathExists(Folder() + work));
        ASSERT_TRUE(swap.ReadCurrentBack());
        ExpectCurrentShow();
    }
    ExpectCurrentShow();
    EXPECT_FALSE(pf::WindowInputHeld());
    EXPECT_TRUE(TempFiles(Folder()).empty());
    EXPECT_EQ(ShowTempName, "");
    EXPECT_EQ(WorkTempName, "");
}

// Ways a swap ends early; each leaves the current show, no file and no hold.
struct EarlyEnd {
    const char* name;
    std::function<void(File::ShowSwap&, const std::string& folder)> road;
};

class SwapEndingEarly : public ShowSwapping, public ::testing::WithParamInterface<EarlyEnd> {};

TEST_P(SwapEndingEarly, LeavesTheCurrentShowAndNoTemporaryFile) {
    {
        File::ShowSwap swap;
        ASSERT_TRUE(swap.SaveCurrent());
        GetParam().road(swap, Folder());
    }
    ExpectCurrentShow();
    EXPECT_FALSE(pf::WindowInputHeld());
    EXPECT_TRUE(TempFiles(Folder()).empty());
}

INSTANTIATE_TEST_SUITE_P(Ends, SwapEndingEarly,
                         ::testing::Values(EarlyEnd{"WithoutReadingBack",
                                                    [](File::ShowSwap& swap, const std::string& folder) {
                                                        ASSERT_EQ(swap.ReadOther("Other.qw3", folder), FileShow3);
                                                        swap.MakeWorkFile();
                                                    }},
                                           EarlyEnd{"OtherFileMissing",
                                                    [](File::ShowSwap& swap, const std::string& folder) {
                                                        pf::script::QueueMsgBoxAnswer(pf::vbOK);
                                                        EXPECT_EQ(swap.ReadOther("Gone.qw3", folder), FileUnknown);
                                                        EXPECT_FALSE(swap.Swapped());
                                                    }},
                                           EarlyEnd{"OtherFileNotAShow",
                                                    [](File::ShowSwap& swap, const std::string& folder) {
                                                        WriteBytes(folder + "Notes.txt", "Channel\tPosition\r\n");
                                                        EXPECT_EQ(swap.ReadOther("Notes.txt", folder), FileUnknown);
                                                    }},
                                           EarlyEnd{"OtherShowRefusedHalfway",
                                                    [](File::ShowSwap& swap, const std::string& folder) {
                                                        const std::string whole = pf::ReadAll(folder + "Other.qw3");
                                                        WriteBytes(folder + "Cut.qw3",
                                                                   whole.substr(0, whole.size() / 2));
                                                        pf::script::QueueMsgBoxAnswer(pf::vbOK);
                                                        EXPECT_EQ(swap.ReadOther("Cut.qw3", folder), FileUnknown);
                                                    }}),
                         [](const auto& row) { return std::string(row.param.name); });

// A copy that is no longer the show it was written from.
struct SpoiledCopy {
    const char* name;
    std::function<std::string(const std::string& folder)> bytes;
};

class SwapWithSpoiledCopy : public ShowSwapping, public ::testing::WithParamInterface<SpoiledCopy> {};

TEST_P(SwapWithSpoiledCopy, PutsTheShowBackFromMemoryAndSaysWhereTheCopyIs) {
    std::string copy;
    {
        File::ShowSwap swap;
        ASSERT_TRUE(swap.SaveCurrent());
        copy = ShowTempName;
        ASSERT_EQ(swap.ReadOther("Other.qw3", Folder()), FileShow3);
        swap.MakeWorkFile();
        WriteBytes(Folder() + copy, GetParam().bytes(Folder()));
        for (int i = 0; i < 3; ++i) pf::script::QueueMsgBoxAnswer(pf::vbOK);
        EXPECT_FALSE(swap.ReadCurrentBack());
        ExpectCurrentShow();
    }
    ExpectCurrentShow();
    ASSERT_FALSE(pf::script::Messages().empty());
    EXPECT_NE(pf::script::Messages().back().prompt.find("\"" + Folder() + copy + "\""), std::string::npos);
    EXPECT_EQ(TempFiles(Folder()), std::vector<std::string>{copy});
    EXPECT_FALSE(pf::WindowInputHeld());
}

INSTANTIATE_TEST_SUITE_P(
    Copies, SwapWithSpoiledCopy,
    ::testing::Values(SpoiledCopy{"Damaged", [](const std::string&) { return std::string("not a show\r\n"); }},
                      // A whole show file, but with other counts than the show written.
                      SpoiledCopy{"AnotherShow",
                                  [](const std::string& folder) { return pf::ReadAll(folder + "Other.qw3"); }}),
    [](const auto& row) { return std::string(row.param.name); });

// A copy the reader refuses, or reads only by telling of a repair or making
// one: a merge's or a comparison's user, who never opened it, meets the one
// box that the show is as it was, and the show's marks and undo stay.
struct QuietCase {
    const char* name;
    // The copy's bytes as spoiled, given them and the ID of the show's second
    // item; empty: the copy is gone.
    std::string (*spoil)(const std::string& bytes, int32_t secondId);
    // Then, given the copy's path: what its read meets on the way.
    void (*meet)(const std::string& copy) = nullptr;
};

class SwapReadingBackQuietly : public ShowSwapping, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(SwapReadingBackQuietly, TellsOnlyThatTheShowIsAsItWas) {
    UndoKind = CellEditUndo;
    const int64_t generation = ShowGeneration;
    std::string copy;
    bool kept = false;
    {
        File::ShowSwap swap;
        ASSERT_TRUE(swap.SaveCurrent());
        copy = Folder() + ShowTempName;
        const int32_t secondId = ItemIds(1);
        ASSERT_EQ(swap.ReadOther("Other.qw3", Folder()), FileShow3);
        swap.MakeWorkFile();
        const std::string spoiled = GetParam().spoil(pf::ReadAll(copy), secondId);
        kept = !spoiled.empty();
        if (kept) WriteBytes(copy, spoiled);
        else pf::Kill(copy);
        if (GetParam().meet) GetParam().meet(copy);
        for (int i = 0; i < 3; ++i) pf::script::QueueMsgBoxAnswer(pf::vbOK);
        EXPECT_FALSE(swap.ReadCurrentBack());
    }
    ExpectCurrentShow();
    EXPECT_EQ(ShowRepaired, 0);
    EXPECT_EQ(UndoKind, CellEditUndo);
    EXPECT_EQ(ShowGeneration, generation);
    std::string told = "Sorry!\r\nThe copy of your show could not be read back,\r\nso the show is as it was before.";
    if (kept) told += "\r\nThe copy is kept in the file\r\n\"" + copy + "\"";
    std::vector<std::string> shown;
    for (const auto& m : pf::script::Messages()) shown.push_back(m.prompt);
    EXPECT_EQ(shown, std::vector<std::string>{told});
    EXPECT_EQ(TempFiles(Folder()).size(), kept || pf::IsFolder(copy) ? 1u : 0u);
}

const std::string ItemsStart = "** Item Info:\r\n 1 \r\n 21 \r\n";

INSTANTIATE_TEST_SUITE_P(
    Copies, SwapReadingBackQuietly,
    ::testing::Values(QuietCase{"Refused", [](const std::string&, int32_t) { return std::string("not a show\r\n"); }},
                      QuietCase{"Gone", [](const std::string&, int32_t) { return std::string(); }},
                      QuietCase{"DuplicateIds",
                                [](const std::string& bytes, int32_t secondId) {
                                    return Damaged(bytes, ItemsStart, " " + std::to_string(secondId) + " ");
                                }},
                      QuietCase{"DimmerData", [](const std::string& bytes,
                                                 int32_t) { return Damaged(bytes, "** Control:\r\n", " 6 "); }},
                      QuietCase{"ItemWithoutId",
                                [](const std::string& bytes, int32_t) { return Damaged(bytes, ItemsStart, " 0 "); }},
                      // The disk fails partway through the copy: no error window before the box.
                      QuietCase{"ReadFailsMidway", [](const std::string& bytes, int32_t) { return bytes; },
                                [](const std::string& copy) { pf::FailReadingAt(copy, 40, pf::ErrDeviceIO); }},
                      QuietCase{"AFolderInItsPlace", [](const std::string&, int32_t) { return std::string(); },
                                [](const std::string& copy) { pf::MkDir(copy); }}),
    [](const auto& row) { return std::string(row.param.name); });

// A show whose ID counter stands at the bound the reader takes, or just below,
// and whose items get their IDs as the copy is written: a merge's and a
// comparison's own copy reads back.
struct BoundCase {
    const char* name;
    int32_t below;  // how far the counter stands below the bound
};

class SwapAtTheIdBound : public ShowSwapping, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(SwapAtTheIdBound, ReadsItsOwnCopyBack) {
    ItemIdCounter = LargestItemIdCounter - GetParam().below;
    {
        File::ShowSwap swap;
        ASSERT_TRUE(swap.SaveCurrent());
        ASSERT_EQ(swap.ReadOther("Other.qw3", Folder()), FileShow3);
        swap.MakeWorkFile();
        EXPECT_TRUE(swap.ReadCurrentBack());
    }
    ExpectCurrentShow();
    EXPECT_NE(ItemIds(0), ItemIds(1));
    EXPECT_LE(ItemIdCounter, LargestItemIdCounter);
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_TRUE(TempFiles(Folder()).empty());
}

INSTANTIATE_TEST_SUITE_P(Counters, SwapAtTheIdBound,
                         ::testing::Values(BoundCase{"AtTheBound", 0}, BoundCase{"OneBelow", 1}),
                         [](const auto& row) { return std::string(row.param.name); });

// The caller's choices in the work arrays and its waiting codes outlast the
// readers, which use the arrays and post codes of their own.
TEST_F(ShowSwapping, OlderShowIsReadAndTheCallersWorkKept) {
    WriteBytes(Folder() + "Older.qw2", GoldenBytes("small_show.qw2"));
    QW2::PushSpecial(ActionResortLists);
    for (int e = 0; e <= 7000; ++e) ScratchList(e) = -1;
    ScratchLongs(4) = -2;
    ScratchTable(3, 1) = 7;
    auto expectWork = [] {
        for (int e = 0; e <= 7000; ++e) ASSERT_EQ(ScratchList(e), -1) << e;
        EXPECT_EQ(ScratchLongs(4), -2);
        EXPECT_EQ(ScratchTable(3, 1), 7);
    };
    {
        File::ShowSwap swap;
        ASSERT_TRUE(swap.SaveCurrent());
        ASSERT_EQ(swap.ReadOther("Older.qw2", Folder()), FileShow12);
        expectWork();
        ASSERT_TRUE(swap.ReadCurrentBack());
        expectWork();
    }
    ExpectCurrentShow();
    EXPECT_EQ(SpecialQueue(0), 1);
    EXPECT_EQ(SpecialQueue(1), ActionResortLists);
}

// As a version-2 export writes it, the Color of item 0 holds its template.
TEST_F(ShowSwapping, OlderShowComesWithItsTemplatesInTheirOwnColumn) {
    std::string older = GoldenBytes("small_show.qw2");
    older.replace(older.find("\r\nR02\r\n"), 7, "\r\nR02,T:G1\r\n");
    WriteBytes(Folder() + "Older.qw2", older);
    {
        File::ShowSwap swap;
        ASSERT_TRUE(swap.SaveCurrent());
        ASSERT_EQ(swap.ReadOther("Older.qw2", Folder()), FileShow12);
        EXPECT_EQ(PhraseText(ItemTable(0, ColorCategory), ColorList), "R02");
        EXPECT_EQ(PhraseText(ItemTable(0, TemplateCategory), TemplateList), "G1");
        ASSERT_TRUE(swap.ReadCurrentBack());
    }
    ExpectCurrentShow();
}

TEST_F(ShowSwapping, RescueSaveWhileTheOtherShowIsInMemorySavesTheCurrentShow) {
    File::ShowSwap swap;
    ASSERT_TRUE(swap.SaveCurrent());
    ASSERT_EQ(swap.ReadOther("Other.qw3", Folder()), FileShow3);
    ASSERT_EQ(frmError::Roads().rescueSave("Rescued.qw3", Folder()), -1);
    ASSERT_EQ(File::FNGetVer3File("Rescued.qw3", Folder()), -1);
    EXPECT_EQ(gTN, 2);
    EXPECT_EQ(ItemTable(1, ChannelCategory), 200);
}

}  // namespace

}  // namespace show_swap_test
