// tests/counting/frames_per_sheet_test.cpp: frames of a size cut from one
// color sheet.
#include <gtest/gtest.h>

#include <string>

#include "counting/frames_per_sheet.h"
#include "state/counting_state.h"
#include "support/ShowTables.h"

namespace frames_per_sheet_test {

namespace {

struct SheetCase {
    const char* name;
    float w, h;
    float want;
};

class FramesPerSheet : public ShowTables, public ::testing::WithParamInterface<SheetCase> {};

// The factory sheet, 24 by 20 inches.
TEST_P(FramesPerSheet, CountsWholeFramesOnTheFactorySheet) {
    ASSERT_EQ(FrameSizes(ColorSheetSlot, 0), 2400);
    ASSERT_EQ(FrameSizes(ColorSheetSlot, 1), 2000);
    EXPECT_EQ(QW1::FNFPSCalc(GetParam().w, GetParam().h), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FramesPerSheet,
    ::testing::Values(SheetCase{"Square", 750, 750, 6}, SheetCase{"RoundAsItsSquare", 750, 0, 6},
                      SheetCase{"NineSquares", 625, 625, 9}, SheetCase{"SheetFilledExactly", 1000, 1000, 4},
                      SheetCase{"UprightBeatsTurned", 750, 1000, 6}, SheetCase{"OrderOfSidesIrrelevant", 1000, 750, 6},
                      SheetCase{"TurnedBeatsUpright", 500, 800, 12},
                      SheetCase{"TurnedWithStripTooNarrow", 400, 600, 20}, SheetCase{"UprightPlusStrip", 200, 825, 26},
                      SheetCase{"UprightPlusTwoRowStrip", 300, 1250, 10},
                      // A 16 with its strip of 6 beats B 18; B and the strip are never added.
                      SheetCase{"UprightWithStripBeatsTurned", 300, 700, 22},
                      // B 48 beats A 38 with its strip of 9.
                      SheetCase{"TurnedBeatsUprightWithStrip", 125, 775, 48},
                      SheetCase{"TheSheetItself", 2400, 2000, 1}, SheetCase{"LongerThanBothSides", 100, 2500, 0},
                      SheetCase{"NoFirstDimension", 0, 600, 0}),
    [](const ::testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

struct SheetSideCase {
    const char* name;
    int16_t sheetW, sheetH;
};

class SheetSide : public ShowTables, public ::testing::WithParamInterface<SheetSideCase> {};

TEST_P(SheetSide, ASheetWithoutASideYieldsNothing) {
    FrameSizes(ColorSheetSlot, 0) = GetParam().sheetW;
    FrameSizes(ColorSheetSlot, 1) = GetParam().sheetH;
    for (float size : {100.0f, 750.0f}) EXPECT_EQ(QW1::FNFPSCalc(size, 0), 0) << size;
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetSide,
                         ::testing::Values(SheetSideCase{"FirstSideZero", 0, 2000},
                                           SheetSideCase{"SecondSideZero", 2400, 0}),
                         [](const ::testing::TestParamInfo<SheetSideCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ShowTables, FramesPerSheetFollowsTheSheetSize) {
    FrameSizes(ColorSheetSlot, 0) = 2000;
    FrameSizes(ColorSheetSlot, 1) = 2400;
    // The sheet turned: the frames turn with it.
    EXPECT_EQ(QW1::FNFPSCalc(750, 1000), 6);
    EXPECT_EQ(QW1::FNFPSCalc(500, 800), 12);
}

TEST_F(ShowTables, FramesPerSheetOfTinyFramesExceedsSixteenBits) {
    FrameSizes(ColorSheetSlot, 0) = 32000;
    FrameSizes(ColorSheetSlot, 1) = 32000;
    EXPECT_EQ(QW1::FNFPSCalc(10, 0), 3200.0f * 3200.0f);
}

}  // namespace

}  // namespace frames_per_sheet_test
