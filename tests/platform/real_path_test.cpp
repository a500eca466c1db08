// tests/platform/real_path_test.cpp: windows on the toolkit's own road. The
// mouse enters through the window and reaches the widget under the point,
// keys go where the toolkit's focus is, and message boxes and dialogs are
// real ones answered by keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/drawing/printer.h"
#include "platform/windows/controls.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/menu.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/wheel.h"
#include "support/real_user.h"

namespace real_path_test {

namespace {

// A window that writes the events it gets into a log.
class RealWnd : public pf::Form {
public:
    RealWnd() : Form("RealWnd", 6000, 4000) {
        Notes.Move(120, 120, 3000, 1500);
        Notes.SetMultiLine(true);
        Notes.SetScrollBars(2);
        Notes.MouseMove = [this](int, int, float x, float y) { Log("notes move", x, y); };
        Notes.MouseDown = [this](int, int, float x, float y) { Log("notes down", x, y); };
        Notes.Click = [this] { log.push_back("notes click"); };
    }

    std::vector<std::string> log;
    pf::TextBox Notes{this, "Notes"};

private:
    void Log(const char* what, float x, float y) {
        log.push_back(std::string(what) + " " + std::to_string(static_cast<int>(x)) + "," +
                      std::to_string(static_cast<int>(y)));
    }
};

using TextBoxRealPath = real::RealPath;

}  // namespace

// The toolkit hands the mouse to a multi-line box's viewport, a child of the
// box: its events still come in the box's own twips.
TEST_F(TextBoxRealPath, MouseOverAMultiLineBoxReachesItsEventsInItsTwips) {
    RealWnd w;
    w.Show();
    real::MoveOver(w.Notes, 300, 450);
    real::ClickOn(w.Notes);
    ASSERT_FALSE(w.log.empty());
    EXPECT_EQ(w.log.front(), "notes move 300,450");
    EXPECT_EQ(w.log.back(), "notes click");
    EXPECT_EQ(real::FocusedControlName(), "Notes");
}

// The program's right press on a box decides what a right click does; a box
// without one keeps the toolkit's edit menu.
TEST_F(TextBoxRealPath, RightClickOnABoxWhoseProgramTakesPressesOpensNoEditMenu) {
    RealWnd w;
    pf::TextBox plain{&w, "Plain"};
    plain.Move(120, 1800, 3000, 315);
    w.Show();
    real::ClickOn(w.Notes, pf::vbRightButton);
    EXPECT_FALSE(w.log.empty());
    EXPECT_TRUE(real::OpenMenuItems().empty());
    real::ClickOn(plain, pf::vbRightButton);
    EXPECT_FALSE(real::OpenMenuItems().empty());
    real::Key(pf::vbKeyEscape);
}

namespace {
using ButtonRealPath = real::RealPath;
}  // namespace

// No installed font has the symbol face's glyphs: a button captioned in it
// shows the platform's own, and its caption is kept as given.
TEST_F(ButtonRealPath, CaptionInTheSymbolFaceShowsItsGlyph) {
    RealWnd w;
    pf::CommandButton check{&w, "CheckBtn"};
    pf::CommandButton letter{&w, "LetterBtn"};
    check.Move(3300, 120, 450, 300);
    check.SetFont(pf::FontSpec{"Marlett", 11.25});
    check.SetCaption("a");
    letter.Move(3300, 600, 450, 300);
    letter.SetCaption("a");
    w.Show();
    EXPECT_EQ(check.Caption(), "a");
    EXPECT_EQ(real::ButtonTextShown(check), "");
    EXPECT_GT(real::ButtonInkShown(check), 10);
    EXPECT_EQ(real::ButtonTextShown(letter), "a");
    pf::CommandButton blank{&w, "BlankBtn"};
    blank.Move(3300, 1080, 450, 300);
    EXPECT_EQ(real::ButtonInkShown(blank), 0);
    // Back in a text face, the caption is text again and the glyph gone.
    check.SetFont(pf::FontSpec{"Arial", 9.75});
    EXPECT_EQ(real::ButtonTextShown(check), "a");
}

namespace {

// A window whose own keys, default button and mouse are logged.
class KeyWnd : public pf::Form {
public:
    KeyWnd() : Form("KeyWnd", 6000, 2400) {
        NameTxt.Move(120, 120, 3000, 315);
        OKBtn.Move(3300, 120, 1200, 375);
        OKBtn.SetCaption("OK");
        OKBtn.SetDefault(true);
        OKBtn.Click = [this] { log.push_back("OK"); };
    }

