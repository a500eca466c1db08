// tests/model/undo_test.cpp: the undo copy of the item table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/phrase_lists.h"
#include "model/undo.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"

namespace undo_test {

namespace {

// A show of n items, each with its own fields and identity.
void FillShow(int n, int seed) {
    gTN = int16_t(n);
    for (int i = 0; i < n; ++i) {
        for (int f = 0; f <= 21; ++f) ItemTable(i, f) = int16_t((i * 31 + f * 7 + seed) % 30000);
        ItemIds(i) = 700000 + i + seed * 10000;
        ExternalIds(i) = "EXT" + std::to_string(i + seed);
        ExternalIds(i).resize(ExternalIdWidth, ' ');
    }
}

}  // namespace

class UndoTest : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        std::filesystem::create_directory(pf::ProgramFolder() + "SETTINGS");
    }
    std::string File() const { return pf::ResolvePath(UndoFilePath()); }
    bool FileThere() const { return std::filesystem::exists(File()); }
};

TEST_F(UndoTest, EmptyShowStillWritesTheWholeTable) {
    Undo::UndoSave(1);
    ASSERT_TRUE(FileThere());
    EXPECT_EQ(std::filesystem::file_size(File()), 220044u);
    EXPECT_EQ(UndoKind, 1);
    EXPECT_EQ(UndoItemCount, 0);
}

TEST_F(UndoTest, FileHoldsFieldAfterFieldLittleEndian) {
    ItemTable(0, 0) = 0x0102;
    ItemTable(1, 2) = -2;          // field 2 of item 1
    ItemTable(5000, 21) = 0x1234;  // the last value of the file
    Undo::UndoSave(1);
    const std::string bytes = pf::ReadAll(UndoFilePath());
    ASSERT_EQ(bytes.size(), 220044u);
    EXPECT_EQ(uint8_t(bytes[0]), 0x02);
    EXPECT_EQ(uint8_t(bytes[1]), 0x01);
    EXPECT_EQ(uint8_t(bytes[10002 * 2 + 2]), 0xFE);
    EXPECT_EQ(uint8_t(bytes[10002 * 2 + 3]), 0xFF);
    EXPECT_EQ(uint8_t(bytes[220042]), 0x34);
    EXPECT_EQ(uint8_t(bytes[220043]), 0x12);
}

TEST_F(UndoTest, RestorePutsEveryItemBackWithItsOwnIdentity) {
    FillShow(120, 0);
    const auto table = ItemTable;
    const auto ids = ItemIds;
    const auto externalIds = ExternalIds;
    Undo::UndoSave(4);
    // Add ten, then move the rows about as Delete or Balance would.
    FillShow(130, 3);
    EXPECT_EQ(Undo::FNUndoRestore(), -1);
    EXPECT_EQ(gTN, 120);
    EXPECT_EQ(UndoKind, 0);
    EXPECT_FALSE(FileThere());
    for (int i = 0; i <= MaxItems; ++i) {
        for (int f = 0; f <= 21; ++f) ASSERT_EQ(ItemTable(i, f), table(i, f)) << i << "," << f;
        ASSERT_EQ(ItemIds(i), ids(i)) << i;
        ASSERT_EQ(ExternalIds(i), externalIds(i)) << i;
    }
    // One level only.
    EXPECT_EQ(Undo::FNUndoRestore(), 0);
}

TEST_F(UndoTest, SecondSaveReplacesTheFirst) {
    FillShow(5, 0);
    Undo::UndoSave(1);
    FillShow(7, 1);
    Undo::UndoSave(2);
    FillShow(9, 2);
    EXPECT_EQ(Undo::FNUndoRestore(), -1);
    EXPECT_EQ(gTN, 7);
    EXPECT_EQ(ItemIds(0), 710000);
}

TEST_F(UndoTest, WithUndoOffNothingIsWrittenOrRestored) {
    FillShow(5, 0);
    Undo::UndoSave(1);  // an older copy stays on disk
    PermitUndo = 0;
    FillShow(8, 1);
    Undo::UndoSave(3);
    EXPECT_EQ(UndoKind, 1);
    EXPECT_EQ(UndoItemCount, 5);
    EXPECT_EQ(Undo::FNUndoRestore(), 0);
    EXPECT_EQ(gTN, 8);
    EXPECT_TRUE(FileThere());
}

