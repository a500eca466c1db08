// tests/worksheet/clipboard_test.cpp: the Edit menu's Copy, Paste, Clear,
// Cut, Delete Items and Undo on the shown main window: the clipboard's text,
// where pasted fields land, the items added and removed, and the one Undo
// that takes back exactly the last of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "model/item_ids.h"
#include "model/selection.h"
#include "model/text_to_num.h"
#include "model/undo.h"
#include "model/value_text.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/msgbox.h"
#include "state/clipboard_state.h"
#include "state/code_numbers.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/expected_messages.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/edit_menu.h"
#include "worksheet/menu_enabling.h"

namespace clipboard_test {

namespace {

using Strings = std::vector<std::string>;
using Cells = std::initializer_list<std::pair<int, std::string_view>>;

constexpr char AddQuestion[] =
    "The number of rows on the clipboard\r\nexceeds the number of rows you\r\nselected.  Do you want to add "
    "items\r\nfor each row on the clipboard?";

DisplayWnd& W() { return TheDisplayWnd(); }

// Sort order gDIO's screen columns, left to right, all shown.
void Columns(std::initializer_list<int> categories) {
    WorkColShown.Fill(0);
    WorkColumns(gDIO, 0) = int16_t(categories.size());
    int k = 0;
    for (int c : categories) {
        WorkColumns(gDIO, ++k) = int16_t(c);
        WorkColShown(gDIO, c) = 1;
    }
}

// A listed row of a new item with an ID, typed cell by cell; its item.
int16_t Row(Cells cells) {
    const int16_t item = ListRow(AddTypedItem(cells, 2));
    qw::AssignItemID(item);
    return item;
}

void Select(int16_t row, std::initializer_list<int> categories) {
    for (int c : categories) QW2::SetTheBit(row, int16_t(c));
}

std::string Cell(int item, int category) { return QW1::FNMakeStringStr(item, category); }

// The texts of these categories on every listed row, row by row.
Strings Texts(std::initializer_list<int> categories) {
    Strings cells;
    for (int r = 0; r <= gNF; ++r)
        for (int c : categories) cells.push_back(Cell(RowList(1, r), c));
    return cells;
}

// The same of every item in item order: rows found again may come in
// another order.
Strings ItemTexts(std::initializer_list<int> categories) {
    Strings cells;
    for (int item = 0; item < gTN; ++item)
        for (int c : categories) cells.push_back(Cell(item, c));
    return cells;
}

// The item chosen as the user does: the menu drops down (its enabling pass),
// then the item.
void Choose(pf::Menu& item) {
    Adding::AdjustMenus();
    pf::user::ChooseMenu(item);
}

void Paste(const std::string& text) {
    pf::clipboard::SetText(text);
    Choose(W().PasteItem);
}

// An earlier cell edit with its undo copy, as the edit line's commit makes it.
void EarlierEdit(int16_t item, int category, const std::string& text) {
    Undo::UndoSave(CellEditUndo);
    ItemTable(item, category) = QW1::FNTextToNum(text, category, 2);
}

std::vector<int> Styles() {
    std::vector<int> styles;
    for (const auto& m : pf::script::Messages()) styles.push_back(m.style);
    return styles;
}

class EditMenu : public MainWindowShown {
protected:
    void BeforeShown() override {
        pf::MkDir(Folder() + "Settings");  // the undo copy's folder
        gDIO = 0;
        Columns({PurposeCategory, ChannelCategory});
        OptionBits = int16_t(OptionBits & ~ChannelInParentheses);
    }
};

}  // namespace

TEST_F(EditMenu, CopyPutsTheSelectedCellsAsTabSeparatedLinesWithTheChannelBare) {
    OptionBits = int16_t(OptionBits | ChannelInParentheses);
    Row({{PurposeCategory, "Warm"}, {ChannelCategory, "12"}});
    Row({{PurposeCategory, "Back"}, {ChannelCategory, "14"}});
    Row({{PurposeCategory, "Cool"}, {ChannelCategory, "13A"}});
    ASSERT_EQ(Cell(2, ChannelCategory), "(13A)");
    Select(0, {PurposeCategory, ChannelCategory});
    Select(2, {PurposeCategory, ChannelCategory});
    Choose(W().CopyItem);
    EXPECT_EQ(pf::clipboard::GetText(), "Warm\t12\r\nCool\t13A\r\n");
    EXPECT_EQ(pf::ReadAll(Folder() + "QWTestLog"), "Inside TextToClip, gTextHndl$= Warm\t12\r\nCool\t13A\r\n\r\n");
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(EditMenu, CopyLeavesOutHiddenColumnsAndGivesEmptyCellsTheirFields) {
    Columns({PurposeCategory, Text1Category, ChannelCategory, Text2Category});
    WorkColShown(gDIO, Text1Category) = 0;
    Row({{PurposeCategory, "Warm"}, {Text1Category, "hidden"}, {ChannelCategory, "12"}, {Text2Category, "x"}});
    Row({});
    Row({{PurposeCategory, "Cool"}});
    Row({{PurposeCategory, "Back"}, {Text2Category, "y"}});
    gSel(0) = WholeRowMask;
    gSel(1) = WholeRowMask;
    Select(2, {Text1Category});
    Select(3, {Text2Category});
    Choose(W().CopyItem);
    // Three shown cells; a row whose only selected cell is hidden gives an empty line.
    EXPECT_EQ(pf::clipboard::GetText(), "Warm\t12\tx\r\n\t\t\r\n\r\ny\r\n");
}

TEST_F(EditMenu, CopyWithNothingSelectedEmptiesTheClipboard) {
    Row({{PurposeCategory, "Warm"}});
    pf::clipboard::SetText("old");
    Display::CopyItem_Click();  // by its shortcut, left enabled by an earlier pass
    EXPECT_EQ(pf::clipboard::GetText(), "");
}

TEST_F(EditMenu, CopyAndPasteAnswerOnlyTheActiveMainWindowInWorksheetMode) {
    Row({{PurposeCategory, "Warm"}});
    gSel(0) = WholeRowMask;
    pf::clipboard::SetText("old");
    gWorkMode = 1;
    Display::CopyItem_Click();
    Display::PasteItem_Click();
    gWorkMode = 0;
    EXPECT_EQ(pf::clipboard::GetText(), "old");
    EXPECT_EQ(Cell(0, PurposeCategory), "Warm");
}

// A trace that cannot be written changes nothing the user sees: no error,
// the copy on the clipboard and the paste in the cells.
TEST_F(EditMenu, ATraceThatCannotBeWrittenStopsNeitherCopyNorPaste) {
    pf::MkDir(Folder() + "QWTestLog");
    Row({{PurposeCategory, "Warm"}});
    Row({{PurposeCategory, "Cool"}});
    Select(0, {PurposeCategory});
    Choose(W().CopyItem);
    EXPECT_EQ(pf::clipboard::GetText(), "Warm\r\n");
    gSel(0) = 0;
    Select(1, {PurposeCategory});
    Choose(W().PasteItem);
    EXPECT_EQ(Cell(1, PurposeCategory), "Warm");
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(EditMenu, WithoutTracingNoTraceFileIsWritten) {
    TraceClipboard = 0;
    Row({{PurposeCategory, "Warm"}});
    Select(0, {PurposeCategory});
    Choose(W().CopyItem);
    Paste("Cool\r\n");
    EXPECT_EQ(Cell(0, PurposeCategory), "Cool");
    EXPECT_FALSE(pf::PathExists(Folder() + "QWTestLog"));
}

// Pasting into three phrase columns of two rows holding "x1 y1 z1" and
// "x2 y2 z2": the text, each row's selected columns (by number 1-3), and
// every cell afterwards.
struct PasteCase {
    const char* name;
    const char* text;
    std::vector<int> row0, row1;
    Strings want;
    bool middleHidden = false;
};

class PastePlacement : public EditMenu, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PastePlacement, PutsLinesInSelectedRowsAndFieldsInSelectedCells) {
    const PasteCase& p = GetParam();
    const int columns[3] = {Text1Category, Text2Category, Text3Category};
    Columns({Text1Category, Text2Category, Text3Category});
    if (p.middleHidden) WorkColShown(gDIO, Text2Category) = 0;
    Row({{Text1Category, "x1"}, {Text2Category, "y1"}, {Text3Category, "z1"}});
    Row({{Text1Category, "x2"}, {Text2Category, "y2"}, {Text3Category, "z2"}});
    for (int k : p.row0) Select(0, {columns[k - 1]});
    for (int k : p.row1) Select(1, {columns[k - 1]});
    Paste(p.text);
    EXPECT_EQ(Texts({Text1Category, Text2Category, Text3Category}), p.want);
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(gTN, 2);
}

INSTANTIATE_TEST_SUITE_P(
    PasteTexts, PastePlacement,
    ::testing::Values(
        PasteCase{"TwoTabsEmptyTheMiddleCell", "a\t\tc\r\n", {1, 2, 3}, {}, {"a", "", "c", "x2", "y2", "z2"}},
        PasteCase{"ATrailingTabEmptiesTheNextCell", "a\t", {1, 2}, {}, {"a", "", "z1", "x2", "y2", "z2"}},
        PasteCase{"NoTrailingTabLeavesTheNextCell", "a", {1, 2}, {}, {"a", "y1", "z1", "x2", "y2", "z2"}},
        PasteCase{"ExtraFieldsAreDropped", "a\tb\tc\r\n", {3}, {}, {"x1", "y1", "a", "x2", "y2", "z2"}},
        PasteCase{"CrLfLines", "a\r\nb\r\n", {1}, {2}, {"a", "y1", "z1", "x2", "b", "z2"}},
        PasteCase{"LineFeedLines", "a\nb\n", {1}, {2}, {"a", "y1", "z1", "x2", "b", "z2"}},
        PasteCase{"CarriageReturnLines", "a\rb\r", {1}, {2}, {"a", "y1", "z1", "x2", "b", "z2"}},
        PasteCase{"LastLineWithoutItsEnd", "a\r\nb", {1}, {2}, {"a", "y1", "z1", "x2", "b", "z2"}},
        PasteCase{
            "AnEmptyLineEmptiesTheRowsFirstCell", "\r\nb\tc\r\n", {1, 2}, {1, 2}, {"", "y1", "z1", "b", "c", "z2"}},
        PasteCase{"AnEmptyLineOfLineFeeds", "\nb\n", {1, 2}, {1, 2}, {"", "y1", "z1", "b", "y2", "z2"}},
        PasteCase{"FewerLinesLeaveTheLaterRows", "a\r\n", {1}, {1}, {"a", "y1", "z1", "x2", "y2", "z2"}},
        PasteCase{"AHiddenColumnTakesNoField", "a\tb\r\n", {1, 2, 3}, {}, {"a", "y1", "b", "x2", "y2", "z2"}, true},
        PasteCase{"TwoEmptyLastCells", "a\t\t\r\n", {1, 2, 3}, {}, {"a", "", "", "x2", "y2", "z2"}},
        PasteCase{"ASpreadsheetCellWithABreakIsOneCell",
                  "\"Front\nwarm\"\tb\nc\n",
                  {1, 2},
                  {1},
                  {"Front warm", "b", "z1", "c", "y2", "z2"}},
        PasteCase{"ASpreadsheetCellsDoubledQuotesAreOne",
                  "\"6\"\" Fresnel\"\t\"a\tb\"\r\n",
                  {1, 2},
                  {},
                  {"6\" Fresnel", "a b", "z1", "x2", "y2", "z2"}},
        PasteCase{"DittoMarksAreText", "\"\t\"\r\n\"\r\n", {1, 2}, {1}, {"\"", "\"", "z1", "\"", "y2", "z2"}},
        PasteCase{"TypedQuotesAreText",
                  "\"Hero\" special\t6\" Fresnel\n\"Fresnel 6\n",
                  {1, 2},
                  {1},
                  {"\"Hero\" special", "6\" Fresnel", "z1", "\"Fresnel 6", "y2", "z2"}},
        PasteCase{"EditorWordsAsBefore", "a b\tc\r\nd\te\r\n", {1, 2}, {1, 2}, {"a b", "c", "z1", "d", "e", "z2"}}),
    [](const auto& row) { return std::string(row.param.name); });

struct ChannelCase {
    const char* name;
    const char* text;
    int16_t stored;
};

class PasteChannel : public EditMenu, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(PasteChannel, StoresTheWholeNumber) {
    Row({{ChannelCategory, "5"}});
    Select(0, {ChannelCategory});
    Paste(GetParam().text);
    EXPECT_EQ(ItemTable(0, ChannelCategory), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(ChannelTexts, PasteChannel,
                         ::testing::Values(ChannelCase{"WithItsLineEnd", "12\r\n", 120},
                                           ChannelCase{"WithoutALineEnd", "12", 120},
                                           ChannelCase{"WithALineFeed", "12\n", 120},
                                           ChannelCase{"InParentheses", "(12B)\r\n", 122}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(EditMenu, ABlockCopiedAndPastedOntoTheSameShapeWritesTheSameValues) {
    OptionBits = int16_t(OptionBits | ChannelInParentheses);
    Columns({PositionCategory, UnitCategory, ChannelCategory, PurposeCategory, WattageCategory});
    Row({{PositionCategory, "1st Electric"},
         {UnitCategory, "3"},
         {ChannelCategory, "12A"},
         {PurposeCategory, "Warm"},
         {WattageCategory, "575"}});
    Row({{PositionCategory, "Box Boom"}, {UnitCategory, "A2"}, {ChannelCategory, "7"}, {WattageCategory, "1000"}});
    Row({});
    Row({});
    for (int16_t row = 0; row <= 1; ++row)
        Select(row, {UnitCategory, ChannelCategory, PurposeCategory, WattageCategory});
    Choose(W().CopyItem);
    gSel(0) = gSel(1) = 0;
    for (int16_t row = 2; row <= 3; ++row)
        Select(row, {UnitCategory, ChannelCategory, PurposeCategory, WattageCategory});
    Choose(W().PasteItem);
    for (int c : {UnitCategory, ChannelCategory, PurposeCategory, WattageCategory})
        for (int k = 0; k <= 1; ++k) EXPECT_EQ(ItemTable(k + 2, c), ItemTable(k, c)) << c << " row " << k;
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(EditMenu, PasteSetsTheEditLineFromTheFirstSelectedCell) {
    Row({{PurposeCategory, "Warm"}, {ChannelCategory, "1"}});
    Row({{PurposeCategory, "Cool"}, {ChannelCategory, "2"}});
    Select(1, {PurposeCategory, ChannelCategory});
    gCid = PurposeCategory;  // the current cell
    Paste("Blue\t7\r\n");
    EXPECT_EQ(W().DisplayEditBox.Text(), "Blue");
}

TEST_F(EditMenu, UndoOfAPasteTakesThePastedTextOffTheEditLine) {
    Row({{PurposeCategory, "Warm"}, {ChannelCategory, "1"}});
    Row({{PurposeCategory, "Cool"}, {ChannelCategory, "2"}});
    Select(1, {PurposeCategory, ChannelCategory});
    gCid = PurposeCategory;  // the current cell
    Paste("Blue\t7\r\n");
    ASSERT_EQ(W().DisplayEditBox.Text(), "Blue");
    Choose(W().UndoItem);
    ASSERT_EQ(ItemTexts({PurposeCategory}), (Strings{"Warm", "Cool"}));
    EXPECT_EQ(W().DisplayEditBox.Text(), "");
}

TEST_F(EditMenu, PasteAddsANameMissingFromItsList) {
    Row({{PurposeCategory, "Warm"}});
    Select(0, {PurposeCategory});
    Paste("Special\r\n");
    EXPECT_EQ(Cell(0, PurposeCategory), "Special");
}

namespace {

// Three cells copied from a spreadsheet, the first holding a line break,
// pasted into the first `selected` of four Purpose cells.
void PasteThreeSpreadsheetCells(int16_t selected) {
    Columns({PurposeCategory});
    for (const char* purpose : {"p1", "p2", "p3", "p4"}) Row({{PurposeCategory, purpose}});
    for (int16_t row = 0; row < selected; ++row) Select(row, {PurposeCategory});
    Paste("\"Front\r\nwarm\"\r\nSide\r\nBack\r\n");
}

}  // namespace

TEST_F(EditMenu, ThreeSpreadsheetCellsFillThreeRowsAskingNothing) {
    PasteThreeSpreadsheetCells(3);
    EXPECT_EQ(Texts({PurposeCategory}), (Strings{"Front warm", "Side", "Back", "p4"}));
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(gTN, 4);
}

TEST_F(EditMenu, ThreeSpreadsheetCellsLeaveTheFourthSelectedRow) {
    PasteThreeSpreadsheetCells(4);
    EXPECT_EQ(Texts({PurposeCategory}), (Strings{"Front warm", "Side", "Back", "p4"}));
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(EditMenu, MoreLinesThanRowsAskOnceAndYesAddsSelectedItemsWithFreshIdentities) {
    Row({{PurposeCategory, "a"}});
    Row({{PurposeCategory, "b"}});
    // A slot left by a deleted item still holds its identity.
    ItemIds(2) = ItemIds(0);
    ExternalIds(2) = "OLD-LAMP-7               ";
    Select(0, {PurposeCategory});
    Select(1, {PurposeCategory});
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // "f" is no channel
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the note
    Paste("c\r\nd\r\ne\tf\r\n");
    ASSERT_EQ(gTN, 3);
    EXPECT_EQ(gNF, 2);
    EXPECT_EQ(RowList(1, 2), 2);
    EXPECT_EQ(gSel(2), WholeRowMask);
    EXPECT_EQ(Texts({PurposeCategory, ChannelCategory}), (Strings{"c", "", "d", "", "e", ""}));
    // "f" is no channel: its warning, and the cell stays empty.
    EXPECT_EQ(ItemTable(2, ChannelCategory), 0);
    EXPECT_NE(ItemIds(2), 0);
    EXPECT_NE(ItemIds(2), ItemIds(0));
    EXPECT_NE(ItemIds(2), ItemIds(1));
    EXPECT_EQ(ExternalIds(2), BlankExternalId());
    const auto& asked = pf::script::Messages();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].prompt, AddQuestion);
    EXPECT_EQ(asked[0].style, pf::vbYesNo + pf::vbQuestion);
    EXPECT_EQ(asked[1].prompt.substr(0, 9), "Sorry!\r\n\"");
    EXPECT_EQ(asked[2].prompt,
              "NOTE!\r\n 1 items were added.\r\nThey are at the bottom of this\r\ndisplay and have been selected.");
    EXPECT_EQ(asked[2].style, pf::vbInformation);
}

TEST_F(EditMenu, ARowLongerThanAnyLineIsRefusedWholeAndSpillsIntoNoOtherRow) {
    Row({{PurposeCategory, "a"}});
    Row({{PurposeCategory, "b"}});
    Select(0, {PurposeCategory});
    Select(1, {PurposeCategory});
    const std::string refused = "Sorry!\r\nA row longer than 32000 characters\r\nwas not pasted.";
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the note
    const std::string longRow = std::string(32001, 'x') + "\ty";
    Paste(longRow + "\r\nd\r\n" + longRow + "\r\ne\r\n");
    ASSERT_EQ(gTN, 3);
    EXPECT_EQ(Texts({PurposeCategory}), (Strings{"a", "d", "e"}));
    // The second row refused is not told of: the first box said so.
    const auto& asked = pf::script::Messages();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].prompt, refused + "\r\nAny more in this paste will not be shown.");
    EXPECT_EQ(asked[1].prompt, AddQuestion);
    EXPECT_EQ(asked[2].prompt.substr(0, 26), "NOTE!\r\n 1 items were added");
}

// Forty selected cells, each line with the same trouble: the first box alone
// comes, saying so, and each cell is written as a paste writes it (0 for a
// text its column refuses or a name its full list has no room for).
struct PasteTroubleCase {
    const char* name;
    int column;
    std::string (*line)(int k);  // line k of 1..40
    std::string box;
    Strings firstCells;  // the column's first cells after the paste
    std::ptrdiff_t emptied;
};

class ManyTroubledLines : public EditMenu, public ::testing::WithParamInterface<PasteTroubleCase> {};

TEST_P(ManyTroubledLines, ShowOneBoxSayingTheRestWillNotBeShown) {
    const PasteTroubleCase& c = GetParam();
    std::vector<std::string> names;
    for (int n = 1; n < MaxPhrases; ++n) names.push_back("Purpose " + std::to_string(n));
    FillNames(PurposeList, names);
    std::string text;
    for (int k = 1; k <= 40; ++k) {
        Select(Row({{PurposeCategory, "Purpose 9"}, {ChannelCategory, std::to_string(k)}}), {c.column});
        text += c.line(k) + "\r\n";
    }
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Paste(text);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, c.box + "\r\nAny more in this paste will not be shown.");
    const Strings cells = ItemTexts({c.column});
    ASSERT_EQ(cells.size(), 40u);
    EXPECT_EQ(Strings(cells.begin(), cells.begin() + std::ptrdiff_t(c.firstCells.size())), c.firstCells);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), ""), c.emptied);
    // A value typed after the paste is told of again.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    QW1::FNTextToNum("TBD", ChannelCategory, 0);
    EXPECT_EQ(pf::script::Messages().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ManyTroubledLines,
                         ::testing::Values(PasteTroubleCase{"Unreadable",
                                                            ChannelCategory,
                                                            [](int) { return std::string("TBD"); },
                                                            "Sorry!\r\n\"TBD\"\r\nis not a valid entry for Channel" +
                                                                std::string(23, ' '),
                                                            {""},
                                                            40},
                                           PasteTroubleCase{"NoRoom",
                                                            PurposeCategory,
                                                            [](int k) { return "New " + std::to_string(k); },
                                                            "Sorry!\r\nNo more room for Purpose",
                                                            {"New 1", ""},
                                                            39}),
                         [](const auto& row) { return std::string(row.param.name); });

// Rows of long names: the first name cut is told of, the others are counted
// when the paste ends, the count naming the first ten. A paste of one long
// name tells of it again.
TEST_F(EditMenu, LongNamesPastedAreToldOfOnceInAPasteAndCounted) {
    auto note = [](int k) { return "note " + std::to_string(k) + std::string(120, '.'); };
    std::string rows;
    for (int k = 1; k <= 20; ++k) {
        Select(Row({{ChannelCategory, "1"}}), {PurposeCategory});
        rows += note(k) + "\r\n";
    }
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Paste(rows);
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(Cell(k - 1, PurposeCategory), note(k).substr(0, 80)) << k;
    ASSERT_EQ(pf::script::Messages().size(), 2u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, TooLongText(note(1)));
    std::vector<std::string> others;
    for (int k = 2; k <= 11; ++k) others.push_back(note(k));
    EXPECT_EQ(pf::script::Messages()[1].prompt, LeftOutCount(TooLongText(note(1)), 19, others, 9));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Paste(note(30) + "\r\n");
    ASSERT_EQ(pf::script::Messages().size(), 3u);
    EXPECT_EQ(pf::script::Messages()[2].prompt, TooLongText(note(30)));
}

TEST_F(EditMenu, MoreLinesThanRowsAndNoAddsNothingAndTellsNothing) {
    Row({{PurposeCategory, "a"}});
    Row({{PurposeCategory, "b"}});
    Select(0, {PurposeCategory});
    Select(1, {PurposeCategory});
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    Paste("c\r\nd\r\ne\r\nf\r\n");
    EXPECT_EQ(gTN, 2);
    EXPECT_EQ(gNF, 1);
    EXPECT_EQ(Texts({PurposeCategory}), (Strings{"c", "d"}));
    EXPECT_EQ(Styles(), (std::vector<int>{pf::vbYesNo + pf::vbQuestion}));
}

TEST_F(EditMenu, AtTheItemLimitOneItemIsAddedAndThePasteStops) {
    while (gTN < MaxItems - 2) AddItem({{WattageCategory, 5}});
    Row({{PurposeCategory, "a"}});
    ASSERT_EQ(gTN, MaxItems - 1);
    Select(0, {PurposeCategory});
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Paste("b\r\nc\r\nd\r\n");
    EXPECT_EQ(gTN, MaxItems);
    EXPECT_EQ(Texts({PurposeCategory}), (Strings{"b", "c"}));
    const auto& asked = pf::script::Messages();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[1].prompt,
              "Sorry!\r\nClipboard only partially pasted...\r\nWe've reached the maximum number\r\nof items "
              "Qwendolrake can hold.");
    EXPECT_EQ(asked[1].style, pf::vbCritical);
    EXPECT_EQ(asked[2].prompt.substr(0, 29), "NOTE!\r\n 1 items were added.\r\n");
}

