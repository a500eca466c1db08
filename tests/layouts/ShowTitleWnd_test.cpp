// tests/layouts/ShowTitleWnd_test.cpp: the Show Title & Page Header window:
// opened from the Setup menu and filled, the right-click font choice of its
// fields, and what closing it keeps.
#include <gtest/gtest.h>

#include <string>

#include "draw/fonts_styles.h"
#include "layouts/ShowTitleWnd.h"
#include "platform/drawing/window_surface.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/msgbox.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/main_window.h"
#include "worksheet/DisplayWnd.h"

namespace ShowTitleWnd_test {

namespace {

class ShowTitle : public MainWindowShown {
protected:
    void TearDown() override {
        ReleaseWindow<ShowTitleWnd>();
        MainWindowShown::TearDown();
    }
    // Opened as the Setup menu opens it; the show starts unchanged.
    ShowTitleWnd& Open() {
        pf::user::ChooseMenu(TheDisplayWnd().STitleItem);
        DocDirty(DocShow) = 0;
        return TheShowTitleWnd();
    }
    static void RightPress(pf::TextBox& field, int button = pf::vbRightButton) { field.MouseDown(button, 0, 10, 10); }
};

TEST_F(ShowTitle, SetupMenuShowsTheWindowFilledFromTheShow) {
    ShowInfo(1) = "Hamlet";
    ShowInfo(4) = "Designer";
    HeaderOverrideFonts(8) = "Courier New";
    HeaderOverrideAttrs(8, 3) = 14;
    HeaderOverrideAttrs(8, 9) = 1 + 128;
    HeaderOverrideAttrs(5, 0) = -1;
    ShowTitleWnd& w = Open();
    EXPECT_TRUE(ShowTitleWnd::IsShown());
    EXPECT_EQ(WindowOpen(ShowTitleWnd::WindowNumber), -1);
    EXPECT_EQ(w.Caption(), "Show Title & Page Header");
    EXPECT_EQ(w.ShowTitleEF.Text(), "Hamlet");
    EXPECT_EQ(w.HeadDEF.Text(), "Designer");
    const pf::FontSpec font = w.HeadDEF.Font();
    EXPECT_EQ(font.face, "Courier New");
    EXPECT_EQ(font.points, 14);
    EXPECT_TRUE(font.bold);
    EXPECT_TRUE(font.strikethrough);
    EXPECT_FALSE(font.italic);
    EXPECT_EQ(w.TitleOrideBtn.Value(), pf::vbUnchecked);
    EXPECT_EQ(w.LongOrideBtn.Value(), pf::vbChecked);
    // Chosen again while shown: the same window, filled anew.
    ShowInfo(1) = "Macbeth";
    pf::user::ChooseMenu(TheDisplayWnd().STitleItem);
    EXPECT_EQ(&TheShowTitleWnd(), &w);
    EXPECT_EQ(w.ShowTitleEF.Text(), "Macbeth");
}

TEST_F(ShowTitle, FieldWithoutAFontOpensTheDialogOnArialTenRegular) {
    ShowTitleWnd& w = Open();
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Font("Times New Roman", 11.5, true));
    RightPress(w.HeadBEF);
    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    const pf::CommonDialog& asked = pf::script::Dialogs()[0].settings;
    EXPECT_EQ(pf::script::Dialogs()[0].kind, pf::DialogKind::Font);
    EXPECT_EQ(asked.fontName, "Arial");
    EXPECT_EQ(asked.fontSize, 10);
    EXPECT_FALSE(asked.fontBold || asked.fontItalic || asked.fontUnderline || asked.fontStrikethru);
    EXPECT_TRUE(asked.cancelError);
    // Stored as the override of slot 6, the size in whole points; the
    // override itself stays off until its box is ticked.
    EXPECT_EQ(HeaderOverrideFonts(6), "Times New Roman");
    EXPECT_EQ(HeaderOverrideAttrs(6, 3), 12);
    EXPECT_EQ(HeaderOverrideAttrs(6, 9), 1);
    EXPECT_EQ(HeaderOverrideAttrs(6, 0), 0);
    EXPECT_EQ(w.HeadBEF.Font().face, "Times New Roman");
    EXPECT_EQ(DocDirty(DocShow), -1);
}

TEST_F(ShowTitle, DialogStartsFromTheOverrideAndKeepsEffectsAsStyleBits) {
    HeaderOverrideFonts(0) = "Courier New";
    HeaderOverrideAttrs(0, 3) = 18;
    HeaderOverrideAttrs(0, 9) = 2 + 4 + 128;
    ShowTitleWnd& w = Open();
    pf::DialogAnswer answer = pf::DialogAnswer::Font("Arial", 10.5);
    answer.fontUnderline = true;
    answer.fontStrikethru = true;
    pf::script::QueueDialogAnswer(answer);
    RightPress(w.ShowTitleEF);
    const pf::CommonDialog& asked = pf::script::Dialogs().at(0).settings;
    EXPECT_EQ(asked.fontName, "Courier New");
    EXPECT_EQ(asked.fontSize, 18);
    EXPECT_FALSE(asked.fontBold);
    EXPECT_TRUE(asked.fontItalic && asked.fontUnderline && asked.fontStrikethru);
    EXPECT_EQ(HeaderOverrideAttrs(0, 9), 4 + 128);
    EXPECT_EQ(HeaderOverrideAttrs(0, 3), 10);  // halves to even
}

// The header prints in the chosen font only once its override box is ticked
// and the window's contents are taken.
TEST_F(ShowTitle, ChosenFontReachesTheHeaderOnlyWithItsOverrideBoxTicked) {
    gPwork = KindChannel;
    PFontStr(gPwork, 5) = "Courier New";
    PInfo(gPwork, 5, AttrSize) = 11;
    ShowTitleWnd& w = Open();
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Font("Times New Roman", 14));
    RightPress(w.HeadAEF);
    ASSERT_EQ(HeaderOverrideFonts(5), "Times New Roman");
    OutputForm = &TheDisplayWnd();
    const auto headerFace = [] {
        QW1::SetFontSizeSty(5);
        return TheDisplayWnd().Surface().FontFace();
    };
    EXPECT_EQ(headerFace(), "Courier New");
    pf::user::Click(w.LongOrideBtn);
    EXPECT_EQ(headerFace(), "Courier New");
    pf::user::CloseBox(w);
    EXPECT_EQ(headerFace(), "Times New Roman");
    EXPECT_EQ(TheDisplayWnd().Surface().FontPoints(), 14);
}

