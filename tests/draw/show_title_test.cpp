// tests/draw/show_title_test.cpp: the Show Title window's contents reach the
// show only while the window is shown, and before a show is saved.
#include <gtest/gtest.h>

#include <string>

#include "draw/show_title.h"
#include "files/open_save.h"
#include "layouts/ShowTitleWnd.h"
#include "platform/files.h"
#include "platform/script.h"
#include "platform/user_actions.h"
#include "state/file_state.h"
#include "state/layout_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"

namespace {

class SaveShowTitle : public ShowTables {
protected:
    void TearDown() override {
        ShowTitleWnd::Release();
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
    ShowTitleWnd& w = ShowTitleWnd::Instance();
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
    ShowTitleWnd& w = ShowTitleWnd::Instance();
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
                                           BoxesCase{"LongHeaderOnly", false, true},
                                           BoxesCase{"Both", true, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SaveShowTitle, SavingAShowTakesTheWindowsTextFirst) {
    ShowTitleWnd& w = ShowTitleWnd::Instance();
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

}  // namespace