TEST_F(EditMenu, DeleteItemsAsksWithNoTheDefaultAndYesRemovesTheWholeRowsAndUndoBringsThemBack) {
    const int16_t a = Row({{PurposeCategory, "a"}, {ChannelCategory, "1"}});
    const int16_t b = Row({{PurposeCategory, "b"}, {ChannelCategory, "2"}});
    const int16_t c = Row({{PurposeCategory, "c"}, {ChannelCategory, "3"}});
    const int16_t d = Row({{PurposeCategory, "d"}, {ChannelCategory, "4"}});
    const int32_t ids[4] = {ItemIds(a), ItemIds(b), ItemIds(c), ItemIds(d)};
    gSel(0) = WholeRowMask;
    gSel(2) = WholeRowMask;
    Select(3, {ChannelCategory});
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    Choose(W().DeleteItemsItem);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "CAUTION!\r\n 2 items will be removed\r\npermanently.  Are you sure you\r\nwant to do this?");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbYesNo + pf::vbQuestion + pf::vbDefaultButton2);
    EXPECT_EQ(gTN, 2);
    EXPECT_EQ(gNF, 1);
    // The partly selected row lost its selected cell as by Clear.
    EXPECT_EQ(ItemTexts({PurposeCategory, ChannelCategory}), (Strings{"b", "2", "d", ""}));
    EXPECT_EQ(ItemIds(0), ids[1]);
    EXPECT_EQ(ItemIds(1), ids[3]);
    EXPECT_EQ(UndoKind, DeleteUndo);
    Choose(W().UndoItem);
    EXPECT_EQ(gTN, 4);
    EXPECT_EQ(gNF, 3);
    EXPECT_EQ(ItemTexts({PurposeCategory, ChannelCategory}), (Strings{"a", "1", "b", "2", "c", "3", "d", "4"}));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(ItemIds(k), ids[k]) << k;
}

