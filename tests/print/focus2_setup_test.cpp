// tests/print/focus2_setup_test.cpp: the 2-Column Focus Charts Setup: the
// default pairs it opens with, the "(none)" switch, the drags between its
// three areas, its Clear buttons, and what OK and Cancel leave behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "print/Focus2SetupWnd.h"
#include "print/PrintChoicesWnd.h"
#include "print/focus2_setup.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/print_choices_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"

namespace focus2_setup_test {

namespace {

enum Area { Left, Right, NoPrint };

int AreaX(Area area) {
    const int16_t lefts[] = {F2LeftLeft, F2RightLeft, F2NoPrintLeft};
    return lefts[area] + 300;
}
int RowY(int row) { return F2AreasTop + (row - 1) * PrintChoices::F2RowPitch() + PrintChoices::F2RowPitch() / 2; }

std::vector<int16_t> Column(int list) {
    std::vector<int16_t> entries;
    for (int r = 1; r <= RowList(0, 0); ++r) entries.push_back(RowList(list, r));
    return entries;
}
std::vector<int16_t> NoPrintList() {
    std::vector<int16_t> slots;
    for (int i = 1; i <= ScratchList(0); ++i) slots.push_back(ScratchList(i));
    return slots;
}
std::vector<int16_t> Saved(int column) {
    std::vector<int16_t> entries;
    for (int r = 1; r <= FocusChartSetup(0, 0); ++r) entries.push_back(FocusChartSetup(column, r));
    return entries;
}

void Drag(Focus2SetupWnd& w, Area from, int fromRow, Area to, int toRow) {
    pf::user::MouseDown(w, pf::vbLeftButton, 0, AreaX(from), RowY(fromRow));
    pf::user::MouseMove(w, pf::vbLeftButton, 0, (AreaX(from) + AreaX(to)) / 2, (RowY(fromRow) + RowY(toRow)) / 2);
    pf::user::MouseMove(w, pf::vbLeftButton, 0, AreaX(to), RowY(toRow));
    pf::user::MouseUp(w, pf::vbLeftButton, 0, AreaX(to), RowY(toRow));
}

class Focus2Setup : public MainWindowShown {
protected:
    Focus2Setup() : MainWindowShown(StartUp::FactoryLayouts) {}
    void SetUp() override {
        MainWindowShown::SetUp();
        // Positions 1 to 6, A to F, each hung with a unit.
        for (const char* name : {"A", "B", "C", "D", "E", "F"})
            AddItem({{PositionCategory, AddName(PositionList, name)}});
    }
    void TearDown() override {
        ReleaseWindow<Focus2SetupWnd>();
        ReleaseWindow<PrintChoicesWnd>();
        MainWindowShown::TearDown();
    }
    // The chart (A, D), (B, E), (C, "(none)"), as an earlier OK stored it.
    static void ThreeRows() {
        const int16_t rows[][2] = {{1, 4}, {2, 5}, {3, FocusPairNone}};
        for (int r = 1; r <= 3; ++r) {
            FocusChartSetup(0, r) = rows[r - 1][0];
            FocusChartSetup(1, r) = rows[r - 1][1];
        }
        FocusChartSetup(0, 0) = FocusChartSetup(1, 0) = 3;
    }
    // The window opened, the user's actions, then OK when asked for.
    static void Setup(const std::function<void(Focus2SetupWnd&)>& actions, bool ok = true) {
        pf::script::QueueModal([&](pf::Form& f) {
            auto& w = static_cast<Focus2SetupWnd&>(f);
            pf::user::Paint(w);
            actions(w);
            if (w.Visible()) pf::user::Click(ok ? w.Focus2OKBtn : w.Focus2CancelBtn);
        });
        TheFocus2SetupWnd().Show(pf::vbModal);
    }
};

TEST_F(Focus2Setup, AnEmptyChartOpensWithThePositionsInUseAndRemovesNoPosition) {
    AddName(PositionList, "Spare");
    Setup([](Focus2SetupWnd&) {
        EXPECT_EQ(Column(0), (std::vector<int16_t>{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(Column(1), std::vector<int16_t>(6, FocusPairNone));
        EXPECT_EQ(NoPrintList(), std::vector<int16_t>{7});
        EXPECT_EQ(WindowOpen(26), -1);
    });
    EXPECT_EQ(gEX(PositionList), 7);
    EXPECT_EQ(Saved(0), (std::vector<int16_t>{1, 2, 3, 4, 5, 6}));
    // Untouched, the chart still prints over the whole print width.
    EXPECT_EQ(FocusChartSetup(1, 0), 0);
    EXPECT_EQ(DocDirty(DocShow), 0);
    EXPECT_EQ(WindowOpen(26), 0);
}

TEST_F(Focus2Setup, PressAndReleaseOnANoneRowSwitchesWrapAndOKMarksTheShow) {
    ThreeRows();
    Setup([](Focus2SetupWnd& w) {
        Drag(w, Right, 3, Right, 3);
        EXPECT_EQ(RowList(1, 3), FocusPairWrap);
        Drag(w, Right, 3, Right, 3);
        EXPECT_EQ(RowList(1, 3), FocusPairNone);
        Drag(w, Right, 3, Right, 3);
        // A position pressed and released on its row stays.
        Drag(w, Right, 1, Right, 1);
        EXPECT_EQ(Column(1), (std::vector<int16_t>{4, 5, FocusPairWrap}));
    });
    EXPECT_EQ(Saved(1), (std::vector<int16_t>{4, 5, FocusPairWrap}));
    EXPECT_EQ(FocusChartSetup(1, 0), 3);
    EXPECT_EQ(DocDirty(DocShow), -1);
    EXPECT_EQ(FocusChartChanged, 0);
}

TEST_F(Focus2Setup, APressPastTheEntriesOrAReleaseOutsideChangesNothing) {
    ThreeRows();
    Setup([](Focus2SetupWnd& w) {
        Drag(w, Left, 5, Left, 1);
        Drag(w, NoPrint, 2, Left, 1);
        pf::user::MouseDown(w, pf::vbLeftButton, 0, AreaX(Left), RowY(1));
        pf::user::MouseUp(w, pf::vbLeftButton, 0, AreaX(Left), F2AreasBottom + 200);
        EXPECT_EQ(Column(0), (std::vector<int16_t>{1, 2, 3}));
        EXPECT_EQ(FocusChartChanged, 0);
    });
    EXPECT_EQ(DocDirty(DocShow), 0);
}

struct MoveCase {
    const char* name;
    Area from;
    int fromRow;
    Area to;
    int toRow;
    std::vector<int16_t> left, right, noPrint;
};

class Focus2Move : public Focus2Setup, public testing::WithParamInterface<MoveCase> {};

// From the chart (A, D), (B, E), (C, none), F under Do Not Print.
TEST_P(Focus2Move, TheDragLeavesTheRowsAndDoNotPrintAsExpected) {
    const MoveCase& c = GetParam();
    ThreeRows();
    Setup([&](Focus2SetupWnd& w) {
        EXPECT_EQ(NoPrintList(), std::vector<int16_t>{6});
        Drag(w, c.from, c.fromRow, c.to, c.toRow);
        EXPECT_EQ(Column(0), c.left);
        EXPECT_EQ(Column(1), c.right);
        EXPECT_EQ(NoPrintList(), c.noPrint);
    });
    EXPECT_EQ(Saved(0), c.left);
    EXPECT_EQ(Saved(1), c.right);
    EXPECT_EQ(FocusChartSetup(1, 0), static_cast<int16_t>(c.left.size()));
    EXPECT_EQ(DocDirty(DocShow), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, Focus2Move,
    testing::Values(
        MoveCase{"NoPrintOntoRow2", NoPrint, 1, Left, 2, {1, 6, 2, 3}, {4, FocusPairNone, 5, FocusPairNone}, {}},
        MoveCase{"NoPrintBelowTheLastRow", NoPrint, 1, Left, 6, {1, 2, 3, 6}, {4, 5, FocusPairNone, FocusPairNone}, {}},
        MoveCase{"LeftToNoPrintTakesItsPartner", Left, 1, NoPrint, 1, {2, 3}, {5, FocusPairNone}, {1, 4, 6}},
        MoveCase{"LeftWithinLeftMovesOnlyTheLeft", Left, 1, Left, 3, {2, 3, 1}, {4, 5, FocusPairNone}, {6}},
        MoveCase{"NoPrintOntoAPartnerPushesTheRightDown", NoPrint, 1, Right, 1, {1, 2, 3}, {6, 4, 5}, {}},
        MoveCase{"RightBelowTheLastRowPlacesNothing",
                 Right,
                 1,
                 Right,
                 6,
                 {1, 2, 3},
                 {FocusPairNone, 5, FocusPairNone},
                 {4, 6}},
        MoveCase{"RightToLeftLeavesNone",
                 Right,
                 1,
                 Left,
                 1,
                 {4, 1, 2, 3},
                 {FocusPairNone, 5, FocusPairNone, FocusPairNone},
                 {6}},
        // The left column shrinks: the partner pushed past the last row leaves the chart.
        MoveCase{"LeftOntoAPartnerDropsTheLastPartner", Left, 1, Right, 2, {2, 3}, {4, 1}, {5, 6}}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(Focus2Setup, ClearEmptiesAColumn) {
    ThreeRows();
    Setup([](Focus2SetupWnd& w) {
        pf::user::Click(w.FocusRClearBtn);
        EXPECT_EQ(Column(1), std::vector<int16_t>(3, FocusPairNone));
        EXPECT_EQ(NoPrintList(), (std::vector<int16_t>{4, 5, 6}));
        pf::user::Click(w.FocusLClearBtn);
        EXPECT_EQ(RowList(0, 0), 0);
        EXPECT_EQ(NoPrintList(), (std::vector<int16_t>{1, 2, 3, 4, 5, 6}));
        // A position dropped back starts a row of its own, with "(none)".
        Drag(w, NoPrint, 5, Left, 1);
        EXPECT_EQ(Column(0), std::vector<int16_t>{5});
        EXPECT_EQ(Column(1), std::vector<int16_t>{FocusPairNone});
    });
}

TEST_F(Focus2Setup, CancelKeepsTheChartAndTakesTheFocusChartsOffThePrintouts) {
    ThreeRows();
    WhatToPrint(KindFocus, WhatChoice) = WhatToPrint(KindFocus2, WhatChoice) = 1;
    Setup([](Focus2SetupWnd& w) { Drag(w, Left, 1, NoPrint, 1); }, false);
    EXPECT_EQ(Saved(0), (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(Saved(1), (std::vector<int16_t>{4, 5, FocusPairNone}));
    EXPECT_EQ(WhatToPrint(KindFocus, WhatChoice), 0);
    EXPECT_EQ(WhatToPrint(KindFocus2, WhatChoice), 0);
    EXPECT_EQ(DocDirty(DocShow), 0);
    // The change is still pending: a later OK marks the show.
    Setup([](Focus2SetupWnd&) {});
    EXPECT_EQ(DocDirty(DocShow), -1);
}

}  // namespace

}  // namespace focus2_setup_test
