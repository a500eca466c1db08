// tests/print/printout_finders_test.cpp: the rows each kind's finders choose:
// number ranges with their unused numbers, dimmer ranges and non-dims, marks,
// chosen list names, and the worksheet's names given back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/drawing/printer.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "print/pass_finders.h"
#include "print/printout_finders.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/error_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"

namespace printout_finders_test {

namespace {

class Finders : public ShowTables {
protected:
    // Rows 0 to gNF of the find: items, and unused numbers as negative stored values.
    static std::vector<int> Rows() {
        std::vector<int> rows;
        for (int r = 0; r <= gNF; ++r) rows.push_back(RowList(1, r));
        return rows;
    }
};

struct UnusedCase {
    const char* name;
    bool printUnused;
    int low, high;
    std::vector<int> channels;  // stored values of the items, in item order
    std::vector<int> want;      // item n as n, unused number v as -v
};

class UnusedNumbers : public Finders, public ::testing::WithParamInterface<UnusedCase> {};

TEST_P(UnusedNumbers, ChannelHookupListsEachWholeNumberOnce) {
    const UnusedCase& c = GetParam();
    for (int channel : c.channels) AddItem({{ChannelCategory, channel}});
    gPwork = KindChannel;
    PageOpts(KindChannel, OptPrintUnused) = c.printUnused ? -1 : 0;
    WhatToPrint(KindChannel, WhatLow) = static_cast<int16_t>(c.low);
    WhatToPrint(KindChannel, WhatHigh) = static_cast<int16_t>(c.high);
    MainCode3::NumHkpFind();
    EXPECT_EQ(Rows(), c.want);
    EXPECT_EQ(PrintSteps(KindChannel, PrintStepLastRow), gNF);
    EXPECT_EQ(PrintSteps(KindChannel, PrintStepDone), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, UnusedNumbers,
    ::testing::Values(
        // Items 0, 1, 2 on channels 2, 2A and 7.
        UnusedCase{"Filled", true, 10, 100, {20, 21, 70}, {-10, 0, 1, -30, -40, -50, -60, 2, -80, -90, -100}},
        UnusedCase{"OptionOff", false, 10, 100, {20, 21, 70}, {0, 1, 2}},
        UnusedCase{"NoItem", true, 10, 100, {}, {-10, -20, -30, -40, -50, -60, -70, -80, -90, -100}},
        UnusedCase{"ItemsOutsideTheRange", true, 30, 50, {20, 70, 40}, {-30, 2, -50}},
        // A range inside one number holds no whole number: the walk ends at once.
        UnusedCase{"InsideOneNumber", true, 15, 15, {}, {}},
        UnusedCase{"InsideOneNumberWithItem", true, 15, 15, {15}, {0}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Finders, UnusedNumbersStopWhenTheRowListIsFull) {
    Interpretations(7) = 5;  // Number 1 as an integer: one row per number
    gWhere = 7;
    gNF = -1;
    gChosenHIX = 1;
    PrintChoices::FillInUnused(7, 30000);
    EXPECT_EQ(gNF, 7000);
    EXPECT_EQ(RowList(1, 7000), -7001);
}

TEST_F(Finders, NoUnusedNumbersForSystemLetters) {
    AddItem({{SystemCategory, 2}});
    gPwork = KindSystem;
    PageOpts(KindSystem, OptPrintUnused) = -1;
    WhatToPrint(KindSystem, WhatLow) = 1;
    WhatToPrint(KindSystem, WhatHigh) = 5;
    MainCode3::NumHkpFind();
    EXPECT_EQ(Rows(), std::vector<int>{0});
}

TEST_F(Finders, TheWorksheetPrintoutTakesTheSavedViewsRowsOrderAndColumns) {
    const int16_t c30 = AddItem({{ChannelCategory, 300}});
    const int16_t c10 = AddItem({{ChannelCategory, 100}});
    const int16_t c20 = AddItem({{ChannelCategory, 200}});
    // The worksheet showed View All sorted by Channel, with Channel and Position columns.
    WorksheetState(2) = ViewAll;
    WorksheetState(3) = 1;
    WorkColumns(1, 0) = 3;
    WorkColumns(1, 1) = ChannelCategory;
    WorkColumns(1, 2) = 12;
    WorkColumns(1, 3) = 13;
    WorkColShown.Fill(0);
    WorkColShown(1, ChannelCategory) = 1;
    WorkColShown(1, 12) = 1;
    for (int side = 0; side <= 3; ++side) Margins(KindWorksheet, side) = 50;
    gPrintL = 720;
    gPrintR = 11520;
    gPwork = KindWorksheet;
    MainCode3::CWorkInit();
    pf::ThePrinter().SetOrigin(0, 0);
    EXPECT_EQ(Rows(), (std::vector<int>{c10, c20, c30}));
    ASSERT_EQ(PrintSeq(KindWorksheet, 0), 2);
    EXPECT_EQ(PrintSeq(KindWorksheet, 2), 12);
    const int16_t gap = pf::CInt(PInfo(KindWorksheet, SlotBodyRows, AttrLineHt3Q) / 2.0);
    EXPECT_EQ(ColumnStarts(KindWorksheet, 2) + ColumnWidths(KindWorksheet, 2) + gap, gPrintR - gPrintL);
    EXPECT_EQ(PrintSteps(KindWorksheet, PrintStepDone), -1);
    MainCode3::FinishPworkFind();
    EXPECT_EQ(PrintSteps(KindWorksheet, PrintStepLastRow), 2);
}

class DimmerHookup : public Finders {
protected:
    void SetUp() override {
        Finders::SetUp();
        gPwork = KindDimmer;
        gSysNum = 0;
        gHD(0) = 2;
        SetRange(1, 1, 48, "Stage", 2400, 6);
        SetRange(2, 49, 96, "", 0, 0);
    }
    static void SetRange(int range, int start, int end, const std::string& label, int watts, int rack) {
        DimmerRanges(0)(range, RangeStart) = static_cast<int16_t>(start);
        DimmerRanges(0)(range, RangeEnd) = static_cast<int16_t>(end);
        DimmerRanges(0)(range, RangeCapacity) = static_cast<int16_t>(watts);
        DimmerRanges(0)(range, RangeRackSize) = static_cast<int16_t>(rack);
        DimmerRangeLabels(0, range) = label;
    }
};

TEST_F(DimmerHookup, TheWholeRangePrintsOneRunPerDimmerRangeUnderItsHeading) {
    const int16_t first = AddItem({{DimmerCategory, 480}});
    const int16_t second = AddItem({{DimmerCategory, 500}});
    HighNums(0, DimmerCategory) = 500;
    WhatToPrint(KindDimmer, WhatLow) = 10;
    WhatToPrint(KindDimmer, WhatHigh) = 960;
    gPrintItOut = -1;
    MainCode3::DimHkpInit();
    ASSERT_EQ(PrintSteps(KindDimmer, PrintStepByRange), -1);
    MainCode3::DimHkpFind();
    EXPECT_EQ(PassNote, "Stage:  DIMMERS 1-48   Capacity:  2.4kw, in racks of  6");
    EXPECT_EQ(Rows(), std::vector<int>{first});
    MainCode3::DimHkpFind();
    EXPECT_EQ(PassNote, "DIMMERS 49-96");
    EXPECT_EQ(Rows(), std::vector<int>{second});
    PrintSteps(KindDimmer, PrintStepCurrent) = 2;
    MainCode3::DimHkpFind();
    EXPECT_EQ(PrintSteps(KindDimmer, PrintStepCurrent), 3) << "after the last range the non-dims come next";
    EXPECT_EQ(PrintSteps(KindDimmer, PrintStepDone), -1);
}

TEST_F(DimmerHookup, APartialRangeIsOneRunWithTheLettersOfItsLastDimmer) {
    const int16_t a = AddItem({{DimmerCategory, 485}});  // 48E
    AddItem({{DimmerCategory, 490}});
    const int16_t b = AddItem({{DimmerCategory, 10}});
    WhatToPrint(KindDimmer, WhatLow) = 10;
    WhatToPrint(KindDimmer, WhatHigh) = 480;
    gPrintItOut = -1;
    MainCode3::DimHkpInit();
    ASSERT_EQ(PrintSteps(KindDimmer, PrintStepByRange), 0);
    MainCode3::DimHkpFind();
    EXPECT_EQ(PassNote, "");
    EXPECT_EQ(Rows(), (std::vector<int>{b, a}));
}

TEST_F(DimmerHookup, NonDimsAreTheNegativeDimmersOfTheSystemInHand) {
    const int16_t mine = AddItem({{DimmerCategory, -30}, {SystemCategory, 0}});
    AddItem({{DimmerCategory, -20}, {SystemCategory, 1}});
    AddItem({{DimmerCategory, 30}, {SystemCategory, 0}});
    PrintSteps(KindDimmer, PrintStepSplitFlag) = -1;
    PrintSteps(KindDimmer, PrintStepSystem) = 0;
    LowNums(0, DimmerCategory) = -30;
    MainCode3::DimHkpInit();
    MainCode3::DimNDHkpFind();
    EXPECT_EQ(PassNote, "NON-DIMS:");
    EXPECT_EQ(Rows(), std::vector<int>{mine});
}

TEST_F(Finders, MarksListingPrintsOneRunPerUsedMarkThenTheUnmarked) {
    const int16_t a = AddItem({{0, 1}});      // A
    const int16_t c = AddItem({{0, 4}});      // C
    const int16_t none = AddItem({{12, 1}});  // no mark
    gPwork = KindMarks;
    MainCode3::ResetPworkFind();
    std::vector<std::vector<int>> runs;
    for (int mark = 0; mark <= 14; ++mark) {
        PrintSteps(KindMarks, PrintStepPass) = static_cast<int16_t>(mark);
        MainCode3::MarkListFind();
        if (gNF >= 0) runs.push_back(Rows());
    }
    EXPECT_EQ(runs, (std::vector<std::vector<int>>{{a}, {c}}));
    EXPECT_EQ(PrintSteps(KindMarks, PrintStepPass), -1);
    MainCode3::MarkList0Find();
    EXPECT_EQ(PassNote, "Items WITHOUT Mark");
    EXPECT_EQ(Rows(), std::vector<int>{none});
}

class ColorSchedule : public Finders {
protected:
    void SetUp() override {
        Finders::SetUp();
        gPwork = KindColor;
        red_ = AddName(ColorList, "R02");
        blue_ = AddName(ColorList, "R80");
        redItem_ = AddItem({{ColorCategory, red_}});
        blueItem_ = AddItem({{ColorCategory, blue_}});
        AddItem({{ChannelCategory, 10}});
    }
    int16_t red_ = 0, blue_ = 0, redItem_ = 0, blueItem_ = 0;
};

TEST_F(ColorSchedule, APartialPrintoutWithNothingChosenSaysSoAndFindsNothing) {
    WhatToPrint(KindColor, WhatWhole) = 0;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    MainCode4::TextFind();
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Sorry!\r\nYou haven't selected\r\nanything to print on the\r\nColor Schedule");
    EXPECT_EQ(pf::script::Messages()[0].style & 0x70, pf::vbCritical);
    EXPECT_EQ(gNF, -1);
    EXPECT_EQ(PrintSteps(KindColor, PrintStepCurrent), 5);
    EXPECT_EQ(PrintSteps(KindColor, PrintStepDone), 0);
}

TEST_F(ColorSchedule, APartialPrintoutFindsTheChosenNamesAndGivesTheWorksheetsChoiceBack) {
    WhatToPrint(KindColor, WhatWhole) = 0;
    GroupChoice(blue_) = -1;  // the worksheet's own choice
    PrintNameChoice(ColorList, red_) = -1;
    MainCode4::TextFind();
    EXPECT_EQ(Rows(), std::vector<int>{redItem_});
    EXPECT_EQ(PrintSteps(KindColor, PrintStepDone), -1);
    MainCode4::Text0After();
    EXPECT_EQ(GroupChoice(red_), 0);
    EXPECT_EQ(GroupChoice(blue_), -1);
}

TEST_F(ColorSchedule, AWholePrintoutAndItsItemsWithoutLeaveNoColorChosen) {
    WhatToPrint(KindColor, WhatWhole) = -1;
    gPrintItOut = -1;
    MainCode4::TextFind();
    EXPECT_EQ(Rows(), (std::vector<int>{redItem_, blueItem_}));
    MainCode4::Text0Find();
    EXPECT_EQ(PassNote, "Items WITHOUT Color:");
    EXPECT_EQ(Rows(), std::vector<int>{2});
    MainCode4::Text0After();
    EXPECT_EQ(GroupChoice(red_), 0);
    EXPECT_EQ(GroupChoice(blue_), 0);
}

}  // namespace

}  // namespace printout_finders_test