TEST_F(EditMenu, DeleteItemsAskOneItemWithoutAnS) {
    Row({{PurposeCategory, "a"}});
    gSel(0) = WholeRowMask;
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    Choose(W().DeleteItemsItem);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt.substr(0, 35), "CAUTION!\r\n 1 item will be removed\r\n");
    EXPECT_EQ(gTN, 1);
    EXPECT_EQ(Cell(0, PurposeCategory), "a");
}

TEST_F(EditMenu, DeleteItemsWithOnlyPartlySelectedRowsAsksNothingAndChangesNothing) {
    Row({{PurposeCategory, "a"}, {ChannelCategory, "1"}});
    Select(0, {PurposeCategory});
    Choose(W().DeleteItemsItem);
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(Texts({PurposeCategory, ChannelCategory}), (Strings{"a", "1"}));
    EXPECT_EQ(UndoKind, 0);
}

TEST_F(EditMenu, CutOfAWholeRowLeavesItsItemHoldingOnlyTheFieldOutsideTheSequence) {
    Row({{PurposeCategory, "a"}, {ChannelCategory, "1"}, {Text1Category, "kept"}});
    Row({{PurposeCategory, "b"}, {ChannelCategory, "2"}});
    ItemTable(0, UnitOrderCategory) = 3;
    gSel(0) = WholeRowMask;
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    Choose(W().CutItem);
    EXPECT_EQ(pf::clipboard::GetText(), "a\t1\r\n");
    // Text 1 is in no column of the sort order: it stays, as does field 21.
    ASSERT_EQ(gTN, 2);
    EXPECT_EQ(ItemTable(0, PurposeCategory), 0);
    EXPECT_EQ(ItemTable(0, ChannelCategory), 0);
    EXPECT_EQ(ItemTable(0, UnitOrderCategory), 3);
    EXPECT_EQ(Cell(0, Text1Category), "kept");
}

