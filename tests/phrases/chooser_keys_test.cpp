// tests/phrases/chooser_keys_test.cpp: the name chooser from the keyboard:
// the arrows through the columns, Home and End, and Tab between the list and
// the type-in box, by the scripted user and through the toolkit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_edits.h"
#include "model/phrase_lists.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/choose_keys.h"
#include "phrases/choose_list.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/key_codes.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "support/ShowTables.h"
#include "support/real_user.h"

namespace chooser_keys_test {

namespace {

constexpr int KeysRowHeight = 225;  // a pitch of 240 twips
constexpr int KeysPerColumn = 10;
constexpr int KeysNames = 35;

std::string Two(int n) { return (n < 10 ? "R0" : "R") + std::to_string(n); }

// 35 names R01.. in columns of 10, three columns shown.
ChooseNameWnd& OpenTenPerColumn() {
    WindowFontAttr(WindowChooseName, FontAttrLineHeight) = KeysRowHeight;
    for (int n = 1; n <= KeysNames; ++n) QW1::FNOneFifty(Two(n), ColorList, 2);
    gSC = ColorList;
    ChooseRequester = RequesterView;
    ChooseNameWnd::ShowChooser();
    ChooseNameWnd& w = TheChooseNameWnd();
    const Lists::ListArea a = Lists::ChooseListArea();
    w.SetHeight(w.Height() - (a.bottom - a.top) + KeysPerColumn * a.pitch + a.pitch / 2);
    Lists::SetChooseScroll();
    Lists::ShowBigList(gSC);
    return w;
}

std::vector<int> Chosen() {
    std::vector<int> chosen;
    for (int p = 0; p <= gEX(gSC); ++p)
        if (GroupChoice(p) == -1) chosen.push_back(p);
    return chosen;
}

class ChooserKeys : public ShowTables {
protected:
    void TearDown() override {
        ReleaseWindow<ChooseNameWnd>();
        ShowTables::TearDown();
    }
};

struct KeyCase {
    const char* name;
    int chosen;  // 0: none
    const char* typed;
    int key;
    std::vector<int> after;
    int scroll;
    std::string box;
};

class ChooserKey : public ChooserKeys, public ::testing::WithParamInterface<KeyCase> {};

const std::string Stored35 = "R35" + std::string(77, ' ');
const std::string Stored01 = "R01" + std::string(77, ' ');

}  // namespace

TEST_P(ChooserKey, MovesTheOneChosenName) {
    const KeyCase& c = GetParam();
    ChooseNameWnd& w = OpenTenPerColumn();
    const Lists::ListArea a = Lists::ChooseListArea();
    ASSERT_EQ(a.perColumn, KeysPerColumn);
    ASSERT_EQ(a.columns, 3);
    Lists::ClearListSelection();
    if (c.chosen) GroupChoice(c.chosen) = -1;
    w.ChooseFromBox.SetText(c.typed);
    ArrowKeysNavigate = -1;
    pf::user::Key(w, c.key);
    EXPECT_EQ(Chosen(), c.after);
    EXPECT_EQ(w.HScroll1.Value(), c.scroll);
    EXPECT_EQ(w.ChooseFromBox.Text(), c.box);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ChooserKey,
    ::testing::Values(KeyCase{"DownFromAColumnsEnd", 10, "", pf::vbKeyDown, {11}, 1, "R11"},
                      KeyCase{"RightByAColumn", 5, "", pf::vbKeyRight, {15}, 1, "R15"},
                      KeyCase{"RightToTheLastScrollsOneColumn", 25, "", pf::vbKeyRight, {35}, 2, "R35"},
                      KeyCase{"LeftBeforeTheFirstColumn", 7, "R07", pf::vbKeyLeft, {7}, 1, "R07"},
                      KeyCase{"LeftByAColumn", 17, "", pf::vbKeyLeft, {7}, 1, "R07"},
                      KeyCase{"UpOnTheFirst", 1, "R01", pf::vbKeyUp, {1}, 1, "R01"},
                      KeyCase{"DownOnTheLast", 35, "x", pf::vbKeyDown, {35}, 1, "x"},
                      KeyCase{"DownFromNothingStartsAtTheFirst", 0, "", pf::vbKeyDown, {2}, 1, "R02"},
                      KeyCase{"DownFromTheTypedName", 0, " R12 ", pf::vbKeyDown, {13}, 1, "R13"},
                      KeyCase{"PageDownDoesNothing", 3, "", pf::vbKeyPageDown, {3}, 1, ""},
                      KeyCase{"EndTakesTheStoredName", 1, "", pf::vbKeyEnd, {35}, 4, Stored35},
                      KeyCase{"HomeTakesTheStoredName", 20, "", pf::vbKeyHome, {1}, 1, Stored01}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(ChooserKeys, TheScrollBackFollowsTheChosenName) {
    ChooseNameWnd& w = OpenTenPerColumn();
    ArrowKeysNavigate = -1;
    pf::user::Key(w, pf::vbKeyEnd);
    ASSERT_EQ(w.HScroll1.Value(), 4);
    for (int n = 0; n < 4; ++n) pf::user::Key(w, pf::vbKeyUp);
    EXPECT_EQ(Chosen(), std::vector<int>{31});
    EXPECT_EQ(w.HScroll1.Value(), 4);
    pf::user::Key(w, pf::vbKeyUp);
    EXPECT_EQ(Chosen(), std::vector<int>{30});
    EXPECT_EQ(w.HScroll1.Value(), 3);
}

TEST_F(ChooserKeys, KeysGoToTheBoxWhileItHasThem) {
    OpenTenPerColumn();
    GroupChoice(4) = -1;
    ArrowKeysNavigate = 0;
    int key = pf::vbKeyDown;
    Lists::ChooserKeyDown(key);
    EXPECT_EQ(key, pf::vbKeyDown);
    EXPECT_EQ(Chosen(), std::vector<int>{4});
}

TEST_F(ChooserKeys, TabFromTheBoxTakesTheExactNameOrElseTheFirst) {
    ChooseNameWnd& w = OpenTenPerColumn();
    const struct {
        const char* typed;
        int chosen, scroll;
    } cases[] = {{"r24", 1, 1}, {"R34", 34, 4}, {"", 1, 1}};
    for (const auto& c : cases) {
        Lists::ClearListSelection();
        ArrowKeysNavigate = 0;
        w.ChooseFromBox.SetText(c.typed);
        pf::user::Key(w, pf::vbKeyTab);
        EXPECT_EQ(ArrowKeysNavigate, -1) << c.typed;
        EXPECT_EQ(Chosen(), std::vector<int>{c.chosen}) << c.typed;
        EXPECT_EQ(w.ChooseFromBox.Text(), Two(c.chosen)) << c.typed;
        EXPECT_EQ(w.HScroll1.Value(), c.scroll) << c.typed;
    }
}

TEST_F(ChooserKeys, TabFromTheListClearsTheChoiceAndKeepsTheText) {
    ChooseNameWnd& w = OpenTenPerColumn();
    GroupChoice(6) = -1;
    w.ChooseFromBox.SetText("R06");
    ArrowKeysNavigate = -1;
    pf::user::Key(w, pf::vbKeyTab);
    EXPECT_EQ(ArrowKeysNavigate, 0);
    EXPECT_TRUE(Chosen().empty());
    EXPECT_EQ(w.ChooseFromBox.Text(), "R06");
}

TEST_F(ChooserKeys, AnEmptyListOnlyTakesTheKeys) {
    gSC = ColorList;
    ChooseRequester = RequesterView;
    ChooseNameWnd::ShowChooser();
    ChooseNameWnd& w = TheChooseNameWnd();
    ArrowKeysNavigate = -1;
    for (const int key : {pf::vbKeyDown, pf::vbKeyRight, pf::vbKeyHome, pf::vbKeyEnd}) {
        int code = key;
        Lists::ChooserKeyDown(code);
        EXPECT_EQ(code, 0) << key;
    }
    EXPECT_EQ(MainCode5::FNFindSelNow(), 0);
    w.ChooseFromBox.SetText("new name");
    ArrowKeysNavigate = 0;
    pf::user::Key(w, pf::vbKeyTab);
    EXPECT_EQ(w.ChooseFromBox.Text(), "");
}

// The toolkit would move the focus on Tab: the window takes the key first.
using ChooserTabRealPath = real::RealPath;

TEST_F(ChooserTabRealPath, TabHandsTheKeysBackAndForth) {
    ChooseNameWnd& w = OpenTenPerColumn();
    real::ClickOn(w.ChooseFromBox);
    ASSERT_EQ(ArrowKeysNavigate, 0);
    real::Type("R05");
    real::Key(pf::vbKeyTab);
    EXPECT_EQ(ArrowKeysNavigate, -1);
    EXPECT_EQ(Chosen(), std::vector<int>{5});
    // The window's focus stays on its control; the arrows are the list's.
    EXPECT_EQ(real::FocusedControlName(), "ChooseFromBox");
    real::Key(pf::vbKeyDown);
    EXPECT_EQ(Chosen(), std::vector<int>{6});
    real::Key(pf::vbKeyTab);
    EXPECT_EQ(ArrowKeysNavigate, 0);
    EXPECT_EQ(real::FocusedControlName(), "ChooseFromBox");
    EXPECT_EQ(w.ChooseFromBox.Text(), "R06");
    ReleaseWindow<ChooseNameWnd>();
}

// Opened and focused as a View button opens it, the chooser hands the focus
// to its box: a name typed at once is there for Enter.
TEST_F(ChooserTabRealPath, ANameTypedAtOnceReachesTheBox) {
    ChooseNameWnd& w = OpenTenPerColumn();
    ArrowKeysNavigate = -1;
    w.SetFocus();
    real::Type("FOH");
    EXPECT_EQ(w.ChooseFromBox.Text(), "FOH");
    ReleaseWindow<ChooseNameWnd>();
}

}  // namespace chooser_keys_test
