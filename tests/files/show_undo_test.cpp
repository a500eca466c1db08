// tests/files/show_undo_test.cpp: the undo copy belongs to the show it was
// taken of. A road that puts another show in the tables ends it; one that
// gives the same show back, or leaves it in place, keeps it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/scoped_value.h"
#include "files/file_kinds.h"
#include "files/open_save.h"
#include "files/save_show.h"
#include "files/show_snapshot.h"
#include "files/show_swap.h"
#include "files/version2_export.h"
#include "files/version2_reader.h"
#include "model/undo.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "show_samples.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/reset.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"

namespace show_undo_test {

namespace {

std::vector<std::vector<int16_t>> Items() {
    std::vector<std::vector<int16_t>> items;
    for (int item = 0; item < gTN; ++item) {
        items.emplace_back();
        for (int field = 0; field <= LastStoredCategory; ++field) items.back().push_back(ItemTable(item, field));
    }
    return items;
}

class ShowUndo : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        UseGoldenSetup();
        std::filesystem::create_directory(pf::ProgramFolder() + "SETTINGS");
        // Another show of two units, on disk in both formats.
        BuildSmallShow();
        ASSERT_EQ(File4::FNSaveVer3File("Other.qw3", Folder(), 0), -1);
        WriteBytes(Folder() + "Other.qw2", GoldenBytes("small_show.qw2"));
        ResetShowTables();
        UseGoldenSetup();
        // The user's show: three units on two positions; the copy taken as a
        // cell is typed, which moves the first unit to Pipe 1.
        const int16_t foh = AddName(PositionList, "FOH");
        const int16_t pipe = AddName(PositionList, "Pipe 1");
        AddItem({{ChannelCategory, 10}, {PositionCategory, foh}});
        AddItem({{ChannelCategory, 20}, {PositionCategory, pipe}});
        AddItem({{ChannelCategory, 30}, {PositionCategory, pipe}});
        copied_ = Items();
        Undo::UndoSave(CellEditUndo);
        ItemTable(0, PositionCategory) = pipe;
    }
    std::vector<std::vector<int16_t>> copied_;
};

struct EndingRoad {
    const char* name;
    std::function<void()> road;
    int16_t items;  // the units of the show the road leaves
};

using ReadVer2Road = decltype(File4::DocumentRoads::readVer2Show);
int16_t ReadVer2(const std::string& name, const std::string& folder) { return File::FNGetVer2File(name, folder); }

class ShowReplaced : public ShowUndo, public ::testing::WithParamInterface<EndingRoad> {};

// Undo after another show came in would put the first show's units into it,
// their slots naming the other show's names.
TEST_P(ShowReplaced, EndsTheUndo) {
    const auto users = Items();
    GetParam().road();
    ASSERT_EQ(gTN, GetParam().items);
    const auto items = Items();
    ASSERT_NE(items, users);
    const std::size_t told = pf::script::Messages().size();
    EXPECT_FALSE(Undo::UndoOffered());
    EXPECT_EQ(Undo::FNUndoRestore(), 0);
    EXPECT_EQ(Items(), items);
    EXPECT_EQ(pf::script::Messages().size(), told);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, ShowReplaced,
    ::testing::Values(EndingRoad{"FileOpen", [] { File5::OpenMenuItem(pf::ProgramFolder() + "Other.qw3"); }, 2},
                      EndingRoad{"Version2Open",
                                 [] {
                                     const ScopedValue reader(File4::Roads().readVer2Show, ReadVer2Road(ReadVer2));
                                     pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the templates moved
                                     File5::OpenMenuItem(pf::ProgramFolder() + "Other.qw2");
                                 },
                                 3},
                      EndingRoad{"FileNew", [] { File4::NewCommand(); }, 0},
                      // The read-back of a swap that gives another show.
                      EndingRoad{"ShowRead",
                                 [] { ASSERT_EQ(File::FNGetVer3File("Other.qw3", pf::ProgramFolder()), -1); }, 2}),
    [](const auto& row) { return std::string(row.param.name); });

struct KeepingRoad {
    const char* name;
    std::function<void()> road;
};

class SameShow : public ShowUndo, public ::testing::WithParamInterface<KeepingRoad> {};

TEST_P(SameShow, KeepsTheUndo) {
    GetParam().road();
    EXPECT_TRUE(Undo::UndoOffered());
    EXPECT_EQ(Undo::FNUndoRestore(), -1);
    EXPECT_EQ(Items(), copied_);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, SameShow,
    ::testing::Values(KeepingRoad{"RefusedOpen",
                                  [] {
                                      WriteBytes(pf::ProgramFolder() + "Broken.qw3", "Not a show\r\n");
                                      pf::script::QueueMsgBoxAnswer(pf::vbOK);
                                      pf::script::QueueMsgBoxAnswer(pf::vbOK);
                                      File5::OpenMenuItem(pf::ProgramFolder() + "Broken.qw3");
                                      ASSERT_EQ(gTN, 3);
                                  }},
                      // A merge or compare: the other show read, the current one read back.
                      KeepingRoad{"SwapReadBack",
                                  [] {
                                      File::ShowSwap swap;
                                      ASSERT_TRUE(swap.SaveCurrent());
                                      ASSERT_EQ(swap.ReadOther("Other.qw3", pf::ProgramFolder()), FileShow3);
                                      ASSERT_EQ(gTN, 2);
                                      ASSERT_TRUE(swap.ReadCurrentBack());
                                      ASSERT_EQ(gTN, 3);
                                  }},
                      // Its lists are compacted for the file and put back.
                      KeepingRoad{"Version2Export",
                                  [] {
                                      DocNames(10) = "Out.qw2";
                                      DocFolders(10) = pf::ProgramFolder();
                                      Export::SaveVer2Export();
                                      ASSERT_TRUE(pf::PathExists(pf::ProgramFolder() + "Out.qw2"));
                                  }},
                      // A comparison's show put back as it found it.
                      KeepingRoad{
                          "ComparisonPutBack",
                          [] {
                              File::KeepShowForComparison();
                              AddItem({{ChannelCategory, 40}, {PositionCategory, AddName(PositionList, "Tower")}});
                              File::PutBackComparedShow();
                              ASSERT_EQ(gTN, 3);
                          }}),
    [](const auto& row) { return std::string(row.param.name); });

// A show put back as it was before the copy was taken may lack the names the
// copy's units point at.
TEST_F(ShowUndo, AShowPutBackFromBeforeTheCopyEndsIt) {
    File::ShowSnapshot before;
    const int16_t tower = AddName(PositionList, "Tower");
    Undo::UndoSave(CellEditUndo);
    ItemTable(1, PositionCategory) = tower;
    ASSERT_TRUE(Undo::UndoOffered());
    before.Restore();
    EXPECT_FALSE(Undo::UndoOffered());
    EXPECT_EQ(Undo::FNUndoRestore(), 0);
}

}  // namespace

}  // namespace show_undo_test
