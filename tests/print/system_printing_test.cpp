// tests/print/system_printing_test.cpp: which kinds are printed once per
// control system, for which systems, and the major category of each kind.
#include <gtest/gtest.h>

#include <vector>

#include "draw/major_category.h"
#include "print/system_printing.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"

namespace system_printing_test {

namespace {

class SystemPrinting : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        PrintSeq(KindCheatSheet, 1) = 14;  // a cheat sheet by Color, never broken down
    }
    // One item per system given (0 = A).
    void ItemsIn(std::vector<int16_t> systems) {
        for (int16_t s : systems) AddItem({{SystemCategory, s}});
    }
    std::vector<int> SplitKinds() {
        std::vector<int> kinds;
        for (int k = 0; k <= LastKind; ++k)
            if (PrintSteps(k, PrintStepSplitFlag) == -1) kinds.push_back(k);
        return kinds;
    }
    std::vector<int> PrintedSystems(int16_t kind) {
        gPwork = kind;
        std::vector<int> systems;
        for (int16_t s = 0; s <= 5; ++s)
            if (Misc::FNIsSysPrintable(s) == -1) systems.push_back(s);
        return systems;
    }
    void LimitSystem(int16_t op, const char* text, int16_t value) {
        LimitCategory(1) = 6;
        LimitOperator(1) = op;
        LimitText(1) = text;
        LimitValue(1) = value;
        CurrentLimit = 1;
    }
};

using Ints = std::vector<int>;

}  // namespace

TEST_F(SystemPrinting, OneSystemSplitsNothingWhateverTheBreakdown) {
    ItemsIn({2, 2});
    SystemBreakdown.Fill(-1);
    PrintSteps(4, PrintStepSplitFlag) = -1;
    PrintSteps(4, PrintStepSystem) = 3;
    Misc::SysPrintInit();
    EXPECT_EQ(SplitKinds(), Ints{});
    EXPECT_EQ(PrintSteps(4, PrintStepSystem), 0);
}

TEST_F(SystemPrinting, FactoryBreakdownSplitsTheHookupsAndDimmerInformation) {
    ItemsIn({0, 2});
    Misc::SysPrintInit();
    EXPECT_EQ(SplitKinds(), (Ints{2, 3, 5, 6, 7, 21}));
}

TEST_F(SystemPrinting, PositionSplitsScheduleAndFocusChartsNeverWorksheetOrFootnotes) {
    ItemsIn({0, 1});
    SystemBreakdown(12) = -1;
    SystemBreakdown(0) = -1;
    Misc::SysPrintInit();
    EXPECT_EQ(SplitKinds(), (Ints{1, 2, 3, 4, 5, 6, 7, 18, 19, 21}));
}

TEST_F(SystemPrinting, ChannelHookupPrintsForTheSystemsItemsUse) {
    ItemsIn({0, 2, 0});
    EXPECT_EQ(PrintedSystems(KindChannel), (Ints{0, 2}));
}

TEST_F(SystemPrinting, LimitOnSystemPicksTheSystemsOfABrokenDownKind) {
    ItemsIn({0, 1, 2});
    LimitSystem(0, "B", 1);
    EXPECT_EQ(PrintedSystems(KindChannel), (Ints{1}));
    LimitSystem(1, "B", 1);
    EXPECT_EQ(PrintedSystems(KindChannel), (Ints{0, 2}));
    LimitSystem(2, "C", 0);
    EXPECT_EQ(PrintedSystems(KindChannel), (Ints{2}));
    LimitSystem(2, "", 0);
    EXPECT_EQ(PrintedSystems(KindChannel), Ints{});
    LimitSystem(3, "A", 0);
    EXPECT_EQ(PrintedSystems(KindChannel), (Ints{1, 2}));
    LimitSystem(3, "", 0);
    EXPECT_EQ(PrintedSystems(KindChannel), (Ints{0, 1, 2}));
}

TEST_F(SystemPrinting, LimitIgnoredOnOtherCategoryOrKindNotBrokenDown) {
    ItemsIn({0, 1});
    LimitSystem(0, "B", 1);
    EXPECT_EQ(PrintedSystems(KindColor), (Ints{0, 1}));  // Color is not broken down
    LimitCategory(1) = 12;
    EXPECT_EQ(PrintedSystems(KindChannel), (Ints{0, 1}));
    CurrentLimit = 0;
    LimitCategory(1) = 6;
    EXPECT_EQ(PrintedSystems(KindChannel), (Ints{0, 1}));
}

TEST_F(SystemPrinting, MajorCategoryOfEachKind) {
    PrintSeq(KindCheatSheet, 1) = 14;
    const Ints want{-1, 0, 1, 2, 12, 16, 5, 6, 14, 15, 7, 8, 9, 10, 17, 18, 19, 20, 12, 12, 14, 2, 0, -1};
    Ints got;
    for (int16_t kind = 0; kind <= LastKind; ++kind) {
        QW2::SetOnlyMajor(kind);
        got.push_back(gMajorTyp);
    }
    EXPECT_EQ(got, want);
    QW2::SetOnlyMajor(24);
    EXPECT_EQ(gMajorTyp, -1);
}

}  // namespace system_printing_test
