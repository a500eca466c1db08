// tests/print/cheat_setup_test.cpp: the Cheat Sheet Setup as File > Print
// opens it from "Cheat Sheet...": the lists it starts from, the drags
// between them, its column choice, and what OK and Cancel leave behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "print/CheatSetupWnd.h"
#include "print/PrintChoicesWnd.h"
#include "print/cheat_setup.h"
#include "state/code_numbers.h"
#include "state/layout_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "support/main_window.h"
#include "support/real_user.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"

namespace cheat_setup_test {

namespace {

std::vector<int16_t> Included() {
    std::vector<int16_t> codes;
    for (int e = 1; e <= RowList(0, 0); ++e) codes.push_back(RowList(0, e));
    return codes;
}
std::vector<int16_t> Excluded() {
    std::vector<int16_t> codes;
    for (int e = 1; e <= RowList(1, 0); ++e) codes.push_back(RowList(1, e));
    return codes;
}
// The middle of a row of a list (IncludedList or ExcludedList), the list at its top.
int RowX(int16_t list) { return list == IncludedList ? IncludedLeft + 300 : ExcludedLeft + 300; }
int RowY(int row) { return ListsTop + (row - 1) * Print2::CheatRowPitch() + Print2::CheatRowPitch() / 2; }

void Drag(CheatSetupWnd& w, int fromX, int fromY, int toX, int toY) {
    pf::user::MouseDown(w, pf::vbLeftButton, 0, fromX, fromY);
    pf::user::MouseMove(w, pf::vbLeftButton, 0, (fromX + toX) / 2, (fromY + toY) / 2);
    pf::user::MouseMove(w, pf::vbLeftButton, 0, toX, toY);
    pf::user::MouseUp(w, pf::vbLeftButton, 0, toX, toY);
}

class CheatSetup : public MainWindowShown {
protected:
    CheatSetup() : MainWindowShown(StartUp::FactoryLayouts) {}
    void TearDown() override {
        ReleaseWindow<CheatSetupWnd>();
        ReleaseWindow<PrintChoicesWnd>();
        MainWindowShown::TearDown();
    }
    // File > Print, "Cheat Sheet..." ticked, the user's actions in the setup
    // window, then the Printouts window's Cancel; returns whether the box was
    // left ticked.
    static bool Setup(const std::function<void(CheatSetupWnd&)>& actions) {
        bool ticked = false;
        pf::script::QueueModal([&](pf::Form& f) {
            auto& printouts = static_cast<PrintChoicesWnd&>(f);
            pf::script::QueueModal([&](pf::Form& g) {
                auto& w = static_cast<CheatSetupWnd&>(g);
                pf::user::Paint(w);
                actions(w);
                if (w.Visible()) pf::user::Click(w.CheatsCancelBtn);
            });
            pf::user::Click(printouts.PCheatsBtn);
            ticked = printouts.PCheatsBtn.Value() == pf::vbChecked;
            pf::user::Click(printouts.PrintCancelBtn);
        });
        pf::user::ChooseMenu(TheDisplayWnd().PrintItem);
        return ticked;
    }
};

TEST_F(CheatSetup, OnlyTheEndMarkerOpensWithEveryCategoryExcludedInCodeOrder) {
    SetSequence(KindCheatSheet, {ItemEndMarker});
    Setup([](CheatSetupWnd&) {
        EXPECT_TRUE(Included().empty());
        std::vector<int16_t> all;
        for (int16_t code = 0; code <= 20; ++code) all.push_back(code);
        EXPECT_EQ(Excluded(), all);
        EXPECT_EQ(WindowOpen(WindowCheatSetup), -1);
    });
    EXPECT_EQ(pf::script::ModalWindows(), (std::vector<std::string>{"PrintChoicesWnd", "CheatSetupWnd"}));
    EXPECT_EQ(WindowOpen(WindowCheatSetup), 0);
}

TEST_F(CheatSetup, OKWritesTheIncludedCategoriesWithoutOtherColumnItems) {
    SetSequence(KindCheatSheet, {PositionCategory, ItemPosUnit, ChannelCategory, ItemThinLine, ItemEndMarker});
    PrintSeq(KindCheatSheet, 6) = ColorCategory;  // past the count: kept, and not read
    DocDirty(DocLayouts) = 0;
    const bool ticked = Setup([](CheatSetupWnd& w) {
        EXPECT_EQ(Included(), (std::vector<int16_t>{PositionCategory, ChannelCategory}));
        EXPECT_EQ(Excluded().size(), 19u);
        pf::user::Click(w.CheatsOKBtn);
    });
    EXPECT_TRUE(ticked);
    EXPECT_EQ(Sequence(KindCheatSheet), (std::vector<int>{PositionCategory, ChannelCategory}));
    EXPECT_EQ(PrintSeq(KindCheatSheet, 3), ChannelCategory);  // no end marker written
    EXPECT_EQ(DocDirty(DocLayouts), -1);
}

TEST_F(CheatSetup, OKWithNothingIncludedWritesCountZero) {
    SetSequence(KindCheatSheet, {ChannelCategory, DimmerCategory});
    const bool ticked = Setup([](CheatSetupWnd& w) {
        Drag(w, RowX(IncludedList), RowY(1), RowX(ExcludedList), RowY(3));
        Drag(w, RowX(IncludedList), RowY(1), RowX(ExcludedList), RowY(3));
        EXPECT_TRUE(Included().empty());
        pf::user::Click(w.CheatsOKBtn);
    });
    EXPECT_TRUE(ticked);
    EXPECT_EQ(PrintSeq(KindCheatSheet, 0), 0);
}

TEST_F(CheatSetup, DoubleColumnThenCancelKeepsTheColumnChoiceAndUnticksTheBox) {
    SetSequence(KindCheatSheet, {ChannelCategory});
    PageOpts(KindCheatSheet, OptSingleColumn) = -1;
    const bool ticked = Setup([](CheatSetupWnd& w) {
        EXPECT_TRUE(w.SingleColumnBtn[0].Value());
        pf::user::Click(w.SingleColumnBtn[1]);
        Drag(w, RowX(ExcludedList), RowY(1), RowX(IncludedList), RowY(1));
        pf::user::Click(w.CheatsCancelBtn);
    });
    EXPECT_FALSE(ticked);
    EXPECT_EQ(PageOpts(KindCheatSheet, OptSingleColumn), 0);
    EXPECT_EQ(Sequence(KindCheatSheet), std::vector<int>{ChannelCategory});
}

struct DropCase {
    const char* name;
    int16_t fromList;
    int fromRow;
    int16_t toList;  // 0: a point outside both lists
    int toRow;
    std::vector<int16_t> included;
};

class CheatDrops : public CheatSetup, public ::testing::WithParamInterface<DropCase> {};

// Included Channel, Dimmer, Position; excluded Mark first.
TEST_P(CheatDrops, ADropPlacesTheCategoryByTheRowUnderTheMouse) {
    const DropCase& c = GetParam();
    SetSequence(KindCheatSheet, {ChannelCategory, DimmerCategory, PositionCategory});
    Setup([&](CheatSetupWnd& w) {
        ASSERT_EQ(Excluded().front(), MarkCategory);
        const int toX = c.toList == 0 ? 2600 : RowX(c.toList);
        const int toY = c.toList == 0 ? 600 : RowY(c.toRow);
        Drag(w, RowX(c.fromList), RowY(c.fromRow), toX, toY);
        EXPECT_EQ(Included(), c.included);
        EXPECT_EQ(Included().size() + Excluded().size(), 21u);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Drags, CheatDrops,
    ::testing::Values(
        DropCase{"OnTheThirdIncludedRowInsertsThere",
                 ExcludedList,
                 1,
                 IncludedList,
                 3,
                 {ChannelCategory, DimmerCategory, MarkCategory, PositionCategory}},
        DropCase{"BelowTheLastIncludedAppends",
                 ExcludedList,
                 1,
                 IncludedList,
                 6,
                 {ChannelCategory, DimmerCategory, PositionCategory, MarkCategory}},
        DropCase{"DownWithinTheListLandsAfterTheTarget",
                 IncludedList,
                 1,
                 IncludedList,
                 2,
                 {DimmerCategory, ChannelCategory, PositionCategory}},
        DropCase{"UpWithinTheListLandsBeforeTheTarget",
                 IncludedList,
                 3,
                 IncludedList,
                 1,
                 {PositionCategory, ChannelCategory, DimmerCategory}},
        DropCase{"OntoTheExcludedListRemoves", IncludedList, 2, ExcludedList, 1, {ChannelCategory, PositionCategory}},
        DropCase{"OutsideBothListsChangesNothing",
                 IncludedList,
                 1,
                 0,
                 0,
                 {ChannelCategory, DimmerCategory, PositionCategory}},
        DropCase{"APressBelowTheLastEntryStartsNoDrag",
                 IncludedList,
                 5,
                 ExcludedList,
                 1,
                 {ChannelCategory, DimmerCategory, PositionCategory}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheatSetup, AScrolledListCountsRowsFromItsFirstShownEntry) {
    SetSequence(KindCheatSheet, {ItemEndMarker});
    Setup([](CheatSetupWnd& w) {
        w.ChtsScrollBar2.SetValue(5);  // code 4 (Wattage) shown first
        Drag(w, RowX(ExcludedList), RowY(2), RowX(IncludedList), RowY(1));
        EXPECT_EQ(Included(), std::vector<int16_t>{5});
    });
}

struct WheelCase {
    const char* name;
    int16_t list;            // the list under the pointer
    int included, excluded;  // the bars' values after one notch down
};

class CheatSetupWheel : public real::RealPath, public ::testing::WithParamInterface<WheelCase> {
protected:
    void TearDown() override {
        ReleaseWindow<CheatSetupWnd>();
        real::RealPath::TearDown();
    }
};

// Both lists longer than they show: the wheel moves the bar of the list
// under the pointer, the other list stays where it was.
TEST_P(CheatSetupWheel, TheWheelScrollsTheListUnderThePointer) {
    const WheelCase& c = GetParam();
    SetSequence(KindCheatSheet, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, ItemEndMarker});
    CheatSetupWnd& w = TheCheatSetupWnd();
    w.Show(pf::vbModeless);
    ASSERT_GT(RowList(0, 0), Print2::CheatRowsPerPage());
    ASSERT_GT(RowList(1, 0), 4);
    real::Wheel(w, RowX(c.list), RowY(3), -1);
    EXPECT_EQ(w.ChtsScrollBar1.Value(), c.included);
    EXPECT_EQ(w.ChtsScrollBar2.Value(), c.excluded);
}

INSTANTIATE_TEST_SUITE_P(Lists, CheatSetupWheel,
                         ::testing::Values(WheelCase{"Included", IncludedList, 4, 1},
                                           WheelCase{"Excluded", ExcludedList, 1, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace cheat_setup_test
