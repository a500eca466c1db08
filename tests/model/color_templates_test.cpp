// tests/model/color_templates_test.cpp: templates written into Color texts
// split into the Template column and combined back, the parts of a separated
// text, and the vocabulary words the converters depend on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/color_templates.h"
#include "model/phrase_lists.h"
#include "model/value_text.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/text_reader_state.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"

namespace color_templates_test {

namespace {

using Strings = std::vector<std::string>;

// "color|template" as the worksheet shows them.
std::string Columns(int item) {
    return QW1::FNMakeStringStr(item, ColorCategory) + "|" + QW1::FNMakeStringStr(item, TemplateCategory);
}

Strings AllColumns() {
    Strings items;
    for (int item = 0; item < gTN; ++item) items.push_back(Columns(item));
    return items;
}

// The phrases of a list in display order.
Strings Phrases(int list) {
    Strings phrases;
    for (int p = 1; p <= gEX(list); ++p) phrases.push_back(PhraseText(CategoryOrderPointers(p, list), list));
    return phrases;
}

int16_t Item(const char* color, const char* templates) {
    return AddTypedItem({{ColorCategory, color}, {TemplateCategory, templates}}, 2);
}

using ColorTemplates = ShowTables;

struct PartsCase {
    const char* name;
    const char* line;
    const char* separators;
    Strings parts;
};

class SeparatedParts : public ShowTables, public ::testing::WithParamInterface<PartsCase> {};

TEST_P(SeparatedParts, ComeOneByOne) {
    ParseLine = GetParam().line;
    Strings parts;
    while (!ParseLine.empty() && parts.size() < 10) parts.push_back(Display2::FNParseSepStr(GetParam().separators));
    EXPECT_EQ(parts, GetParam().parts);
}

INSTANTIATE_TEST_SUITE_P(Lines, SeparatedParts,
                         ::testing::Values(PartsCase{"Two", "R02, R33", ",", {"R02", "R33"}},
                                           PartsCase{
                                               "LeadingSeparatorLeavesTheRestWhole", ",R02,R33", ",", {"R02,R33"}},
                                           PartsCase{"EmptyPartIsSkipped", "R02,,R33", ",", {"R02", "R33"}},
                                           PartsCase{"TrailingSeparator", "R02,", ",", {"R02"}},
                                           PartsCase{"FirstSeparatorCharacterFirst", "a;b,c", ",;", {"a;b", "c"}},
                                           PartsCase{"NextCharacterWhenTheFirstIsMissing", "a;b", ",;", {"a", "b"}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ColorTemplates, NoSeparatorsTakeNothing) {
    ParseLine = "R02,R33";
    EXPECT_EQ(Display2::FNParseSepStr(""), "");
    EXPECT_EQ(ParseLine, "R02,R33");
}

struct SplitCase {
    const char* name;
    const char* color;
    const char* columns;
};

class Split : public ShowTables, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(Split, MovesTheTemplatesIntoTheirColumn) {
    Item(GetParam().color, "");
    Item(GetParam().color, "");
    Display2::SplitColorToTemp();
    EXPECT_EQ(AllColumns(), (Strings{GetParam().columns, GetParam().columns}));
}

INSTANTIATE_TEST_SUITE_P(Colors, Split,
                         ::testing::Values(SplitCase{"ColorAndTemplate", "R02,T:G1", "R02|G1"},
                                           SplitCase{"TemplateAlone", "T:G1", "|G1"},
                                           SplitCase{"NoSeparator", "R02 T:G1", "R02|G1"},
                                           SplitCase{"FrameWordLeftDangling", "R02+T:G1", "R02|G1"},
                                           SplitCase{"ColorsOnly", "R02,R33", "R02,R33|"},
                                           SplitCase{"TwoTemplates", "T:G1,T:G2", "|G1,G2"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ColorTemplates, CombineWritesTheTemplateIntoTheColor) {
    Item("R02", "G1,G2");
    Item("R33", "");
    Item("", "G3");
    Display2::CombineColorTemp();
    EXPECT_EQ(AllColumns(), (Strings{"R02,T:G1,T:G2|", "R33|", "T:G3|"}));
}

TEST_F(ColorTemplates, CombineThenSplitGivesEveryItemItsTextsBack) {
    const Strings columns = {"R02|G1", "|G2", "R02|", "R33|G1,G2", "|", "R02|G1", "L201+R02|G7"};
    for (const std::string& c : columns) {
        const std::size_t bar = c.find('|');
        Item(c.substr(0, bar).c_str(), c.substr(bar + 1).c_str());
    }
    Display2::CombineColorTemp();
    Display2::SplitColorToTemp();
    EXPECT_EQ(AllColumns(), columns);
    for (const std::string& phrase : Phrases(ColorList)) EXPECT_EQ(phrase.find("T:"), std::string::npos) << phrase;
}

// A Color that names no template leaves the item's own Template alone: after
// an export that filled the Color list, the items it could not combine keep
// both columns.
TEST_F(ColorTemplates, SplitKeepsTheTemplateOfAColorWithoutOne) {
    std::vector<std::string> colors;
    for (int k = 1; k <= MaxPhrases; ++k) colors.push_back("C" + std::to_string(k));
    FillNames(ColorList, colors);
    Item("C1", "G1");
    Item("", "G2");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // no more room for the combined Color
    Display2::CombineColorTemp();
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    Display2::SplitColorToTemp();
    EXPECT_EQ(AllColumns(), (Strings{"C1|G1", "|G2"}));
}

TEST_F(ColorTemplates, EmptyTemplateKey) {
    Item("R02,T:G1", "");
    gGBOStr.clear();
    Display2::SplitColorToTemp();
    EXPECT_EQ(AllColumns(), (Strings{"R02,T:G1|"}));
    DocDirty(DocPrefs) = 0;
    Display2::CombineColorTemp();
    EXPECT_EQ(gGBOStr, "T:");
    EXPECT_EQ(DocDirty(DocPrefs), -1);
}

TEST_F(ColorTemplates, EmptySeparatorWordMakesThePhraseOnePart) {
    Item("R02 T:G1", "");
    gCSStr.clear();
    Display2::SplitColorToTemp();
    EXPECT_EQ(AllColumns(), (Strings{"R02|G1"}));
}

}  // namespace

}  // namespace color_templates_test
