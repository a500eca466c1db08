// tests/layouts/layout_repair_test.cpp: the repair of one kind's layout: the
// column sequence rules in their order with the changed flag they leave, the
// options some kinds never allow, and the footer fonts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layouts/layout_repair.h"
#include "state/code_numbers.h"
#include "state/layout_tables.h"
#include "state/show_state.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"

namespace layout_repair_test {

namespace {

constexpr int End = 100;

struct RepairCase {
    const char* name;
    int kind;
    bool categoryTitle;  // page option 12
    std::vector<int> before;
    std::vector<int> after;
    bool changed;
};
class SequenceRepair : public ShowTables, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(SequenceRepair, LeavesTheSequenceThePrintEngineRelies) {
    const RepairCase& c = GetParam();
    PageOpts(c.kind, OptCategoryTitle) = c.categoryTitle ? -1 : 0;
    SetSequence(c.kind, c.before);
    DocDirty(DocLayouts) = 0;
    Layout::ValidateLayout(int16_t(c.kind));
    EXPECT_EQ(Sequence(c.kind), c.after);
    EXPECT_EQ(DocDirty(DocLayouts), c.changed ? -1 : 0);
}

std::vector<int> Items(int count, int item) { return std::vector<int>(std::size_t(count), item); }
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Lines are the items that may repeat; 49 of them and the marker fill every position.
const std::vector<int> FullOfLines = Join(Items(49, 41), {End});
const std::vector<int> FullWithoutMarker = Items(50, 41);

INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceRepair,
    ::testing::Values(RepairCase{"MajorColumnPutFirst",
                                 KindChannel,
                                 false,
                                 {PurposeCategory, PositionCategory, End},
                                 {ChannelCategory, PurposeCategory, PositionCategory, End},
                                 true},
                      RepairCase{"MajorColumnDroppedForTitle",
                                 KindChannel,
                                 true,
                                 {ChannelCategory, PurposeCategory, End},
                                 {PurposeCategory, End},
                                 true},
                      RepairCase{"MajorColumnKeptWhereItStands",
                                 KindChannel,
                                 false,
                                 {PurposeCategory, ChannelCategory, End},
                                 {PurposeCategory, ChannelCategory, End},
                                 false},
                      RepairCase{"EmptyGetsMajorAndMarker", KindDimmer, false, {}, {DimmerCategory, End}, true},
                      RepairCase{"EmptyWithoutMajorGetsMarker", KindDimmerInfo, false, {}, {End}, true},
                      RepairCase{"SecondMarkerAndAfterCut",
                                 KindInstrument,
                                 false,
                                 {PurposeCategory, End, ColorCategory, End, UnitCategory},
                                 {PositionCategory, PurposeCategory, End},
                                 true},
                      RepairCase{"TwoColumnFocusKeepsItemsAfterMarker",
                                 KindFocus2,
                                 false,
                                 {UnitCategory, End, ColorCategory, TemplateCategory},
                                 {UnitCategory, End, ColorCategory, TemplateCategory},
                                 false},
                      RepairCase{"OneColumnFocusCutsAfterMarker",
                                 KindFocus,
                                 true,
                                 {UnitCategory, End, ColorCategory, TemplateCategory},
                                 {UnitCategory, End},
                                 true},
                      RepairCase{"SecondMarkCut",
                                 KindChannel,
                                 false,
                                 {MarkCategory, ChannelCategory, MarkCategory, ColorCategory, End},
                                 {MarkCategory, ChannelCategory, ColorCategory, End},
                                 false},
                      RepairCase{"FullSequenceGivesUpItsLastColumnForMajor", KindChannel, false, FullOfLines,
                                 Join(Join({ChannelCategory}, Items(48, 41)), {End}), true},
                      RepairCase{"FullSequenceGivesUpItsLastItemForMarker", KindDimmerInfo, false, FullWithoutMarker,
                                 Join(Items(49, 41), {End}), true}),
    [](const auto& row) { return std::string(row.param.name); });

using LayoutRepair = ShowTables;

TEST_F(LayoutRepair, FootersTakeTheBodyFontButKeepTheirStyle) {
    for (int attr : {2, int(AttrSize), int(AttrLineHt)}) PInfo(KindColor, SlotBodyRows, attr) = int16_t(100 + attr);
    PFontStr(KindColor, SlotBodyRows) = "Courier New";
    PInfo(KindColor, SlotFootnotes, AttrStyle) = 2;
    PInfo(KindColor, SlotRightFooter, AttrStyle) = 4;
    SetSequence(KindColor, {ColorCategory, End});
    Layout::ValidateLayout(KindColor);
    for (int slot : {SlotFootnotes, SlotRightFooter}) {
        for (int attr : {2, int(AttrSize), int(AttrLineHt)})
            EXPECT_EQ(PInfo(KindColor, slot, attr), 100 + attr) << slot << " " << attr;
        EXPECT_EQ(PFontStr(KindColor, slot), "Courier New");
    }
    EXPECT_EQ(PInfo(KindColor, SlotFootnotes, AttrStyle), 2);
    EXPECT_EQ(PInfo(KindColor, SlotRightFooter, AttrStyle), 4);
}

TEST_F(LayoutRepair, FocusChartsLoseDittosAndWorksheetAndReportTheWidthLock) {
    for (int kind : {int(KindFocus), int(KindFocus2)}) {
        PageOpts(kind, OptDittos) = -1;
        SetSequence(kind, {PositionCategory, End});
        DocDirty(DocLayouts) = 0;
        Layout::ValidateLayout(int16_t(kind));
        EXPECT_EQ(PageOpts(kind, OptDittos), 0) << kind;
        EXPECT_EQ(DocDirty(DocLayouts), -1) << kind;
    }
    for (int kind : {int(KindWorksheet), int(KindReport)}) {
        PageOpts(kind, OptWidthsLocked) = -1;
        SetSequence(kind, {ChannelCategory, End});
        DocDirty(DocLayouts) = 0;
        Layout::ValidateLayout(int16_t(kind));
        EXPECT_EQ(PageOpts(kind, OptWidthsLocked), 0) << kind;
        EXPECT_EQ(DocDirty(DocLayouts), 0) << kind;
    }
    PageOpts(KindChannel, OptWidthsLocked) = -1;
    SetSequence(KindChannel, {ChannelCategory, End});
    Layout::ValidateLayout(KindChannel);
    EXPECT_EQ(PageOpts(KindChannel, OptWidthsLocked), -1);
}

}  // namespace

}  // namespace layout_repair_test
