// tests/platform/form_test.cpp: windows and controls created offscreen, their
// events fired as the user or the program would.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/menu.h"
#include "platform/windows/screen.h"
#include "platform/windows/sendkeys.h"
#include "support/ShowTables.h"
#include "support/raised_error.h"
#include "support/toolkit_warnings.h"

namespace form_test {

namespace {

// A window that writes every event it gets into a log.
class LogWnd : public pf::Form {
public:
    // The constructor body runs after the member controls below are built, so it can place them
    // and hook their handlers. Each handler captures this, which ties it to the window object: a
    // LogWnd must stay where it was created.
    explicit LogWnd(std::string name = "LogWnd") : Form(name) {
        Move(0, 0, 6000, 4000);
        NameTxt.Move(120, 120, 3000, 315);
        NameTxt.KeyDown = [this](int& k, int) { log.push_back("box down " + std::to_string(k)); };
        NameTxt.KeyPress = [this](int& k) { log.push_back("box press " + std::to_string(k)); };
        OKBtn.Move(3300, 120, 1200, 375);
        OKBtn.SetCaption("OK");
        OKBtn.Click = [this] { log.push_back("OK"); };
        CancelBtn.Move(3300, 600, 1200, 375);
        CancelBtn.SetCaption("Cancel");
        CancelBtn.Click = [this] { log.push_back("Cancel"); };
    }