TEST_F(ShowTitle, CancelKeepsTheFontButTheTypedTextsAreTaken) {
    HeaderOverrideFonts(9) = "Courier New";
    HeaderOverrideAttrs(9, 3) = 12;
    ShowTitleWnd& w = Open();
    w.ShowTitleEF.SetText("King Lear");
    w.HeadEEF.SetText("Act I");
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    RightPress(w.HeadEEF);
    EXPECT_EQ(HeaderOverrideFonts(9), "Courier New");
    EXPECT_EQ(HeaderOverrideAttrs(9, 3), 12);
    EXPECT_EQ(ShowInfo(1), "King Lear");
    EXPECT_EQ(ShowInfo(5), "Act I");
    EXPECT_EQ(DocDirty(DocShow), -1);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(ShowTitle, OnlyTheRightButtonChoosesAFont) {
    ShowTitleWnd& w = Open();
    w.HeadCEF.SetText("typed");
    RightPress(w.HeadCEF, pf::vbLeftButton);
    RightPress(w.HeadCEF, pf::vbMiddleButton);
    EXPECT_TRUE(pf::script::Dialogs().empty());
    EXPECT_EQ(ShowInfo(6), "");
    EXPECT_EQ(DocDirty(DocShow), 0);
}

TEST_F(ShowTitle, SlotsOutsideTheHeaderDoNothing) {
    ShowTitleWnd& w = Open();
    w.ShowTitleEF.SetText("typed");
    w.SetFieldFont(-1);
    w.SetFieldFont(11);
    EXPECT_TRUE(pf::script::Dialogs().empty());
    EXPECT_EQ(ShowInfo(1), "");
    EXPECT_EQ(DocDirty(DocShow), 0);
}

TEST_F(ShowTitle, ClosingKeepsTheContentsAndMarksTheWindowClosed) {
    ShowTitleWnd& w = Open();
    w.HeadFEF.SetText("Stage Manager");
    pf::user::Click(w.LongOrideBtn);
    pf::user::CloseBox(w);
    EXPECT_FALSE(ShowTitleWnd::IsShown());
    EXPECT_EQ(ShowInfo(7), "Stage Manager");
    for (int slot = 5; slot <= 10; ++slot) EXPECT_EQ(HeaderOverrideAttrs(slot, 0), -1) << slot;
    EXPECT_EQ(HeaderOverrideAttrs(0, 0), 0);
    EXPECT_EQ(WindowOpen(ShowTitleWnd::WindowNumber), 0);
}

TEST_F(ShowTitle, FileNewClosesTheWindowAndStartsAnEmptyUnchangedShow) {
    ShowInfo(1) = "Hamlet";
    Open();
    pf::user::ChooseMenu(TheDisplayWnd().NewItem);
    EXPECT_FALSE(ShowTitleWnd::IsShown());
    EXPECT_EQ(WindowOpen(ShowTitleWnd::WindowNumber), 0);
    EXPECT_EQ(ShowInfo(1), "");
    EXPECT_EQ(DocDirty(DocShow), 0);
    EXPECT_TRUE(pf::script::Messages().empty());
}

// Text typed but never taken into the show is a change: New asks first, and
// No drops it with the rest of the show.
TEST_F(ShowTitle, FileNewAsksForTypedTextThenStartsAnEmptyUnchangedShow) {
    ShowInfo(1) = "Hamlet";
    ShowTitleWnd& w = Open();
    w.ShowTitleEF.SetText("Hamlet, revised");
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    pf::user::ChooseMenu(TheDisplayWnd().NewItem);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Save \"Untitled.qw3\"\r\nbefore closing?");
    EXPECT_FALSE(ShowTitleWnd::IsShown());
    EXPECT_EQ(WindowOpen(ShowTitleWnd::WindowNumber), 0);
    EXPECT_EQ(ShowInfo(1), "");
    EXPECT_EQ(DocDirty(DocShow), 0);
}

}  // namespace

}  // namespace ShowTitleWnd_test