TEST_F(UndoTest, MissingCopyRestoresNothing) {
    FillShow(3, 0);
    EXPECT_EQ(Undo::FNUndoRestore(), 0);
    EXPECT_EQ(gTN, 3);
}

TEST_F(UndoTest, CopyOfAnotherSizeIsLeftAlone) {
    FillShow(3, 0);
    Undo::UndoSave(1);
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << "short";
    FillShow(4, 1);
    EXPECT_EQ(Undo::FNUndoRestore(), 0);
    EXPECT_EQ(gTN, 4);
    EXPECT_EQ(ItemIds(0), 710000);
}

TEST_F(UndoTest, ACopyThatCouldNotBeReplacedKeepsItsOwnIdentities) {
    FillShow(5, 0);
    const auto ids = ItemIds;
    const auto externalIds = ExternalIds;
    Undo::UndoSave(1);
    pf::SetReadOnly(UndoFilePath(), true);
    FillShow(7, 1);
    // Neither deleted nor replaced: both failures are reported.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Undo::UndoSave(2);
    EXPECT_EQ(pf::script::Messages().size(), 2u);
    EXPECT_EQ(UndoKind, 1);
    // The old copy comes back with the items it was made from; the file that
    // will not go is reported, yet the restore still counts.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Undo::FNUndoRestore(), -1);
    EXPECT_EQ(gTN, 5);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(ItemIds(i), ids(i)) << i;
        EXPECT_EQ(ExternalIds(i), externalIds(i)) << i;
    }
    EXPECT_EQ(pf::script::Messages().size(), 3u);
    EXPECT_EQ(Undo::FNUndoRestore(), 0);
    pf::SetReadOnly(UndoFilePath(), false);
}

TEST_F(UndoTest, ACopyWithoutItsIdentitiesIsNotRestored) {
    // A table on disk that this run did not write (a left-over of an earlier run).
    FillShow(4, 0);
    Undo::UndoSave(1);
    const std::string leftOver = pf::ReadAll(UndoFilePath());
    UndoIdsHeld = false;  // a new run holds no identities
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << leftOver;
    UndoItemCount = 4;
    FillShow(6, 1);
    EXPECT_EQ(Undo::FNUndoRestore(), 0);
    EXPECT_EQ(gTN, 6);
    EXPECT_EQ(ItemIds(0), 710000);
}

struct SlotCase {
    const char* name;
    std::string before;
    std::string after;
    bool kept;
};

class SlotChanged : public UndoTest, public ::testing::WithParamInterface<SlotCase> {};

// The copy's units point at slots: it is true while every slot that held a
// name keeps it, and offered only then.
TEST_P(SlotChanged, KeepsTheUndoOnlyWhileTheSlotKeepsItsName) {
    const SlotCase& c = GetParam();
    SetPhrase(1, PositionList, c.before);
    gHX(PositionList) = 1;
    gTN = 1;
    ItemTable(0, PositionCategory) = 1;
    Undo::UndoSave(CellEditUndo);
    ItemTable(0, PositionCategory) = 0;
    SetPhrase(1, PositionList, c.after);
    EXPECT_EQ(Undo::UndoOffered(), c.kept);
    EXPECT_EQ(Undo::FNUndoRestore(), c.kept ? -1 : 0);
    EXPECT_EQ(ItemTable(0, PositionCategory), c.kept ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SlotChanged,
    ::testing::Values(SlotCase{"NameIntoAFreeSlot", "", "Truss", true},
                      SlotCase{"SameNameAgain", "FOH", "  FOH ", true},
                      SlotCase{"SameNameCutAsStored", std::string(80, 'x'), std::string(85, 'x'), true},
                      SlotCase{"NameEmptied", "FOH", "", false}, SlotCase{"AnotherName", "FOH", "Pipe 1", false}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace undo_test
