// tests/prefs/number_formats_test.cpp: switching Number 1 to 4 between whole
// numbers, tenths and hundredths.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "files/open_save.h"
#include "model/print_limits.h"
#include "model/value_text.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "prefs/number_formats.h"
#include "prefs/prefs_file.h"
#include "state/code_numbers.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "worksheet/color_flags.h"

namespace number_formats_test {

namespace {

const char* const Question =
    "Some numbers you are already using\r\nwill be changed to fit the number\r\n"
    "range you have selected.\r\nDo you want to continue anyway?";

struct SwitchCase {
    const char* name;
    int16_t from;
    int16_t to;
    int16_t value;
    bool asks;
    int16_t want;  // after Yes, or without a question
};

class NumberFormatSwitch : public ShowTables, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(NumberFormatSwitch, RescalesAndAsksWhenAValueChanges) {
    const SwitchCase& c = GetParam();
    Interpretations(Number1Category) = c.from;
    gTN = 2;
    ItemTable(0, Number1Category) = c.value;
    ItemTable(1, Number1Category) = 0;
    if (c.asks) pf::script::QueueMsgBoxAnswer(pf::vbYes);
    Preferences::ShowNumBtns(1, static_cast<int16_t>(c.to - Preferences::FormatWhole));
    ASSERT_EQ(pf::script::Messages().size(), c.asks ? 1u : 0u);
    if (c.asks) {
        EXPECT_EQ(pf::script::Messages()[0].prompt, Question);
        EXPECT_EQ(pf::script::Messages()[0].style, pf::vbYesNo | pf::vbExclamation);
    }
    EXPECT_EQ(ItemTable(0, Number1Category), c.want);
    EXPECT_EQ(ItemTable(1, Number1Category), 0);
    EXPECT_EQ(Interpretations(Number1Category), c.to);
}

INSTANTIATE_TEST_SUITE_P(Values, NumberFormatSwitch,
                         ::testing::Values(SwitchCase{"WholeToTenths", 5, 6, 3200, false, 32000},
                                           SwitchCase{"WholeTooLargeForTenths", 5, 6, 3201, true, 0},
                                           SwitchCase{"WholeTooSmallForTenths", 5, 6, -3201, true, 0},
                                           SwitchCase{"NegativeWholeToTenths", 5, 6, -3200, false, -32000},
                                           SwitchCase{"WholeToHundredths", 5, 7, 320, false, 32000},
                                           SwitchCase{"WholeTooLargeForHundredths", 5, 7, 321, true, 0},
                                           SwitchCase{"TenthsWithFractionToWhole", 6, 5, 15, true, 1},
                                           SwitchCase{"TenthsWholeToWhole", 6, 5, 20, false, 2},
                                           SwitchCase{"NegativeTenthsRoundDown", 6, 5, -15, true, -2},
                                           SwitchCase{"HundredthsToTenths", 7, 6, 12345, true, 1234},
                                           SwitchCase{"HundredthsWholeToWhole", 7, 5, 32000, false, 320},
                                           SwitchCase{"TenthsTooLargeForHundredths", 6, 7, 3201, true, 0},
                                           SwitchCase{"TenthsToHundredths", 6, 7, 3200, false, 32000},
                                           SwitchCase{"EmptyStaysEmpty", 5, 7, 0, false, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

using NumberFormats = ShowTables;

TEST_F(NumberFormats, NoLeavesFormatAndValues) {
    gTN = 1;
    ItemTable(0, Number1Category) = 3201;
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    Preferences::ShowNumBtns(1, 1);
    EXPECT_EQ(ItemTable(0, Number1Category), 3201);
    EXPECT_EQ(Interpretations(Number1Category), Preferences::FormatWhole);
    EXPECT_EQ(DocDirty(DocPrefs), 0);
    EXPECT_EQ(DocDirty(DocShow), 0);
}

TEST_F(NumberFormats, SwitchMarksPreferencesAndShowChanged) {
    gTN = 1;
    ItemTable(0, 10) = 12;  // Number 4, whole numbers
    Preferences::ShowNumBtns(4, 2);
    EXPECT_EQ(ItemTable(0, 10), 1200);
    EXPECT_EQ(Interpretations(10), Preferences::FormatHundredths);
    EXPECT_EQ(DocDirty(DocPrefs), -1);
    // The rescaled values are saved with the show.
    EXPECT_EQ(DocDirty(DocShow), -1);
    EXPECT_EQ(ShowChanged, -1);
}

TEST_F(NumberFormats, FormatInUseAsksNothingAndChangesNothing) {
    gTN = 1;
    ItemTable(0, 8) = 15;  // Number 2 is tenths
    Preferences::ShowNumBtns(2, 1);
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(ItemTable(0, 8), 15);
    EXPECT_EQ(DocDirty(DocPrefs), 0);
    EXPECT_EQ(DocDirty(DocShow), 0);
}

TEST_F(NumberFormats, CheckLooksOnlyAtItemsInUse) {
    gTN = 1;
    ItemTable(1, Number1Category) = 9999;  // beyond the last item
    EXPECT_EQ(Preferences::FNShowNumsCheck(6, Number1Category), 0);
    EXPECT_EQ(Preferences::FNShowNumsOK(6, Number1Category), -1);
}

TEST_F(NumberFormats, EmptyShowSwitchesWithoutQuestion) {
    Preferences::ShowNumBtns(3, 0);
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(Interpretations(9), Preferences::FormatWhole);
}

TEST_F(NumberFormats, FractionTestInSinglePrecision) {
    EXPECT_EQ(Preferences::FNFRAC(15, 10), -1);
    EXPECT_EQ(Preferences::FNFRAC(-20, 10), 0);
    EXPECT_EQ(Preferences::FNFRAC(12300, 100), 0);
    EXPECT_EQ(Preferences::FNFRAC(12345, 100), -1);
}

// Every road that changes Number 1's format: what the unit, the limit and the
// flag show stays what they show.
class FormatRoads : public ShowTables {
protected:
    static constexpr int16_t IsRelation = 0;
    // A preferences file like the factory's but for Number 1's format.
    void WritePrefs(int16_t number1) {
        const int16_t kept = Interpretations(Number1Category);
        Interpretations(Number1Category) = number1;
        ASSERT_EQ(Preferences::FNSavePrefs(Preferences::PrefsFileName, Folder()), -1);
        Interpretations(Number1Category) = kept;
    }
    // One unit holding stored, limit 1 in force and flag 1 on "Number 1 is text".
    static void Show(int16_t format, int16_t stored, const std::string& text) {
        Interpretations(Number1Category) = format;
        gTN = 1;
        ItemTable(0, Number1Category) = stored;
        LimitKinds(1) = LimitAnyKind;
        LimitCategory(1) = Number1Category;
        LimitOperator(1) = IsRelation;
        LimitText(1) = text;
        LimitValue(1) = stored;
        CurrentLimit = 1;
        FlagOn(1) = -1;
        FlagKind(1) = FlagAnyKind;
        FlagCategory(1) = Number1Category;
        FlagRelation(1) = IsRelation;
        FlagText(1) = text;
        FlagValue(1) = stored;
        DocDirty(DocShow) = 0;
        ShowChanged = 0;
    }
    static void ExpectShown(const std::string& cell) {
        EXPECT_EQ(QW1::FNMakeStringStr(0, Number1Category), cell);
        EXPECT_EQ(QW1::FNLimitOK(0), -1) << "the limit finds the unit";
        EXPECT_EQ(Display::FNColorFlag(0, 1), -1) << "the flag marks the unit";
    }
};

struct RoadCase {
    const char* name;
    std::function<void(const std::string& folder)> road;  // Number 1 made tenths
};

class FormatRoad : public FormatRoads, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(FormatRoad, KeepsTheUnitTheLimitAndTheFlagAsTheyRead) {
    WritePrefs(Preferences::FormatTenths);
    Show(Preferences::FormatWhole, 12, "12");
    GetParam().road(Folder());
    EXPECT_EQ(Interpretations(Number1Category), Preferences::FormatTenths);
    ExpectShown("12.0");
    EXPECT_EQ(LimitText(1), "12");
    // The rescaled values are saved with the show.
    EXPECT_EQ(DocDirty(DocShow), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, FormatRoad,
    ::testing::Values(RoadCase{"ShowPrefs", [](const std::string&) { Preferences::ShowNumBtns(1, 1); }},
                      RoadCase{"PrefsFileRead",
                               [](const std::string& folder) {
                                   EXPECT_EQ(Preferences::FNGetPrefs(Preferences::PrefsFileName, folder), -1);
                               }},
                      RoadCase{"FileOpenOfPrefs",
                               [](const std::string& folder) {
                                   File5::OpenMenuItem(folder + Preferences::PrefsFileName);
                                   EXPECT_EQ(CurrentDoc, DocPrefs);
                               }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FormatRoads, AValueCutByTheSwitchIsWhatTheLimitAndFlagNameAfterIt) {
    WritePrefs(Preferences::FormatWhole);
    Show(Preferences::FormatTenths, 125, "12.5");
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    EXPECT_EQ(Preferences::FNGetPrefs(Preferences::PrefsFileName, Folder()), -1);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, Question);
    ExpectShown("12");
    EXPECT_EQ(LimitText(1), "12");
    EXPECT_EQ(FlagText(1), "12");
}

TEST_F(FormatRoads, NoToAPreferencesFileKeepsTheShowsFormatAndValues) {
    WritePrefs(Preferences::FormatWhole);
    Show(Preferences::FormatTenths, 125, "12.5");
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    EXPECT_EQ(Preferences::FNGetPrefs(Preferences::PrefsFileName, Folder()), -1);
    EXPECT_EQ(Interpretations(Number1Category), Preferences::FormatTenths);
    ExpectShown("12.5");
    EXPECT_EQ(DocDirty(DocShow), 0);
}

// The start-up reads the preferences before any show: nothing is marked changed.
TEST_F(FormatRoads, APreferencesFileReadOverNoItemsMarksNothingChanged) {
    WritePrefs(Preferences::FormatHundredths);
    DocDirty(DocShow) = DocDirty(DocPrefs) = 0;
    ShowChanged = 0;
    EXPECT_EQ(Preferences::FNGetPrefs(Preferences::PrefsFileName, Folder()), -1);
    EXPECT_EQ(Interpretations(Number1Category), Preferences::FormatHundredths);
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(DocDirty(DocShow), 0);
    EXPECT_EQ(DocDirty(DocPrefs), 0);
    EXPECT_EQ(ShowChanged, 0);
}

}  // namespace

}  // namespace number_formats_test
