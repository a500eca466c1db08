// tests/prefs/function_keys_test.cpp: label and playback of function-key
// entries, the factory keys, and the function-key strip.
#include <gtest/gtest.h>

#include <string>

#include "prefs/FKeyWnd.h"
#include "prefs/function_keys.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "support/ShowTables.h"

namespace function_keys_test {

namespace {

const std::string Sep(1, '\xFF');

struct EntryCase {
    const char* name;
    std::string entry;
    std::string label;
    std::string play;
};

class FunctionKeyEntry : public ShowTables, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(FunctionKeyEntry, SplitsIntoLabelAndPlayback) {
    FKeyTexts(4) = GetParam().entry;
    EXPECT_EQ(Preferences::FNGetFKeyLabelStr(4), GetParam().label);
    EXPECT_EQ(Preferences::FNGetFKeyPlayStr(4), GetParam().play);
}

INSTANTIATE_TEST_SUITE_P(Entries, FunctionKeyEntry,
                         ::testing::Values(EntryCase{"LabelAndPlayback", "VNSP" + Sep + "PAR VNSP", "VNSP", "PAR VNSP"},
                                           EntryCase{"NoSeparator", "S4-10", "S4-10", "S4-10"},
                                           EntryCase{"EmptyLabel", Sep + "PAR NSP", "", "PAR NSP"},
                                           EntryCase{"TrailingSeparator", "MFL" + Sep, "MFL", "MFL"},
                                           EntryCase{"TwoTrailingSeparators", "MFL" + Sep + Sep, "MFL", "MFL" + Sep},
                                           EntryCase{"Empty", "", "", ""},
                                           EntryCase{"KeyNotation", "Go" + Sep + "{F5}~", "Go", "{F5}~"}),
                         [](const auto& row) { return std::string(row.param.name); });

using FunctionKeys = ShowTables;

TEST_F(FunctionKeys, FactoryKeysFiveToTwelve) {
    const char* labels[8] = {"S4-10", "S4-26", "S4-36", "S4-50", "VNSP", "NSP", "MFL", "WFL"};
    const char* plays[8] = {"S4-10", "S4-26", "S4-36", "S4-50", "PAR VNSP", "PAR NSP", "PAR MFL", "PAR WFL"};
    for (int16_t n = 2; n <= 9; ++n) {
        EXPECT_EQ(Preferences::FNGetFKeyLabelStr(n), labels[n - 2]) << n;
        EXPECT_EQ(Preferences::FNGetFKeyPlayStr(n), plays[n - 2]) << n;
    }
    EXPECT_EQ(FKeyTexts(0), "");
    EXPECT_EQ(FKeyTexts(1), "");
}

TEST_F(FunctionKeys, StripShowsTheLabelsAndKeepsItsOpenFlag) {
    FKeyWnd& strip = TheFKeyWnd();
    strip.Load();
    EXPECT_EQ(WindowOpen(WindowFKeys), -1);
    FKeyTexts(9) = "Cable & Tap" + Sep + "CABLE";
    FKeyTexts(3) = "";
    Preferences::SetFKeyWnd();
    EXPECT_EQ(strip.Caption(), "Qwendolrake Function Key Assignments");
    EXPECT_EQ(strip.FTxt2.Caption(), "S4-10");
    EXPECT_EQ(strip.FTxt3.Caption(), "");
    EXPECT_EQ(strip.FTxt6.Caption(), "VNSP");
    EXPECT_EQ(strip.FTxt9.Caption(), "Cable & Tap");
    EXPECT_EQ(strip.KeyCap(2).Caption(), "F5");
    EXPECT_EQ(strip.KeyCap(9).Caption(), "F12");
    EXPECT_TRUE(strip.Unload());
    EXPECT_EQ(WindowOpen(WindowFKeys), 0);
}

TEST_F(FunctionKeys, TheKeyNamesStandUnderTheirLabelsInsideTheStrip) {
    FKeyWnd& strip = TheFKeyWnd();
    for (int n = 2; n <= 9; ++n) {
        const pf::Label& cap = strip.KeyCap(n);
        EXPECT_EQ(cap.Top(), 480) << n;
        EXPECT_EQ(cap.Left(), strip.FTxt(n).Left()) << n;
        EXPECT_LE(cap.Top() + cap.Height(), strip.ScaleHeight()) << n;
    }
}

}  // namespace

}  // namespace function_keys_test
