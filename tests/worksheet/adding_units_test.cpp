// tests/worksheet/adding_units_test.cpp: making items from the Adding Units
// rows (positions, unit lists, ranges, letter runs, the Multiplier, the item
// limit) and the window's fields, Multiplier, arrow keys and row moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_edits.h"
#include "model/phrase_lists.h"
#include "model/value_text.h"
#include "platform/drawing/fonts.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/input.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/msgbox.h"
#include "state/adding_state.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/AddingUnitsWnd.h"
#include "worksheet/editing/adding_items.h"
#include "worksheet/editing/adding_rows.h"

namespace adding_units_test {

namespace {

int RowOf(int category) {
    for (int r = 0; r <= AddingLastRow; ++r)
        if (DefaultColumnOrder(r) == category) return r;
    return -1;
}

void Type(int category, const std::string& text) { Adding::SetAddingRowText(RowOf(category), text); }

// "position unit" of each item from the first new one, the unit as written.
std::vector<std::string> Made(int from) {
    std::vector<std::string> made;
    for (int item = from; item < gTN; ++item)
        made.push_back(QW1::FNMakeStringStr(item, PositionCategory) + " " +
                       QW2::TrimAll(QW1::FNMakeBareStringStr(ItemTable(item, UnitCategory), UnitCategory)));
    return made;
}

class AddingRun : public ShowTables {
protected:
    void TearDown() override {
        ReleaseWindow<AddingUnitsWnd>();
        ShowTables::TearDown();
    }
};

struct GrammarCase {
    const char* positions;
    const char* units;
    int multiplier;
    std::vector<std::string> want;
};

class UnitGrammar : public AddingRun, public ::testing::WithParamInterface<GrammarCase> {};

}  // namespace

TEST_P(UnitGrammar, MakesOneItemPerUnitAndCopyInOrder) {
    Type(PositionCategory, GetParam().positions);
    Type(UnitCategory, GetParam().units);
    AddingMultiplier = int16_t(GetParam().multiplier);
    Adding::AddingGo();
    EXPECT_EQ(Made(0), GetParam().want);
    EXPECT_TRUE(pf::script::Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnitGrammar,
    ::testing::Values(GrammarCase{"Pipe", "1-3", 2, {"Pipe 1", "Pipe 2", "Pipe 3", "Pipe 1", "Pipe 2", "Pipe 3"}},
                      GrammarCase{"Pipe", "1,2-3", 2, {"Pipe 1", "Pipe 1", "Pipe 2", "Pipe 3", "Pipe 2", "Pipe 3"}},
                      GrammarCase{"Pipe", "5,7,9", 1, {"Pipe 5", "Pipe 7", "Pipe 9"}},
                      GrammarCase{"Pipe", "AC12", 1, {"Pipe A12", "Pipe B12", "Pipe C12"}},
                      GrammarCase{"Pipe", "3-5,AB2", 1, {"Pipe 3", "Pipe 4", "Pipe 5", "Pipe A2", "Pipe B2"}},
                      GrammarCase{"Pipe", "1a-3a", 1, {"Pipe 1a", "Pipe 2a", "Pipe 3a"}},
                      GrammarCase{"Pipe", "A1-3", 1, {"Pipe 1", "Pipe 2", "Pipe 3"}},
                      GrammarCase{"Pipe", "AC12,5", 1, {"Pipe A", "Pipe 5"}}, GrammarCase{"Pipe", "5-1", 1, {}},
                      GrammarCase{"Pipe", "CA12,4", 1, {"Pipe C", "Pipe 4"}},
                      GrammarCase{"Pipe", "1,,2", 1, {"Pipe 1", "Pipe 1", "Pipe 2"}},
                      GrammarCase{"Pipe", "10-", 1, {"Pipe 10"}},
                      GrammarCase{"Pipe", "", 3, {"Pipe ", "Pipe ", "Pipe "}},
                      GrammarCase{
                          "1ST ELEC\\2ND ELEC", "1-2", 1, {"1ST ELEC 1", "1ST ELEC 2", "2ND ELEC 1", "2ND ELEC 2"}},
                      GrammarCase{"A\\B", "1,2,", 1, {"A 1", "A 2", "B 1", "B 2"}},
                      GrammarCase{"A\\\\B", "7", 1, {"A 7", " 7", "B 7"}}, GrammarCase{"", "1-2", 1, {" 1", " 2"}}));

TEST_F(AddingRun, ReversedLetterRunMakesNothing) {
    Type(PositionCategory, "Pipe");
    Type(UnitCategory, "CA12");
    Adding::AddingGo();
    EXPECT_EQ(gTN, 0);
}

TEST_F(AddingRun, NewItemsTakeEveryRowAndAFreshIdentity) {
    gTN = 1;
    ItemIds(0) = 7;
    ItemIds(1) = 7;  // left over in a freed slot
    ExternalIds(1) = "stale";
    ItemTable(1, 21) = 3;
    Type(PositionCategory, "Box Boom");
    Type(UnitCategory, "1-2");
    Type(PurposeCategory, "Warm");
    Type(ChannelCategory, "12");
    Adding::AddingGo();
    ASSERT_EQ(gTN, 3);
    for (int item = 1; item <= 2; ++item) {
        EXPECT_EQ(QW1::FNMakeStringStr(item, PurposeCategory), "Warm");
        EXPECT_EQ(QW1::FNMakeStringStr(item, ChannelCategory), QW1::FNMakeStringStr(1, ChannelCategory));
        EXPECT_EQ(ItemTable(item, 21), 0);
        EXPECT_EQ(ExternalIds(item), BlankExternalId());
        EXPECT_NE(ItemIds(item), 0);
        EXPECT_NE(ItemIds(item), 7);
    }
    EXPECT_NE(ItemIds(1), ItemIds(2));
    EXPECT_EQ(ScrollToItem, 1);
    EXPECT_EQ(FullRedraw, -1);
    EXPECT_EQ(DataChanged, -1);
    // New names ask for their list's re-sort (50) before the numbers' refresh.
    EXPECT_EQ(SpecialQueue(0), 2);
    EXPECT_EQ(SpecialQueue(2), ActionRecomputeHighs);
}

TEST_F(AddingRun, UnreadableRowStopsBeforeAnyItem) {
    Type(PositionCategory, "Pipe");
    Type(UnitCategory, "1-3");
    Type(ChannelCategory, "abc");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Adding::AddingGo();
    EXPECT_EQ(gTN, 0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_NE(pf::script::Messages()[0].prompt.find("is not a valid entry for"), std::string::npos);
}

// Unit numbers past 250, read once per Position or once per token: the first
// box alone comes, saying any more will not be shown, and every item is made.
struct BadUnitsCase {
    const char* name;
    const char* positions;
    const char* units;
    std::vector<std::string> want;
};

class BadUnits : public AddingRun, public ::testing::WithParamInterface<BadUnitsCase> {};

TEST_P(BadUnits, ShowOneBox) {
    const BadUnitsCase& c = GetParam();
    Type(PositionCategory, c.positions);
    Type(UnitCategory, c.units);
    for (int k = 0; k < 3; ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Adding::AddingGo();
    EXPECT_EQ(Made(0), c.want);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\n\"300\"\r\nis not a valid entry for " +
                                                    CategoryNames(UnitCategory, LongName) +
                                                    "\r\nAny more in this list of units will not be shown.");
}

INSTANTIATE_TEST_SUITE_P(Reads, BadUnits,
                         ::testing::Values(
                             BadUnitsCase{
                                 "OnePerPosition", "Pipe 1\\Pipe 2\\Pipe 3", "300", {"Pipe 1 ", "Pipe 2 ", "Pipe 3 "}},
                             BadUnitsCase{"OnePerToken", "Pipe", "300,400,500", {"Pipe ", "Pipe ", "Pipe "}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(AddingRun, ItemLimitWarnsBeforeTheLastItemAndStopsOnce) {
    gTN = 4998;
    Type(PositionCategory, "Pipe");
    Type(UnitCategory, "1-5");
    AddingMultiplier = 2;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Adding::AddingGo();
    EXPECT_EQ(gTN, 5000);
    const auto& shown = pf::script::Messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].prompt, "WARNING!\r\nOnly ONE MORE ITEM can be added\r\nbefore limit is reached!");
    EXPECT_EQ(shown[0].style, pf::vbExclamation);
    EXPECT_EQ(shown[1].prompt, "Sorry!\r\nNo more items can be added!\r\n 5000 item limit has been reached!");
    EXPECT_EQ(shown[1].style, pf::vbCritical);
    EXPECT_EQ(SpecialQueue(1), ActionRecomputeHighs);
}

TEST_F(AddingRun, FullPositionListStopsTheRun) {
    std::vector<std::string> names;
    for (int slot = 1; slot <= MaxPhrases; ++slot) names.push_back("P" + std::to_string(slot));
    FillNames(PositionList, names);
    Type(PositionCategory, "P1\\New Pipe\\P2");
    Type(UnitCategory, "1");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Adding::AddingGo();
    EXPECT_EQ(Made(0), std::vector<std::string>{"P1 1"});
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt.rfind("Sorry!", 0), 0u);
}

TEST_F(AddingRun, SnapshotFillsEveryRowFromTheItem) {
    Type(PositionCategory, "Pipe");
    Type(UnitCategory, "A3");
    Type(PurposeCategory, "Cool");
    Adding::AddingGo();
    for (int r = 0; r <= AddingLastRow; ++r) Adding::SetAddingRowText(r, "x");
    Adding::DoSnapshot(0);
    EXPECT_EQ(Adding::AddingRowText(RowOf(PositionCategory)), "Pipe");
    EXPECT_EQ(Adding::AddingRowText(RowOf(UnitCategory)), "A3");
    EXPECT_EQ(Adding::AddingRowText(RowOf(PurposeCategory)), "Cool");
    EXPECT_EQ(Adding::AddingRowText(RowOf(ChannelCategory)), "");
}

namespace {

// A type with its default wattage in the Instrument Type list.
void AddType(const std::string& name, int16_t watts) {
    QW1::FNOneFifty(name, InstrumentTypeList, 2);
    TypeDetails(gHIX, 4) = watts;
}

class AddingWindow : public AddingRun {
protected:
    void SetUp() override {
        AddingRun::SetUp();
        pf::MkDir(Folder() + "Settings");  // the undo copy's folder
        AddingUnitsWnd::Open();
    }
    AddingUnitsWnd& W() { return TheAddingUnitsWnd(); }
    // The field gets the focus as a click gives it, also when the window
    // had it focused at its last opening.
    void Focus(int field) {
        W().AddingEdit[field == 0 ? 1 : 0].SetFocus();
        W().AddingEdit[field].SetFocus();
    }
};

}  // namespace

TEST_F(AddingWindow, LeavingTheTypeRowWritesItsDefaultWattage) {
    AddType("Leko", 575);
    W().AddingEdit[RowOf(WattageCategory)].SetText("1k");
    Focus(RowOf(TypeCategory));
    W().AddingEdit[RowOf(TypeCategory)].SetText("Leko");
    pf::user::Key(W(), pf::vbKeyDown);
    EXPECT_EQ(AddingTexts(RowOf(WattageCategory)).substr(0, 4), " 575");
    EXPECT_EQ(W().AddingEdit[RowOf(WattageCategory)].Text(), "575");
    EXPECT_EQ(AddingFocusRow, RowOf(WattageCategory));
}

TEST_F(AddingWindow, FunctionKeyTypesItsTextIntoTheFocusedRow) {
    Focus(RowOf(PurposeCategory));
    W().AddingEdit[RowOf(PurposeCategory)].SetText("");
    FKeyTexts(2) = std::string("Lbl") + FKeySeparator + "Warm";
    pf::user::Key(W(), pf::vbKeyF1 + 4);
    pf::DoEvents();
    EXPECT_EQ(W().AddingEdit[RowOf(PurposeCategory)].Text(), "Warm");
}

TEST_F(AddingWindow, ReopensWhereItWasClosed) {
    W().Move(1230, 870, W().Width(), W().Height());
    W().Unload();
    EXPECT_EQ(WindowPlace(WindowAddingUnits, PlaceTop), 870);
    EXPECT_EQ(WindowPlace(WindowAddingUnits, PlaceLeft), 1230);
    AddingUnitsWnd::Open();
    EXPECT_EQ(W().Top(), 870);
    EXPECT_EQ(W().Left(), 1230);
}

// Never closed before, the window opens over the main window's inside, not
// over its caption and menu bar.
TEST_F(AddingRun, AFirstOpeningLiesInsideTheMainWindowBelowItsMenuBar) {
    DisplayWnd& main = TheDisplayWnd();
    main.Show();
    main.Move(600, 900, 12000, 8000);
    AddingUnitsWnd::Open();
    const AddingUnitsWnd& w = TheAddingUnitsWnd();
    const int frame = (main.Width() - main.ScaleWidth()) / 2;
    EXPECT_GE(w.Top(), main.Top() + main.Height() - frame - main.ScaleHeight());
    EXPECT_GE(w.Left(), main.Left() + frame);
    EXPECT_LT(w.Top(), main.Top() + main.Height());
    EXPECT_LT(w.Left(), main.Left() + main.Width());
    ReleaseWindow<AddingUnitsWnd>();
    ReleaseWindow<DisplayWnd>();
}

TEST_F(AddingWindow, TypeInOtherLetterCaseLeavesTheWattage) {
    AddType("Leko", 575);
    W().AddingEdit[RowOf(WattageCategory)].SetText("1k");
    Focus(RowOf(TypeCategory));
    W().AddingEdit[RowOf(TypeCategory)].SetText("leko");
    pf::user::Key(W(), pf::vbKeyDown);
    EXPECT_EQ(Adding::AddingRowText(RowOf(WattageCategory)), "1k");
}

TEST_F(AddingWindow, JustAddMakesTheUnitsAndCountsThem) {
    W().AddingEdit[RowOf(PositionCategory)].SetText("1ST ELECTRIC");
    W().AddingEdit[RowOf(UnitCategory)].SetText("5");
    W().AddingEdit[RowOf(PurposeCategory)].SetText("Warm");
    W().AddingEdit[RowOf(ChannelCategory)].SetText("12");
    pf::user::Click(W().AddingGoBtn);
    ASSERT_EQ(gTN, 1);
    EXPECT_EQ(W().AddedQtyTxt.Caption(), " 1 items added");
    EXPECT_EQ(W().LastAddedField.Caption(), "1ST ELECTRIC #5 - Warm " + QW1::FNMakeStringStr(0, ChannelCategory));
    EXPECT_EQ(UndoKind, 4);
    pf::user::Click(W().AddingGoBtn);
    EXPECT_EQ(gTN, 2);  // the rows stay for the next add
}

TEST_F(AddingWindow, ClearAndAddEmptiesFromTheFocusRowDown) {
    for (int r = 0; r <= 9; ++r) W().AddingEdit[r].SetText("t" + std::to_string(r));
    Focus(3);
    pf::user::Click(W().AddingClearBtn);
    EXPECT_EQ(Adding::AddingRowText(2), "t2");
    for (int r = 3; r <= AddingLastRow; ++r) EXPECT_EQ(Adding::AddingRowText(r), "") << r;
}

struct MultiplierCase {
    const char* typed;
    int16_t want;
    const char* shown;
};
class Multiplier : public AddingWindow, public ::testing::WithParamInterface<MultiplierCase> {};

TEST_P(Multiplier, ReadsWholeCopiesOfAtLeastOne) {
    W().AddQtyEF.SetText(GetParam().typed);
    Adding::SaveAddingFields();
    EXPECT_EQ(AddingMultiplier, GetParam().want);
    EXPECT_EQ(W().AddQtyEF.Text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, Multiplier,
                         ::testing::Values(MultiplierCase{"", 1, "1"}, MultiplierCase{"0", 1, "1"},
                                           MultiplierCase{"-3", 1, "1"}, MultiplierCase{"abc", 1, "1"},
                                           MultiplierCase{"2.5", 2, "2.5"}, MultiplierCase{"3.5", 4, "3.5"},
                                           MultiplierCase{"3", 3, "3"}));

// A copies count past 16 bits, or past any number, is as no count: one
// copy, and the box shows it.
class PastEveryRange : public AddingWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(PastEveryRange, JustAddMakesOneCopyAsForACountPast16Bits) {
    W().AddingEdit[RowOf(PositionCategory)].SetText("1ST ELECTRIC");
    W().AddingEdit[RowOf(UnitCategory)].SetText("5");
    W().AddQtyEF.SetText(GetParam());
    pf::user::Click(W().AddingGoBtn);
    EXPECT_EQ(gTN, 1);
    EXPECT_EQ(AddingMultiplier, 1);
    EXPECT_EQ(W().AddQtyEF.Text(), "1");
    EXPECT_EQ(W().AddedQtyTxt.Caption(), " 1 items added");
    EXPECT_TRUE(pf::script::Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, PastEveryRange,
                         ::testing::Values("70000", "1e400", "-1e400", "99999999999999999999", "&H100000000"));

TEST_F(AddingWindow, DownArrowScrollsOneRowPastTheTenShown) {
    Focus(9);
    ASSERT_EQ(AddingFocusRow, 9);
    pf::user::Key(W(), pf::vbKeyDown);
    EXPECT_EQ(AddingFocusRow, 10);
    EXPECT_EQ(AddingTopRow, 1);
    EXPECT_EQ(W().AddingCat[9].Caption(), QW2::TrimAll(CategoryNames(DefaultColumnOrder(10), 0)));
    W().AddScrollBar.SetValue(AddingLastTopRow);
    Focus(9);
    pf::user::Key(W(), pf::vbKeyDown);
    EXPECT_EQ(AddingFocusRow, AddingLastRow);
}

TEST_F(AddingWindow, ScrolledRowsKeepWhatWasTyped) {
    W().AddingEdit[0].SetText("Front");
    W().AddScrollBar.SetValue(AddingLastTopRow);
    EXPECT_EQ(W().AddingEdit[0].Text(), Adding::AddingRowText(AddingLastTopRow));
    W().AddScrollBar.SetValue(0);
    EXPECT_EQ(W().AddingEdit[0].Text(), "Front");
}

TEST_F(AddingWindow, AMovedRowTakesItsTextAndTheRowsBetweenShift) {
    W().AddingEdit[0].SetText("Warm");
    const int moved = DefaultColumnOrder(0), second = DefaultColumnOrder(1), ninth = DefaultColumnOrder(9);
    Adding::SaveAddingFields();
    Adding::MoveAddingRow(0, 9);
    EXPECT_EQ(DefaultColumnOrder(9), moved);
    EXPECT_EQ(DefaultColumnOrder(0), second);
    EXPECT_EQ(DefaultColumnOrder(8), ninth);
    EXPECT_EQ(Adding::AddingRowText(9), "Warm");
    EXPECT_EQ(DefaultColumnOrder(21), 0);
    Adding::MoveAddingRow(9, 0);
    EXPECT_EQ(DefaultColumnOrder(0), moved);
    EXPECT_EQ(DefaultColumnOrder(9), ninth);
}

TEST_F(AddingRun, LabelHitTestLeavesTheLeftEdgeOut) {
    EXPECT_EQ(Adding::FNAddingMouseFind(270, 300), -1);
    EXPECT_EQ(Adding::FNAddingMouseFind(271, 300), 0);
    EXPECT_EQ(Adding::FNAddingMouseFind(1000, 480), 0);  // rows overlap: the lower field wins
    EXPECT_EQ(Adding::FNAddingMouseFind(1000, 500), 1);
    EXPECT_EQ(Adding::FNAddingMouseFind(1935, 500), -1);
}

TEST_F(AddingRun, ViewsOfMarksHaveACategoryButNoRow) {
    gIT = 20;
    EXPECT_EQ(Adding::FNCurrentCat(), 0);
    EXPECT_EQ(Adding::FNWorkingHere(), -1);
    gIT = 3;
    EXPECT_EQ(Adding::FNCurrentCat(), PositionCategory);
    EXPECT_EQ(Adding::FNWorkingHere(), RowOf(PositionCategory));
}

// The View's value goes into the working row, but a View of a group shows
// "(GROUP) ..." as its value, which is no value to add units with: the row
// keeps the text of the last add.
struct OpeningCase {
    const char* name;
    int16_t group;  // ChosenIsGroup
    const char* viewValue;
    const char* want;
};

class OpeningInAPositionView : public AddingRun, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpeningInAPositionView, PutsTheViewsValueIntoItsRow) {
    const OpeningCase& c = GetParam();
    gIT = 3;
    Type(PositionCategory, "1ST ELEC");
    ChosenIsGroup = c.group;
    ChosenText = c.viewValue;
    AddingUnitsWnd::Open();
    EXPECT_EQ(Adding::AddingRowText(RowOf(PositionCategory)), c.want);
    EXPECT_EQ(TheAddingUnitsWnd().AddingEdit[RowOf(PositionCategory)].Text(), c.want);
    EXPECT_EQ(WindowOpen(WindowAddingUnits), -1);
}

INSTANTIATE_TEST_SUITE_P(Views, OpeningInAPositionView,
                         ::testing::Values(OpeningCase{"OneName", 0, "2ND ELEC", "2ND ELEC"},
                                           OpeningCase{"AGroup", -1, "(GROUP) 2ND ELEC", "1ST ELEC"}),
                         [](const auto& row) { return std::string(row.param.name); });

// The ten fields are one column in one font, and each row label's line is
// centred on its field, whichever row the list starts with.
TEST_F(AddingRun, TheFieldsShareOneFontAndEachLabelIsCentredOnItsField) {
    AddingUnitsWnd& w = TheAddingUnitsWnd();
    const double labelLine = pf::LineHeightTwips(w.AddingCat[0].Font());
    for (int i = 0; i < AddingFieldCount; ++i) {
        const pf::TextBox& field = w.AddingEdit[i];
        const pf::Label& label = w.AddingCat[i];
        EXPECT_EQ(field.Font(), w.AddingEdit[1].Font()) << i;
        EXPECT_EQ(field.Left(), w.AddingEdit[0].Left()) << i;
        EXPECT_NEAR(label.Top() + labelLine / 2, field.Top() + field.Height() / 2.0, 8) << i;
    }
}

}  // namespace adding_units_test
