// tests/model/doc_slots_test.cpp: changed marks and the date stamp.
#include <gtest/gtest.h>

#include <initializer_list>

#include "model/doc_slots.h"
#include "platform/runtime/datetime.h"
#include "support/ShowTables.h"

namespace doc_slots_test {

namespace {

std::vector<int> MarkedSlots() {
    std::vector<int> marked;
    for (int slot = 0; slot <= 10; ++slot)
        if (DocDirty(slot) == -1) marked.push_back(slot);
    return marked;
}

}  // namespace

struct MarkCase {
    const char* name;
    int16_t currentDoc;
    std::vector<int> want;
};
class MarkShowChangedTest : public ShowTables, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MarkShowChangedTest, MarksTheShowAndTheCurrentDocument) {
    CurrentDoc = GetParam().currentDoc;
    QW2::MarkShowChanged();
    EXPECT_EQ(MarkedSlots(), GetParam().want);
    EXPECT_EQ(ShowChanged, -1);
}

INSTANTIATE_TEST_SUITE_P(Slots, MarkShowChangedTest,
                         ::testing::Values(MarkCase{"Show", 1, {1}}, MarkCase{"TabText", 2, {1, 2}},
                                           MarkCase{"Layouts", 5, {1, 5}}, MarkCase{"NoneYet", 0, {0, 1}},
                                           // A slot past the table must not lose the show's mark, nor say anything.
                                           MarkCase{"OutsideTheSlots", 11, {1}}, MarkCase{"Negative", -1, {1}}),
                         [](const auto& row) { return std::string(row.param.name); });

using DocSlotsTest = ShowTables;

TEST_F(DocSlotsTest, MarkAllMarksNamedTextDocumentsAndTheShow) {
    QW2::MarkAllChanged();
    EXPECT_EQ(MarkedSlots(), (std::vector<int>{1}));
    DocDirty.Fill(0);
    DocNames(3) = "plot.csv";
    DocNames(5) = "Default Layouts.qwl";
    QW2::MarkAllChanged();
    EXPECT_EQ(MarkedSlots(), (std::vector<int>{1, 3}));
    EXPECT_EQ(ShowChanged, -1);
}

TEST_F(DocSlotsTest, OnlySlotsZeroToThreeCountAsChanged) {
    for (int slot : {5, 6, 7, 8}) DocDirty(slot) = -1;
    EXPECT_EQ(QW2::AnyFileChanged(), 0);
    DocDirty(3) = -1;
    EXPECT_EQ(QW2::AnyFileChanged(), -1);
    DocDirty(3) = 1;  // only -1 counts
    EXPECT_EQ(QW2::AnyFileChanged(), 0);
}

TEST_F(DocSlotsTest, UnchangedShowKeepsItsFirstStamp) {
    pf::SetTestClock({2026, 12, 13, 14, 5, 9});
    QW2::StampDateTime();
    const std::string date = DatedText, time = TimeText;
    EXPECT_FALSE(date.empty());
    EXPECT_FALSE(time.empty());
    pf::SetTestClock({2027, 1, 2, 9, 30, 0});
    QW2::StampDateTime();
    EXPECT_EQ(DatedText, date);
    EXPECT_EQ(TimeText, time);
    QW2::MarkShowChanged();
    QW2::StampDateTime();
    EXPECT_NE(DatedText, date);
    EXPECT_NE(TimeText, time);
    pf::UseSystemClock();
}

TEST_F(DocSlotsTest, StampIsDayMonthYearAndTwentyFourHourTime) {
    pf::SetTestClock({2026, 3, 7, 21, 5, 9});
    QW2::StampDateTime();
    EXPECT_EQ(DatedText, "07 Mar 2026");
    EXPECT_EQ(TimeText, "21:05");
    pf::UseSystemClock();
}

}  // namespace doc_slots_test
