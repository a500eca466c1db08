// tests/worksheet/cell_commit_test.cpp: the edit line written into the
// selected cells of a column: plain, appended and replacing commits, the undo
// copy, and what is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/phrase_lists.h"
#include "model/selection.h"
#include "model/text_to_num.h"
#include "model/undo.h"
#include "model/value_text.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/main_window_state.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"
#include "support/expected_messages.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/cell_commit.h"

namespace cell_commit_test {

namespace {

class CellCommit : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        pf::MkDir(Folder() + "Settings");  // the undo copy's folder
    }
    void TearDown() override {
        ReleaseWindow<DisplayWnd>();
        ShowTables::TearDown();
    }
    // A listed row whose item has one field set from its text as typed.
    int16_t Row(int16_t category, const std::string& text, bool selected = true) {
        const int16_t item = ListRow(AddTypedItem({{category, text}}, 2));
        if (selected) QW2::SetTheBit(gNF, category);
        return item;
    }
    int16_t Commit(int16_t category, const std::string& text, int16_t append = 0, int16_t undoEachCell = -1) {
        TheDisplayWnd().DisplayEditBox.SetText(text);
        return Display::FNEditGo(category, append, 0, undoEachCell);
    }
    static std::string Cell(int16_t item, int16_t category) { return QW1::FNMakeStringStr(item, category); }
};

TEST_F(CellCommit, PlainTextGoesIntoEverySelectedCellAndOneUndoRestoresThemAll) {
    for (int k = 0; k < 3; ++k) Row(ChannelCategory, std::to_string(k + 1));
    Row(ChannelCategory, "9", false);
    Commit(ChannelCategory, "12");
    for (int16_t item = 0; item < 3; ++item) EXPECT_EQ(ItemTable(item, ChannelCategory), 120) << item;
    EXPECT_EQ(ItemTable(3, ChannelCategory), 90);
    EXPECT_EQ(UndoKind, 1);
    EXPECT_EQ(DocDirty(DocShow), -1);
    ASSERT_EQ(Undo::FNUndoRestore(), -1);
    for (int16_t item = 0; item < 3; ++item) EXPECT_EQ(ItemTable(item, ChannelCategory), 10 * (item + 1)) << item;
}

TEST_F(CellCommit, CommitThatChangesNothingTakesNoUndoCopyAndMarksNothing) {
    Row(ChannelCategory, "12");
    Row(ChannelCategory, "12");
    Commit(ChannelCategory, "12");
    EXPECT_EQ(UndoKind, 0);
    EXPECT_EQ(DocDirty(DocShow), 0);
}

TEST_F(CellCommit, CallerThatTookTheUndoCopyGetsNoSecondOne) {
    Row(ChannelCategory, "1");
    Commit(ChannelCategory, "12", 0, 0);
    EXPECT_EQ(ItemTable(0, ChannelCategory), 120);
    EXPECT_EQ(UndoKind, 0);
}

TEST_F(CellCommit, EmptyEditLineEmptiesTheSelectedCells) {
    Row(PurposeCategory, "Front Wash");
    Row(MarkCategory, "AB");
    Commit(PurposeCategory, "");
    Commit(MarkCategory, "");
    EXPECT_EQ(ItemTable(0, PurposeCategory), 0);
    EXPECT_EQ(ItemTable(1, MarkCategory), 0);
}

TEST_F(CellCommit, InvalidTextIsReportedAndNothingStored) {
    Row(ChannelCategory, "7");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Commit(ChannelCategory, "abc");
    EXPECT_EQ(ItemTable(0, ChannelCategory), 70);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Sorry!\r\n\"abc\"\r\nis not a valid entry for " + CategoryNames(ChannelCategory, LongName));
    EXPECT_EQ(UndoKind, 0);
}

struct TextCase {
    const char* name;
    int16_t category;
    std::vector<const char*> cells;
    const char* typed;
    int16_t append;
    std::vector<const char*> want;
};

class CommitKinds : public CellCommit, public ::testing::WithParamInterface<TextCase> {};

