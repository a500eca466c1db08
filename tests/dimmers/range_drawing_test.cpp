// tests/dimmers/range_drawing_test.cpp: the Dimmers window's drawn range rows
// around the edit row, the sequence warning and the tab hit test.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dimmers/range_drawing.h"
#include "platform/drawing/recording_surface.h"
#include "platform/windows/screen.h"
#include "state/dimmer_tables.h"
#include "state/main_window_state.h"
#include "support/ShowTables.h"

namespace range_drawing_test {

namespace {

struct SequenceCase {
    const char* name;
    int start, end;
    bool wrongWay;
};

class Sequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(Sequence, RunsTheWrongWayOrHasOneNumber) {
    EXPECT_EQ(DimNotes::OutOfSequence(GetParam().start, GetParam().end), GetParam().wrongWay);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Sequence,
    ::testing::Values(SequenceCase{"TenToFive", 10, 5, true}, SequenceCase{"OneToTwelve", 1, 12, false},
                      SequenceCase{"StartOnly", 5, 0, true}, SequenceCase{"EndOnly", 0, 12, true},
                      SequenceCase{"Empty", 0, 0, false}, SequenceCase{"NonDimsFiveToTwo", -5, -2, true},
                      SequenceCase{"NonDimsTwoToFive", -2, -5, false}, SequenceCase{"DimmerToNonDim", 3, -3, true}),
    [](const auto& row) { return std::string(row.param.name); });

class RangeRows : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        ASSERT_EQ(pf::ScreenTwipsPerPixelY(), 15);
        for (int r = 1; r <= MaxDimRanges; ++r) {
            DimmerRangeLabels(1, r) = "R" + std::to_string(r);
            DimmerRanges(1)(r, RangeStart) = int16_t(r * 10);
            DimmerRanges(1)(r, RangeEnd) = int16_t(r * 10 + 9);
        }
    }
    // The labels of the rows drawn, and the recorded lines.
    std::set<std::string> Drawn(int row, bool* warned = nullptr) {
        pf::RecordingSurface s(15);
        const bool w = DimNotes::DrawRangeRows(s, 1, row);
        if (warned) *warned = w;
        lines_ = s.Lines();
        std::set<std::string> labels;
        for (const std::string& line : lines_) {
            const auto open = line.find("\"R");
            if (line.rfind("Text ", 0) == 0 && open != std::string::npos)
                labels.insert(line.substr(open + 1, line.find('"', open + 1) - open - 1));
        }
        return labels;
    }
    bool Recorded(const std::string& line) const {
        for (const std::string& l : lines_)
            if (l.rfind(line, 0) == 0) return true;
        return false;
    }
    std::vector<std::string> lines_;
};

TEST_F(RangeRows, RowOneDrawsNothingAboveAndTheTopLineJustAboveTheEditRow) {
    const std::set<std::string> labels = Drawn(1);
    EXPECT_EQ(labels.count("R1"), 0u);
    EXPECT_EQ(labels.count("R2"), 1u);
    for (const std::string& l : labels) EXPECT_GT(std::stoi(l.substr(1)), 1);
    EXPECT_TRUE(Recorded("Line 465,2625 7545,2625"));
}

TEST_F(RangeRows, RowFiftyEightDrawsOnlyTheRowsThatExistBelow) {
    const std::set<std::string> labels = Drawn(58);
    EXPECT_EQ(labels.count("R59"), 1u);
    EXPECT_EQ(labels.count("R60"), 1u);
    EXPECT_EQ(labels.count("R58"), 0u);
    EXPECT_EQ(labels.count("R57"), 1u);
    for (const std::string& l : labels) EXPECT_LE(std::stoi(l.substr(1)), 60);
    // Nothing below y 4320 is drawn.
    for (const std::string& l : lines_) {
        if (l.rfind("Text ", 0) != 0) continue;
        EXPECT_LT(std::stoi(l.substr(l.find(',') + 1)), 4320) << l;
    }
}

TEST_F(RangeRows, OnlyADrawnRowOutOfSequenceWarns) {
    bool warned = true;
    Drawn(10, &warned);
    EXPECT_FALSE(warned);
    // The edit row itself out of sequence: no warning.
    DimmerRanges(1)(10, RangeEnd) = 5;
    Drawn(10, &warned);
    EXPECT_FALSE(warned);
    // The row below it is drawn.
    Drawn(9, &warned);
    EXPECT_TRUE(warned);
    // Scrolled out of view, it warns no more.
    Drawn(40, &warned);
    EXPECT_FALSE(warned);
}

TEST_F(RangeRows, CellsShowTheNumbersAsTheColumnsWriteThemAndBlanksForZero) {
    DimmerRanges(1)(3, RangeStart) = -5;
    DimmerRanges(1)(3, RangeEnd) = -8;
    DimmerRanges(1)(3, RangeType) = 1;
    DimmerRanges(1)(3, RangeCapacity) = 2400;
    DimmerRanges(1)(4, RangeType) = 9;
    Drawn(5);
    auto has = [&](const std::string& text) {
        for (const std::string& l : lines_)
            if (l.find("\"" + text + "\"") != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("N5"));
    EXPECT_TRUE(has("N8"));
    EXPECT_TRUE(has("Non-Dim"));
    EXPECT_TRUE(has("2400w"));
    EXPECT_TRUE(has("Dimmer"));
    // No rack size and an unknown type write nothing.
    EXPECT_FALSE(has("0"));
    EXPECT_FALSE(has("(?)"));
}

struct TabCase {
    const char* name;
    int16_t before;
    int x;
    int16_t system;
    int16_t result;
};

class TabFind : public ShowTables, public ::testing::WithParamInterface<TabCase> {};

// The tab borders lie 104, 176, 247, 320 and 393 pixels into the window.
TEST_P(TabFind, PicksTheTabUnderThePress) {
    const TabCase& c = GetParam();
    gSysNum = c.before;
    MouseX = int16_t(c.x);
    EXPECT_EQ(DimNotes::FNControlTabFind(), c.result);
    EXPECT_EQ(gSysNum, c.system);
}

INSTANTIATE_TEST_SUITE_P(Presses, TabFind,
                         ::testing::Values(TabCase{"FirstTab", 1, 400, 0, -1},
                                           TabCase{"LastPixelOfA", 0, 104 * 15 - 1, 0, 0},
                                           TabCase{"FirstPixelOfB", 0, 104 * 15, 1, -1},
                                           TabCase{"C", 2, 200 * 15, 2, 0}, TabCase{"E", 0, 392 * 15, 4, -1},
                                           TabCase{"F", 0, 393 * 15, 5, -1},
                                           TabCase{"SameTabAfterAReset", 9, 400, 0, -1}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace range_drawing_test
