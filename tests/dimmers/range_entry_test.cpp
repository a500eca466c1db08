// tests/dimmers/range_entry_test.cpp: typed dimmer range rows and system
// fields checked and taken into the tables, and shown again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dimmers/range_entry.h"
#include "model/dimmer_storage.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/dimmer_tables.h"
#include "state/output_state.h"
#include "state/show_state.h"
#include "support/ShowTables.h"
#include "support/expected_messages.h"

namespace range_entry_test {

using DimNotes::RangeRowTexts;
using DimNotes::SystemFieldTexts;

namespace {

constexpr const char* MixedRange = "Sorry!\r\nYou cannot mix dimmer and non-dim numbers within a range";
constexpr const char* Ratings = "Caution!\r\nYour circuit capacities and/or voltage\r\nmay be too high - please check!";

// The range r of system s as (start, end).
std::pair<int, int> Numbers(int s, int r) { return {DimmerRanges(s)(r, RangeStart), DimmerRanges(s)(r, RangeEnd)}; }

// The dimmer numbers of the range's entries, in slot order.
std::vector<int> Entries(int s, int r) {
    std::vector<int> numbers;
    const int first = DimmerRanges(s)(r, RangeFirstSlot), last = DimmerRanges(s)(r, RangeLastSlot);
    if (first > 0)
        for (int slot = first; slot <= last; ++slot) numbers.push_back(DimmerDetails(slot, DetailNumber));
    return numbers;
}

std::vector<int> DimmerRun(int from, int to) {
    std::vector<int> numbers;
    for (int n = from; n != to; n += from < to ? 1 : -1) numbers.push_back(n);
    numbers.push_back(to);
    return numbers;
}

class RangeEntry : public ShowTables {
protected:
    // Range r of system s given start and end, with its entries.
    static void StoreRange(int s, int r, int start, int end) {
        const int16_t keptSystem = gSysNum, keptRow = CurrentDimRange;
        gSysNum = int16_t(s);
        CurrentDimRange = int16_t(r);
        DimmerRanges(s)(r, RangeStart) = int16_t(start);
        DimmerRanges(s)(r, RangeEnd) = int16_t(end);
        QW2::CheckDimStorage();
        gSysNum = keptSystem;
        CurrentDimRange = keptRow;
        ShowChanged = 0;
    }
    static void Take(int s, int r, const RangeRowTexts& texts) {
        gSysNum = int16_t(s);
        CurrentDimRange = int16_t(r);
        DimNotes::TakeRangeRow(texts);
    }
    static std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const auto& m : pf::script::Messages()) prompts.push_back(m.prompt);
        return prompts;
    }
};

struct RowCase {
    const char* name;
    int system, row;
    int previousStart, previousEnd;  // of row - 1 when row > 1
    RangeRowTexts texts;
    int start, end, rackSize;
    std::vector<int> entries;
    int ranges;  // gHD of the system afterwards
};

class TypedRow : public RangeEntry, public ::testing::WithParamInterface<RowCase> {};

