// tests/state/reset_test.cpp: the factory values the one reset puts back.
#include <gtest/gtest.h>

#include <string>

#include "state/layout_tables.h"
#include "state/reset.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"

namespace reset_test {

namespace {

using FactoryState = ShowTables;

struct NameCase {
    const char* name;
    int category;
    const char* longName;
    const char* mediumName;
    const char* shortName;
};

class FactoryCategoryNames : public ShowTables, public ::testing::WithParamInterface<NameCase> {};

std::string Trimmed(const std::string& padded) { return padded.substr(0, padded.find_last_not_of(' ') + 1); }

TEST_P(FactoryCategoryNames, ComeFromTheStringTableWithBlankForNone) {
    const NameCase& c = GetParam();
    EXPECT_EQ(Trimmed(CategoryNames(c.category, LongName)), c.longName);
    EXPECT_EQ(Trimmed(CategoryNames(c.category, MediumName)), c.mediumName);
    EXPECT_EQ(Trimmed(CategoryNames(c.category, ShortName)), c.shortName);
    for (int kind = LongName; kind <= ShortName; ++kind)
        EXPECT_EQ(CategoryNames(c.category, kind).size(), std::size_t(CategoryNameWidth[kind]));
}

INSTANTIATE_TEST_SUITE_P(Categories, FactoryCategoryNames,
                         ::testing::Values(NameCase{"Channel", 1, "Channel", "Chn", "Chn"},
                                           NameCase{"Position", 12, "Position", "Position", "Pos"},
                                           NameCase{"Unnamed21", 21, "", "", ""},
                                           NameCase{"DeviceType", 22, "Device Type", "Dev Typ", "Dev"},
                                           NameCase{"PositionOrder", 25, "Position Order", "Pos Order", "P Ord"},
                                           NameCase{"Unnamed27", 27, "", "", ""},
                                           NameCase{"Unnamed39", 39, "", "", ""}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FactoryState, ResetPutsBackWhatAShowChanged) {
    gTN = 12;
    ItemTable(3, 1) = 250;
    SetCategoryName(14, LongName, "Gel");
    MarkSymbols = "XYZ";
    PaperworkTitles(2) = "Patch";
    ResetShowTables();
    EXPECT_EQ(gTN, 0);
    EXPECT_EQ(ItemTable(3, 1), 0);
    EXPECT_EQ(Trimmed(CategoryNames(14, LongName)), "Color");
    EXPECT_EQ(MarkSymbols, FactoryMarkSymbols);
    EXPECT_EQ(PaperworkTitles(0), "Worksheet");
    EXPECT_EQ(PaperworkTitles(2), "Channel Hookup");
    EXPECT_EQ(PaperworkTitles(22), "Footnotes");
    EXPECT_EQ(PaperworkTitles(23), "Report");
}

}  // namespace

}  // namespace reset_test