    std::vector<std::string> log;
    pf::TextBox NameTxt{this, "NameTxt"};
    pf::CommandButton OKBtn{this, "OKBtn"};

protected:
    void Form_KeyDown(int& keyCode, int) override { log.push_back("form down " + std::to_string(keyCode)); }
    void Form_KeyPress(int& keyAscii) override { log.push_back("form press " + std::to_string(keyAscii)); }
    // A press on the window's inside hands the focus to the name box, as the
    // worksheet does with its edit line.
    void Form_MouseDown(int, int, float, float) override {
        log.push_back("inside down");
        NameTxt.SetFocus();
    }
};

using DialogKeysRealPath = real::RealPath;

}  // namespace

namespace {

// A dialog whose first control, in tab order, is a button: its Cancel when it
// has one, else a plain one.
class DialogWnd : public pf::Form {
public:
    explicit DialogWnd(bool cancelButton) : Form("DialogWnd", 6000, 2400) {
        FirstBtn.Move(120, 120, 1200, 375);
        FirstBtn.SetCaption(cancelButton ? "Cancel" : "Apply");
        FirstBtn.SetCancel(cancelButton);
        FirstBtn.Click = [this] { pressed.push_back(FirstBtn.Caption()); };
        NameTxt.Move(120, 720, 3000, 315);
        OKBtn.Move(3300, 120, 1200, 375);
        OKBtn.SetCaption("OK");
        OKBtn.SetDefault(true);
        OKBtn.Click = [this] { pressed.push_back("OK"); };
    }