    // One log for window and control events, so a test can compare their order across both. It is
    // declared before the controls, so it is built before them and destroyed after them.
    std::vector<std::string> log;
    // Copied into the cancel argument of Form_QueryUnload. Zero lets the window close, and a
    // nonzero value such as -1 keeps it loaded and visible.
    int cancelQuery = 0;
    // The key code Form_KeyDown swallows. The default of -1 matches none of the keys the tests
    // send, so nothing is swallowed until a test sets it.
    int swallowKeyCode = -1;
    pf::TextBox NameTxt{this, "NameTxt"};
    pf::CommandButton OKBtn{this, "OKBtn"};
    pf::CommandButton CancelBtn{this, "CancelBtn"};

protected:
    void Form_Load() override { log.push_back("Load"); }
    void Form_KeyDown(int& keyCode, int shift) override {
        // Logged before the code may be zeroed, so a swallowed key still shows up as a "form down"
        // entry and only the "box down" entry after it is absent.
        log.push_back("form down " + std::to_string(keyCode) + " shift " + std::to_string(shift));
        // The key code is passed by reference. Setting it to 0 tells the platform that the key is
        // used up, and the control with the focus never gets it.
        if (keyCode == swallowKeyCode) keyCode = 0;
    }
    void Form_KeyPress(int& keyAscii) override {
        // A character set to 0 is dropped, and any other value replaces the one typed. 'x' and 'a'
        // stand for the two cases; other characters pass unchanged.
        if (keyAscii == 'x') keyAscii = 0;
        if (keyAscii == 'a') keyAscii = 'A';
    }
    void Form_QueryUnload(int& cancel, int unloadMode) override {
        log.push_back("QueryUnload " + std::to_string(unloadMode));
        cancel = cancelQuery;
    }
    void Form_Unload(int&) override { log.push_back("Unload"); }
    void Form_MouseDown(int button, int shift, float x, float y) override {
        // Positions are cut to whole numbers so that the log text does not depend on how a float
        // prints.
        log.push_back("mouse " + std::to_string(button) + " " + std::to_string(shift) + " " +
                      std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    }
};

using Forms = ShowTables;

TEST_F(Forms, ALabelShowsAnAmpersandAsTypedOnlyWithItsMnemonicsOff) {
    pf::Form window("LabelWnd");
    pf::Label label(&window, "Label1");
    label.SetCaption("Sound & Light && More");
    // A single ampersand is taken out and marks the next character, here a space, so two spaces
    // are left between the words. The doubled one is shown as one.
    EXPECT_EQ(label.ShownText(), "Sound  Light & More");
    label.SetUseMnemonic(false);
    EXPECT_EQ(label.ShownText(), "Sound & Light && More");
    // Caption gives back the text as it was set, whatever ShownText makes of it.
    EXPECT_EQ(label.Caption(), "Sound & Light && More");
}

TEST_F(Forms, KeyPreviewSeesTheKeyBeforeTheControlAndCanSwallowIt) {
    LogWnd w;
    w.SetKeyPreview(true);
    w.swallowKeyCode = pf::vbKeyDown;
    w.Show();
    w.NameTxt.SetFocus();
    pf::user::Key(w, pf::vbKeyUp);
    pf::user::Key(w, pf::vbKeyDown);
    pf::user::Key(w, pf::vbKeyTab, pf::vbShiftMask);
    // Up (38) reaches the form and then the box. Down (40) is zeroed by the form, so no "box down
    // 40" follows. Shift+Tab reaches the form with shift 1, but the box gets no KeyDown for it.
    EXPECT_EQ(w.log, (std::vector<std::string>{"Load", "form down 38 shift 0", "box down 38", "form down 40 shift 0",
                                               "form down 9 shift 1"}));
}

// The keys held for a stroke are let go after it: a later press, in this
// test or the next, finds no key down.
TEST_F(Forms, AStrokeWithShiftAndCtrlLeavesNoKeyHeld) {
    LogWnd w;
    w.Show();
    w.NameTxt.SetFocus();
    // The Shift key is itself the key struck while Shift and Ctrl are held, so Shift is in play
    // twice and must still end up released.
    pf::user::Key(w, pf::vbKeyShift, pf::vbShiftMask | pf::vbCtrlMask);
    EXPECT_EQ(pf::ModifierKeys(), 0);
}

TEST_F(Forms, KeyPressCharacterIsReplacedOrSwallowedBeforeTheTextBoxGetsIt) {
    LogWnd w;
    w.SetKeyPreview(true);
    w.Show();
    w.NameTxt.SetFocus();
    pf::user::Type(w, "axb");
    // The form turns 'a' into 'A', drops 'x' and leaves 'b' alone, so three keystrokes make two
    // characters. This needs KeyPreview, without which Form_KeyPress is not asked.
    EXPECT_EQ(w.NameTxt.Text(), "Ab");
}

TEST_F(Forms, WithoutKeyPreviewOnlyTheControlSeesTheKey) {
    LogWnd w;
    w.Show();
    w.NameTxt.SetFocus();
    pf::user::Key(w, pf::vbKeyF1 + 4);
    // 116 is the code of F5, vbKeyF1 (112) plus 4. A function key makes no character, so no "box
    // press" entry follows the key down.
    EXPECT_EQ(w.log, (std::vector<std::string>{"Load", "box down 116"}));
}

TEST_F(Forms, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
    LogWnd w;
    w.OKBtn.SetDefault(true);
    w.CancelBtn.SetCancel(true);
    w.Show();
    w.NameTxt.SetFocus();
    pf::user::Key(w, pf::vbKeyReturn);
    pf::user::Key(w, pf::vbKeyEscape);
    // The absence of "box down 13" and "box down 27" matters as much as the clicks: the buttons
    // take both keys before the text box's KeyDown would run.
    EXPECT_EQ(w.log, (std::vector<std::string>{"Load", "OK", "Cancel"}));
}

TEST_F(Forms, EnterInAMultiLineBoxStartsANewLineInsteadOfPressingTheDefault) {
    LogWnd w;
    w.OKBtn.SetDefault(true);
    w.NameTxt.SetMultiLine(true);
    w.Show();
    w.NameTxt.SetFocus();
    pf::user::Type(w, "ab\rc");
    // The carriage return typed is stored as the pair CR LF. The 'a' stays small because
    // KeyPreview is off here and Form_KeyPress never gets to change it.
    EXPECT_EQ(w.NameTxt.Text(), "ab\r\nc");
    // 99 is the character 'c'. With it as the last entry, no "OK" was logged after the Enter, so
    // the default button was not pressed late either.
    EXPECT_EQ(w.log.back(), "box press 99");
}

TEST_F(Forms, CloseBoxAndUnloadTellQueryUnloadWhoClosesAndMayBeCancelled) {
    LogWnd w;
    w.Show();
    // Any nonzero value cancels; -1 is the number the Basic-style True has.
    w.cancelQuery = -1;
    pf::user::CloseBox(w);
    EXPECT_TRUE(w.Loaded());
    EXPECT_TRUE(w.Visible());
    w.cancelQuery = 0;
    EXPECT_TRUE(w.Unload());
    EXPECT_FALSE(w.Loaded());
    EXPECT_FALSE(w.Visible());
    // Mode 0 is the close box and mode 1 is the program's own Unload. The cancelled close leaves
    // only its query in the log, since Form_Unload runs just for a close that was allowed.
    EXPECT_EQ(w.log, (std::vector<std::string>{"Load", "QueryUnload 0", "QueryUnload 1", "Unload"}));
}

TEST_F(Forms, MousePositionsArriveInTwipsOfTheScale) {
    LogWnd w;
    w.Show();
    // All positions here are multiples of 15 twips, that is whole pixels, so they come back
    // unchanged after the trip through pixels: 1500,300 is pixel 100,20.
    pf::user::MouseDown(w, pf::vbRightButton, pf::vbCtrlMask, 1500, 300);
    // With the top of the scale at 1000, a y of 1030 lies 30 twips, or 2 pixels, below the upper
    // edge. The event must report 1030 and not 30.
    w.SetScaleTop(1000);
    pf::user::MouseDown(w, pf::vbLeftButton, 0, 45, 1030);
    EXPECT_EQ(w.log, (std::vector<std::string>{"Load", "mouse 2 2 1500,300", "mouse 1 0 45,1030"}));
}

TEST_F(Forms, FocusMovesWithGotAndLostFocus) {
    LogWnd w;
    w.NameTxt.GotFocus = [&w] { w.log.push_back("box got"); };
    w.NameTxt.LostFocus = [&w] { w.log.push_back("box lost"); };
    w.Show();
    w.NameTxt.SetFocus();
    w.OKBtn.SetFocus();
    // "box got" appears once although the box is first in the tab order and SetFocus names it
    // again: setting the focus where it already is fires nothing.
    EXPECT_EQ(w.log, (std::vector<std::string>{"Load", "box got", "box lost"}));
    // The button has no focus handlers in this window, so the log cannot show where the focus went
    // and ActiveControl has to.
    EXPECT_EQ(w.ActiveControl(), &w.OKBtn);
}

TEST_F(Forms, ShownWindowIsTheActiveWindow) {
    LogWnd w("DisplayWnd");
    w.Show();
    w.NameTxt.SetFocus();
    EXPECT_EQ(pf::ActiveFormName(), "DisplayWnd");
    EXPECT_EQ(pf::ActiveControlName(), "NameTxt");
}

// With no window manager to do it, the program itself hands the activation
// back when the active window goes: hidden or unloaded, to the window active
// before it that is still shown.
TEST_F(Forms, HidingTheActiveWindowActivatesTheOneActiveBefore) {
    // The names passed in matter: ActiveFormName answers with them, which is how the three windows
    // of one class are told apart.
    LogWnd main("DisplayWnd"), other("SearchWnd"), progress("ProgressWnd");
    main.Show();
    other.Show();
    other.Hide();
    EXPECT_EQ(pf::ActiveFormName(), "DisplayWnd");
    progress.Show();
    other.Show();
    // Showing a window that is already visible activates it again. The order of activation is now
    // main, other, progress, so unloading progress must give way to other and not to main.
    progress.Show();
    progress.Unload();
    EXPECT_EQ(pf::ActiveFormName(), "SearchWnd");
    main.Hide();  // not the active one: the activation stays
    EXPECT_EQ(pf::ActiveFormName(), "SearchWnd");
    other.Unload();
    // Main is hidden and progress unloaded by now, so no shown window is left to take over and the
    // name is empty.
    EXPECT_EQ(pf::ActiveFormName(), "");
}

// An unloaded window is shown again as a new one, as on the desktop: a
// window manager that took the old one's withdrawal after its new showing
// would leave it unmapped. Its controls, place and activation come back.
TEST_F(Forms, UnloadedWindowShownAgainIsANewWindowWithItsControls) {
    LogWnd main("DisplayWnd"), reports("ReportsWnd");
    main.Show();
    reports.Show();
    const int64_t first = reports.hWnd();
    EXPECT_NE(first, 0);
    reports.Move(600, 900, 5000, 3000);
    reports.Unload();
    // The handle is 0 as long as the window is unloaded. A caller that kept the old number must
    // ask again after the next Show, because the new window has another one.
    EXPECT_EQ(reports.hWnd(), 0);
    EXPECT_EQ(pf::ActiveFormName(), "DisplayWnd");
    reports.Show();
    EXPECT_NE(reports.hWnd(), 0);
    EXPECT_NE(reports.hWnd(), first);
    EXPECT_TRUE(reports.Visible());
    EXPECT_EQ(pf::ActiveFormName(), "ReportsWnd");
    // The place set by Move before the Unload is held by the form object and not by the window
    // that was destroyed, so it applies to the new one.
    EXPECT_EQ(reports.Left(), 600);
    EXPECT_EQ(reports.Width(), 5000);
    reports.NameTxt.SetText("kept");
    reports.NameTxt.SetFocus();
    EXPECT_EQ(pf::ActiveControlName(), "NameTxt");
    EXPECT_EQ(reports.NameTxt.Text(), "kept");
}

// A window unloaded and shown again starts as its first showing did: the
// focus goes to the first control of the tab order, whose GotFocus runs
// again, not back to the control the user left it in.
TEST_F(Forms, AWindowShownAgainAfterItsUnloadGetsTheFocusOfItsFirstShowing) {
    LogWnd main("DisplayWnd"), range("RangeWnd");
    range.NameTxt.GotFocus = [&range] { range.log.push_back("box got"); };
    main.Show();
    for (int showing = 1; showing <= 2; ++showing) {
        // The log is cleared for each round, so both showings are compared with the same two
        // entries: Load runs again, and the box gets the focus again.
        range.log.clear();
        range.Show();
        EXPECT_EQ(pf::ActiveControlName(), "NameTxt") << "showing " << showing;
        EXPECT_EQ(range.log, (std::vector<std::string>{"Load", "box got"})) << "showing " << showing;
        // Moves the focus off the first control before the unload. Without this step a window that
        // wrongly kept its old focus would pass the second round too.
        range.OKBtn.SetFocus();
        ASSERT_EQ(pf::ActiveControlName(), "OKBtn");
        range.Unload();
    }
}

// Outer size and inside: the frame stand-ins make the program's own formulas
// (outer minus frame, caption and menu) give the true inside.
struct FrameCase {
    // Names the parameterised test, so it must be unique in the list and hold only letters, digits
    // or underscores.
    const char* name;
    pf::BorderStyle border;
    bool caption;
    bool menu;
    // Left and right frame edges together. A sizable window loses 8 pixels, or 120 twips, so an
    // outer width of 7500 leaves 7380 inside.
    int insideWidthLoss;   // pixels
    int insideHeightLoss;  // pixels, besides the menu bar
};

class FormFrames : public ShowTables, public ::testing::WithParamInterface<FrameCase> {
protected:
    // The menu bar is one line in the menu font.
    static int HeightLoss(const FrameCase& c) {
        // The menu bar's height is asked for at run time, while insideHeightLoss holds fixed
        // pixels for the frame and the caption.
        return c.insideHeightLoss + (c.menu ? pf::GetSystemMetrics(pf::SM_CYMENU) : 0);
    }
};

TEST_P(FormFrames, InsideIsOuterLessFrameCaptionAndMenu) {
    const FrameCase& c = GetParam();
    pf::Form w("FrameWnd");
    // Declared after the window, so the menu is destroyed first, while the window it belongs to
    // still exists. The pointer stays empty in cases without a menu.
    std::unique_ptr<pf::Menu> menu;
    if (c.menu) menu = std::make_unique<pf::Menu>(&w, "FileMenu", "&File");
    w.SetBorderStyle(c.border);
    w.SetControlBox(c.caption);
    // A title bar goes away only when there is neither a control box nor a caption text, so the
    // case without a title clears both.
    w.SetCaption(c.caption ? "Caption" : "");
    w.Move(0, 0, 7500, 3950);
    w.Show();
    EXPECT_EQ(w.ScaleWidth(), 7500 - c.insideWidthLoss * 15);
    // Worked for SizableNoMenu: 263 pixels less 28 leaves 235, which is 3525 twips. The inside is
    // counted in whole pixels, while Height below still answers the 3950 that was asked for.
    EXPECT_EQ(w.ScaleHeight(), (263 - HeightLoss(c)) * 15);  // 3950 twips are 263 pixels
    EXPECT_EQ(w.Width(), 7500);
    EXPECT_EQ(w.Height(), 3950);
}

// A window designed with its inside: the outer size adds the frame.
TEST_P(FormFrames, DesignedSizeIsTheInsideAndTheOuterAddsFrameCaptionAndMenu) {
    const FrameCase& c = GetParam();
    // The two numbers are the inside size in twips, 312 by 170 pixels. Both divide evenly by 15,
    // so rounding cannot blur the comparison.
    pf::Form w("FrameWnd", 4680, 2550);
    std::unique_ptr<pf::Menu> menu;
    if (c.menu) menu = std::make_unique<pf::Menu>(&w, "FileMenu", "&File");
    w.SetBorderStyle(c.border);
    w.SetControlBox(c.caption);
    w.SetCaption(c.caption ? "Caption" : "");
    w.Move(300, 450);  // a place only: the size stays as designed
    w.Show();
    EXPECT_EQ(w.ScaleWidth(), 4680);
    EXPECT_EQ(w.ScaleHeight(), 2550);
    EXPECT_EQ(w.Width(), 4680 + c.insideWidthLoss * 15);
    // Worked for FixedSingle: the frame takes 6 pixels and the caption 20, so the outer height is
    // 2550 + 26 * 15 = 2940 twips.
    EXPECT_EQ(w.Height(), 2550 + HeightLoss(c) * 15);
    EXPECT_EQ(w.Left(), 300);
}

// The heights are written as frame plus caption: 20 pixels for a normal title bar, 16 for a tool
// window. The last row asks for a caption but has no border, and so loses nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Borders, FormFrames,
    ::testing::Values(FrameCase{"SizableWithMenu", pf::BorderStyle::Sizable, true, true, 8, 8 + 20},
                      FrameCase{"SizableNoMenu", pf::BorderStyle::Sizable, true, false, 8, 8 + 20},
                      FrameCase{"FixedDialogNoTitle", pf::BorderStyle::FixedDialog, false, false, 6, 6},
                      FrameCase{"FixedSingle", pf::BorderStyle::FixedSingle, true, false, 6, 6 + 20},
                      FrameCase{"ToolWindow", pf::BorderStyle::FixedToolWindow, true, false, 6, 6 + 16},
                      FrameCase{"NoBorder", pf::BorderStyle::None, true, false, 0, 0}),
    [](const auto& row) { return std::string(row.param.name); });

// Once shown the window system keeps the outer frame: a caption that comes
// later takes its room from the inside.
TEST_F(Forms, FrameChangedAfterShowingKeepsTheOuterSize) {
    pf::Form w("FrameWnd", 4680, 2550);
    // The window starts without a caption text, so its first showing has no title bar and the
    // inside is the full 2550 twips.
    w.SetDialogStyle();
    w.Show();
    const int outer = w.Height();
    w.SetCaption("Now with a caption");
    EXPECT_EQ(w.Height(), outer);
    // The new title bar takes 20 pixels, 300 twips, and leaves 2250 inside.
    EXPECT_EQ(w.ScaleHeight(), 2550 - 20 * 15);
}

// The worksheet takes its inside from the outer height by the system's
// metrics: they agree with a shown main window whatever its own font.
TEST_F(Forms, SystemMetricsGiveTheCaptionAndMenuEstimateOfTheWorksheet) {
    EXPECT_EQ(pf::ScreenTwipsPerPixelX(), 15);
    EXPECT_EQ(pf::ScreenTwipsPerPixelY(), 15);
    const int estimate = pf::GetSystemMetrics(pf::SM_CXEDGE) + pf::GetSystemMetrics(pf::SM_CXSIZE) +
                         pf::GetSystemMetrics(pf::SM_CYMENU) + 2 * pf::GetSystemMetrics(pf::SM_CXFRAME);
    // With the menu bar taken off, 28 pixels remain: the same 8 of frame and 20 of caption as in
    // the sizable rows of FormFrames.
    EXPECT_EQ(estimate - pf::GetSystemMetrics(pf::SM_CYMENU), 8 + 20);
    pf::Form w("MainWnd", 9000, 6000);
    // A font larger than usual, so the test would fail if the menu bar took its height from the
    // window's font instead of the menu font.
    w.SetFont(pf::FontSpec{"Arial", 12});
    pf::Menu file(&w, "FileMenu", "&File");
    w.Show();
    EXPECT_EQ(w.Height() - w.ScaleHeight(), estimate * 15);
}

class PaintWnd : public pf::Form {
public:
    PaintWnd() : Form("PaintWnd") {
        SetBackColor(0xFFFFFF);
        Move(0, 0, 3000, 2000);
    }
    int paints = 0;
    int resizes = 0;

protected:
    void Form_Paint() override {
        ++paints;
        Surface().SetPenColor(0x0000FF);
        // 150 twips is pixel 10 in both directions. Tests read this point back to see whether the
        // image is still there.
        Surface().SetPoint(150, 150, 0x0000FF);
    }
    void Form_Resize() override { ++resizes; }
};

// A window whose paint relabels its button and refreshes it, as the
// toolbar's paint does with its buttons.
class RelabelWnd : public pf::Form {
public:
    RelabelWnd() : Form("RelabelWnd") {
        Move(0, 0, 4000, 3000);
        Btn.Move(120, 1200, 1200, 375);
    }
    pf::CommandButton Btn{this, "Btn"};
    int paints = 0;

protected:
    void Form_Paint() override {
        ++paints;
        Surface().SetPoint(150, 150, 0x0000FF);
        // The caption changes at each paint, so the button really has something new to show and
        // the refresh cannot be skipped as needless.
        Btn.SetCaption("Paint " + std::to_string(paints));
        Btn.Refresh();
    }
};

// The button is painted once the window's paint has ended, not inside it,
// where the toolkit refuses the paint ("Recursive repaint detected").
TEST_F(Forms, ARefreshAskedWhileTheWindowPaintsComesAfterThePaint) {
    ToolkitWarnings warnings;
    RelabelWnd w;
    w.Show();
    pf::DoEvents();
    w.Refresh();
    pf::DoEvents();
    // One paint for the first showing and one for Refresh. A higher count would mean that
    // relabelling the button paints the window again, which would then go on without end.
    EXPECT_EQ(w.paints, 2);
    EXPECT_EQ(warnings.Seen(), std::vector<std::string>{});
}

TEST_F(Forms, PaintRunsWhenTheWindowFirstShowsAndOnRefreshAndKeepsItsImage) {
    PaintWnd w;
    w.Show();
    pf::DoEvents();
    EXPECT_EQ(w.paints, 1);
    EXPECT_EQ(w.resizes, 1);
    w.Refresh();
    // Checked without DoEvents in between: Refresh paints before it returns, while the paints
    // after Show and SetWidth are waited for.
    EXPECT_EQ(w.paints, 2);
    EXPECT_EQ(w.Surface().ReadPixel(150, 150), 0x0000FF);
    w.SetWidth(4500);
    pf::DoEvents();
    EXPECT_EQ(w.resizes, 2);
    EXPECT_EQ(w.paints, 3);
    EXPECT_EQ(w.Surface().ReadPixel(150, 150), 0x0000FF);
}

// A window closed or hidden has the windows it lay over painted again, so
// that they show what changed under it (a worksheet after Search & Replace);
// one beside it is left alone.
TEST_F(Forms, HidingOrClosingAWindowPaintsTheWindowsItLayOver) {
    PaintWnd below, aside;
    // Aside starts at 6000,4500. Below ends at 3000,2000 and over covers 600,600 to 3600,2600, so
    // over overlaps below and never touches aside.
    aside.Move(6000, 4500, 1500, 1000);
    below.Show();
    aside.Show();
    LogWnd over("OverWnd");
    over.Move(600, 600, 3000, 2000);
    over.Show();
    pf::DoEvents();
    // Counted only after DoEvents, so that the paints of the first showings are done and cannot be
    // mistaken for those caused by hiding.
    const int belowBefore = below.paints, asideBefore = aside.paints;
    over.Hide();
    pf::DoEvents();
    EXPECT_EQ(below.paints, belowBefore + 1);
    over.Show();
    pf::DoEvents();
    over.Unload();
    pf::DoEvents();
    // Two in all: one for Hide and one for Unload. Showing over again in between adds none, since
    // it uncovers nothing.
    EXPECT_EQ(below.paints, belowBefore + 2);
    EXPECT_EQ(aside.paints, asideBefore);
}

class ShortcutWnd : public pf::Form {
public:
    ShortcutWnd() : Form("ShortcutWnd") {
        OpenItem.Click = [this] { ++opened; };
        // The form sees the keys sent to Box only with this on, and keys is how the tests tell a
        // shortcut taken by the menu from a key passed on.
        SetKeyPreview(true);
    }
    int opened = 0;
    std::vector<int> keys;
    pf::Menu FileMenu{this, "FileMenu", "&File"};
    // Needs FileMenu built before it, since it takes its address as parent. The order of these
    // members is also the order of construction.
    pf::Menu OpenItem{&FileMenu, "OpenItem", "&Open...", "Ctrl+O"};
    pf::TextBox Box{this, "Box"};

protected:
    void Form_KeyDown(int& keyCode, int) override { keys.push_back(keyCode); }
};

TEST_F(Forms, MenuShortcutActsOnlyWhileItsItemIsEnabled) {
    ShortcutWnd w;
    w.Show();
    w.Box.SetFocus();
    pf::SendKeys("^o");
    pf::DoEvents();
    EXPECT_EQ(w.opened, 1);
    EXPECT_TRUE(w.keys.empty());
    w.OpenItem.SetEnabled(false);
    pf::SendKeys("^o");
    pf::DoEvents();
    EXPECT_EQ(w.opened, 1);
    // 79 is the letter O. With its item disabled the shortcut is no longer taken by the menu, and
    // the stroke goes on to the form as an ordinary key.
    EXPECT_EQ(w.keys, (std::vector<int>{79}));
}

// As on the desktop, a shortcut first clicks its menu's title, whose
// handler may enable the item; the item then acts, not the edit line's own key.
TEST_F(Forms, MenuShortcutClicksItsMenuTitleFirst) {
    ShortcutWnd w;
    int titleClicks = 0;
    w.FileMenu.Click = [&] {
        ++titleClicks;
        // The title's handler runs before the item's state is looked at, so enabling the item here
        // is in time for the same keystroke.
        w.OpenItem.SetEnabled(true);
    };
    w.OpenItem.SetEnabled(false);
    w.Show();
    w.Box.SetFocus();
    pf::SendKeys("^o");
    pf::DoEvents();
    EXPECT_EQ(titleClicks, 1);
    EXPECT_EQ(w.opened, 1);
    EXPECT_TRUE(w.keys.empty());
    // Other keys leave the title alone.
    pf::SendKeys("a");
    pf::DoEvents();
    EXPECT_EQ(titleClicks, 1);
}

// ---- controls

class ControlsWnd : public pf::Form {
public:
    ControlsWnd() : Form("ControlsWnd") {
        Option1.Click = [this] { log.push_back("Option1"); };
        Option2.Click = [this] { log.push_back("Option2"); };
        Inner1.Click = [this] { log.push_back("Inner1"); };
        Inner2.Click = [this] { log.push_back("Inner2"); };
        Check.Click = [this] { log.push_back("Check " + std::to_string(Check.Value())); };
        Bar.Change = [this] { log.push_back("Change " + std::to_string(Bar.Value())); };
        Bar.Scroll = [this] { log.push_back("Scroll " + std::to_string(Bar.Value())); };
        Caption.Click = [this] { log.push_back("Label"); };
    }
    std::vector<std::string> log;
    pf::OptionButton Option1{this, "Option1"};
    pf::OptionButton Option2{this, "Option2"};
    // A frame is a container of its own: Inner1 and Inner2 form one option group, and Option1 and
    // Option2, placed on the window, another.
    pf::Frame Group{this, "Group"};
    pf::OptionButton Inner1{&Group, "Inner1"};
    pf::OptionButton Inner2{&Group, "Inner2"};
    pf::CheckBox Check{this, "Check"};
    pf::VScrollBar Bar{this, "Bar"};
    pf::Label Caption{this, "Caption"};
};

using Controls = ShowTables;

TEST_F(Controls, OptionSelectedByCodeFiresClickAndClearsOnlyItsOwnContainer) {
    ControlsWnd w;
    w.Inner2.SetValue(true);
    w.Option1.SetValue(true);
    w.Option2.SetValue(true);
    w.Option2.SetValue(true);  // already selected: no second Click
    EXPECT_FALSE(w.Option1.Value());
    EXPECT_TRUE(w.Option2.Value());
    // Inner2 was selected first and survives both selections outside its frame. Only the click on
    // Inner1, its neighbour in the same frame, clears it.
    EXPECT_TRUE(w.Inner2.Value());
    pf::user::Click(w.Inner1);
    EXPECT_FALSE(w.Inner2.Value());
    EXPECT_EQ(w.log, (std::vector<std::string>{"Inner2", "Option1", "Option2", "Inner1"}));
}

TEST_F(Controls, CheckBoxClickFiresOnEveryChangeFromCodeOrUser) {
    ControlsWnd w;
    w.Check.SetValue(pf::vbGrayed);
    w.Check.SetValue(pf::vbGrayed);
    pf::user::Click(w.Check);  // grey to checked
    pf::user::Click(w.Check);  // checked to clear
    // Setting grey (2) twice logs it once. The user's clicks then go from 2 to 1 and from 1 to 0;
    // 3 is outside the range and raises an error.
    EXPECT_EQ(w.log, (std::vector<std::string>{"Check 2", "Check 1", "Check 0"}));
    EXPECT_THROW(w.Check.SetValue(3), pf::RtError);
}

TEST_F(Controls, ScrollBarChangeFiresForCodeAndUserButNotDuringAThumbDrag) {
    ControlsWnd w;
    w.Bar.SetMin(0);
    w.Bar.SetMax(100);
    w.Bar.SetLargeChange(10);
    w.Bar.SetValue(5);
    w.Bar.SetValue(5);
    pf::user::ScrollStep(w.Bar, 2);
    pf::user::DragThumb(w.Bar, 40);
    // Setting 5 again is silent. The step of 2 pages by LargeChange, from 5 to 15, and the drag
    // reports Scroll while the thumb moves, then a single Change when it is let go.
    EXPECT_EQ(w.log, (std::vector<std::string>{"Change 5", "Change 15", "Scroll 40", "Change 40"}));
}

TEST_F(Controls, ScrollBarWithMaxBelowMinRunsTheOtherWay) {
    ControlsWnd w;
    w.Bar.SetMin(10);
    w.Bar.SetMax(0);
    w.Bar.SetValue(5);
    pf::user::ScrollStep(w.Bar, 1);
    // A small step forward goes towards Max, which is 0 here, so 5 becomes 4. The valid range is
    // still 0 to 10, and 11 raises error 380.
    EXPECT_EQ(w.Bar.Value(), 4);
    EXPECT_EQ(RaisedError([&] { w.Bar.SetValue(11); }), 380);
}

TEST_F(Controls, LabelClickComesFromThePressAndRelease) {
    ControlsWnd w;
    w.Show();
    pf::user::Click(w.Caption);
    EXPECT_EQ(w.log, (std::vector<std::string>{"Label"}));
}

class ArrayWnd : public pf::Form {
public:
    ArrayWnd() : Form("ArrayWnd") {
        // Wire also covers elements loaded later: element 5 in the test reports its changes
        // without being wired again. The index is captured by value, so each handler keeps its
        // own.
        Field.Wire([this](pf::TextBox& box, int i) { box.Change = [this, i] { changed.push_back(i); }; });
    }
    std::vector<int> changed;
    pf::ControlArray<pf::TextBox> Field{this, "Field", 0, 2};
};

TEST_F(Controls, ControlArrayElementsShareOneHandlerWithTheirIndex) {
    ArrayWnd w;
    w.Field[0].Move(100, 200, 1000, 300);
    w.Field.Load(5);
    w.Field[2].SetText("a");
    w.Field[5].SetText("b");
    EXPECT_EQ(w.changed, (std::vector<int>{2, 5}));
    // Only element 0 was moved, so the 200 shows that a loaded element takes its place from there.
    // It starts hidden, and the caller has to make it visible.
    EXPECT_EQ(w.Field[5].Top(), 200);
    EXPECT_FALSE(w.Field[5].Visible());
    EXPECT_EQ(w.FindControl("Field", 5), &w.Field[5]);
    // Indexes may have gaps: 3 was never loaded although 5 was, so asking for it raises an error,
    // as does loading 5 a second time.
    EXPECT_THROW(w.Field[3], pf::RtError);
    EXPECT_THROW(w.Field.Load(5), pf::RtError);
}

TEST_F(Controls, MultiLineBoxReportsTheLinesItShows) {
    LogWnd w;
    w.NameTxt.SetMultiLine(true);
    w.NameTxt.SetScrollBars(2);
    w.NameTxt.Move(0, 0, 1500, 1000);
    w.NameTxt.SetText("first line of words that wraps\r\nsecond");
    const int n = w.NameTxt.LineCount();
    // The first paragraph must wrap into at least two lines, plus one for "second"; otherwise the
    // joining below would prove nothing about wrapping.
    ASSERT_GE(n, 3);
    std::string joined;
    for (int i = 0; i < n - 1; ++i) joined += w.NameTxt.DisplayedLine(i);
    // The pieces join without loss, so a wrapped line keeps the space it was broken at, and the
    // hard line break is not part of the text returned.
    EXPECT_EQ(joined, "first line of words that wraps");
    EXPECT_EQ(w.NameTxt.DisplayedLine(n - 1), "second");
}

TEST_F(Controls, SelectionCountsTheLineBreakAsTwoCharacters) {
    LogWnd w;
    w.NameTxt.SetMultiLine(true);
    w.NameTxt.SetText("ab\r\ncd");
    // Counting from 0, a and b are at 0 and 1, the CR at 2 and the LF at 3, so 'c' is at 4.
    w.NameTxt.SetSelStart(4);
    w.NameTxt.SetSelLength(2);
    EXPECT_EQ(w.NameTxt.SelText(), "cd");
    EXPECT_EQ(w.NameTxt.SelStart(), 4);
}

// ---- modal windows

class InnerWnd : public pf::Form {
public:
    InnerWnd(std::vector<std::string>& log) : Form("InnerWnd"), log_(log) {
        OKBtn.Click = [this] {
            log_.push_back("inner OK");
            Unload();
        };
    }
    pf::CommandButton OKBtn{this, "OKBtn"};

private:
    // Held by reference, so the vector must outlive the window. The tests declare it first for
    // that reason.
    std::vector<std::string>& log_;
};

class OuterWnd : public pf::Form {
public:
    OuterWnd(std::vector<std::string>& log) : Form("OuterWnd"), log_(log) {
        OpenBtn.Click = [this] {
            InnerWnd inner(log_);
            // Does not return until the inner window is unloaded, so the local object lives for
            // the whole time it is on screen and the next line logs after "inner OK".
            inner.Show(pf::vbModal);
            log_.push_back("inner closed");
            // Hiding a modal window ends its Show as unloading does, and control goes back to the
            // test.
            Hide();
        };
    }
    pf::CommandButton OpenBtn{this, "OpenBtn"};

private:
    std::vector<std::string>& log_;
};

using ModalWindows = ShowTables;

TEST_F(ModalWindows, AModalWindowOpensAnotherAndBothReturnInOrder) {
    std::vector<std::string> log;
    // Queued before Show, which blocks. Each modal window takes the next script in the queue as it
    // opens: the first clicks OpenBtn, and while that click is still running the second closes the
    // inner window.
    pf::script::QueueModal([](pf::Form& f) { pf::user::Click(*f.FindControl("OpenBtn")); });
    pf::script::QueueModal([](pf::Form& f) { pf::user::Click(*f.FindControl("OKBtn")); });
    OuterWnd outer(log);
    outer.Show(pf::vbModal);
    log.push_back("outer closed");
    EXPECT_EQ(log, (std::vector<std::string>{"inner OK", "inner closed", "outer closed"}));
    EXPECT_EQ(pf::script::ModalWindows(), (std::vector<std::string>{"OuterWnd", "InnerWnd"}));
    EXPECT_FALSE(outer.Visible());
}

TEST_F(ModalWindows, UnscriptedModalWindowFailsTheTestAndReturns) {
    std::vector<std::string> log;
    InnerWnd w(log);
    EXPECT_NONFATAL_FAILURE(w.Show(pf::vbModal), "Unscripted question: modal window: InnerWnd");
    EXPECT_FALSE(w.Visible());
}

TEST_F(ModalWindows, ShowingAVisibleWindowModallyIsError400) {
    std::vector<std::string> log;
    InnerWnd w(log);
    // Shown without vbModal first, so the second call meets a visible window and raises its error
    // instead of waiting for a close.
    w.Show();
    EXPECT_EQ(RaisedError([&] { w.Show(pf::vbModal); }), 400);
}

// ---- menus

class MenuWnd : public pf::Form {
public:
    MenuWnd() : Form("MenuWnd") {
        FileMenu.Click = [this] { log.push_back("File drops"); };
        OpenItem.Click = [this] { log.push_back("Open"); };
        WidenItem.Click = [this] { log.push_back("Widen"); };
        // Keeps the context menu off the menu bar. PopupMenu can still open it, and its items
        // work.
        Context.SetVisible(false);
        Recent.Wire(
            [this](pf::Menu& m, int i) { m.Click = [this, i] { log.push_back("Recent " + std::to_string(i)); }; });
    }
    std::vector<std::string> log;
    pf::Menu FileMenu{this, "FileMenu", "&File"};
    pf::Menu OpenItem{&FileMenu, "OpenItem", "&Open...", "Ctrl+O"};
    pf::ControlArray<pf::Menu> Recent{&FileMenu, "RecentItem", 0, 0};
    pf::Menu QuitItem{&FileMenu, "QuitItem", "E&xit", "Ctrl+Q"};
    pf::Menu Context{this, "ContextMenu", "Context Menu"};
    pf::Menu WidenItem{&Context, "ContextWidenItem", "Widen this column"};
};

using Menus = ShowTables;

TEST_F(Menus, DisabledItemDoesNothingAndEnabledItemRunsItsClick) {
    MenuWnd w;
    w.OpenItem.SetEnabled(false);
    pf::user::ChooseMenu(w.OpenItem);
    w.OpenItem.SetEnabled(true);
    pf::user::ChooseMenu(w.OpenItem);
    // A single entry: the first choice, made while the item was disabled, left no trace.
    EXPECT_EQ(w.log, (std::vector<std::string>{"Open"}));
}

TEST_F(Menus, PopupOfAHiddenMenuRunsTheChosenItemBeforeReturning) {
    MenuWnd w;
    // The answer has to be queued beforehand, because PopupMenu returns only after the choice has
    // been made and its Click has run.
    pf::script::QueuePopupChoice("ContextWidenItem");
    w.PopupMenu(w.Context, 1590, 800);
    w.log.push_back("returned");
    EXPECT_EQ(w.log, (std::vector<std::string>{"Widen", "returned"}));
    EXPECT_EQ(pf::script::PopupMenus(), (std::vector<std::string>{"ContextMenu"}));
}

TEST_F(Menus, ItemArrayGrowsAfterItsLastElement) {
    MenuWnd w;
    w.Recent.Load(1);
    w.Recent[1].SetCaption("2 Show.qw3");
    pf::script::QueuePopupChoice("RecentItem", 1);
    w.PopupMenu(w.FileMenu, 0, 0);
    // Opening the menu fires the title's own Click first, then the chosen element's. Element 1
    // answers with its index although it was loaded after Wire ran.
    EXPECT_EQ(w.log, (std::vector<std::string>{"File drops", "Recent 1"}));
}

}  // namespace

}  // namespace form_test
