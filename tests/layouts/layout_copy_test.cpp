// tests/layouts/layout_copy_test.cpp: what copying a whole page design takes
// over and what stays the target's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layouts/layout_copy.h"
#include "state/layout_tables.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"

namespace layout_copy_test {

namespace {

constexpr int Source = KindChannel, Target = KindWorksheet;

using LayoutCopy = ShowTables;

struct SeqCase {
    const char* name;
    std::vector<int> source;
    std::vector<int> after;
};
class WholeLayoutSequence : public ShowTables, public ::testing::WithParamInterface<SeqCase> {};

TEST_P(WholeLayoutSequence, UnitNumberWithoutPositionGetsPositionBeforeIt) {
    SetSequence(Source, GetParam().source);
    Layout::CopyWholeLayout(Source, Target);
    EXPECT_EQ(Sequence(Target), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Sequences, WholeLayoutSequence,
                         ::testing::Values(SeqCase{"UnitChannel", {3, 1, 100}, {12, 3, 1, 100}},
                                           SeqCase{"LastUnitTakesIt", {3, 1, 3, 100}, {3, 1, 12, 3, 100}},
                                           SeqCase{"PositionAlreadyThere", {3, 12, 100}, {3, 12, 100}},
                                           SeqCase{"NoUnit", {1, 2, 100}, {1, 2, 100}}, SeqCase{"TooShort", {3}, {3}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(LayoutCopy, WholeLayoutKeepsTheTargetsOwnSlotsOptionsAndTexts) {
    for (int slot = 0; slot <= LastSlot; ++slot) {
        PInfo(Source, slot, AttrSize) = static_cast<int16_t>(100 + slot);
        PFontStr(Source, slot) = "Courier New";
        PInfo(Target, slot, AttrSize) = 7;
        PFontStr(Target, slot) = "Arial";
    }
    for (int opt = 0; opt <= LastPageOption; ++opt) {
        PageOpts(Source, opt) = -1;
        PageOpts(Target, opt) = 5;
    }
    ShortHt(Source) = 120;
    Margins(Source, MarginRight) = 75;
    SetSequence(Source, {1, 100});
    SetSequence(Target, {1, 2, 4, 5, 100});
    ColumnWidths(Source, 1) = 900;
    BodyText(Source) = "Source text";
    BodyText(Target) = "Target text";

    Layout::CopyWholeLayout(Source, Target);

    for (int slot : {0, 4, 5, 10, 11, 13, 19, 21, 22, 23}) {
        EXPECT_EQ(PInfo(Target, slot, AttrSize), 100 + slot) << slot;
        EXPECT_EQ(PFontStr(Target, slot), "Courier New") << slot;
    }
    for (int slot : {12, 14, 15, 16, 17, 18}) {
        EXPECT_EQ(PInfo(Target, slot, AttrSize), 7) << slot;
        EXPECT_EQ(PFontStr(Target, slot), "Arial") << slot;
    }
    for (int opt = 0; opt <= LastPageOption; ++opt)
        EXPECT_EQ(PageOpts(Target, opt), opt >= 1 && opt <= 13 ? -1 : 5) << opt;
    EXPECT_EQ(ShortHt(Target), 120);
    EXPECT_EQ(Margins(Target, MarginRight), 75);
    // The count and the positions it covers come over; the rest stay.
    EXPECT_EQ(Sequence(Target), (std::vector<int>{1, 100}));
    EXPECT_EQ(PrintSeq(Target, 3), 4);
    EXPECT_EQ(ColumnWidths(Target, 1), 0);
    EXPECT_EQ(BodyText(Target), "Target text");
}

TEST_F(LayoutCopy, CopyLayoutTakesAttributesAndFontOfTheSlotRange) {
    PInfo(Source, SlotDate, AttrStyle) = 3;
    PFontStr(Source, SlotDate) = "Courier New";
    PInfo(Source, SlotTime, AttrStyle) = 1;
    Layout::CopyLayout(Source, Target, SlotPageNumber, SlotDate);
    EXPECT_EQ(PInfo(Target, SlotDate, AttrStyle), 3);
    EXPECT_EQ(PFontStr(Target, SlotDate), "Courier New");
    EXPECT_EQ(PInfo(Target, SlotTime, AttrStyle), 0);
}

}  // namespace

}  // namespace layout_copy_test