TEST_P(TypedRow, StoresTheRangeWithItsDimmers) {
    const RowCase& c = GetParam();
    if (c.row > 1 && (c.previousStart || c.previousEnd))
        StoreRange(c.system, c.row - 1, c.previousStart, c.previousEnd);
    // Universe 2 of system B starts at dimmer 201.
    DmxUniverses(1)(1, 0) = 201;
    DmxUniverses(1)(1, 1) = 400;
    Take(c.system, c.row, c.texts);
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(Numbers(c.system, c.row), std::make_pair(c.start, c.end));
    EXPECT_EQ(DimmerRanges(c.system)(c.row, RangeRackSize), c.rackSize);
    EXPECT_EQ(Entries(c.system, c.row), c.entries);
    EXPECT_EQ(gHD(c.system), c.ranges);
    EXPECT_EQ(DimmerRangeLabels(c.system, c.row), c.texts.label);
    EXPECT_EQ(ShowChanged, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TypedRow,
    ::testing::Values(
        RowCase{"CountFromTheStart",
                0,
                1,
                0,
                0,
                {" Rack 1 ", "0", " 101 ", "+10", ""},
                101,
                110,
                10,
                DimmerRun(101, 110),
                1},
        RowCase{
            "CountAfterThePreviousEnd", 0, 3, 101, 110, {"", "", "", "+12", ""}, 111, 122, 12, DimmerRun(111, 122), 3},
        RowCase{
            "EndAfterThePreviousEnd", 0, 3, 101, 110, {"", "", "", "130", ""}, 111, 130, 20, DimmerRun(111, 130), 3},
        RowCase{"NonDimCount", 0, 1, 0, 0, {"", "", "N11", "+5", ""}, -11, -15, 5, DimmerRun(-11, -15), 1},
        RowCase{"NonDimsPutInOrder", 0, 1, 0, 0, {"", "", "N15", "N11", ""}, -11, -15, 5, DimmerRun(-11, -15), 1},
        RowCase{"DimmersPutInOrder", 0, 1, 0, 0, {"", "", "110", "101", ""}, 101, 110, 10, DimmerRun(101, 110), 1},
        RowCase{"LettersDropped", 0, 1, 0, 0, {"", "", "5A", "9I", ""}, 5, 9, 5, DimmerRun(5, 9), 1},
        RowCase{"NoEndIsIncomplete", 0, 1, 0, 0, {"", "0", "120", "", ""}, 120, 0, 0, {}, 0},
        RowCase{"CountOnRowOneHasNoStart", 0, 1, 0, 0, {"", "", "", "+5", ""}, 0, 5, 0, {}, 0},
        RowCase{"UniverseOfItsOwnSystem", 1, 1, 0, 0, {"", "", "2/1", "+4", ""}, 201, 204, 4, DimmerRun(201, 204), 1},
        RowCase{
            "NonDimsCarryOnAfterNonDims", 0, 2, -1, -10, {"", "", "", "+3", ""}, -11, -13, 3, DimmerRun(-11, -13), 2}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RangeEntry, InvalidNumbersKeepTheRangeAfterEachWarningAndOneMessage) {
    StoreRange(0, 1, 101, 110);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Take(0, 1, {"Front", "24", "abc", "xyz", "2k"});
    const auto prompts = Prompts();
    ASSERT_EQ(prompts.size(), 3u);
    EXPECT_NE(prompts[0].find("\"abc\""), std::string::npos);
    EXPECT_NE(prompts[1].find("\"xyz\""), std::string::npos);
    EXPECT_EQ(prompts[2], InvalidDimmerNumber);
    EXPECT_EQ(pf::script::Messages()[2].style, pf::vbOKOnly + pf::vbCritical);
    EXPECT_EQ(Numbers(0, 1), std::make_pair(101, 110));
    EXPECT_EQ(DimmerRanges(0)(1, RangeCapacity), 0);
    EXPECT_EQ(DimmerRangeLabels(0, 1), "Front");
    EXPECT_EQ(DimmerRanges(0)(1, RangeRackSize), 24);
    EXPECT_EQ(Entries(0, 1), DimmerRun(101, 110));
    EXPECT_EQ(ShowChanged, 0);
}

struct RefusalCase {
    const char* name;
    int row;
    RangeRowTexts texts;
    const char* message;
};

class RefusedRow : public RangeEntry, public ::testing::WithParamInterface<RefusalCase> {};

// Row 1 holds 1-10 with its entries, row 2 1001-1010 without its end; the
// refused row keeps its numbers and entries, stores label and rack size, and
// leaves the show unchanged.
TEST_P(RefusedRow, KeepsTheNumbersAndStoresLabelAndRackSize) {
    const RefusalCase& c = GetParam();
    StoreRange(0, 1, 1, 10);
    StoreRange(0, 2, 1001, 0);
    const auto before = Numbers(0, c.row);
    const auto entries = Entries(0, c.row);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Take(0, c.row, c.texts);
    EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly + pf::vbCritical);
    EXPECT_EQ(Numbers(0, c.row), before);
    EXPECT_EQ(Entries(0, c.row), entries);
    EXPECT_EQ(DimmerRangeLabels(0, c.row), c.texts.label);
    EXPECT_EQ(DimmerRanges(0)(c.row, RangeRackSize), 6);
    EXPECT_EQ(DimmerRanges(0)(c.row, RangeCapacity), 0);
    EXPECT_EQ(ShowChanged, 0);
    EXPECT_EQ(gHD(0), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedRow,
    ::testing::Values(RefusalCase{"DimmerToNonDim", 1, {"Mixed", "6", "N5", "10", "2k"}, MixedRange},
                      RefusalCase{"NonDimToDimmer", 1, {"Mixed", "6", "5", "N10", "2k"}, MixedRange},
                      // The previous range has no end: the start becomes N1.
                      RefusalCase{"AfterARangeWithoutEnd", 3, {"Next", "6", "", "20", "2k"}, MixedRange}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RangeEntry, TheLimitCountsTheRangeBeingChangedOnce) {
    // 4980 entries elsewhere and a range of 10: 4990 in use.
    StoreRange(1, 1, 1, 4980);
    StoreRange(0, 1, 101, 110);
    ASSERT_EQ(DimmerDetails(0, 0), 4990);
    Take(0, 1, {"", "", "101", "110", ""});
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(Entries(0, 1), DimmerRun(101, 110));
    Take(0, 1, {"", "", "101", "120", ""});
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(DimmerDetails(0, 0), 5000);
    ShowChanged = 0;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Take(0, 1, {"Big", "8", "101", "121", "2k"});
    EXPECT_EQ(Prompts(), std::vector<std::string>{TooManyDimmersText});
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly + pf::vbCritical);
    EXPECT_EQ(Numbers(0, 1), std::make_pair(101, 120));
    EXPECT_EQ(DimmerDetails(0, 0), 5000);
    EXPECT_EQ(DimmerRangeLabels(0, 1), "Big");
    EXPECT_EQ(DimmerRanges(0)(1, RangeRackSize), 8);
    EXPECT_EQ(DimmerRanges(0)(1, RangeCapacity), 0);
    EXPECT_EQ(ShowChanged, 0);
}

struct SizeCase {
    const char* name;
    const char* rackSize;
    const char* end;  // the start is 1
    int want;
};

class RackSize : public RangeEntry, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(RackSize, OutsideTheRangeKeepsTheOldOneAndZeroBecomesTheCount) {
    DimmerRanges(0)(1, RangeRackSize) = 7;
    Take(0, 1, {"", GetParam().rackSize, "1", GetParam().end, ""});
    EXPECT_EQ(DimmerRanges(0)(1, RangeRackSize), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RackSize,
    ::testing::Values(SizeCase{"NotANumberIsTheCount", "abc", "12", 12},
                      SizeCase{"NotANumberOnAnIncompleteRange", "abc", "", 0},
                      SizeCase{"PastTheLargest", "40000", "12", 7}, SizeCase{"Negative", "-1", "12", 7},
                      SizeCase{"Largest", "32000", "12", 32000}, SizeCase{"HalfToEvenDown", "12.5", "12", 12},
                      SizeCase{"HalfToEvenUp", "13.5", "12", 14}, SizeCase{"PastEveryNumber", "1e400", "12", 7},
                      SizeCase{"BelowEveryNumber", "-1e400", "12", 7}),
    [](const auto& row) { return std::string(row.param.name); });

struct CapacityCase {
    const char* name;
    const char* text;
    int want;
};

class Capacity : public RangeEntry, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(Capacity, IsWattsWithKForThousandsRoundedDown) {
    DimmerRanges(0)(1, RangeCapacity) = 1200;
    Take(0, 1, {"", "", "1", "12", GetParam().text});
    EXPECT_EQ(DimmerRanges(0)(1, RangeCapacity), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Capacity,
    ::testing::Values(CapacityCase{"KiloInSinglePrecision", "2.4k", 2400}, CapacityCase{"KiloCapital", "2.4K", 2400},
                      CapacityCase{"KAlone", "K", 0}, CapacityCase{"PastTheLargest", "32001", 0},
                      CapacityCase{"KiloPastTheLargest", "40K", 0}, CapacityCase{"FractionDropped", "999.9", 999},
                      CapacityCase{"Plain", "1500", 1500}, CapacityCase{"Blank", "", 0},
                      // Outside 16 bits, or any number, no capacity either way.
                      CapacityCase{"Below16Bits", "-40000", 0}, CapacityCase{"PastEveryNumber", "1e400", 0},
                      CapacityCase{"BelowEveryNumber", "-1e400", 0}, CapacityCase{"PastASingle", "1e39", 0},
                      CapacityCase{"Past64Bits", "99999999999999999999", 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RangeEntry, ACapacityBelowSixteenBitsIsNoCapacityAndTheRowStillStored) {
    DimmerRanges(0)(1, RangeCapacity) = 1200;
    Take(0, 1, {"", "", "1", "12", "-40000"});
    EXPECT_EQ(DimmerRanges(0)(1, RangeCapacity), 0);
    EXPECT_EQ(Entries(0, 1), DimmerRun(1, 12));
    EXPECT_EQ(ShowChanged, -1);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(RangeEntry, EveryAcceptedRowMarksTheShowAndEveryTakeRecounts) {
    StoreRange(0, 1, 1, 10);
    StoreRange(0, 2, 11, 20);
    Take(0, 1, {"", "10", "1", "10", ""});
    EXPECT_EQ(ShowChanged, -1);
    EXPECT_EQ(gHD(0), 2);
    // Outside 1-60 nothing is taken, but the count is made again.
    gHD(0) = 9;
    ShowChanged = 0;
    Take(0, 0, {"Lost", "5", "1", "10", ""});
    EXPECT_EQ(gHD(0), 2);
    EXPECT_EQ(ShowChanged, 0);
    EXPECT_EQ(DimmerRangeLabels(0, 0), "");
}

TEST_F(RangeEntry, ARowShowsAsTheDimmerAndWattageColumnsWriteIt) {
    DimmerRangeLabels(2, 4) = "Stage Left";
    DimmerRanges(2)(4, RangeRackSize) = 0;
    DimmerRanges(2)(4, RangeStart) = -11;
    DimmerRanges(2)(4, RangeEnd) = -15;
    DimmerRanges(2)(4, RangeCapacity) = 2400;
    gSysNum = 9;  // read as system A
    CurrentDimRange = 4;
    const RangeRowTexts a = DimNotes::RangeRowShown();
    EXPECT_EQ(a.start, "");
    gSysNum = 2;
    const RangeRowTexts shown = DimNotes::RangeRowShown();
    EXPECT_EQ(shown.label, "Stage Left");
    EXPECT_EQ(shown.rackSize, "0");
    EXPECT_EQ(shown.start, "N11");
    EXPECT_EQ(shown.end, "N15");
    EXPECT_EQ(shown.capacity, "2400w");
}

// Each system field as typed.
SystemFieldTexts Fields(const char* circuit, const char* twofer = "15", const char* volts = "0",
                        const char* channel = "", const char* circuitNumber = "") {
    return {"", channel, circuitNumber, volts, twofer, circuit};
}

TEST_F(RangeEntry, HighRatingsWarnAtEveryTakeAndNegativeOnesAreStoredSilently) {
    gSysNum = 0;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    DimNotes::TakeSystemFields(Fields("120"));
    EXPECT_EQ(SystemSettings(0, SysCircuitAmps), 120);
    EXPECT_EQ(ShowChanged, -1);
    ShowChanged = 0;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    DimNotes::TakeSystemFields(Fields("120"));
    EXPECT_EQ(Prompts(), (std::vector<std::string>{Ratings, Ratings}));
    EXPECT_EQ(pf::script::Messages()[1].style, pf::vbOKOnly + pf::vbExclamation);
    EXPECT_EQ(ShowChanged, 0);
    DimNotes::TakeSystemFields(Fields("-5"));
    EXPECT_EQ(SystemSettings(0, SysCircuitAmps), -5);
    EXPECT_EQ(pf::script::Messages().size(), 2u);
}

struct RatingCase {
    const char* name;
    SystemFieldTexts texts;
    int circuit, twofer, volts;
    bool warned;
};

class SystemRatings : public RangeEntry, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(SystemRatings, AreStoredUpToTheirLimitAndWarnAboveUsualValues) {
    gSysNum = 3;
    if (GetParam().warned) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    DimNotes::TakeSystemFields(GetParam().texts);
    EXPECT_EQ(SystemSettings(3, SysCircuitAmps), GetParam().circuit);
    EXPECT_EQ(SystemSettings(3, SysTwoferAmps), GetParam().twofer);
    EXPECT_EQ(SystemSettings(3, SysVoltage), GetParam().volts);
    EXPECT_EQ(pf::script::Messages().size(), GetParam().warned ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SystemRatings,
    ::testing::Values(RatingCase{"Usual", Fields("20", "15", "120"), 20, 15, 120, false},
                      RatingCase{"AtTheLimits", Fields("100", "100", "600"), 100, 100, 600, false},
                      RatingCase{"TwoferHigh", Fields("20", "101", "120"), 20, 101, 120, true},
                      RatingCase{"VoltsHigh", Fields("20", "15", "601"), 20, 15, 601, true},
                      RatingCase{"HalfToEven", Fields("20.5", "15.5", "120"), 20, 16, 120, false},
                      RatingCase{"PastTheLargestKept", Fields("32010", "15", "120"), 20, 15, 120, false},
                      RatingCase{"LargestStored", Fields("32009", "15", "120"), 32009, 15, 120, true},
                      // Outside 16 bits, or any number, a rating stays as it was.
                      RatingCase{"Below16BitsKept", Fields("-40000", "15", "120"), 20, 15, 120, false},
                      RatingCase{"PastEveryNumberKept", Fields("1e400", "1e400", "1e400"), 20, 15, 0, false},
                      RatingCase{"BelowEveryNumberKept", Fields("-1e400", "-1e400", "-1e400"), 20, 15, 0, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RangeEntry, HighestNumbersAreStoredInTheWorksheetFormAndRaiseTheHighestInUse) {
    gSysNum = 1;
    HighNums(1, 1) = 1000;
    HighNums(1, 5) = 990;
    DimNotes::TakeSystemFields(Fields("20", "15", "120", "250", "99A"));
    EXPECT_EQ(SystemSettings(1, SysHighChannel), 2500);
    EXPECT_EQ(SystemSettings(1, SysHighCircuit), 991);
    EXPECT_EQ(HighNums(1, 1), 2500);
    EXPECT_EQ(HighNums(1, 5), 991);
    EXPECT_EQ(ShowChanged, -1);
    // A lower highest number leaves the highest in use.
    DimNotes::TakeSystemFields(Fields("20", "15", "120", "25", "99A"));
    EXPECT_EQ(SystemSettings(1, SysHighChannel), 250);
    EXPECT_EQ(HighNums(1, 1), 2500);
    EXPECT_TRUE(pf::script::Messages().empty());
}

struct BadHighCase {
    const char* name;
    const char* channel;
    const char* circuit;
};

class BadHighestNumbers : public RangeEntry, public ::testing::WithParamInterface<BadHighCase> {};

// Letters around the number would read as no number, or as another: the
// highest numbers changed without a word.
TEST_P(BadHighestNumbers, WarnAtEveryTakeAndStoreNothing) {
    const BadHighCase& c = GetParam();
    gSysNum = 0;
    SystemSettings(0, SysHighChannel) = 500;
    SystemSettings(0, SysHighCircuit) = 300;
    // Each take is one command (the window's OK): both refusals are told.
    for (int take = 0; take < 2; ++take) {
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        const pf::CommandScope command;
        DimNotes::TakeSystemFields(Fields("20", "15", "0", c.channel, c.circuit));
    }
    const auto prompts = Prompts();
    ASSERT_EQ(prompts.size(), 4u);
    EXPECT_EQ(prompts[0].rfind("Sorry!\r\n\"" + std::string(c.channel) + '"', 0), 0u);
    EXPECT_EQ(prompts[1].rfind("Sorry!\r\n\"" + std::string(c.circuit) + '"', 0), 0u) << prompts[1];
    EXPECT_EQ(prompts[2], prompts[0]);
    EXPECT_EQ(SystemSettings(0, SysHighChannel), 500);
    EXPECT_EQ(SystemSettings(0, SysHighCircuit), 300);
    EXPECT_EQ(ShowChanged, 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, BadHighestNumbers,
                         ::testing::Values(BadHighCase{"NonDimAndPastTheLargest", "N5", "3001"},
                                           BadHighCase{"LettersFirstAndPastI", "ch60", "40Z"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(RangeEntry, ANoteAloneMarksTheShowChanged) {
    gSysNum = 0;
    DimNotes::TakeSystemFields(Fields("20"));
    EXPECT_EQ(ShowChanged, 0);
    SystemFieldTexts texts = Fields("20");
    texts.note = " Racks in the basement";
    DimNotes::TakeSystemFields(texts);
    EXPECT_EQ(SystemNotes(0), " Racks in the basement");
    EXPECT_EQ(ShowChanged, -1);
}

TEST_F(RangeEntry, SystemFieldsShowWithASignPositionAndTheirCategoriesText) {
    gSysNum = 4;
    SystemNotes(4) = "Note";
    SystemSettings(4, SysCircuitAmps) = 20;
    SystemSettings(4, SysTwoferAmps) = -5;
    SystemSettings(4, SysVoltage) = 0;
    SystemSettings(4, SysHighChannel) = 2501;
    SystemSettings(4, SysHighCircuit) = 990;
    const SystemFieldTexts shown = DimNotes::SystemFieldsShown();
    EXPECT_EQ(shown.note, "Note");
    EXPECT_EQ(shown.circuitAmps, " 20");
    EXPECT_EQ(shown.twoferAmps, "-5");
    EXPECT_EQ(shown.voltage, " 0");
    EXPECT_EQ(shown.highChannel, "250A");
    EXPECT_EQ(shown.highCircuit, "99");
}

}  // namespace

}  // namespace range_entry_test
