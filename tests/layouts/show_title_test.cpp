// tests/layouts/show_title_test.cpp: the Show Title window's contents reach the
// show only while the window is shown, and before a show is saved.
#include <gtest/gtest.h>

#include <string>

#include "files/open_save.h"
#include "layouts/ShowTitleWnd.h"
#include "layouts/show_title.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/msgbox.h"
#include "state/file_state.h"
#include "state/layout_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"

namespace show_title_test {

namespace {

class SaveShowTitle : public ShowTables {
protected:
    void TearDown() override {
        ReleaseWindow<ShowTitleWnd>();
        ShowTables::TearDown();
    }
    // Every override flag set to a mark the routine must not write.
    static void MarkFlags(int16_t mark) {
        for (int slot = 0; slot <= 10; ++slot) HeaderOverrideAttrs(slot, 0) = mark;
    }
};

TEST_F(SaveShowTitle, ClosedOrHiddenWindowChangesNothing) {
    MarkFlags(7);
    MainCode::SaveShowTitleWnd();
    ShowTitleWnd& w = TheShowTitleWnd();
    w.Load();
    w.ShowTitleEF.SetText("typed");
    pf::user::Click(w.TitleOrideBtn);
    MainCode::SaveShowTitleWnd();
    EXPECT_EQ(ShowInfo(1), "");
    EXPECT_EQ(DocDirty(DocShow), 0);
    EXPECT_EQ(ShowChanged, 0);
    for (int slot = 0; slot <= 10; ++slot) EXPECT_EQ(HeaderOverrideAttrs(slot, 0), 7) << slot;
}

struct BoxesCase {
    const char* name;
    bool title, longHeader;
};

class SaveShowTitleBoxes : public SaveShowTitle, public ::testing::WithParamInterface<BoxesCase> {};

TEST_P(SaveShowTitleBoxes, ShownWindowGivesTextsAndBothFlags) {
    MarkFlags(7);
    ShowTitleWnd& w = TheShowTitleWnd();
    w.Show();
    const char* texts[7] = {"Title", "A", "B", "C", "D", "E", "F"};
    pf::TextBox* fields[7] = {&w.ShowTitleEF, &w.HeadAEF, &w.HeadBEF, &w.HeadCEF, &w.HeadDEF, &w.HeadEEF, &w.HeadFEF};
    for (int k = 0; k < 7; ++k) fields[k]->SetText(texts[k]);
    w.TitleOrideBtn.SetValue(GetParam().title ? pf::vbChecked : pf::vbUnchecked);
    w.LongOrideBtn.SetValue(GetParam().longHeader ? pf::vbChecked : pf::vbUnchecked);
    MainCode::SaveShowTitleWnd();
    // Title lines by field: A, B, D, E, C, F hold lines 2 to 7.
    const char* lines[8] = {"", "Title", "A", "B", "D", "E", "C", "F"};
    for (int line = 1; line <= 7; ++line) EXPECT_EQ(ShowInfo(line), lines[line]) << line;
    EXPECT_EQ(DocDirty(DocShow), -1);
    EXPECT_EQ(HeaderOverrideAttrs(0, 0), GetParam().title ? -1 : 0);
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(HeaderOverrideAttrs(slot, 0), 7) << slot;
    for (int slot = 5; slot <= 10; ++slot) EXPECT_EQ(HeaderOverrideAttrs(slot, 0), GetParam().longHeader ? -1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveShowTitleBoxes,
                         ::testing::Values(BoxesCase{"NeitherTicked", false, false},
                                           BoxesCase{"TitleOnly", true, false},
                                           BoxesCase{"LongHeaderOnly", false, true}, BoxesCase{"Both", true, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SaveShowTitle, SavingAShowTakesTheWindowsTextFirst) {
    ShowTitleWnd& w = TheShowTitleWnd();
    w.Show();
    w.ShowTitleEF.SetText("Twelfth Night");
    CurrentDoc = DocShow;
    SaveFileName = "Twelfth.qw3";
    SaveFileFolder = Folder();
    ASSERT_EQ(File4::FNSaveFile(), -1);
    EXPECT_EQ(ShowInfo(1), "Twelfth Night");
    EXPECT_NE(pf::ReadAll(Folder() + "Twelfth.qw3").find("Twelfth Night"), std::string::npos);
    EXPECT_TRUE(pf::script::Messages().empty());
}

// Closing the show (File > New, File > Open, a recent file, quitting) takes
// what was typed into the window and asks to save it; a window that only
// shows the show's own title asks nothing.
struct CloseCase {
    const char* name;
    const char* showName;
    void (*edit)(ShowTitleWnd&);
    bool asks;
};

class CloseWithTitleWindow : public SaveShowTitle, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseWithTitleWindow, AsksOnlyWhenTheWindowDiffersFromTheShow) {
    const CloseCase& c = GetParam();
    DocNames(DocShow) = c.showName;
    DocFolders(DocShow) = Folder();
    ShowInfo(1) = "Hamlet";
    ShowInfo(7) = "Act I";
    HeaderOverrideAttrs(0, 0) = -1;
    for (int slot = 5; slot <= 10; ++slot) HeaderOverrideAttrs(slot, 0) = 0;
    ShowTitleWnd::OpenFromSetupMenu();
    ShowTitleWnd& w = TheShowTitleWnd();
    c.edit(w);
    if (c.asks) pf::script::QueueMsgBoxAnswer(pf::vbCancel);
    EXPECT_EQ(File4::FNCloseShowFile(), c.asks ? 0 : -1);
    if (c.asks) {
        ASSERT_EQ(pf::script::Messages().size(), 1u);
        const std::string name = *c.showName ? c.showName : "Untitled.qw3";
        EXPECT_EQ(pf::script::Messages()[0].prompt, "Save \"" + name + "\"\r\nbefore closing?");
        EXPECT_EQ(DocDirty(DocShow), -1);
        EXPECT_EQ(ShowInfo(1), w.ShowTitleEF.Text());
        EXPECT_EQ(ShowInfo(7), w.HeadFEF.Text());
        EXPECT_EQ(HeaderOverrideAttrs(0, 0), w.TitleOrideBtn.Value() == pf::vbChecked ? -1 : 0);
        for (int slot = 5; slot <= 10; ++slot)
            EXPECT_EQ(HeaderOverrideAttrs(slot, 0), w.LongOrideBtn.Value() == pf::vbChecked ? -1 : 0) << slot;
    } else {
        EXPECT_TRUE(pf::script::Messages().empty());
        EXPECT_EQ(DocDirty(DocShow), 0);
        EXPECT_EQ(ShowChanged, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edits, CloseWithTitleWindow,
    ::testing::Values(
        CloseCase{"Untouched", "Hamlet.qw3", [](ShowTitleWnd&) {}, false},
        CloseCase{"SameTextRetyped", "Hamlet.qw3", [](ShowTitleWnd& w) { w.ShowTitleEF.SetText("Hamlet"); }, false},
        CloseCase{"TitleTyped", "Hamlet.qw3", [](ShowTitleWnd& w) { w.ShowTitleEF.SetText("Macbeth"); }, true},
        CloseCase{"HeaderLineTyped", "Hamlet.qw3", [](ShowTitleWnd& w) { w.HeadFEF.SetText("Act II"); }, true},
        CloseCase{"TitleBoxCleared", "Hamlet.qw3", [](ShowTitleWnd& w) { pf::user::Click(w.TitleOrideBtn); }, true},
        CloseCase{"HeaderBoxTicked", "Hamlet.qw3", [](ShowTitleWnd& w) { pf::user::Click(w.LongOrideBtn); }, true},
        CloseCase{"UntitledShowTyped", "", [](ShowTitleWnd& w) { w.HeadAEF.SetText("Dress"); }, true},
        CloseCase{"HiddenWindowTyped", "Hamlet.qw3",
                  [](ShowTitleWnd& w) {
                      w.ShowTitleEF.SetText("Macbeth");
                      w.Hide();
                  },
                  false}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace show_title_test
