// tests/layouts/column_sequence_test.cpp: the end of a column sequence and
// adding column items up to the limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/frmError.h"
#include "layouts/column_sequence.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/error_state.h"
#include "state/layout_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"

namespace column_sequence_test {

namespace {

constexpr int Filler = ItemDottedLine;  // may stand any number of times

std::vector<int> Fillers(int n) { return std::vector<int>(n, Filler); }

std::vector<int> With(std::vector<int> items, std::initializer_list<int> more) {
    items.insert(items.end(), more);
    return items;
}

using ColumnSequence = ShowTables;

TEST_F(ColumnSequence, FindTermGivesTheFirstMarkerOrMinusOne) {
    SetSequence(KindChannel, {ChannelCategory, 100, ColorCategory, 100});
    EXPECT_EQ(Layout::FNFindTerm(KindChannel), 2);
    SetSequence(KindChannel, {ChannelCategory, ColorCategory});
    EXPECT_EQ(Layout::FNFindTerm(KindChannel), -1);
    SetSequence(KindChannel, {});
    PrintSeq(KindChannel, 1) = 100;  // beyond the count: not in use
    EXPECT_EQ(Layout::FNFindTerm(KindChannel), -1);
}

TEST_F(ColumnSequence, FindTermReportsAKindOutsideTheTables) {
    pf::script::QueueModal([](pf::Form& form) { pf::user::Click(*form.FindControl("cmdContinue")); });
    EXPECT_EQ(Layout::FNFindTerm(24), -1);
    EXPECT_EQ(LastError.procedure, "FNFindTerm");
    EXPECT_EQ(LastError.module, "Layout");
    EXPECT_EQ(LastError.number, pf::ErrSubscript);
}

TEST_F(ColumnSequence, InPrintSeqLooksOnBothSidesOfTheMarker) {
    gPwork = KindFocus2;
    SetSequence(KindFocus2, {ChannelCategory, 100, ColorCategory});
    EXPECT_EQ(Layout::FNInPrintSeq(ChannelCategory), -1);
    EXPECT_EQ(Layout::FNInPrintSeq(ColorCategory), -1);
    EXPECT_EQ(Layout::FNInPrintSeq(12), 0);
}

struct AddCase {
    const char* name;
    int kind;
    std::vector<int> before;
    bool added;
    std::vector<int> after;
};
class AddingColumnItem : public ShowTables, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddingColumnItem, GoesInItsPlaceOrIsRefusedAtTheLimit) {
    const AddCase& c = GetParam();
    gPwork = static_cast<int16_t>(c.kind);
    SetSequence(c.kind, c.before);
    if (!c.added) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Layout::FNAddTypToSeq(ColorCategory), c.added ? -1 : 0);
    EXPECT_EQ(Sequence(c.kind), c.after);
    if (c.added) {
        EXPECT_TRUE(pf::script::Messages().empty());
        EXPECT_EQ(DocDirty(DocLayouts), -1);
        EXPECT_EQ(PInfo(c.kind, SlotBodyRows, AttrShown), -1);
        EXPECT_EQ(PInfo(c.kind, SlotColumnHeaders, AttrShown), -1);
    } else {
        ASSERT_EQ(pf::script::Messages().size(), 1u);
        EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\nCan't have more than 49 column items.");
        EXPECT_EQ(pf::script::Messages()[0].style, pf::vbCritical);
        EXPECT_EQ(DocDirty(DocLayouts), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, AddingColumnItem,
    ::testing::Values(
        AddCase{"BeforeTheMarker", KindChannel, {ChannelCategory, 100}, true, {ChannelCategory, ColorCategory, 100}},
        AddCase{"EmptySequenceGetsItsMarker", KindChannel, {}, true, {ColorCategory, 100}},
        AddCase{"MissingMarkerIsAppendedFirst",
                KindChannel,
                {ChannelCategory},
                true,
                {ChannelCategory, ColorCategory, 100}},
        AddCase{"FortySevenItemsTakeOneMore", KindChannel, With(Fillers(47), {100}), true,
                With(Fillers(47), {ColorCategory, 100})},
        AddCase{"FortyEightItemsAreFull", KindChannel, With(Fillers(48), {100}), false, With(Fillers(48), {100})},
        AddCase{"FortyEightWithoutMarkerReachFifty", KindChannel, Fillers(48), true,
                With(Fillers(48), {ColorCategory, 100})},
        AddCase{"FocusChartsTwoColumnsAfterTheMarker",
                KindFocus2,
                {ChannelCategory, 100, 12},
                true,
                {ChannelCategory, 100, 12, ColorCategory}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace column_sequence_test