    std::vector<std::string> pressed;
    pf::CommandButton FirstBtn{this, "FirstBtn"};
    pf::TextBox NameTxt{this, "NameTxt"};
    pf::CommandButton OKBtn{this, "OKBtn"};
};

struct DialogKeyCase {
    const char* name;
    bool cancelButton;
    std::vector<std::pair<int, int>> keys;  // key codes with their shift, to the focus
    const char* typed;                      // into the name box first, when given
    std::vector<std::string> pressed;
};

void PrintTo(const DialogKeyCase& c, std::ostream* os) { *os << c.name; }

class DialogKeys : public real::RealPath, public ::testing::WithParamInterface<DialogKeyCase> {};

}  // namespace

// Escape presses the window's Cancel button and does nothing in a window
// without one; Enter presses the default button, or a button the user moved
// the focus to, but not the first button the window's opening focused. The
// window stays shown: only its buttons' handlers close it.
TEST_P(DialogKeys, PressOnlyTheButtonsTheyName) {
    const DialogKeyCase& c = GetParam();
    DialogWnd w(c.cancelButton);
    w.Show();
    ASSERT_EQ(real::FocusedControlName(), "FirstBtn");
    if (c.typed) {
        real::ClickOn(w.NameTxt);
        real::Type(c.typed);
    }
    for (const auto& [key, shift] : c.keys) real::Key(key, shift);
    EXPECT_EQ(w.pressed, c.pressed);
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(w.Loaded());
    if (c.typed) {
        EXPECT_EQ(w.NameTxt.Text(), c.typed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeys,
    ::testing::Values(
        DialogKeyCase{"EscapeWithoutACancelButton", false, {{pf::vbKeyEscape, 0}}, "Fnote", {}},
        DialogKeyCase{"EscapeOnTheFirstButtonWithoutACancelButton", false, {{pf::vbKeyEscape, 0}}, nullptr, {}},
        DialogKeyCase{"EscapePressesTheCancelButton", true, {{pf::vbKeyEscape, 0}}, "Fnote", {"Cancel"}},
        DialogKeyCase{"EnterAsTheWindowOpensPressesTheDefault", true, {{pf::vbKeyReturn, 0}}, nullptr, {"OK"}},
        DialogKeyCase{"EnterInTheBoxPressesTheDefault", false, {{pf::vbKeyReturn, 0}}, "Fnote", {"OK"}},
        DialogKeyCase{"EnterOnAButtonTabbedToPressesIt",
                      true,
                      {{pf::vbKeyTab, 0}, {pf::vbKeyTab, pf::vbShiftMask}, {pf::vbKeyReturn, 0}},
                      nullptr,
                      {"Cancel"}}),
    [](const auto& row) { return std::string(row.param.name); });

class WheelWnd : public pf::Form {
public:
    WheelWnd() : Form("WheelWnd", 6000, 4000) {
        Bar.Move(5700, 0, 300, 4000);
        Bar.SetMax(100);
        Bar.SetSmallChange(1);
        Bar.SetLargeChange(10);
        Bar.Change = [this] { changes.push_back(Bar.Value()); };
    }
    std::vector<int> changes;
    pf::VScrollBar Bar{this, "Bar"};
};

using WheelRealPath = real::RealPath;

// The wheel over the inside moves the window's scroll bar three steps a
// notch, each through its Change (the worksheet scrolls by rows).
TEST_F(WheelRealPath, TheWheelOverTheInsideMovesTheScrollBarThreeStepsANotch) {
    WheelWnd w;
    w.Show();
    real::Wheel(w, 2000, 2000, -1);
    EXPECT_EQ(w.Bar.Value(), 3);
    EXPECT_EQ(w.changes, (std::vector<int>{1, 2, 3}));
    real::Wheel(w, 2000, 2000, 2);
    EXPECT_EQ(w.Bar.Value(), 0);
}

// Two drawn lists side by side, each with its bar: the left one's bar right
// of it, the right one's left of it (as the Importing window's left list has
// its bar), so that no rule of bar order or nearness finds the list.
class TwoListsWnd : public pf::Form {
public:
    TwoListsWnd() : Form("TwoListsWnd", 6000, 4000) {
        LeftBar.Move(2400, 500, 300, 3000);
        pf::SetWheelArea(LeftBar, 200, 500, 2500, 3000);
        RightBar.Move(3000, 500, 300, 3000);
        pf::SetWheelArea(RightBar, 3000, 500, 2800, 3000);
        for (pf::VScrollBar* bar : {&LeftBar, &RightBar}) bar->SetMax(100);
    }
    pf::VScrollBar LeftBar{this, "LeftBar"};
    pf::VScrollBar RightBar{this, "RightBar"};
};

struct TwoListsCase {
    const char* name;
    int x, y;
    bool leftDisabled;
    int left, right;  // the bars' values after one notch down
};

class TwoListsWheel : public real::RealPath, public ::testing::WithParamInterface<TwoListsCase> {};

TEST_P(TwoListsWheel, TheWheelMovesTheBarOfTheListUnderThePointer) {
    const TwoListsCase& c = GetParam();
    TwoListsWnd w;
    w.LeftBar.SetEnabled(!c.leftDisabled);
    w.Show();
    real::Wheel(w, c.x, c.y, -1);
    EXPECT_EQ(w.LeftBar.Value(), c.left);
    EXPECT_EQ(w.RightBar.Value(), c.right);
}

INSTANTIATE_TEST_SUITE_P(Points, TwoListsWheel,
                         ::testing::Values(TwoListsCase{"LeftList", 1000, 2000, false, 3, 0},
                                           TwoListsCase{"RightList", 4500, 2000, false, 0, 3},
                                           TwoListsCase{"RightListNextToTheLeftListsBar", 3400, 2000, false, 0, 3},
                                           TwoListsCase{"BelowBothLists", 3000, 3800, false, 0, 0},
                                           TwoListsCase{"LeftListWithItsBarDisabled", 1000, 2000, true, 0, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

// A message box owned by the window is a window of its own: Enter answers it
// and reaches neither the window's key events nor its default button.
TEST_F(DialogKeysRealPath, EnterInAMessageBoxAnswersTheBoxAlone) {
    KeyWnd w;
    w.SetKeyPreview(true);
    w.Show();
    w.NameTxt.SetFocus();
    std::string shown;
    real::WhenModalOpens([&] {
        shown = real::MessageBoxText();
        real::Key(pf::vbKeyReturn);
    });
    EXPECT_EQ(pf::MsgBox("Sorry!\r\nThat is not a valid entry.", pf::vbOKCancel), pf::vbOK);
    EXPECT_EQ(shown, "Sorry!\r\nThat is not a valid entry.");
    EXPECT_EQ(w.log, std::vector<std::string>{});
}

// A box of one short line is still wide enough to show its whole caption.
TEST_F(DialogKeysRealPath, AShortMessageBoxShowsItsWholeCaption) {
    bool wide = false;
    real::WhenModalOpens([&] {
        wide = real::ModalWideForItsTitle();
        real::Key(pf::vbKeyReturn);
    });
    pf::MsgBox("Success!", pf::vbInformation, "Qwendolrake 3 - Search & Replace");
    EXPECT_TRUE(wide);
}

// Typing a name and Enter in the save dialog choose the file; the window
// below sees none of the keys.
TEST_F(DialogKeysRealPath, TypingANameAndEnterInTheSaveDialogChooseTheFileAlone) {
    KeyWnd w;
    w.SetKeyPreview(true);
    w.Show();
    pf::CommonDialog d;
    d.dialogTitle = "Save As";
    d.filter = "Qwendolrake 3|*.qw3";
    d.fileName = Folder() + "Untitled.qw3";
    d.flags = pf::cdlOFNOverwritePrompt;
    real::WhenModalOpens([] {
        real::Key(pf::vbKeyA, pf::vbCtrlMask);
        real::Type("Lear.qw3");
        real::Key(pf::vbKeyReturn);
    });
    d.ShowSave();
    EXPECT_EQ(d.fileName, Folder() + "Lear.qw3");
    EXPECT_EQ(w.log, std::vector<std::string>{});
}

namespace {

// A main window's bar in the program's own window font.
class MenuWnd : public pf::Form {
public:
    MenuWnd() : Form("MenuWnd", 9000, 3000) {
        SetFont(pf::FontSpec{"Arial", 9.75});
        CutItem.Click = [this] { log.push_back("Cut"); };
    }

    std::vector<std::string> log;
    pf::Menu FileMenu{this, "FileMenu", "&File"};
    pf::Menu NewItem{&FileMenu, "NewItem", "&New", "Ctrl+N"};
    pf::Menu EditMenu{this, "EditMenu", "&Edit"};
    pf::Menu UndoItem{&EditMenu, "UndoItem", "&Undo", "Ctrl+Z"};
    pf::Menu CutItem{&EditMenu, "CutItem", "Cut", "Ctrl+X"};
    pf::Menu UtilitiesMenu{this, "UtilitiesMenu", "Utilities"};
    pf::Menu CountItem{&UtilitiesMenu, "CountItem", "&Worksheet Count"};
    pf::Menu SetupMenu{this, "SetupMenu", "Setup"};
    pf::Menu ToolbarItem{&SetupMenu, "ToolbarItem", "Toolbar..."};
    pf::Menu HelpMenu{this, "HelpMenu", "&Help"};
    pf::Menu AboutItem{&HelpMenu, "AboutItem", "&About Qwendolrake..."};
};

using MenuBarRealPath = real::RealPath;

}  // namespace

// The bar is as tall as its items need, and the window's outer size counts
// it: every title is on the bar and the inside is the size designed.
TEST_F(MenuBarRealPath, EveryTitleIsOnTheBarAndTheInsideKeepsItsSize) {
    MenuWnd w;
    w.Show();
    EXPECT_EQ(real::MenuBarTitlesShown(w), (std::vector<std::string>{"&File", "&Edit", "Utilities", "Setup", "&Help"}));
    EXPECT_EQ(w.ScaleWidth(), 9000);
    EXPECT_EQ(w.ScaleHeight(), 3000);
    ASSERT_TRUE(real::ClickMenuBarTitle(w, "&Edit"));
    EXPECT_EQ(real::OpenMenuItems(), (std::vector<std::string>{"&Undo", "Cut"}));
    real::Key(pf::vbKeyDown);
    real::Key(pf::vbKeyDown);
    real::Key(pf::vbKeyReturn);
    EXPECT_EQ(w.log, std::vector<std::string>{"Cut"});
}

namespace {

// The main window's bar: titles without access keys but the last, an edit
// line holding the focus, and the keys the window's own events see.
class BarKeysWnd : public pf::Form {
public:
    BarKeysWnd() : Form("BarKeysWnd", 9000, 3000) {
        SetKeyPreview(true);
        EditLine.Move(120, 120, 3000, 315);
        CutItem.Click = [this] { log.push_back("Cut"); };
    }

    std::vector<std::string> log;
    bool takesF10 = false;
    pf::Menu FileMenu{this, "FileMenu", "File"};
    pf::Menu NewItem{&FileMenu, "NewItem", "&New", "Ctrl+N"};
    pf::Menu EditMenu{this, "EditMenu", "Edit"};
    pf::Menu UndoItem{&EditMenu, "UndoItem", "&Undo", "Ctrl+Z"};
    pf::Menu CutItem{&EditMenu, "CutItem", "Cut", "Ctrl+X"};
    pf::Menu UtilitiesMenu{this, "UtilitiesMenu", "Utilities"};
    pf::Menu CountItem{&UtilitiesMenu, "CountItem", "&Worksheet Count"};
    pf::Menu SetupMenu{this, "SetupMenu", "Setup"};
    pf::Menu ToolbarItem{&SetupMenu, "ToolbarItem", "Toolbar..."};
    pf::Menu HelpMenu{this, "HelpMenu", "&Help"};
    pf::Menu AboutItem{&HelpMenu, "AboutItem", "&About Qwendolrake..."};
    // Last on the bar: its first item opens a submenu.
    pf::Menu ViewMenu{this, "ViewMenu", "View"};
    pf::Menu ListsItem{&ViewMenu, "ListsItem", "Lists"};
    pf::Menu PositionsItem{&ListsItem, "PositionsItem", "Positions"};
    pf::Menu PlainItem{&ViewMenu, "PlainItem", "Plain"};
    pf::TextBox EditLine{this, "EditLine"};

protected:
    void Form_KeyDown(int& keyCode, int) override {
        log.push_back("down " + std::to_string(keyCode));
        if (takesF10 && keyCode == pf::vbKeyF1 + 9) keyCode = 0;
    }
};

struct Stroke {
    int key;
    int shift;
};

struct BarKeysCase {
    const char* name;
    std::vector<Stroke> strokes;
    const char* title;               // selected on the bar afterwards
    std::vector<std::string> items;  // of the menu open afterwards
    const char* item;                // selected in it
};

constexpr int F10 = pf::vbKeyF1 + 9;

class MenuBarKeysRealPath : public real::RealPath, public ::testing::WithParamInterface<BarKeysCase> {};

}  // namespace

// The bar is reached from the keyboard as on the window system the program
// comes from: F10 or a lone Alt select the first title without dropping it
// down, the arrows walk the titles and drop one down, Enter drops it down,
// Escape leaves the bar, and a letter (with Alt, or while a title is
// selected) drops down the menu whose caption starts with it.
TEST_P(MenuBarKeysRealPath, TheKeysSelectAndDropDownTheTitles) {
    BarKeysWnd w;
    w.Show();
    w.EditLine.SetFocus();
    for (const Stroke& s : GetParam().strokes) real::Key(s.key, s.shift);
    EXPECT_EQ(real::SelectedMenuBarTitle(w), GetParam().title);
    EXPECT_EQ(real::OpenMenuItems(), GetParam().items);
    EXPECT_EQ(real::SelectedMenuItem(), GetParam().item);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuBarKeysRealPath,
    ::testing::Values(
        BarKeysCase{"F10SelectsTheFirstTitle", {{F10, 0}}, "File", {}, ""},
        BarKeysCase{"LoneAltSelectsTheFirstTitle", {{pf::vbKeyMenu, 0}}, "File", {}, ""},
        BarKeysCase{"RightWalksTheTitles", {{F10, 0}, {pf::vbKeyRight, 0}, {pf::vbKeyRight, 0}}, "Utilities", {}, ""},
        BarKeysCase{"DownDropsTheSelectedTitle",
                    {{F10, 0}, {pf::vbKeyRight, 0}, {pf::vbKeyDown, 0}},
                    "Edit",
                    {"&Undo", "Cut"},
                    "&Undo"},
        BarKeysCase{"EnterDropsTheSelectedTitle", {{F10, 0}, {pf::vbKeyReturn, 0}}, "File", {"&New"}, "&New"},
        BarKeysCase{"EscapeLeavesTheBar", {{F10, 0}, {pf::vbKeyEscape, 0}}, "", {}, ""},
        BarKeysCase{
            "ALetterAfterF10DropsItsMenu", {{F10, 0}, {pf::vbKeyA + 18, 0}}, "Setup", {"Toolbar..."}, "Toolbar..."},
        BarKeysCase{"ALetterAfterAltDropsItsMenu",
                    {{pf::vbKeyMenu, 0}, {pf::vbKeyA + 20, 0}},
                    "Utilities",
                    {"&Worksheet Count"},
                    "&Worksheet Count"},
        BarKeysCase{"AltAndALetterDropItsMenu", {{pf::vbKeyA + 4, pf::vbAltMask}}, "Edit", {"&Undo", "Cut"}, "&Undo"},
        BarKeysCase{"AltAndAnAccessKeyDropItsMenu",
                    {{pf::vbKeyA + 7, pf::vbAltMask}},
                    "&Help",
                    {"&About Qwendolrake..."},
                    "&About Qwendolrake..."},
        BarKeysCase{"ALetterLeavesTheFirstItemsSubmenuClosed",
                    {{pf::vbKeyA + 21, pf::vbAltMask}},
                    "View",
                    {"Lists", "Plain"},
                    "Lists"},
        BarKeysCase{"AltAndALetterNoTitleStartsWithDropNothing", {{pf::vbKeyA + 16, pf::vbAltMask}}, "", {}, ""}),
    [](const auto& row) { return std::string(row.param.name); });

namespace {

using MenuBarFocusRealPath = real::RealPath;

}  // namespace

// While a title is selected the keys are the bar's: the window's events and
// its edit line see none of them, and leaving the bar gives the edit line its
// keys again.
TEST_F(MenuBarFocusRealPath, KeysWhileATitleIsSelectedAreTheBars) {
    BarKeysWnd w;
    w.Show();
    w.EditLine.SetFocus();
    real::Key(F10);
    real::Key(pf::vbKeyRight);
    real::Type("q");
    real::Key(pf::vbKeyEscape);
    EXPECT_EQ(real::FocusedControlName(), "EditLine");
    real::Type("a");
    EXPECT_EQ(w.EditLine.Text(), "a");
    EXPECT_EQ(w.log, (std::vector<std::string>{"down 121", "down 65"}));
}

// A window whose key event takes F10 keeps it for itself.
TEST_F(MenuBarFocusRealPath, F10TakenByTheWindowLeavesTheBarAlone) {
    BarKeysWnd w;
    w.takesF10 = true;
    w.Show();
    w.EditLine.SetFocus();
    real::Key(F10);
    EXPECT_EQ(real::SelectedMenuBarTitle(w), "");
    EXPECT_EQ(real::FocusedControlName(), "EditLine");
}

namespace {

using FocusRealPath = real::RealPath;

}  // namespace

// The window's inside takes the toolkit's focus on a press only when no
// control has it; a control given the focus by the press's handler gets the
// keys typed next, after every click.
TEST_F(FocusRealPath, KeysTypedAfterEachClickOnTheInsideReachTheControlItFocused) {
    KeyWnd w;
    w.Show();
    real::ClickOn(w.OKBtn);
    for (const char* typed : {"ab", "cd", "ef"}) {
        real::ClickAt(w, 1500, 1500);
        EXPECT_EQ(real::FocusedControlName(), "NameTxt");
        real::Type(typed);
    }
    EXPECT_EQ(w.NameTxt.Text(), "abcdef");
}

namespace {

// A strip of labels read while typing in another window.
class StripWnd : public pf::Form {
public:
    StripWnd() : Form("StripWnd", 6000, 600) {
        SetBorderStyle(pf::BorderStyle::FixedToolWindow);
        SetNeverActive(true);
        KeyLabel.Move(0, 0, 1200, 375);
        KeyLabel.SetCaption("Gobo");
    }
    pf::Label KeyLabel{this, "KeyLabel"};
};

struct StripCase {
    const char* name;
    bool pressed;  // the strip pressed after its showing
};

class NeverActiveRealPath : public real::RealPath, public ::testing::WithParamInterface<StripCase> {};

}  // namespace

// The strip shown over the window typed in, and pressed: that window stays
// the active one, and the keys typed next reach its box.
TEST_P(NeverActiveRealPath, LeavesTheKeysWithTheWindowTypedIn) {
    KeyWnd w;
    w.Show();
    w.NameTxt.SetFocus();
    real::Type("3");
    StripWnd strip;
    strip.Move(0, 3000);
    strip.Show();
    if (GetParam().pressed) {
        real::ClickOn(strip.KeyLabel);
        real::ClickAt(strip, 3000, 300);
    }
    // The window system's turns, which may activate the strip all the same.
    for (int turn = 0; turn < 3; ++turn) pf::DoEvents();
    EXPECT_TRUE(strip.Visible());
    EXPECT_EQ(pf::ActiveFormName(), "KeyWnd");
    real::Type("3");
    EXPECT_EQ(w.NameTxt.Text(), "33");
}

INSTANTIATE_TEST_SUITE_P(Strips, NeverActiveRealPath,
                         ::testing::Values(StripCase{"Shown", false}, StripCase{"ShownAndPressed", true}),
                         [](const auto& row) { return std::string(row.param.name); });

namespace {

// A window whose inside logs its presses and double clicks.
class PressWnd : public pf::Form {
public:
    PressWnd() : Form("PressWnd", 6000, 2400) {}
    std::vector<std::string> log;

protected:
    void Form_MouseDown(int, int, float, float) override { log.push_back("down"); }
    void Form_DblClick() override { log.push_back("double"); }
};

struct SecondPressCase {
    const char* name;
    bool windowBetween;
    std::vector<std::string> want;
};

class SecondPressRealPath : public real::RealPath, public ::testing::WithParamInterface<SecondPressCase> {};

}  // namespace

// A press soon after another at the same point is a double click, unless a
// window came and went between them (a list cell opening its window, closed
// by Escape): the press then acts afresh.
TEST_P(SecondPressRealPath, IsADoubleClickOnlyWithNoWindowBetween) {
    PressWnd w;
    w.Show();
    real::ClickAt(w, 1500, 1500);
    if (GetParam().windowBetween) {
        PressWnd other;
        other.Show();
        other.Hide();
    }
    real::ClickAgainAt(w, 1500, 1500);
    EXPECT_EQ(w.log, GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Presses, SecondPressRealPath,
                         ::testing::Values(SecondPressCase{"Alone", false, {"down", "double"}},
                                           SecondPressCase{"AfterAWindow", true, {"down", "down"}}),
                         [](const auto& row) { return std::string(row.param.name); });

namespace {

// An Edit menu with the edit line's own keys as its shortcuts.
class EditWnd : public pf::Form {
public:
    EditWnd() : Form("EditWnd", 6000, 2400) {
        EditLine.Move(120, 120, 3000, 315);
        for (pf::Menu* item : {&UndoItem, &CutItem, &CopyItem, &PasteItem})
            item->Click = [this, item] { log.push_back(item->Name()); };
    }

    std::vector<std::string> log;
    pf::Menu EditMenu{this, "EditMenu", "&Edit"};
    pf::Menu UndoItem{&EditMenu, "UndoItem", "&Undo", "Ctrl+Z"};
    pf::Menu UndoDivider{&EditMenu, "UndoDivider", "-"};
    pf::Menu CutItem{&EditMenu, "CutItem", "Cut", "Ctrl+X"};
    pf::Menu CopyItem{&EditMenu, "CopyItem", "Copy", "Ctrl+C"};
    pf::Menu PasteItem{&EditMenu, "PasteItem", "Paste", "Ctrl+V"};
    pf::TextBox EditLine{this, "EditLine"};
};

struct ShortcutCase {
    const char* name;
    int key;
    const char* item;
};

class MenuShortcutRealPath : public real::RealPath, public ::testing::WithParamInterface<ShortcutCase> {};

}  // namespace

// The menus' shortcuts come before the edit line's own keys of the same
// strokes: the item runs and the line keeps its text.
TEST_P(MenuShortcutRealPath, TheMenuItemRunsAndTheEditLineKeepsItsText) {
    EditWnd w;
    w.Show();
    w.EditLine.SetText("Front");
    w.EditLine.SetFocus();
    w.EditLine.SetSelStart(0);
    w.EditLine.SetSelLength(5);
    real::Key(GetParam().key, pf::vbCtrlMask);
    EXPECT_EQ(w.log, std::vector<std::string>{GetParam().item});
    EXPECT_EQ(w.EditLine.Text(), "Front");
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuShortcutRealPath,
                         ::testing::Values(ShortcutCase{"Undo", pf::vbKeyA + 25, "UndoItem"},
                                           ShortcutCase{"Cut", pf::vbKeyA + 23, "CutItem"},
                                           ShortcutCase{"Copy", pf::vbKeyA + 2, "CopyItem"},
                                           ShortcutCase{"Paste", pf::vbKeyA + 21, "PasteItem"}),
                         [](const auto& row) { return std::string(row.param.name); });

namespace {

using MenuLookRealPath = real::RealPath;

}  // namespace

// A separator is a plain line: the "-" that makes it is no text on it.
TEST_F(MenuLookRealPath, ASeparatorShowsNoText) {
    EditWnd w;
    w.Show();
    ASSERT_TRUE(real::ClickMenuBarTitle(w, "&Edit"));
    EXPECT_EQ(real::OpenMenuItems(), (std::vector<std::string>{"&Undo", "-", "Cut", "Copy", "Paste"}));
}

namespace {

using FileDialogRealPath = real::RealPath;

}  // namespace

// The toolkit's file dialog keeps its own settings in the program's cache
// folder: neither the program folder, which the next dialog would list, nor
// the user's configuration holds them.
TEST_F(FileDialogRealPath, TheDialogsSettingsStayOutOfTheUsersFolders) {
    KeyWnd w;
    w.Show();
    pf::CommonDialog d;
    d.dialogTitle = "Open";
    d.fileName = Folder();
    real::WhenModalOpens([] { real::Key(pf::vbKeyEscape); });
    d.ShowOpen();
    const char* config = std::getenv("XDG_CONFIG_HOME");
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(std::filesystem::exists(std::string(config) + "/QtProject.conf"));
    EXPECT_FALSE(std::filesystem::exists(Folder() + "QtProject.conf"));
    const char* cache = std::getenv("XDG_CACHE_HOME");
    ASSERT_NE(cache, nullptr);
    EXPECT_TRUE(std::filesystem::exists(std::string(cache) + "/Qwendolrake/QtProject.conf"));
}

namespace {

struct SavedNameCase {
    const char* name;
    const char* filter;
    const char* typed;
    const char* written;
};

class SaveDialogNameRealPath : public real::RealPath, public ::testing::WithParamInterface<SavedNameCase> {};

}  // namespace

// A name typed without an extension in the save dialog gets the chosen kind's
// one extension, so that the open dialog of that kind offers it later; a name
// with an extension, or a kind of many, keeps the name as typed.
TEST_P(SaveDialogNameRealPath, TheTypedNameGetsTheKindsExtension) {
    KeyWnd w;
    w.Show();
    pf::CommonDialog d;
    d.dialogTitle = "Save As";
    d.filter = GetParam().filter;
    d.fileName = Folder() + "Untitled";
    d.flags = pf::cdlOFNOverwritePrompt;
    const std::string typed = GetParam().typed;
    real::WhenModalOpens([typed] {
        real::Key(pf::vbKeyA, pf::vbCtrlMask);
        real::Type(typed);
        real::Key(pf::vbKeyReturn);
    });
    d.ShowSave();
    EXPECT_EQ(d.fileName, Folder() + GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SaveDialogNameRealPath,
    ::testing::Values(SavedNameCase{"NoExtension", "Qwendolrake 3|*.qw3", "noext", "noext.qw3"},
                      SavedNameCase{"LayoutKind", "Layouts (*.qwl)|*.qwl", "Recital", "Recital.qwl"},
                      SavedNameCase{"ItsOwnExtension", "Qwendolrake 3|*.qw3", "Lear.txt", "Lear.txt"},
                      SavedNameCase{"AnyFile", "All|*.*", "noext", "noext"},
                      SavedNameCase{"KindOfManyPatterns", "Pictures|*.bmp;*.ico", "logo", "logo"}),
    [](const auto& row) { return std::string(row.param.name); });

namespace {

using SaveDialogOverwriteRealPath = real::RealPath;

}  // namespace

// The overwrite question is about the file that will be written: a name
// typed without its extension asks about the file with it.
TEST_F(SaveDialogOverwriteRealPath, TheQuestionNamesTheFileWithTheExtension) {
    KeyWnd w;
    w.Show();
    std::ofstream(Folder() + "Lear.qw3") << "show";
    pf::CommonDialog d;
    d.dialogTitle = "Save As";
    d.filter = "Qwendolrake 3|*.qw3";
    d.fileName = Folder() + "Untitled";
    d.flags = pf::cdlOFNOverwritePrompt;
    std::string asked;
    real::WhenModalOpens([&asked] {
        real::WhenModalOpens([&asked] {
            asked = real::MessageBoxText();
            real::Key(pf::vbKeyA + 24, pf::vbAltMask);  // Yes
        });
        real::Key(pf::vbKeyA, pf::vbCtrlMask);
        real::Type("Lear");
        real::Key(pf::vbKeyReturn);
    });
    d.ShowSave();
    EXPECT_NE(asked.find("Lear.qw3"), std::string::npos) << asked;
    EXPECT_EQ(d.fileName, Folder() + "Lear.qw3");
}

namespace {

struct FilterShownCase {
    const char* name;
    const char* filter;
    std::vector<std::string> shown;
};

class FileDialogFilterRealPath : public real::RealPath, public ::testing::WithParamInterface<FilterShownCase> {};

}  // namespace

// Each kind shows its patterns once: a description that already lists them
// keeps its wording and is not followed by them again.
TEST_P(FileDialogFilterRealPath, EachPatternIsShownOnce) {
    KeyWnd w;
    w.Show();
    pf::CommonDialog d;
    d.dialogTitle = "Open";
    d.filter = GetParam().filter;
    d.fileName = Folder();
    std::vector<std::string> shown;
    real::WhenModalOpens([&shown] {
        shown = real::FileDialogFilters();
        real::Key(pf::vbKeyEscape);
    });
    d.ShowOpen();
    EXPECT_EQ(shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, FileDialogFilterRealPath,
    ::testing::Values(
        FilterShownCase{"ListedInTheDescription", "Pictures(*.bmp;*.ico)|*.bmp;*.ico", {"Pictures(*.bmp *.ico)"}},
        FilterShownCase{"ListedAfterASpace", "Shows (*.qw3)|*.qw3|All|*.*", {"Shows (*.qw3)", "All (*)"}},
        FilterShownCase{"NotListed", "Qwendolrake 3|*.qw3", {"Qwendolrake 3 (*.qw3)"}}),
    [](const auto& row) { return std::string(row.param.name); });

namespace {

struct SetupCase {
    const char* name;
    std::vector<Stroke> strokes;  // before Return
    int orientation;
};

class PrintSetupRealPath : public real::RealPath, public ::testing::WithParamInterface<SetupCase> {};

}  // namespace

// Print Setup is a set-up dialog, OK and Cancel, not a print dialog: Return
// is OK, which keeps the choices in the printer, prints nothing, writes no
// file and asks nothing about overwriting one.
TEST_P(PrintSetupRealPath, ReturnKeepsTheChoicesAndWritesNothing) {
    KeyWnd w;
    w.Show();
    pf::Printer& printer = pf::ThePrinter();
    printer.SetOrientation(pf::vbPRORPortrait);
    const std::string before = printer.DeviceName();
    std::string title;
    std::vector<std::string> buttons;
    real::WhenModalOpens([&] {
        title = real::ModalTitle();
        buttons = real::ModalButtons();
        for (const Stroke& s : GetParam().strokes) real::Key(s.key, s.shift);
        real::Key(pf::vbKeyReturn);
    });
    EXPECT_TRUE(pf::ShowPrintSetupDialog());
    EXPECT_EQ(title, "Print Setup");
    EXPECT_EQ(buttons, (std::vector<std::string>{"OK", "Cancel"}));
    EXPECT_EQ(printer.DeviceName(), before);
    EXPECT_EQ(printer.Orientation(), GetParam().orientation);
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        EXPECT_NE(entry.path().extension(), ".pdf") << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Choices, PrintSetupRealPath,
                         ::testing::Values(SetupCase{"ReturnAlone", {}, pf::vbPRORPortrait},
                                           SetupCase{"LandscapeChosenByKeys",
                                                     {{pf::vbKeyTab, 0}, {pf::vbKeyTab, 0}, {pf::vbKeyDown, 0}},
                                                     pf::vbPRORLandscape}),
                         [](const auto& row) { return std::string(row.param.name); });

namespace {

// Handlers as the program's main window has them: a move is taken only while
// the window is active, and a press acts where the last move taken left the
// mouse (the worksheet's cell under it).
class HoverWnd : public pf::Form {
public:
    explicit HoverWnd(const std::string& name) : Form(name, 6000, 4000) {}
    std::string pressedAt = "ignored";

protected:
    void Form_MouseMove(int, int, float x, float y) override {
        if (pf::ActiveForm() != this) return;
        hover_ = std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
    }
    void Form_MouseDown(int, int, float, float) override {
        if (pf::ActiveForm() == this) pressedAt = hover_;
    }

private:
    std::string hover_ = "nowhere";
};

struct PressCase {
    const char* name;
    bool managerActivatesFirst;  // else no window manager: the press is all there is
};

class PressAfterToolWindowRealPath : public real::RealPath, public ::testing::WithParamInterface<PressCase> {};

}  // namespace

// With a tool window active, the mouse moved over the main window and
// pressed there: the press finds the main window active and acts where it
// lands, as on the desktop, where a window is activated before the press and
// gets a move where the mouse stands. The move made while the tool window was
// active is not the one the press acts on.
TEST_P(PressAfterToolWindowRealPath, APressOnTheMainWindowActsWhereItLands) {
    HoverWnd main("MainWnd");
    HoverWnd tool("ToolWnd");
    main.Show();
    tool.Move(7000, 0, 3000, 2000);
    tool.Show();
    ASSERT_EQ(pf::ActiveFormName(), "ToolWnd");
    real::MoveTo(main, 600, 900);
    if (GetParam().managerActivatesFirst) real::WindowManagerActivates(main);
    real::ClickAt(main, 600, 900);
    EXPECT_EQ(main.pressedAt, "600,900");
    EXPECT_EQ(pf::ActiveFormName(), "MainWnd");
    // A second press where the mouse stands acts there again.
    real::ClickAt(main, 600, 900);
    EXPECT_EQ(main.pressedAt, "600,900");
}

INSTANTIATE_TEST_SUITE_P(Managers, PressAfterToolWindowRealPath,
                         ::testing::Values(PressCase{"ManagerActivatesBeforeThePress", true},
                                           PressCase{"NoWindowManager", false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace real_path_test
