// tests/worksheet/color_flags_test.cpp: which items meet a color flag, the
// flag's description and the mouse-over texts.
#include <gtest/gtest.h>

#include <string>

#include "app/factory_defaults.h"
#include "app/settings_file.h"
#include "model/phrase_lists.h"
#include "model/text_to_num.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "state/code_numbers.h"
#include "state/main_window_state.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/type_kinds.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/color_flags.h"

namespace color_flags_test {

namespace {

constexpr int16_t Is = 0, IsNot = 1, Contains = 2, Lacks = 3;
constexpr int16_t Met = -1;

class ColorFlags : public ShowTables {
protected:
    // Flag 1 on, for every kind, with its value worked out as for a fresh show.
    static void Flag(int16_t category, int16_t relation, const std::string& text, int16_t flag = 1) {
        FlagOn(flag) = -1;
        FlagKind(flag) = FlagAnyKind;
        FlagCategory(flag) = category;
        FlagRelation(flag) = relation;
        FlagText(flag) = text;
        Display::FigureFlagValues();
    }
};

TEST_F(ColorFlags, FactoryFlagsFlagNothing) {
    const int16_t item = AddTypedItem({{PurposeCategory, "Wash"}}, 2);
    for (int16_t flag = 1; flag <= 6; ++flag) EXPECT_EQ(Display::FNColorFlag(item, flag), 0);
}

TEST_F(ColorFlags, IsOnChannelComparesStoredValuesSoTwelveIsNotTwelveA) {
    const int16_t twelve = AddTypedItem({{ChannelCategory, "12"}}, 2),
                  twelveA = AddTypedItem({{ChannelCategory, "12A"}}, 2);
    Flag(ChannelCategory, Is, "12");
    EXPECT_EQ(Display::FNColorFlag(twelve, 1), Met);
    EXPECT_EQ(Display::FNColorFlag(twelveA, 1), 0);
    Flag(ChannelCategory, IsNot, "12");
    EXPECT_EQ(Display::FNColorFlag(twelve, 1), 0);
    EXPECT_EQ(Display::FNColorFlag(twelveA, 1), Met);
}

TEST_F(ColorFlags, IsOnMarkComparesTheWholeTrimmedMarkText) {
    const int16_t onlyA = AddItem({}), aAndB = AddItem({});
    ItemTable(onlyA, MarkCategory) = 1;
    ItemTable(aAndB, MarkCategory) = 3;
    Flag(MarkCategory, Is, " A ");
    EXPECT_EQ(Display::FNColorFlag(onlyA, 1), Met);
    EXPECT_EQ(Display::FNColorFlag(aAndB, 1), 0);
}

TEST_F(ColorFlags, ContainsIsCaseSensitiveAndAnEmptyTextFindsEmptyCells) {
    const int16_t wash = AddTypedItem({{PurposeCategory, "Front Wash"}}, 2), none = AddItem({});
    Flag(PurposeCategory, Contains, "Wash");
    EXPECT_EQ(Display::FNColorFlag(wash, 1), Met);
    Flag(PurposeCategory, Contains, "wash");
    EXPECT_EQ(Display::FNColorFlag(wash, 1), 0);
    Flag(PurposeCategory, Contains, "");
    EXPECT_EQ(Display::FNColorFlag(wash, 1), 0);
    EXPECT_EQ(Display::FNColorFlag(none, 1), Met);
    Flag(PurposeCategory, Lacks, "");
    EXPECT_EQ(Display::FNColorFlag(wash, 1), Met);
    EXPECT_EQ(Display::FNColorFlag(none, 1), 0);
}

TEST_F(ColorFlags, AFlagConsidersOnlyItsInstrumentKindUnlessAnyKind) {
    const int16_t mover = AddTypedItem({{TypeCategory, "Spot"}}, 2);
    TypeDetails(ItemTable(mover, TypeCategory), TypeKind) = KindMovingLight;
    Flag(TypeCategory, Contains, "Spot");
    FlagKind(1) = KindLight;
    EXPECT_EQ(Display::FNColorFlag(mover, 1), 0);
    FlagKind(1) = KindMovingLight;
    EXPECT_EQ(Display::FNColorFlag(mover, 1), Met);
    FlagKind(1) = FlagAnyKind;
    EXPECT_EQ(Display::FNColorFlag(mover, 1), Met);
}

// The value of "Purpose is Wash" is the slot of "Wash" in the open show, not
// kept in the settings: a show whose list holds other names first must still
// flag its Wash items and no others.
TEST_F(ColorFlags, PhraseValueIsFiguredForTheOpenShowByLookupOnly) {
    const int16_t other = AddTypedItem({{PurposeCategory, "Area"}}, 2),
                  wash = AddTypedItem({{PurposeCategory, "Wash"}}, 2), blank = AddItem({});
    FlagOn(1) = -1;
    FlagKind(1) = FlagAnyKind;
    FlagCategory(1) = PurposeCategory;
    FlagText(1) = "Wash";
    FlagValue(1) = 0;  // as the settings file leaves it
    Display::FigureFlagValues();
    EXPECT_EQ(Display::FNColorFlag(wash, 1), Met);
    EXPECT_EQ(Display::FNColorFlag(other, 1), 0);
    EXPECT_EQ(Display::FNColorFlag(blank, 1), 0);

    FlagText(1) = "Cyc";
    const int16_t namesBefore = gEX(PurposeCategory - 11);
    Display::FigureFlagValues();
    EXPECT_EQ(gEX(PurposeCategory - 11), namesBefore);
    EXPECT_EQ(Display::FNColorFlag(blank, 1), 0);
    EXPECT_EQ(Display::FNColorFlag(wash, 1), 0);
}

// After a restart the settings file gives back the condition without its
// value; reading the file works the value out for the show that is open.
TEST_F(ColorFlags, FlagsAreRightAfterTheSettingsAreRead) {
    ASSERT_TRUE(Init2::Initialize());
    const int16_t other = AddTypedItem({{PurposeCategory, "Area"}}, 2),
                  wash = AddTypedItem({{PurposeCategory, "Wash"}}, 2);
    Flag(PurposeCategory, Is, "Wash");
    ASSERT_EQ(Init::FNSaveOptions(Init::SettingsFileName, Folder()), -1);
    FlagValue(1) = 0;
    ASSERT_EQ(Init::FNGetOptions(Init::SettingsFileName, Folder()), -1);
    EXPECT_EQ(Display::FNColorFlag(wash, 1), Met);
    EXPECT_EQ(Display::FNColorFlag(other, 1), 0);
    ReleaseWindow<DisplayWnd>();
}

// The fixture fails on any message box: a text that is no valid entry is
// worked out silently and flags nothing.
TEST_F(ColorFlags, AnInvalidTextIsFiguredWithoutAWarningAndFlagsNothing) {
    const int16_t none = AddItem({});
    Flag(ChannelCategory, Is, "abc");
    EXPECT_EQ(Display::FNColorFlag(none, 1), 0);
}

TEST_F(ColorFlags, AFlagOutOfRangeIsReportedAndNotMet) {
    const int16_t item = AddItem({});
    pf::script::QueueModal([](pf::Form& form) { pf::user::Click(*form.FindControl("cmdContinue")); });
    EXPECT_EQ(Display::FNColorFlag(item, 7), 0);
}

struct DescriptionCase {
    int16_t relation;
    const char* text;
    const char* want;
};
class FlagDescription : public ShowTables, public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(FlagDescription, NamesCategoryRelationAndQuotedText) {
    FlagCategory(3) = PurposeCategory;
    FlagRelation(3) = GetParam().relation;
    FlagText(3) = GetParam().text;
    EXPECT_EQ(Display::FNMakeFlagStr(3), GetParam().want);
    EXPECT_EQ(Display4::FNMakeFlagTextStr(3), GetParam().want);
}
INSTANTIATE_TEST_SUITE_P(Relations, FlagDescription,
                         ::testing::Values(DescriptionCase{Is, "Wash", "Purpose is \"Wash\""},
                                           DescriptionCase{IsNot, "Wash", "Purpose is not \"Wash\""},
                                           DescriptionCase{Contains, "  ", "Purpose contains \"  \""},
                                           DescriptionCase{Lacks, "", "Purpose does not contain [nothing]"},
                                           DescriptionCase{9, "x", "Purpose\"x\""}));

TEST_F(ColorFlags, DescriptionsOfFlagsOutsideOneToSixAreEmpty) {
    EXPECT_EQ(Display::FNMakeFlagStr(0), "");
    EXPECT_EQ(Display::FNMakeFlagStr(7), "");
    EXPECT_EQ(Display4::FNMakeFlagTextStr(0.5), "");
    EXPECT_EQ(Display4::FNMakeFlagTextStr(7), "");
}

TEST_F(ColorFlags, ChoosingWindowMouseOverFindsTheColorBoxUnderTheMouse) {
    for (int16_t flag = 1; flag <= 6; ++flag) FlagText(flag) = std::to_string(flag);
    EXPECT_EQ(Display4::FNMagicFlagStr(500, 240), "");
    EXPECT_EQ(Display4::FNMagicFlagStr(500, 705), "");
    EXPECT_EQ(Display4::FNMagicFlagStr(390, 300), "");
    EXPECT_EQ(Display4::FNMagicFlagStr(1019, 241), Display::FNMakeFlagStr(1));
    EXPECT_EQ(Display4::FNMagicFlagStr(1020, 241), Display::FNMakeFlagStr(2));
    EXPECT_EQ(Display4::FNMagicFlagStr(4169, 704), Display::FNMakeFlagStr(6));
    EXPECT_EQ(Display4::FNMagicFlagStr(4170, 704), "");
}

TEST_F(ColorFlags, MouseOverOnTheStripNamesTheFirstFlagMetElseTheCellText) {
    const int16_t item = AddTypedItem({{PurposeCategory, "Front Wash"}}, 2);
    RowList(1, 0) = item;
    gNF = 0;
    WindowFontAttr(WindowMain, FontAttrLineHeight) = 225;
    TopRow = 0;
    RowsTop = 1800;
    RowsBottom = 1800 + 240 - 15;
    BodyRight = 7000;
    WorkColumns(gDIO, 0) = 1;
    WorkColumns(gDIO, 1) = PurposeCategory;
    WorkColShown(gDIO, PurposeCategory) = 1;
    WorkColLeft(gDIO, PurposeCategory) = 300;
    WorkColWidth(gDIO, PurposeCategory) = 3000;
    Flag(PurposeCategory, Contains, "Front", 2);
    Flag(PurposeCategory, Contains, "Wash", 5);
    auto at = [](int x, int y) {
        LastMouseX = int16_t(x);
        LastMouseY = int16_t(y);
        return Display::FNMagicBoxStr();
    };
    EXPECT_EQ(at(6950, 1850), "Purpose contains \"Front\"");
    EXPECT_EQ(HoverRow, 0);
    EXPECT_EQ(at(1000, 1850), "Front Wash");
    EXPECT_EQ(at(1000, 1700), "");
    EXPECT_EQ(HoverRow, -1);
    FlagOn(2) = FlagOn(5) = 0;
    EXPECT_EQ(at(6950, 1850), "");
}

}  // namespace

}  // namespace color_flags_test