TEST_F(EditMenu, CutWithoutAWholeRowOnlyCopies) {
    Row({{PurposeCategory, "a"}, {ChannelCategory, "1"}});
    Select(0, {ChannelCategory});
    Choose(W().CutItem);
    EXPECT_EQ(pf::clipboard::GetText(), "1\r\n");
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(Texts({PurposeCategory, ChannelCategory}), (Strings{"a", "1"}));
}

TEST_F(EditMenu, ClearEmptiesTheSequencesHiddenColumnsTooAndKeepsTheRowsListed) {
    Columns({PurposeCategory, ChannelCategory, Text1Category});
    WorkColShown(gDIO, Text1Category) = 0;
    Row({{PurposeCategory, "a"}, {ChannelCategory, "1"}, {Text1Category, "t"}, {Text2Category, "kept"}});
    Row({{PurposeCategory, "b"}, {ChannelCategory, "2"}});
    gSel(0) = WholeRowMask;
    Select(1, {ChannelCategory});
    Choose(W().ClearItem);
    EXPECT_EQ(gNF, 1);
    EXPECT_EQ(Texts({PurposeCategory, ChannelCategory, Text1Category, Text2Category}),
              (Strings{"", "", "", "kept", "b", "", "", ""}));
}

// The command, then Undo: the cells as they were before the command, and the
// edit made before it kept.
struct UndoCase {
    const char* name;
    void (*command)();
};

