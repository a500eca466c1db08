// tests/platform/sendkeys_test.cpp: key strings in the original notation.
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/rt.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/sendkeys.h"
#include "support/ShowTables.h"
#include "support/raised_error.h"

namespace pf {
void PrintTo(const KeyStroke& k, std::ostream* os) {
    *os << "{" << k.keyCode << ", " << k.shift << ", \"" << k.text << "\"}";
}
}  // namespace pf

namespace sendkeys_test {

namespace {

using pf::KeyStroke;

struct KeysCase {
    const char* name;
    const char* keys;
    std::vector<KeyStroke> want;
};

class KeyStrings : public ShowTables, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(KeyStrings, ParseIntoTheKeysTheyStandFor) { EXPECT_EQ(pf::ParseKeyString(GetParam().keys), GetParam().want); }

const KeyStroke Left{pf::vbKeyLeft, 0, ""};

INSTANTIATE_TEST_SUITE_P(
    Notation, KeyStrings,
    ::testing::Values(
        KeysCase{"TextThenEnter", "abc{ENTER}", {{65, 0, "a"}, {66, 0, "b"}, {67, 0, "c"}, {pf::vbKeyReturn, 0, "\r"}}},
        KeysCase{"ShiftTab", "+{TAB}", {{pf::vbKeyTab, pf::vbShiftMask, ""}}},
        KeysCase{"RepeatedName", "{LEFT 3}", {Left, Left, Left}},
        KeysCase{"AltLetter", "%f", {{70, pf::vbAltMask, ""}}},
        KeysCase{"EscapedBrace", "{{}", {{219, pf::vbShiftMask, "{"}}},
        KeysCase{"ClosingBrace", "{}}", {{221, pf::vbShiftMask, "}"}}},
        KeysCase{"TildeIsEnter", "Pa~", {{80, pf::vbShiftMask, "P"}, {65, 0, "a"}, {pf::vbKeyReturn, 0, "\r"}}},
        KeysCase{"GroupUnderShift", "+(ab)c", {{65, 1, "A"}, {66, 1, "B"}, {67, 0, "c"}}},
        KeysCase{"ShiftAppliesToOneKey", "+ab", {{65, 1, "A"}, {66, 0, "b"}}},
        KeysCase{"CtrlLetter", "^c", {{67, pf::vbCtrlMask, "\x03"}}},
        KeysCase{"FunctionKeyAndPlus", "{F5}{+}", {{116, 0, ""}, {187, pf::vbShiftMask, "+"}}},
        KeysCase{"Empty", "", {}}),
    [](const auto& row) { return std::string(row.param.name); });

struct BadCase {
    const char* name;
    const char* keys;
};

class BadKeyStrings : public ShowTables, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadKeyStrings, RaiseError5BeforeTypingAnything) {
    EXPECT_EQ(RaisedError([&] { pf::SendKeys(GetParam().keys); }), 5) << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(Notation, BadKeyStrings,
                         ::testing::Values(BadCase{"UnknownName", "{NOPE}"}, BadCase{"BraceLeftOpen", "{LEFT"},
                                           BadCase{"GroupLeftOpen", "(ab"}, BadCase{"StrayParenthesis", "ab)"},
                                           BadCase{"StrayBrace", "x}"}, BadCase{"NoSuchFunctionKey", "{F17}"},
                                           BadCase{"ModifierOnNothing", "+"}, BadCase{"CountNotANumber", "{LEFT x}"}),
                         [](const auto& row) { return std::string(row.param.name); });

class TypingWnd : public pf::Form {
public:
    TypingWnd() : Form("TypingWnd") {
        SetKeyPreview(true);
        PlayBtn.Click = [this] {
            pf::SendKeys("ab{BS}c+{TAB}");
            textDuringHandler = Box.Text();
        };
    }
    std::vector<int> keys;
    std::string textDuringHandler;
    pf::TextBox Box{this, "Box"};
    pf::CommandButton PlayBtn{this, "PlayBtn"};

protected:
    void Form_KeyDown(int& keyCode, int shift) override { keys.push_back(keyCode * 10 + shift); }
};

TEST_F(KeyStrings, SentKeysArriveAfterTheHandlerAsIfTyped) {
    TypingWnd w;
    w.Show();
    w.Box.SetFocus();
    w.PlayBtn.Click();
    EXPECT_EQ(w.textDuringHandler, "");
    pf::DoEvents();
    EXPECT_EQ(w.Box.Text(), "ac");
    EXPECT_EQ(w.keys, (std::vector<int>{650, 660, 80, 670, 91}));
}

}  // namespace

}  // namespace sendkeys_test