TEST_P(CommitKinds, ChangeTheSelectedCells) {
    const TextCase& c = GetParam();
    for (const char* text : c.cells) Row(c.category, text);
    Commit(c.category, c.typed, c.append);
    for (size_t k = 0; k < c.want.size(); ++k) EXPECT_EQ(Cell(int16_t(k), c.category), c.want[k]) << k;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CommitKinds,
    ::testing::Values(
        TextCase{"AppendAddsToTheName", PurposeCategory, {"Front Wash", ""}, " 2", -1, {"Front Wash 2", "2"}},
        TextCase{"AppendAddsMarks", MarkCategory, {"A", ""}, "b?", -1, {"AB?", "B?"}},
        TextCase{"PlainReplacesMarks", MarkCategory, {"A"}, "C", 0, {"C"}},
        TextCase{"ReplaceInNamesIsCaseSensitive",
                 PositionCategory,
                 {"Pipe 1", "Box Boom Left", "pipe 3"},
                 "Pipe=Boom",
                 0,
                 {"Boom 1", "Box Boom Left", "pipe 3"}},
        TextCase{"EmptyOldTextPutsTheNewInFront", PositionCategory, {"Pipe 1", ""}, "=Low ", 0, {"Low Pipe 1", ""}},
        TextCase{"ReplaceMarkTurnsAIntoB", MarkCategory, {"AC", "C"}, "A=B", 0, {"BC", "C"}},
        TextCase{"ReplaceMarksAddsOnlyWhereOneWasRemoved", MarkCategory, {"AB", "B", "D"}, "AB=C", 0, {"C", "C", "D"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CellCommit, AppendIsIgnoredForNumbers) {
    Row(ChannelCategory, "3");
    Commit(ChannelCategory, "5", -1);
    EXPECT_EQ(ItemTable(0, ChannelCategory), 50);
}

// No replacing of one number by another: the converter refuses the text
// whole, and the cell keeps its number.
TEST_F(CellCommit, EqualsInNumberColumnGoesToTheConverterWhole) {
    Row(ChannelCategory, "3");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Commit(ChannelCategory, "4=5");
    EXPECT_EQ(ItemTable(0, ChannelCategory), 30);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_NE(pf::script::Messages()[0].prompt.find("\"4=5\""), std::string::npos);
}

TEST_F(CellCommit, NamesMadeByAppendGoToTheEndOfTheListAndAreSortedWhenKept) {
    KeepAlphabetized = 1 << 0;  // Purpose stays alphabetical
    Row(PurposeCategory, "Zed");
    Row(PurposeCategory, "Front", false);
    Commit(PurposeCategory, " Wash", -1);
    EXPECT_EQ(PhraseText(CategoryOrderPointers(1, 0), 0), "Front");
    EXPECT_EQ(PhraseText(CategoryOrderPointers(2, 0), 0), "Zed");
    EXPECT_EQ(PhraseText(CategoryOrderPointers(3, 0), 0), "Zed Wash");
}

TEST_F(CellCommit, CtrlShiftClickWritesTheClickedCellAlone) {
    Row(ChannelCategory, "1");
    Row(ChannelCategory, "2");
    Row(ChannelCategory, "3");
    EditOneRow = 1;
    HoverRow = 1;
    Commit(ChannelCategory, "9");
    EXPECT_EQ(ItemTable(0, ChannelCategory), 10);
    EXPECT_EQ(ItemTable(1, ChannelCategory), 90);
    EXPECT_EQ(ItemTable(2, ChannelCategory), 30);
    EXPECT_EQ(EditOneRow, 0);
}

TEST_F(CellCommit, DimmerReadsInEachItemsSystemAndARefusedOneKeepsItsDimmer) {
    DmxUniverses(0)(1, 0) = 513;   // system A: universe 2 starts at 513
    DmxUniverses(1)(1, 0) = 3001;  // system B: universe 2 starts at 3001
    const int16_t inA = Row(DimmerCategory, "5");
    const int16_t inB = Row(DimmerCategory, "6");
    ItemTable(inB, SystemCategory) = 1;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Commit(DimmerCategory, "2/10");
    EXPECT_EQ(ItemTable(inA, DimmerCategory), 5220);
    EXPECT_EQ(ItemTable(inB, DimmerCategory), 60);
}

// A text written into many selected cells tells of the first trouble of each
// kind only; where the trouble leaves a cell out, that box says any more will
// not be shown, and a name cut in every cell is counted as the command ends.
// Written into one cell, the box reads as it always did.
struct ManyCellsCase {
    const char* name;
    int16_t category;
    std::vector<const char*> cells;
    int16_t inSystemB;  // the last rows this many, in system B
    const char* typed;
    int16_t append;
    std::string (*box)();
    int counted;  // the boxes the count after it tells of; 0 for no count
};

const std::string LongPurpose(78, 'n');

class ManyCells : public CellCommit, public ::testing::WithParamInterface<ManyCellsCase> {};

TEST_P(ManyCells, ShowOneBoxForEachKindOfTrouble) {
    const ManyCellsCase& c = GetParam();
    DmxUniverses(0)(1, 0) = 513;   // system A: universe 2 starts at 513
    DmxUniverses(1)(1, 0) = 3001;  // system B: universe 2 starts past every dimmer
    std::vector<int16_t> items;
    for (const char* text : c.cells) items.push_back(Row(c.category, text));
    for (std::size_t k = items.size() - std::size_t(c.inSystemB); k < items.size(); ++k)
        ItemTable(items[k], SystemCategory) = 1;
    std::vector<int16_t> before;
    for (int16_t item : items) before.push_back(ItemTable(item, c.category));
    for (int k = 0; k < 5; ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Commit(c.category, c.typed, c.append);
    std::vector<std::string> prompts;
    for (const auto& shown : pf::script::Messages()) prompts.push_back(shown.prompt);
    std::vector<std::string> want{c.box()};
    if (c.counted > 0) want.push_back(LeftOutCount(c.box(), c.counted));
    EXPECT_EQ(prompts, want);
    // The cells left out keep their values.
    for (std::size_t k = items.size() - std::size_t(c.inSystemB); k < items.size(); ++k)
        EXPECT_EQ(ItemTable(items[k], c.category), before[k]) << k;
    // The next text typed is told of again.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Commit(ChannelCategory, "TBD");
    EXPECT_EQ(pf::script::Messages().size(), want.size() + 1);
}

std::string RefusedDimmer() {
    return "Sorry!\r\n\"2/10\"\r\nis not a valid entry for " + CategoryNames(DimmerCategory, LongName);
}

INSTANTIATE_TEST_SUITE_P(
    Troubles, ManyCells,
    ::testing::Values(ManyCellsCase{"DimmerRefusedInManyRows",
                                    DimmerCategory,
                                    {"5", "6", "7", "8"},
                                    3,
                                    "2/10",
                                    0,
                                    [] { return RefusedDimmer() + "\r\nAny more in this entry will not be shown."; },
                                    0},
                      ManyCellsCase{"DimmerRefusedInOneCell", DimmerCategory, {"6"}, 1, "2/10", 0, RefusedDimmer, 0},
                      ManyCellsCase{"NamesCutInManyRows",
                                    PurposeCategory,
                                    {LongPurpose.c_str(), LongPurpose.c_str(), LongPurpose.c_str()},
                                    0,
                                    " xyz",
                                    -1,
                                    [] {
                                        return "Sorry!\r\nThis text was too long:\r\n" + LongPurpose +
                                               " xyz\r\nIt has been shortened to 80 char.";
                                    },
                                    2}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CellCommit, NoRowsStillEndsTheCommit) {
    Commit(ChannelCategory, "12");
    ASSERT_GE(SpecialQueue(0), 1);
    EXPECT_EQ(SpecialQueue(1), ActionRecomputeHighs);
    EXPECT_EQ(EditOneRow, 0);
}

}  // namespace

}  // namespace cell_commit_test
