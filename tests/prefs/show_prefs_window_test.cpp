// tests/prefs/show_prefs_window_test.cpp: the Show Preferences window as the
// Setup menu opens it: each page filled and stored, the tab strip, the number
// formats switched at once, and OK with the function-key strip.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/one_window.h"
#include "core/text_edits.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "prefs/FKeyWnd.h"
#include "prefs/ShowSetWnd.h"
#include "prefs/show_prefs.h"
#include "state/code_numbers.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/main_window.h"
#include "worksheet/DisplayWnd.h"

namespace show_prefs_window_test {

namespace {

const std::string Sep(1, FKeySeparator);

// Any page not named in a case leads to the function-key item, so a new page needs its own case.
pf::Menu& ItemOf(int16_t page) {
    DisplayWnd& d = TheDisplayWnd();
    switch (page) {
        case Preferences::VocabPage: return d.VocabularyItem;
        case Preferences::NamesListPage: return d.NamesItem;
        case Preferences::NumbersPage: return d.NumbersItem;
        default: return d.FKeysItem;
    }
}

// A press on the tab of page 1 to 4, in the middle of its part of the strip.
void PressTab(ShowSetWnd& w, int16_t page) {
    // Pixel columns inside the four tabs, in page order. The page is used as index page - 1
    // without a check, so it must be 1 to 4.
    const int middles[4] = {40, 117, 185, 250};
    const double x = ShowSetWnd::TabLeft + middles[page - 1] * Px, y = ShowSetWnd::TabTop + 12 * Px;
    pf::user::ClickAt(w, pf::vbLeftButton, 0, x, y);
}

// Entry 0 of the queue holds the number of waiting codes, and the codes themselves start at 1. An
// empty queue gives false.
bool Waiting(int16_t code) {
    for (int k = 1; k <= SpecialQueue(0); ++k)
        if (SpecialQueue(k) == code) return true;
    return false;
}

// Works like a user at the menu: the steps are queued first, run while the modal window is open,
// and are followed by OK. Once ShowPrefs returns, a test sees what OK stored.
class ShowPrefsWindow : public MainWindowShown {
protected:
    void TearDown() override {
        ReleaseWindow<ShowSetWnd>();
        // The function-key strip is a window of its own that can stay open after OK, so it is
        // released here too.
        ReleaseWindow<FKeyWnd>();
        MainWindowShown::TearDown();
    }
    // The menu item of the page, the user's steps inside the window, then its OK.
    static void ShowPrefs(int16_t page, const std::function<void(ShowSetWnd&)>& steps) {
        // Has to come before ChooseMenu, which does not return until the modal window is closed.
        pf::script::QueueModal([&](pf::Form& f) {
            // Throws std::bad_cast if the menu item opens a different window.
            auto& w = dynamic_cast<ShowSetWnd&>(f);
            pf::user::Paint(w);
            steps(w);
            if (w.Visible()) pf::user::Click(w.ShowOKBtn);
        });
        pf::user::ChooseMenu(ItemOf(page));
    }
};

// Goes to another page and back, so the word must have been stored on leaving and filled in again
// on return. Boxes that merely kept their text would not show up here, but the check on gNCStr
// after OK would.
TEST_F(ShowPrefsWindow, AnEditedWordIsShownAgainAfterAnotherPage) {
    ShowPrefs(Preferences::VocabPage, [](ShowSetWnd& w) {
        EXPECT_EQ(w.VocabTxt(0).Text(), "N/C");
        EXPECT_EQ(w.VocabTxt(5).Text(), "+");
        w.VocabTxt(0).SetText("NC");
        PressTab(w, Preferences::FKeysPage);
        EXPECT_EQ(PrefsPage, Preferences::FKeysPage);
        EXPECT_FALSE(w.VocabTxt(0).Visible());
        PressTab(w, Preferences::VocabPage);
        EXPECT_EQ(w.VocabTxt(0).Text(), "NC");
    });
    EXPECT_EQ(gNCStr, "NC");
}

// The box number, the text typed, the global the text must end up in, and whether the show counts
// as changed.
struct WordCase {
    const char* name;
    int box;
    const char* typed;
    // A pointer, because the rows are built before the test sets up its state: the word is looked
    // up when the test compares it.
    std::string* word;
    bool changed;
};
class VocabWords : public ShowPrefsWindow, public ::testing::WithParamInterface<WordCase> {};

TEST_P(VocabWords, AreStoredAsTyped) {
    ShowPrefs(Preferences::VocabPage, [this](ShowSetWnd& w) { w.VocabTxt(GetParam().box).SetText(GetParam().typed); });
    EXPECT_EQ(*GetParam().word, GetParam().typed);
    // The show is marked by comparing the texts, not by the fact that the box was written to.
    EXPECT_EQ(DocDirty(DocShow), GetParam().changed ? -1 : 0);
}

// An empty word is allowed, and blanks at both ends are kept. "T:" is the word already in place,
// so typing it again must not mark the show.
INSTANTIATE_TEST_SUITE_P(Words, VocabWords,
                         ::testing::Values(WordCase{"Cleared", 1, "", &gFootnoteStr, true},
                                           WordCase{"BlanksKept", 3, " with ", &gACStr, true},
                                           WordCase{"Unchanged", 2, "T:", &gGBOStr, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// The window has no Cancel button: Escape leaves it open with what was
// typed, and OK then stores the page.
TEST_F(ShowPrefsWindow, EscapeLeavesTheWindowOpenWithItsText) {
    ShowPrefs(Preferences::VocabPage, [](ShowSetWnd& w) {
        // Emptied first, so that the typed keys are the whole text of the box.
        w.VocabTxt(1).SetText("");
        w.VocabTxt(1).SetFocus();
        pf::user::Type(w, "Fnote");
        pf::user::Key(w, pf::vbKeyEscape);
        EXPECT_TRUE(w.Visible());
        EXPECT_EQ(WindowOpen(WindowShowPrefs), -1);
        EXPECT_EQ(w.VocabTxt(1).Text(), "Fnote");
        // While the window is open the word is still the old one: neither typing nor Escape stores
        // it.
        EXPECT_NE(gFootnoteStr, "Fnote");
    });
    EXPECT_EQ(gFootnoteStr, "Fnote");
}

// Pressing the tab already on show neither stores the page nor fills it again: the box keeps
// "Marker" while the table still says "Mark". OK then stores it.
TEST_F(ShowPrefsWindow, APressOnTheCurrentTabOnlySetsTheHelpTopic) {
    ShowPrefs(Preferences::VocabPage, [](ShowSetWnd& w) {
        EXPECT_EQ(w.HelpContextID(), Preferences::VocabHelp);
        PressTab(w, Preferences::NamesListPage);
        EXPECT_EQ(w.HelpContextID(), Preferences::NamesHelp);
        w.Names.LongTxt(0).SetText("Marker");
        PressTab(w, Preferences::NamesListPage);
        EXPECT_EQ(w.HelpContextID(), Preferences::NamesHelp);
        // Names are padded with blanks to a fixed width, so they are trimmed before the
        // comparison.
        EXPECT_EQ(QW2::TrimAll(CategoryNames(0, LongName)), "Mark");
        EXPECT_EQ(w.Names.LongTxt(0).Text(), "Marker");
    });
    EXPECT_EQ(QW2::TrimAll(CategoryNames(0, LongName)), "Marker");
}

// Leaving the names page stores the new name, and the numbers page takes its frame captions from
// the stored names. Number 1 was not renamed and keeps its caption.
TEST_F(ShowPrefsWindow, ARenamedNumberCaptionsItsFrame) {
    ShowPrefs(Preferences::NamesListPage, [](ShowSetWnd& w) {
        EXPECT_EQ(NameFirstRow, 1);
        w.Names.NameScrollBar.SetValue(5);  // Wattage, Circuit#, System, Number 1, Number 2, Number 3
        EXPECT_EQ(w.Names.PermTxt(4).Caption(), "Number 2");
        w.Names.LongTxt(4).SetText("Focus Time");
        PressTab(w, Preferences::NumbersPage);
        EXPECT_EQ(w.Num2Frame.Caption(), "Focus Time");
        EXPECT_EQ(w.Num1Frame.Caption(), "Number 1");
        EXPECT_TRUE(w.Num2But(1).Value());  // tenths
    });
    EXPECT_EQ(QW2::TrimAll(CategoryNames(Number2Category, LongName)), "Focus Time");
}

// One character more than a long name holds. The text is cut to 30 and stored after a single
// message, rather than refused.
TEST_F(ShowPrefsWindow, ALongNameOfThirtyOneCharactersIsCutAfterTheMessage) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    ShowPrefs(Preferences::NamesListPage, [](ShowSetWnd& w) { w.Names.LongTxt(1).SetText(std::string(31, 'c')); });
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\nThis text was too long:\r\nIt has been cut to  30 char.");
    EXPECT_EQ(CategoryNames(ChannelCategory, LongName), std::string(30, 'c'));
}

// The order of the names must not be kept in ScratchList, since other code may write to that list
// while the window is open.
TEST_F(ShowPrefsWindow, TheNamesListOutlivesOtherUsesOfTheWorkArrays) {
    ShowPrefs(Preferences::NamesListPage, [](ShowSetWnd& w) {
        // What any deferred action may do while the window waits.
        ScratchList.Fill(0);
        w.Names.NameScrollBar.SetValue(24);  // Position Order to Color & Template
        // The ampersand is doubled because a caption takes a single one as the mark of an access
        // key.
        EXPECT_EQ(w.Names.PermTxt(5).Caption(), "Color && Template");
        w.Names.ShortTxt(5).SetText("C/T");
    });
    EXPECT_EQ(QW2::TrimAll(CategoryNames(33, ShortName)), "C/T");
}

// Category 20 is not among the six lines on show, so its return to "Text 4" proves that the button
// reaches beyond them. The unsaved "Marker" is dropped as well.
TEST_F(ShowPrefsWindow, UsePermanentNamesRestoresEveryCategory) {
    SetCategoryName(20, LongName, "Gel Notes");
    ShowPrefs(Preferences::NamesListPage, [](ShowSetWnd& w) {
        w.Names.LongTxt(0).SetText("Marker");
        pf::user::Click(w.UsePermBtn);
        EXPECT_EQ(w.Names.LongTxt(0).Text(), "Mark");
    });
    EXPECT_EQ(QW2::TrimAll(CategoryNames(20, LongName)), "Text 4");
    EXPECT_EQ(QW2::TrimAll(CategoryNames(0, LongName)), "Mark");
}

TEST_F(ShowPrefsWindow, AFormatClickSwitchesAtOnce) {
    gTN = 1;
    // In the tenths format a value is kept as ten times itself, so 15 stands for 1.5.
    ItemTable(0, Number2Category) = 15;  // 1.5
    // The answers are used in the order queued: No for the first click on the whole-number format,
    // Yes for the second.
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    ShowPrefs(Preferences::NumbersPage, [](ShowSetWnd& w) {
        // The change of Number 1 to tenths asks nothing: the two messages counted at the end
        // belong to the two clicks on Number 2.
        pf::user::Click(w.Num1But(1));
        EXPECT_EQ(Interpretations(7), InterpTenths);
        pf::user::Click(w.Num2But(0));
        EXPECT_EQ(Interpretations(Number2Category), InterpTenths);
        // The click had moved the option button, so after No it must be set back to the format
        // still in use.
        EXPECT_TRUE(w.Num2But(1).Value());  // the format in use again after No
        pf::user::Click(w.Num2But(0));
        EXPECT_EQ(Interpretations(Number2Category), InterpInteger);
        // The stored values are converted together with the format, and the fraction is dropped:
        // 1.5 becomes 1.
        EXPECT_EQ(ItemTable(0, Number2Category), 1);
    });
    EXPECT_EQ(pf::script::Messages().size(), 2u);
}

// A stored entry, the two halves expected in the boxes, and the entry expected after OK with no
// edit.
struct KeyCase {
    const char* name;
    std::string entry;
    const char* label;
    const char* playback;
    std::string stored;
};
class FKeyRows : public ShowPrefsWindow, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(FKeyRows, ShowLabelAndPlaybackAndStoreThemJoined) {
    // The rows of the page start at entry 2 of FKeyTexts, so entry 4 appears in row 2.
    FKeyTexts(4) = GetParam().entry;  // F7
    ShowPrefs(Preferences::FKeysPage, [this](ShowSetWnd& w) {
        EXPECT_EQ(w.FKShortTxt(2).Text(), GetParam().label);
        EXPECT_EQ(w.FKPlaybackTxt(2).Text(), GetParam().playback);
        EXPECT_EQ(w.FKShortTxt(0).Text(), "S4-10");
    });
    EXPECT_EQ(FKeyTexts(4), GetParam().stored);
    // OK alone can change an entry, by writing it in its joined form. The show is marked exactly
    // in those cases.
    EXPECT_EQ(DocDirty(DocShow), GetParam().stored == GetParam().entry ? 0 : -1);
}

// An entry without a separator, or with nothing after it, uses its label as playback too, and is
// stored with both halves: "MFL" comes back as "MFL", separator, "MFL". An empty entry stays empty
// and gets no separator.
INSTANTIATE_TEST_SUITE_P(Entries, FKeyRows,
                         ::testing::Values(KeyCase{"Joined", "VNSP" + Sep + "PAR VNSP", "VNSP", "PAR VNSP",
                                                   "VNSP" + Sep + "PAR VNSP"},
                                           KeyCase{"NoSeparator", "S4-10", "S4-10", "S4-10", "S4-10" + Sep + "S4-10"},
                                           KeyCase{"TrailingSeparator", "MFL" + Sep, "MFL", "MFL", "MFL" + Sep + "MFL"},
                                           KeyCase{"Empty", "", "", "", ""}),
                         [](const auto& row) { return std::string(row.param.name); });

// The settings are marked even though nothing was edited, while the show, whose marks depend on a
// real change, stays clean.
TEST_F(ShowPrefsWindow, LeavingTheKeysPageAlwaysMarksTheSettings) {
    ShowPrefs(Preferences::FKeysPage, [](ShowSetWnd& w) {
        PressTab(w, Preferences::VocabPage);
        EXPECT_EQ(DocDirty(DocSettings), -1);
        EXPECT_EQ(DocDirty(DocShow), 0);
    });
}

// OK marks the preferences without any edit. The settings stay unmarked because the keys page was
// never left or stored.
TEST_F(ShowPrefsWindow, OKMarksThePreferencesAndRelabelsTheViewButtons) {
    ShowPrefs(Preferences::NumbersPage, [](ShowSetWnd&) { EXPECT_EQ(WindowOpen(WindowShowPrefs), -1); });
    EXPECT_EQ(WindowOpen(WindowShowPrefs), 0);
    EXPECT_EQ(DocDirty(DocPrefs), -1);
    EXPECT_EQ(DocDirty(DocSettings), 0);
    // The new labels are not drawn by OK itself: it leaves a code in the queue for later.
    EXPECT_TRUE(Waiting(ActionRelabelViewButtons));
}

// Whether the strip is open before, how the box is left, and whether the strip is open after OK.
struct StripCase {
    const char* name;
    bool openBefore;
    bool ticked;
    bool shownAfter;
};
class KeyStrip : public ShowPrefsWindow, public ::testing::WithParamInterface<StripCase> {};

TEST_P(KeyStrip, FollowsShowFKeyWindow) {
    const StripCase& c = GetParam();
    // The option bit and the window are set together, so that the box and the strip agree when the
    // page opens.
    if (c.openBefore) {
        OptionBits = FKeyStripBit;
        TheFKeyWnd().Show();
    }
    ShowPrefs(Preferences::FKeysPage, [&](ShowSetWnd& w) {
        EXPECT_EQ(w.FKeyShowBtn.Value(), c.openBefore ? pf::vbChecked : pf::vbUnchecked);
        // Row 7 of the page is the label the strip shows in FTxt9, two numbers on, so the strip
        // must take up the new text even if it was already open.
        w.FKShortTxt(7).SetText("Gobo");
        w.FKeyShowBtn.SetValue(c.ticked ? pf::vbChecked : pf::vbUnchecked);
    });
    EXPECT_EQ((OptionBits & FKeyStripBit) != 0, c.ticked);
    EXPECT_EQ(WindowOpen(WindowFKeys) != 0, c.shownAfter);
    if (c.shownAfter) {
        EXPECT_TRUE(TheFKeyWnd().Visible());
        // Painted before the caption is read, so that the check sees the strip as it would appear
        // on the screen.
        pf::user::Paint(TheFKeyWnd());
        EXPECT_EQ(TheFKeyWnd().FTxt9.Caption(), "Gobo");
    }
}

INSTANTIATE_TEST_SUITE_P(Ticks, KeyStrip,
                         ::testing::Values(StripCase{"ClearedClosesIt", true, false, false},
                                           StripCase{"TickedOpensIt", false, true, true},
                                           StripCase{"TickedKeepsIt", true, true, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// Screen rectangles in twips: left, top, right, bottom.
struct Rect {
    int left, top, right, bottom;
    // Strict comparisons: rectangles that merely share an edge do not meet, so a strip ending at
    // 600 may stand right above a control that starts at 600.
    bool Meets(const Rect& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

Rect OuterOf(const pf::Form& form) {
    return {form.Left(), form.Top(), form.Left() + form.Width(), form.Top() + form.Height()};
}

// With the main window over the whole screen there is no free place outside it, so the strip has
// to find one within.
struct PlaceCase {
    const char* name;
    bool mainFillsTheScreen;
};

class StripPlace : public ShowPrefsWindow, public ::testing::WithParamInterface<PlaceCase> {};

// Ticked and OK: the strip stands where it covers none of the main window's
// controls, nor the View and Sorted by fields drawn between them above the
// rows, and the main window stays the one the keys go to.
TEST_P(StripPlace, CoversNoControlAndLeavesTheMainWindowActive) {
    DisplayWnd& main = TheDisplayWnd();
    if (GetParam().mainFillsTheScreen) main.Move(0, 0, pf::ScreenWidthTwips(), pf::ScreenHeightTwips());
    ShowPrefs(Preferences::FKeysPage, [](ShowSetWnd& w) { w.FKeyShowBtn.SetValue(pf::vbChecked); });
    FKeyWnd& strip = TheFKeyWnd();
    ASSERT_TRUE(strip.Visible());
    EXPECT_EQ(pf::ActiveFormName(), "DisplayWnd");
    const Rect shown = OuterOf(strip);
    EXPECT_GE(shown.top, 0);
    EXPECT_LE(shown.bottom, pf::ScreenHeightTwips());
    // Takes the side borders as equal: an outer width of 1000 and an inner width of 940 give a
    // border of 30.
    const int frame = (main.Width() - main.ScaleWidth()) / 2;
    // Worked out from the bottom up, with the lower border taken to be as wide as a side one. What
    // is left above is the title and menu, whose height then need not be known.
    const int insideLeft = main.Left() + frame, insideTop = main.Top() + main.Height() - frame - main.ScaleHeight();
    for (const pf::Control* control : main.Controls()) {
        // A control inside a container is placed relative to that container, so its position could
        // not be used here. Hidden controls cover nothing that matters.
        if (control->Container() || !control->Visible()) continue;
        const Rect at{insideLeft + control->Left(), insideTop + control->Top(),
                      insideLeft + control->Left() + control->Width(), insideTop + control->Top() + control->Height()};
        EXPECT_FALSE(shown.Meets(at)) << control->Name();
    }
    // Down to the Sorted by row, whose label is the lowest of the band.
    const Rect aboveTheRows{insideLeft, insideTop, insideLeft + main.ScaleWidth(),
                            insideTop + main.Label7.Top() + main.Label7.Height()};
    // The loop over the controls cannot see fields drawn straight on the form, so the whole band
    // above the rows is checked as one rectangle.
    EXPECT_FALSE(shown.Meets(aboveTheRows));
}

INSTANTIATE_TEST_SUITE_P(Mains, StripPlace,
                         ::testing::Values(PlaceCase{"RoomOnTheScreen", false}, PlaceCase{"MainFillsTheScreen", true}),
                         [](const auto& row) { return std::string(row.param.name); });

// The numbers run on from page to page: 6 words take 0 to 5, 6 lines of 3 names take 6 to 23, 4
// groups of 3 formats take 24 to 35, and 8 keys with 2 boxes take 36 to 51. A box added to one
// page moves all that follow.
TEST_F(ShowPrefsWindow, TabStopsRunThroughThePagesBoxes) {
    ShowPrefs(Preferences::VocabPage, [](ShowSetWnd& w) {
        EXPECT_EQ(w.VocabTxt(0).TabIndex(), 0);
        EXPECT_EQ(w.Names.LongTxt(0).TabIndex(), 6);
        EXPECT_EQ(w.Names.ShortTxt(5).TabIndex(), 23);
        EXPECT_EQ(w.Num1But(0).TabIndex(), 24);
        EXPECT_EQ(w.Num4But(2).TabIndex(), 35);
        EXPECT_EQ(w.FKShortTxt(0).TabIndex(), 36);
        EXPECT_EQ(w.FKPlaybackTxt(7).TabIndex(), 51);
    });
}

// The close box would lose the page shown, and the window has no Cancel
// button for Esc: both leave it open, and its OK closes it.
TEST_F(ShowPrefsWindow, TheCloseBoxAndEscLeaveItOpenForItsOK) {
    ShowPrefs(Preferences::FKeysPage, [](ShowSetWnd& w) {
        pf::user::CloseBox(w);
        EXPECT_TRUE(w.Visible());
        pf::user::Key(w, pf::vbKeyEscape);
        EXPECT_TRUE(w.Visible());
    });
    // By now the OK pressed at the end of ShowPrefs has closed the window, and the mark on the
    // preferences shows that it did its usual work after the two refused attempts.
    EXPECT_FALSE(TheShowSetWnd().Visible());
    EXPECT_EQ(DocDirty(DocPrefs), -1);
}

}  // namespace

}  // namespace show_prefs_window_test
