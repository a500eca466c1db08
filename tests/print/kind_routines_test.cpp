// tests/print/kind_routines_test.cpp: the Current Worksheet's columns, the
// ganging note, the cheat sheet's block sort and the focus charts' row lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/text_to_num.h"
#include "page_fixture.h"
#include "print/kind_routines.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"

namespace kind_routines_test {

namespace {

using CurrentWorksheet = PrinterPage;

TEST_F(CurrentWorksheet, ShownScreenColumnsInScreenOrderAsAWholePrintout) {
    gPwork = KindWorksheet;
    gDIO = 3;
    WorkColumns(3, 0) = 3;
    WorkColumns(3, 1) = 12;
    WorkColumns(3, 2) = 1;
    WorkColumns(3, 3) = 14;
    for (int c = 0; c <= 22; ++c) WorkColShown(3, c) = 0;
    WorkColShown(3, 12) = 1;
    WorkColShown(3, 14) = 1;
    PageOpts(KindWorksheet, OptCategoryTitle) = -1;
    PageOpts(KindWorksheet, OptWidthsLocked) = -1;
    WhatToPrint(KindWorksheet, WhatItemsWithout) = -1;
    WhatToPrint(KindWorksheet, WhatWhole) = 0;
    Print2::SetupCWorkPrint();
    EXPECT_EQ(PrintSeq(KindWorksheet, 0), 2);
    EXPECT_EQ(PrintSeq(KindWorksheet, 1), 12);
    EXPECT_EQ(PrintSeq(KindWorksheet, 2), 14);
    EXPECT_EQ(PageOpts(KindWorksheet, OptCategoryTitle), 0);
    EXPECT_EQ(PageOpts(KindWorksheet, OptWidthsLocked), 0);
    EXPECT_EQ(WhatToPrint(KindWorksheet, WhatItemsWithout), 0);
    EXPECT_EQ(WhatToPrint(KindWorksheet, WhatWhole), -1);
}

class Ganging : public PrinterPage {
protected:
    void SetUp() override {
        PrinterPage::SetUp();
        QW1::FNTextToNum("Pipe 1", 12, 0);
        QW1::FNTextToNum("Pipe 2", 12, 0);
    }
    static std::string Note(int16_t item, int16_t mode) { return Print2::FNGangedWithStr(item, mode, 9000); }
};

TEST_F(Ganging, OtherUnitsOnTheChannelByPositionInPositionOrder) {
    AddTypedItem({{1, "12"}, {12, "Pipe 2"}, {3, "7"}});
    AddTypedItem({{1, "12"}, {12, "Pipe 1"}, {3, "4"}});
    const int16_t item = AddTypedItem({{1, "12"}, {12, "Pipe 1"}, {3, "5"}});
    AddTypedItem({{1, "12"}, {12, "Pipe 1"}, {3, "3"}});
    AddTypedItem({{1, "13"}, {12, "Pipe 1"}, {3, "6"}});
    EXPECT_EQ(Note(item, Print2::GangChannel), "Ganged by Chan w/ Pipe 1-3-4 Pipe 2-7");
}

TEST_F(Ganging, NoNoteForAnEmptyChannelAnUnsharedOneOrNoMode) {
    const int16_t empty = AddTypedItem({{12, "Pipe 1"}, {3, "1"}});
    AddTypedItem({{12, "Pipe 1"}, {3, "2"}});
    const int16_t alone = AddTypedItem({{1, "20"}, {12, "Pipe 1"}, {3, "3"}});
    EXPECT_EQ(Note(empty, Print2::GangChannel), "");
    EXPECT_EQ(Note(alone, Print2::GangChannel), "");
    EXPECT_EQ(Note(empty, Print2::GangNone), "");
    EXPECT_EQ(Note(-1, Print2::GangChannel), "");
}

TEST_F(Ganging, SameUnitNumberTwiceAtAPositionIsWrittenOnce) {
    const int16_t item = AddTypedItem({{2, "40"}, {12, "Pipe 1"}, {3, "1"}});
    AddTypedItem({{2, "40"}, {12, "Pipe 2"}, {3, "9"}});
    AddTypedItem({{2, "40"}, {12, "Pipe 2"}, {3, "9"}});
    EXPECT_EQ(Note(item, Print2::GangDimmer), "Ganged by Dim w/ Pipe 2-9");
}

TEST_F(Ganging, CircuitNameModeNeedsTheSameNameAndNumber) {
    const int16_t item = AddTypedItem({{5, "3"}, {16, "FOH"}, {12, "Pipe 1"}, {3, "1"}});
    AddTypedItem({{5, "3"}, {16, "FOH"}, {12, "Pipe 1"}, {3, "2"}});
    AddTypedItem({{5, "3"}, {16, "DS"}, {12, "Pipe 1"}, {3, "8"}});
    EXPECT_EQ(Note(item, Print2::GangCircuitName), "Ganged by Ckt Name & # w/ Pipe 1-2");
    EXPECT_EQ(Note(item, Print2::GangCircuitNum), "Ganged by Cir# w/ Pipe 1-2-8");
}

TEST_F(Ganging, LongNoteEndsWithDotsWithinItsLimitAndIsCutToTheWidth) {
    const int16_t item = AddTypedItem({{1, "1"}, {12, "Pipe 1"}, {3, "1"}});
    for (int unit = 2; unit <= 120; ++unit) AddTypedItem({{1, "1"}, {12, "Pipe 1"}, {3, std::to_string(unit).c_str()}});
    const std::string note = Print2::FNGangedWithStr(item, Print2::GangChannel, 32000);
    EXPECT_EQ(note.substr(note.size() - 3), "...");
    EXPECT_LE(note.size(), 244u + 3u);
    EXPECT_EQ(note.find("-2-3-4-"), std::string("Ganged by Chan w/ Pipe 1").size());
    const std::string narrow = Print2::FNGangedWithStr(item, Print2::GangChannel, 2000);
    EXPECT_LT(narrow.size(), note.size());
    EXPECT_EQ(narrow.substr(narrow.size() - 3), "...");
    EXPECT_EQ(narrow.rfind("Ganged by Chan w/", 0), 0u);
}

class CheatSheet : public PrinterPage {
protected:
    // Rows 0.. of list 1 hold new items with these channels.
    static void Rows(std::initializer_list<const char*> channels) {
        int r = 0;
        for (const char* channel : channels) RowList(1, r++) = AddTypedItem({{1, channel}});
    }
    static std::vector<int16_t> Order(int first, int last) {
        std::vector<int16_t> order;
        for (int r = first; r <= last; ++r) order.push_back(RowList(1, r));
        return order;
    }
};

TEST_F(CheatSheet, BlockSortsAscendingAndKeepsEqualKeysInOrder) {
    Rows({"9", "5", "7", "5", "1"});
    Print2::CheatBlockSort(1, 4, 1);
    EXPECT_EQ(Order(0, 4), (std::vector<int16_t>{0, 4, 1, 3, 2}));
}

TEST_F(CheatSheet, PhraseCategorySortsByDisplayPosition) {
    QW1::FNTextToNum("Pipe 1", 12, 0);
    QW1::FNTextToNum("Pipe 2", 12, 0);
    RowList(1, 0) = AddTypedItem({{12, "Pipe 2"}});
    RowList(1, 1) = AddTypedItem({{12, "Pipe 1"}});
    Print2::CheatBlockSort(0, 1, 12);
    EXPECT_EQ(Order(0, 1), (std::vector<int16_t>{1, 0}));
}

TEST_F(CheatSheet, SingleRowMarkOrRowsWithoutItemsStayPut) {
    Rows({"9", "5", "7"});
    Print2::CheatBlockSort(1, 1, 1);
    Print2::CheatBlockSort(0, 2, 0);
    Print2::CheatBlockSort(0, 2, 21);
    EXPECT_EQ(Order(0, 2), (std::vector<int16_t>{0, 1, 2}));
    RowList(1, 1) = -1;
    Print2::CheatBlockSort(0, 2, 1);
    EXPECT_EQ(Order(0, 2), (std::vector<int16_t>{0, -1, 2}));
}

class FocusCharts : public PrinterPage {
protected:
    void SetUp() override {
        PrinterPage::SetUp();
        gPwork = KindFocus2;
        left_ = QW1::FNTextToNum("Pipe 1", 12, 0);
        right_ = QW1::FNTextToNum("Pipe 2", 12, 0);
    }
    static std::vector<int16_t> List(int list) {
        std::vector<int16_t> rows;
        for (int r = 0; RowList(list, r) != -1; ++r) rows.push_back(RowList(list, r));
        return rows;
    }
    int16_t left_ = 0;
    int16_t right_ = 0;
};

TEST_F(FocusCharts, RepeatedUnitIsDroppedAndTheKeptOneFlaggedNotMarked) {
    const int16_t first = AddTypedItem({{12, "Pipe 1"}, {3, "1"}});
    const int16_t second = AddTypedItem({{12, "Pipe 1"}, {3, "1"}});
    const int16_t third = AddTypedItem({{12, "Pipe 1"}, {3, "2"}});
    const int16_t none1 = AddTypedItem({{12, "Pipe 1"}});
    const int16_t none2 = AddTypedItem({{12, "Pipe 1"}});
    AddTypedItem({{12, "Pipe 2"}, {3, "1"}});
    Print2::F2FindemAndSort(12, left_, 1);
    const std::vector<int16_t> rows = List(1);
    EXPECT_EQ(rows.size(), 4u);
    EXPECT_EQ(gNF, 3);
    EXPECT_NE(std::find(rows.begin(), rows.end(), first), rows.end());
    EXPECT_EQ(std::find(rows.begin(), rows.end(), second), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), third), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), none1), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), none2), rows.end());
    EXPECT_EQ(UnitRepeatFlag(first), -1);
    EXPECT_EQ(UnitRepeatFlag(third), 0);
    for (int16_t item = 0; item < gTN; ++item) EXPECT_EQ(ItemTable(item, 0), 0);
}

