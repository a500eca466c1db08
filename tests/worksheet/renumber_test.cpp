// tests/worksheet/renumber_test.cpp: the values Renumber gives row by row in
// each kind of category, where it stops, and its refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/selection.h"
#include "model/text_to_num.h"
#include "model/value_text.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"
#include "worksheet/editing/renumber.h"

namespace renumber_test {

namespace {

// A channel as typed, without the parentheses it may be shown in.
std::string Bare(std::string text) {
    if (text.size() > 1 && text.front() == '(' && text.back() == ')') return text.substr(1, text.size() - 2);
    return text;
}

using Texts = std::vector<std::string>;

constexpr char TooHigh[] = "Sorry!\r\nNumbers got too high!";

struct RenumberCase {
    const char* name;
    int16_t category;
    int16_t type;
    Texts before;
    const char* first;
    Texts after;
    const char* message;  // "" none
};

class Renumbering : public ShowTables, public ::testing::WithParamInterface<RenumberCase> {};

TEST_P(Renumbering, GivesTheRowsTheirNewValuesInRowOrder) {
    const RenumberCase& c = GetParam();
    for (const std::string& text : c.before) ListRow(AddTypedItem({{c.category, text}}, 2));
    if (*c.message) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Display3::Renumber(c.type, Display3::RenumberAll, c.category, QW1::FNTextToNum(c.first, c.category, 2));
    Texts after;
    for (int item = 0; item < gTN; ++item) after.push_back(Bare(QW1::FNMakeStringStr(item, c.category)));
    EXPECT_EQ(after, c.after);
    const auto& shown = pf::script::Messages();
    if (*c.message) {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].prompt, c.message);
        EXPECT_EQ(shown[0].style, pf::vbCritical);
    } else {
        EXPECT_TRUE(shown.empty());
    }
}

constexpr int16_t Plain = Display3::RenumberPlain, Changes = Display3::RenumberByChanges;

INSTANTIATE_TEST_SUITE_P(
    Kinds, Renumbering,
    ::testing::Values(
        RenumberCase{"ChannelsFrom101",
                     ChannelCategory,
                     Plain,
                     {"9", "3", "3", "7", ""},
                     "101",
                     {"101", "102", "103", "104", "105"},
                     ""},
        RenumberCase{"ChannelsStopPastTheHighest",
                     ChannelCategory,
                     Plain,
                     {"1", "2", "3"},
                     "2999",
                     {"2999", "3000", "3"},
                     TooHigh},
        RenumberCase{"ChannelLetterKept", ChannelCategory, Plain, {"1", "2"}, "101A", {"101A", "102A"}, ""},
        RenumberCase{"ChannelsBasedOnChanges",
                     ChannelCategory,
                     Changes,
                     {"5", "5", "8", "8", "9"},
                     "1",
                     {"1", "1", "2", "2", "3"},
                     ""},
        RenumberCase{"ChannelsBasedOnChangesStopAtTheHighest",
                     ChannelCategory,
                     Changes,
                     {"1", "1", "2", "3"},
                     "2999",
                     {"2999", "2999", "3000", "3"},
                     TooHigh},
        // The run starts from -1: an old value of -1 is a change each time.
        RenumberCase{"MinusOneIsAChangeEachTime",
                     Number1Category,
                     Changes,
                     {"-1", "-1", "4", "4"},
                     "1",
                     {"1", "2", "3", "3"},
                     ""},
        RenumberCase{"DimmersBasedOnChangesStepLikeChannels",
                     DimmerCategory,
                     Changes,
                     {"4", "4", "6"},
                     "10",
                     {"10", "10", "11"},
                     ""},
        RenumberCase{"EmptyFirstStartsAtOne", ChannelCategory, Plain, {"7", "8"}, "", {"1", "2"}, ""},
        RenumberCase{"UnitLetterGroups",
                     UnitCategory,
                     Plain,
                     {"A3", "A7", "B2", "5", "9b"},
                     "1",
                     {"A1", "A2", "B1", "1", "2"},
                     ""},
        RenumberCase{"UnitLetterGroupsFromThree",
                     UnitCategory,
                     Plain,
                     {"A3", "A7", "B2", "5", "9b"},
                     "3",
                     {"C1", "C2", "D1", "3", "4"},
                     ""},
        RenumberCase{"UnitFirstWithALetterAfter", UnitCategory, Plain, {"5", "9"}, "3b", {"3", "4"}, ""},
        RenumberCase{"UnitFirstWithALetterFirst", UnitCategory, Plain, {"A1", "B1"}, "C4", {"C1", "D1"}, ""},
        RenumberCase{"UnitsStopPast250", UnitCategory, Plain, {"1", "2", "3"}, "249", {"249", "250", "3"}, TooHigh},
        RenumberCase{
            "UnitLettersStopPastZ", UnitCategory, Plain, {"A1", "B1", "C1"}, "25", {"Y1", "Z1", "C1"}, TooHigh},
        RenumberCase{"WattageStopsAtTheRange",
                     WattageCategory,
                     Plain,
                     {"1", "2", "3"},
                     "31999",
                     {"31999w", "32kw", "3w"},
                     TooHigh},
        RenumberCase{"SystemStopsAfterF",
                     SystemCategory,
                     Plain,
                     {"A", "A", "A"},
                     "E",
                     {"E", "F", "A"},
                     "Sorry!\r\nSystem letters got too high!"}),
    [](const ::testing::TestParamInfo<RenumberCase>& info) { return std::string(info.param.name); });

class Renumber : public ShowTables {};

TEST_F(Renumber, OnlyTheRowsWhoseCellOfTheCategoryIsSelected) {
    for (const char* channel : {"9", "9", "9", "9"}) ListRow(AddTypedItem({{ChannelCategory, channel}}, 2));
    QW2::SetTheBit(1, ChannelCategory);
    QW2::SetTheBit(2, PurposeCategory);
    QW2::SetTheBit(3, ChannelCategory);
    EXPECT_EQ(Display3::SelectedCellCount(ChannelCategory), 2);
    Display3::Renumber(Display3::RenumberPlain, Display3::RenumberSelected, ChannelCategory,
                       QW1::FNTextToNum("20", ChannelCategory, 2));
    Texts after;
    for (int item = 0; item < gTN; ++item) after.push_back(Bare(QW1::FNMakeStringStr(item, ChannelCategory)));
    EXPECT_EQ(after, (Texts{"9", "20", "9", "21"}));
}

TEST_F(Renumber, OneHangingPositionRenumbersAtMost250Rows) {
    gIT = ViewPosition;
    for (int n = 0; n < 251; ++n) ListRow(AddItem({{ChannelCategory, 10}}));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Display3::Renumber(Display3::RenumberPlain, Display3::RenumberAll, ChannelCategory, 10);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\nToo many items to renumber");
    EXPECT_EQ(ItemTable(250, ChannelCategory), 10);
    gNF = 249;
    Display3::Renumber(Display3::RenumberPlain, Display3::RenumberAll, ChannelCategory, 10);
    EXPECT_EQ(ItemTable(249, ChannelCategory), 2500);
    EXPECT_EQ(pf::script::Messages().size(), 1u);
}

}  // namespace

}  // namespace renumber_test
