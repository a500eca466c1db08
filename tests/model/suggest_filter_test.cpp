// tests/model/suggest_filter_test.cpp: names completed from their phrase list
// while they are typed.
#include <gtest/gtest.h>

#include <string>

#include "model/phrase_lists.h"
#include "model/suggest_filter.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/key_codes.h"
#include "state/adding_state.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"

namespace suggest_filter_test {

namespace {

// Stands in for the main window: its edit line, the keyboard previewed.
class EditLineWnd : public pf::Form {
public:
    EditLineWnd() : Form("DisplayWnd") {
        SetKeyPreview(true);
        DisplayEditBox.Move(120, 120, 3000, 300);
    }
    pf::TextBox DisplayEditBox{this, "DisplayEditBox"};

protected:
    void Form_KeyPress(int& keyAscii) override { keyAscii = SuggestFilter::FNSuggestWords(*this, keyAscii); }
};

class Suggestions : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        // Display order, not alphabetical: "lamp" stands before "Lx".
        for (const char* name : {"lamp", "Lx", "Boom"}) QW1::FNOneFifty(name, PositionList, 2);
        gCid = PositionCategory;
        window.Show();
        window.DisplayEditBox.SetFocus();
    }
    void Box(const std::string& text, int selStart, int selLength) {
        window.DisplayEditBox.SetText(text);
        window.DisplayEditBox.SetSelStart(selStart);
        window.DisplayEditBox.SetSelLength(selLength);
    }
    EditLineWnd window;
};

struct KeyCase {
    const char* name;
    const char* text;
    int selStart;
    int selLength;
    int key;
    int result;  // 0 consumed
    const char* textAfter;
    int selStartAfter;
    int selLengthAfter;
};

class SuggestionKeys : public Suggestions, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SuggestionKeys, CompleteOnlyFromTheEndOfTheText) {
    const KeyCase& c = GetParam();
    Box(c.text, c.selStart, c.selLength);
    EXPECT_EQ(SuggestFilter::FNSuggestWords(window, c.key), c.result);
    EXPECT_EQ(window.DisplayEditBox.Text(), c.textAfter);
    EXPECT_EQ(window.DisplayEditBox.SelStart(), c.selStartAfter);
    EXPECT_EQ(window.DisplayEditBox.SelLength(), c.selLengthAfter);
}

INSTANTIATE_TEST_SUITE_P(Keys, SuggestionKeys,
                         ::testing::Values(
                             // Letter case counts: "L" passes over the earlier "lamp".
                             KeyCase{"UpperCaseFindsTheLaterName", "", 0, 0, 'L', 0, "Lx", 1, 1},
                             KeyCase{"LowerCaseFindsTheEarlierName", "", 0, 0, 'l', 0, "lamp", 1, 3},
                             KeyCase{"AgreeingKeyShortensTheTail", "lamp", 1, 3, 'a', 0, "lamp", 2, 2},
                             KeyCase{"WholeNameLeavesNothingSelected", "L", 1, 0, 'x', 0, "Lx", 2, 0},
                             KeyCase{"NoNameBeginsSo", "lamp", 1, 3, 'z', 'z', "lamp", 1, 3},
                             KeyCase{"CaretInsideTheText", "Lx", 1, 0, 'a', 'a', "Lx", 1, 0},
                             KeyCase{"SelectionNotAtTheEnd", "Boom", 0, 2, 'B', 'B', "Boom", 0, 2},
                             KeyCase{"BackspaceNeverChanged", "lamp", 1, 3, 8, 8, "lamp", 1, 3}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Suggestions, TypingOnOverwritesATailThatNoLongerAgrees) {
    Box("", 0, 0);
    pf::user::Type(window, "L");
    EXPECT_EQ(window.DisplayEditBox.Text(), "Lx");
    pf::user::Type(window, "o");
    EXPECT_EQ(window.DisplayEditBox.Text(), "Lo");
}

struct PassCase {
    const char* name;
    int16_t autoFillWord;
    int16_t workMode;
    int16_t category;
};

class SuggestionsOff : public Suggestions, public ::testing::WithParamInterface<PassCase> {};

TEST_P(SuggestionsOff, KeysPassThroughUnchanged) {
    PrefWords(10) = GetParam().autoFillWord;
    gWorkMode = GetParam().workMode;
    gCid = GetParam().category;
    Box("", 0, 0);
    EXPECT_EQ(SuggestFilter::FNSuggestWords(window, 'L'), 'L');
    EXPECT_EQ(window.DisplayEditBox.Text(), "");
}

INSTANTIATE_TEST_SUITE_P(Off, SuggestionsOff,
                         ::testing::Values(PassCase{"AutoFillOff", 1, 0, PositionCategory},
                                           PassCase{"PageLayoutMode", 0, 1, PositionCategory},
                                           PassCase{"NumberColumn", 0, 0, ChannelCategory},
                                           PassCase{"EmptyList", 0, 0, 14}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Suggestions, OtherWindowsGetTheirKeysBack) {
    pf::Form other("ChooseNameWnd");
    EXPECT_EQ(SuggestFilter::FNSuggestWords(other, 'L'), 'L');
}

// Stands in for Adding Units: ten fields showing rows from AddingTopRow on.
class AddingFieldsWnd : public pf::Form {
public:
    AddingFieldsWnd() : Form("AddingUnitsWnd") {}
    pf::ControlArray<pf::TextBox> AddingEdit{this, "AddingEdit", 0, 9};
};

TEST_F(Suggestions, AddingUnitsCompletesTheFocusRowsField) {
    AddingFieldsWnd adding;
    AddingTopRow = 2;
    AddingFocusRow = 5;
    DefaultColumnOrder(5) = PositionCategory;
    adding.AddingEdit[3].SetText("B");
    adding.AddingEdit[3].SetSelStart(1);
    EXPECT_EQ(SuggestFilter::FNSuggestWords(adding, 'o'), 0);
    EXPECT_EQ(adding.AddingEdit[3].Text(), "Boom");
    EXPECT_EQ(adding.AddingEdit[3].SelStart(), 2);
    EXPECT_EQ(adding.AddingEdit[3].SelLength(), 2);
    EXPECT_EQ(adding.AddingEdit[2].Text(), "");
}

}  // namespace

}  // namespace suggest_filter_test