TEST_F(FocusCharts, RightColumnKeepsTheLeftColumnsFlags) {
    const int16_t leftKept = AddTypedItem({{12, "Pipe 1"}, {3, "1"}});
    AddTypedItem({{12, "Pipe 1"}, {3, "1"}});
    const int16_t rightKept = AddTypedItem({{12, "Pipe 2"}, {3, "4"}});
    AddTypedItem({{12, "Pipe 2"}, {3, "4"}});
    Print2::F2FindemAndSort(12, left_, 1);
    Print2::F2FindemAndSort(12, right_, 0);
    EXPECT_EQ(List(1), (std::vector<int16_t>{leftKept}));
    EXPECT_EQ(List(0), (std::vector<int16_t>{rightKept}));
    EXPECT_EQ(UnitRepeatFlag(leftKept), -1);
    EXPECT_EQ(UnitRepeatFlag(rightKept), -1);
}

TEST_F(FocusCharts, NothingFoundLeavesAnEmptyList) {
    Print2::F2FindemAndSort(12, left_, 1);
    EXPECT_EQ(gNF, -1);
    EXPECT_EQ(RowList(1, 0), -1);
}

struct WrapCase {
    const char* name;
    int rows;
    std::vector<int16_t> left;
    std::vector<int16_t> right;
};
class WrapTail : public FocusCharts, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTail, FirstHalfStaysLeftAndTheTailRunsBackwardsOnTheRight) {
    const WrapCase& c = GetParam();
    for (int r = 0; r < c.rows; ++r) RowList(1, r) = static_cast<int16_t>(r);
    gNF = static_cast<int16_t>(c.rows - 1);
    Print2::F2WrapTail();
    EXPECT_EQ(gNF, static_cast<int16_t>(c.left.size() - 1));
    EXPECT_EQ(List(0), c.right);
    std::vector<int16_t> left;
    for (int r = 0; r <= gNF; ++r) left.push_back(RowList(1, r));
    EXPECT_EQ(left, c.left);
}

INSTANTIATE_TEST_SUITE_P(Rows, WrapTail,
                         ::testing::Values(WrapCase{"Six", 6, {0, 1, 2}, {5, 4, 3}},
                                           WrapCase{"Seven", 7, {0, 1, 2, 3}, {6, 5, 4}}, WrapCase{"One", 1, {0}, {}},
                                           WrapCase{"Two", 2, {0}, {1}}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace kind_routines_test
