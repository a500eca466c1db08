// tests/worksheet/edit_line_test.cpp: the edit line shows what the selected
// cells hold after every command that changes them or the selection, and the
// keys that commit write only what the user typed into it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/text_to_num.h"
#include "model/undo.h"
#include "model/value_text.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/form.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "state/clipboard_state.h"
#include "state/code_numbers.h"
#include "state/keyboard_state.h"
#include "state/main_window_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/renumber.h"
#include "worksheet/editing/search_replace.h"
#include "worksheet/menu_enabling.h"
#include "worksheet/worksheet_extents.h"
#include "worksheet/worksheet_paint.h"

namespace edit_line_test {

namespace {

using Strings = std::vector<std::string>;

constexpr int LineRows = 5;
// Screen columns.
constexpr int ChannelColumn = 1, PositionColumn = 2, PurposeColumn = 3;

DisplayWnd& W() { return TheDisplayWnd(); }

// The item chosen as the user does: the menu drops down (its enabling pass),
// then the item.
void Choose(pf::Menu& item) {
    Adding::AdjustMenus();
    pf::user::ChooseMenu(item);
}

class EditLine : public MainWindowShown {
protected:
    void BeforeShown() override {
        pf::MkDir(Folder() + "Settings");  // the undo copy's folder
        WindowFontName(WindowMain) = "Arial";
        WindowFontAttr(WindowMain, FontAttrSize) = 10;
        WindowFontAttr(WindowMain, FontAttrLineHeight) = Th;
        gDIO = 0;
        OptionBits = int16_t(OptionBits & ~ChannelInParentheses);
        const int16_t columns[] = {ChannelCategory, PositionCategory, PurposeCategory};
        WorkColumns(gDIO, 0) = 3;
        for (int k = 0; k < 3; ++k) {
            WorkColumns(gDIO, k + 1) = columns[k];
            WorkColShown(gDIO, columns[k]) = 1;
        }
        const char* purposes[LineRows] = {"Warm", "Cool", "Warm", "Cool", "Warm"};
        for (int k = 0; k < LineRows; ++k)
            ListRow(AddTypedItem(
                {{ChannelCategory, std::to_string(k + 1)}, {PositionCategory, "Pipe"}, {PurposeCategory, purposes[k]}},
                2));
        gIT = ViewAll;
    }
    void SetUp() override {
        MainWindowShown::SetUp();
        pitch_ = Th + pf::ScreenTwipsPerPixelY();
        FitMainWindowToBody(3000);
        W().DisWndVScroll.SetValue(0);
        Paint();
        W().DisplayEditBox.SetFocus();
        DocDirty(DocShow) = 0;
    }
    static void Paint() {
        FullRedraw = -1;
        pf::user::Paint(W());
    }
    int RowY(int row) const { return RowsTop + (row - TopRow) * pitch_ + pitch_ / 2; }
    void ClickCell(int row, int screenColumn) const { ClickMainWindow(WorksheetColumnX(screenColumn), RowY(row)); }
    void ClickMarker(int row) const { ClickMainWindow(RowMarkerX, RowY(row)); }
    static void ClickTitle(int screenColumn) {
        ClickMainWindow(WorksheetColumnX(screenColumn), HeaderHotRect.top + 2 * 15);
    }
    static void Key(int keyCode) { pf::user::Key(W(), keyCode); }
    static void Type(const std::string& text) { pf::user::Type(W(), text); }
    // The Purpose of every listed row, top to bottom.
    static Strings Purposes() {
        Strings texts;
        for (int r = 0; r <= gNF; ++r) texts.push_back(QW1::FNMakeStringStr(RowList(1, r), PurposeCategory));
        return texts;
    }
    static std::string EditText() { return W().DisplayEditBox.Text(); }
    int pitch_ = 240;
};

TEST_F(EditLine, ATitleClickShowsTheColumnsTextAndDownWritesNothingIntoIt) {
    ClickCell(1, PurposeColumn);
    ASSERT_EQ(EditText(), "Cool");
    ClickTitle(PurposeColumn);
    EXPECT_EQ(EditText(), "");  // the column's cells differ
    Key(pf::vbKeyDown);
    EXPECT_EQ(Purposes(), (Strings{"Warm", "Cool", "Warm", "Cool", "Warm"}));
    EXPECT_EQ(DocDirty(DocShow), 0);
}

TEST_F(EditLine, AfterSearchAndReplaceEnterDoesNotWriteTheOldTextBack) {
    ClickCell(1, PurposeColumn);
    Type("Amber");
    Key(pf::vbKeyReturn);
    ASSERT_EQ(Purposes()[1], "Amber");
    SearchForText = "Amber";
    ReplaceWithText = "Hot";
    SearchContaining = 0;
    SearchScope = 0;
    ReplaceOptions = 0;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Display3::SearchReplace(PurposeCategory, PurposeCategory, true);
    Paint();
    EXPECT_EQ(EditText(), "Hot");
    Key(pf::vbKeyReturn);
    EXPECT_EQ(Purposes(), (Strings{"Warm", "Hot", "Warm", "Cool", "Warm"}));
}

TEST_F(EditLine, TextTypedOverAWholeColumnStillGoesIntoEveryCell) {
    ClickTitle(PurposeColumn);
    Type("Amber");
    Key(pf::vbKeyDown);
    EXPECT_EQ(Purposes(), Strings(LineRows, "Amber"));
    EXPECT_EQ(EditText(), "Amber");  // what the column now holds
    EXPECT_EQ(DocDirty(DocShow), -1);
}

struct KeyCase {
    const char* name;
    int keyCode;
};

class CommittingKeys : public EditLine, public ::testing::WithParamInterface<KeyCase> {};

// The column is selected whole and its cells differ: the empty edit line
// they show must not empty them.
TEST_P(CommittingKeys, WriteNothingUntyped) {
    ClickTitle(PurposeColumn);
    Key(GetParam().keyCode);
    EXPECT_EQ(Purposes(), (Strings{"Warm", "Cool", "Warm", "Cool", "Warm"}));
    EXPECT_EQ(DocDirty(DocShow), 0);
}

TEST_P(CommittingKeys, WriteWhatWasTyped) {
    ClickTitle(PurposeColumn);
    Type("Amber");
    Key(GetParam().keyCode);
    EXPECT_EQ(Purposes(), Strings(LineRows, "Amber"));
}

INSTANTIATE_TEST_SUITE_P(Keys, CommittingKeys,
                         ::testing::Values(KeyCase{"Enter", pf::vbKeyReturn}, KeyCase{"Up", pf::vbKeyUp},
                                           KeyCase{"Down", pf::vbKeyDown}, KeyCase{"Left", pf::vbKeyLeft},
                                           KeyCase{"Right", pf::vbKeyRight}),
                         [](const auto& row) { return std::string(row.param.name); });

class Commands;

struct CommandCase {
    const char* name;
    std::function<void(Commands&)> command;
    const char* shows;
};

class Commands : public EditLine, public ::testing::WithParamInterface<CommandCase> {
public:
    using EditLine::ClickCell;
    using EditLine::ClickMarker;
    using EditLine::ClickTitle;
};

// The edit line first shows the Purpose cell of row 1 ("Cool"); each command
// changes the selection or the selected cells and repaints as the program does.
TEST_P(Commands, LeaveTheEditLineShowingWhatTheSelectionHolds) {
    ClickCell(1, PurposeColumn);
    ASSERT_EQ(EditText(), "Cool");
    GetParam().command(*this);
    Paint();
    EXPECT_EQ(EditText(), GetParam().shows);
    EXPECT_FALSE(EditLineTyped);
}

void SearchAndReplace(const std::string& from, const std::string& to, int16_t scope) {
    SearchForText = from;
    ReplaceWithText = to;
    SearchContaining = 0;
    SearchScope = scope;
    ReplaceOptions = 0;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Display3::SearchReplace(PurposeCategory, PurposeCategory, true);
}

void HotUndone() {
    Undo::UndoSave(CellEditUndo);
    ItemTable(RowList(1, 1), PurposeCategory) = QW1::FNTextToNum("Hot", PurposeCategory, 2);
    Choose(W().UndoItem);
}

void Paste(const std::string& text) {
    pf::clipboard::SetText(text);
    Choose(W().PasteItem);
}

INSTANTIATE_TEST_SUITE_P(
    Selection, Commands,
    ::testing::Values(
        CommandCase{"TitleOfDifferingCells", [](Commands& t) { t.ClickTitle(PurposeColumn); }, ""},
        CommandCase{"TitleOfEqualCells", [](Commands& t) { t.ClickTitle(PositionColumn); }, "Pipe"},
        CommandCase{"AnotherCell", [](Commands& t) { t.ClickCell(2, PurposeColumn); }, "Warm"},
        CommandCase{"RowMarker", [](Commands& t) { t.ClickMarker(2); }, "Warm"},
        CommandCase{"SelectAll", [](Commands&) { Choose(W().SelectAllItem); }, ""},
        CommandCase{"SearchAndReplaceInTheSelection", [](Commands&) { SearchAndReplace("Cool", "Hot", 1); }, "Hot"},
        CommandCase{"SearchAndReplaceEverywhere", [](Commands&) { SearchAndReplace("Cool", "Hot", 0); }, "Hot"},
        CommandCase{"Paste", [](Commands&) { Paste("Amber\r\n"); }, "Amber"},
        CommandCase{"Clear", [](Commands&) { Choose(W().ClearItem); }, ""},
        CommandCase{"Undo", [](Commands&) { HotUndone(); }, ""},
        CommandCase{"Renumber",
                    [](Commands& t) {
                        t.ClickCell(1, ChannelColumn);
                        Display3::Renumber(Display3::RenumberPlain, Display3::RenumberAll, ChannelCategory, 110);
                    },
                    "12"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace edit_line_test
