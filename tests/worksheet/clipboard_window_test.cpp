// tests/worksheet/clipboard_window_test.cpp: the Windows Clipboard window:
// what Edit > Show Clipboard puts in it and when, how its text box follows
// the window's size, and where it opens in a later run.
#include <gtest/gtest.h>

#include <string>

#include "app/settings_file.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/form.h"
#include "platform/windows/screen.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/ClipboardWnd.h"
#include "worksheet/editing/clipboard_copy.h"
#include "worksheet/menu_enabling.h"

namespace clipboard_window_test {

namespace {

class ClipboardWindow : public MainWindowShown {
protected:
    void TearDown() override {
        ReleaseWindow<ClipboardWnd>();
        MainWindowShown::TearDown();
    }
    static void ShowClipboard() {
        Adding::AdjustMenus();
        pf::user::ChooseMenu(TheDisplayWnd().ShowClipboardItem);
    }
    static ClipboardWnd& Window() { return TheClipboardWnd(); }
    static int Allowance() {
        const int ty = pf::ScreenTwipsPerPixelY();
        return ty * pf::CInt(double(ty) * pf::GetSystemMetrics(pf::SM_CYFRAME));
    }
    static int FrameWidths() {
        return pf::CInt(double(pf::ScreenTwipsPerPixelX()) * pf::GetSystemMetrics(pf::SM_CXFRAME) * 2);
    }
};

}  // namespace

TEST_F(ClipboardWindow, ShowsTheClipboardAsItWasWhenLastAskedFor) {
    pf::clipboard::SetText("Warm\t12\r\n");
    ShowClipboard();
    ASSERT_TRUE(Window().Visible());
    EXPECT_EQ(Window().Caption(), "Windows Clipboard");
    EXPECT_EQ(pf::ActiveFormName(), "ClipboardWnd");
    EXPECT_EQ(Window().ClipWndTxt.Text(), "Warm\t12\r\n");
    EXPECT_EQ(WindowOpen(ClipboardWnd::WindowNumber), -1);
    // A later Copy leaves the window as it was until it is asked for again.
    ListRow(AddItem({{ChannelCategory, 70}}));
    gSel(0) = WholeRowMask;
    WorkColShown(gDIO, ChannelCategory) = 1;
    ClipStuff::MakeClipText();
    ClipStuff::TextToClip();
    ASSERT_NE(pf::clipboard::GetText(), "Warm\t12\r\n");
    EXPECT_EQ(Window().ClipWndTxt.Text(), "Warm\t12\r\n");
    ShowClipboard();
    EXPECT_EQ(Window().ClipWndTxt.Text(), pf::clipboard::GetText());
    pf::clipboard::Clear();
    ShowClipboard();
    EXPECT_EQ(Window().ClipWndTxt.Text(), "");
}

TEST_F(ClipboardWindow, TheTextBoxFollowsTheWindowUntilItWouldBeLowerThanAnInch) {
    ShowClipboard();
    ClipboardWnd& w = Window();
    w.Move(w.Left(), w.Top(), 6000, 4000);
    EXPECT_EQ(w.ClipWndTxt.Left(), 15);
    EXPECT_EQ(w.ClipWndTxt.Top(), 0);
    EXPECT_EQ(w.ClipWndTxt.Width(), w.Width() - FrameWidths() - 15);
    EXPECT_EQ(w.ClipWndTxt.Height(), w.Height() - Allowance());
    EXPECT_LE(w.ClipWndTxt.Left() + w.ClipWndTxt.Width(), w.ScaleWidth());
    const int tall = w.ClipWndTxt.Height();
    w.Move(w.Left(), w.Top(), 5000, Allowance() + 1440);
    EXPECT_EQ(w.ClipWndTxt.Height(), tall);
    EXPECT_EQ(w.ClipWndTxt.Width(), w.Width() - FrameWidths() - 15);
    w.Move(w.Left(), w.Top(), 5000, Allowance() + 1500);
    EXPECT_EQ(w.ClipWndTxt.Height(), 1500);
}

TEST_F(ClipboardWindow, OpensInALaterRunWhereAndAsLargeAsItWasClosed) {
    pf::MkDir(Folder() + "Settings");
    ShowClipboard();
    Window().Move(1500, 1200, 6300, 4200);
    const int left = Window().Left(), top = Window().Top(), width = Window().Width(), height = Window().Height();
    pf::user::CloseBox(Window());
    EXPECT_EQ(WindowOpen(ClipboardWnd::WindowNumber), 0);
    ASSERT_EQ(Init::FNSaveOptions(Init::SettingsFileName, Folder() + "Settings/"), -1);
    // The next run: the window made afresh from the settings read at start.
    ReleaseWindow<ClipboardWnd>();
    WindowPlace.Fill(0);
    ASSERT_EQ(Init::FNGetOptions(Init::SettingsFileName, Folder() + "Settings/"), -1);
    ShowClipboard();
    EXPECT_EQ(Window().Left(), left);
    EXPECT_EQ(Window().Top(), top);
    EXPECT_EQ(Window().Width(), width);
    EXPECT_EQ(Window().Height(), height);
}

}  // namespace clipboard_window_test