class OneUndo : public EditMenu, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(OneUndo, TakesBackTheLastCommandAlone) {
    Row({{PurposeCategory, "a"}, {ChannelCategory, "1"}});
    Row({{PurposeCategory, "b"}, {ChannelCategory, "2"}});
    Row({{PurposeCategory, "c"}, {ChannelCategory, "3"}});
    EarlierEdit(2, PurposeCategory, "edited");
    gSel(0) = WholeRowMask;
    Select(1, {PurposeCategory});
    GetParam().command();
    ASSERT_NE(ItemTexts({PurposeCategory, ChannelCategory}).front(), "a");
    Choose(W().UndoItem);
    EXPECT_EQ(ItemTexts({PurposeCategory, ChannelCategory}), (Strings{"a", "1", "b", "2", "edited", "3"}));
    EXPECT_EQ(gTN, 3);
    EXPECT_EQ(UndoKind, 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, OneUndo,
                         ::testing::Values(UndoCase{"Paste",
                                                    [] {
                                                        pf::script::QueueMsgBoxAnswer(pf::vbYes);
                                                        pf::script::QueueMsgBoxAnswer(pf::vbOK);
                                                        Paste("x\t9\r\ny\r\nz\r\n");
                                                    }},
                                           UndoCase{"Clear", [] { Choose(W().ClearItem); }},
                                           UndoCase{"Cut",
                                                    [] {
                                                        pf::script::QueueMsgBoxAnswer(pf::vbYes);
                                                        Choose(W().CutItem);
                                                    }}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(EditMenu, UndoWithoutItsCopySaysSo) {
    Row({{PurposeCategory, "a"}});
    UndoKind = CellEditUndo;  // the copy's file gone
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Choose(W().UndoItem);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\nCould not find undo data");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbExclamation);
    EXPECT_EQ(Cell(0, PurposeCategory), "a");
}

TEST_F(EditMenu, UndoTwiceDoesNothingTheSecondTime) {
    Row({{PurposeCategory, "a"}});
    gSel(0) = WholeRowMask;
    Choose(W().ClearItem);
    Choose(W().UndoItem);
    EXPECT_EQ(Cell(0, PurposeCategory), "a");
    Adding::AdjustMenus();
    EXPECT_FALSE(W().UndoItem.Enabled());
    Display::UndoItem_Click();
    EXPECT_TRUE(pf::script::Messages().empty());
}

}  // namespace clipboard_test
