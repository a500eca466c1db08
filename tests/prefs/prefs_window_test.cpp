// tests/prefs/prefs_window_test.cpp: the Qwendolrake Preferences window as the
// Setup menu opens it: what each page stores, the documents it marks changed,
// its tab strip, and OK as its only way out.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/one_window.h"
#include "model/phrase_lists.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/msgbox.h"
#include "prefs/PrefsWnd.h"
#include "prefs/program_prefs.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/main_window.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/stage_flips.h"

namespace prefs_window_test {

namespace {

// 546 minutes are 32760 seconds, the last whole minute that fits a signed 16-bit number: 547 would
// need 32820, above 32767.
const char* const TooManyMinutes =
    "Sorry!\r\nThe longest time between reminders is 546 minutes.\r\nIt has been set to 546 minutes.";
const std::string Sep(1, FlipPairSeparator);

// A page other than General or Flip Pairs falls through to the Dangerous item, so a new page needs
// its own branch here.
pf::Menu& ItemOf(int16_t page) {
    DisplayWnd& d = TheDisplayWnd();
    return page == Preferences::GeneralPage     ? d.GeneralItem
           : page == Preferences::FlipPairsPage ? d.FlipPairsItem
                                                : d.DangerousItem;
}

// The middle of a tab strip pixel column, on the strip's middle line.
double TabX(int pixel) { return PrefsWnd::TabLeft + pixel * Px + Px / 2.0; }
double TabY() { return PrefsWnd::TabTop + 12 * Px; }

// Drives the window through the menu as a user would. Prefs queues what happens inside the modal
// window, then chooses the menu item, and returns once the window has been closed with OK.
class PrefsWindow : public MainWindowShown {
protected:
    void TearDown() override {
        // The preferences window is released before the base class takes down its own part.
        ReleaseWindow<PrefsWnd>();
        MainWindowShown::TearDown();
    }
    // The menu item of the page, the user's steps inside the window, then its OK.
    static void Prefs(int16_t page, const std::function<void(PrefsWnd&)>& steps) {
        // Must be queued before the menu is chosen: the window is modal, so the steps run while
        // ChooseMenu is still waiting. The captures by reference are good for the same reason, as
        // the call ends within this function.
        pf::script::QueueModal([&](pf::Form& f) {
            // The cast to a reference throws std::bad_cast if the menu opens another window, so a
            // wrong menu item cannot pass unnoticed.
            auto& w = dynamic_cast<PrefsWnd&>(f);
            pf::user::Paint(w);
            steps(w);
            // OK is pressed after the steps, so checks inside the steps see the values before OK,
            // and checks after Prefs see what OK stored.
            if (w.Visible()) pf::user::Click(w.PrefOKBtn);
        });
        pf::user::ChooseMenu(ItemOf(page));
    }
};

// One row is the box and text given to the window, the seconds expected afterwards, and whether
// the message about the longest time appears.
struct ReminderCase {
    const char* name;
    bool ticked;
    const char* typed;
    int16_t seconds;
    bool told;
};
class Reminder : public PrefsWindow, public ::testing::WithParamInterface<ReminderCase> {};

TEST_P(Reminder, StoresTheMinutesAsSeconds) {
    const ReminderCase& c = GetParam();
    // 600 seconds show as 10 minutes. No row expects 600, so a value that was never stored would
    // fail.
    SaveReminderSecs = 600;
    // An answer is queued just for the rows that expect the message, and the count below shows
    // that the other rows gave none.
    if (c.told) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Prefs(Preferences::GeneralPage, [&](PrefsWnd& w) {
        EXPECT_EQ(w.RemindMinTxt.Text(), " 10");
        w.RemindBtn.SetValue(c.ticked ? pf::vbChecked : pf::vbUnchecked);
        w.RemindMinTxt.SetText(c.typed);
    });
    EXPECT_EQ(SaveReminderSecs, c.seconds);
    ASSERT_EQ(pf::script::Messages().size(), c.told ? 1u : 0u);
    if (c.told) {
        EXPECT_EQ(pf::script::Messages()[0].prompt, TooManyMinutes);
        EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly | pf::vbExclamation);
    }
}

// Empty, non-numeric, zero and negative entries, however far below zero, fall back to 30 minutes
// without a message. 2.5 rounds to the even 2, giving 120 seconds. 600 minutes would be 36000
// seconds, so 546 is stored and told. With the box cleared, 0 is stored whatever the text says.
INSTANTIATE_TEST_SUITE_P(Minutes, Reminder,
                         ::testing::Values(ReminderCase{"Empty", true, "", 1800, false},
                                           ReminderCase{"NoNumber", true, "abc", 1800, false},
                                           ReminderCase{"Zero", true, "0", 1800, false},
                                           ReminderCase{"Negative", true, "-5", 1800, false},
                                           ReminderCase{"HalfAnHour", true, "30", 1800, false},
                                           ReminderCase{"HalfRoundsToEven", true, "2.5", 120, false},
                                           ReminderCase{"TheLongest", true, "546", 32760, false},
                                           ReminderCase{"TooLong", true, "600", 32760, true},
                                           ReminderCase{"BeyondSixteenBits", true, "100000", 32760, true},
                                           ReminderCase{"BeyondEveryNumber", true, "1e400", 32760, true},
                                           ReminderCase{"BelowSixteenBits", true, "-100000", 1800, false},
                                           ReminderCase{"BelowEveryNumber", true, "-1e400", 1800, false},
                                           ReminderCase{"ClearedBox", false, "30", 0, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// The stored -1 is shown as a ticked box with 30 minutes, and OK without an edit replaces it by
// the real 1800 seconds.
TEST_F(PrefsWindow, TheFactoryReminderShowsAsHalfAnHour) {
    SaveReminderSecs = -1;
    Prefs(Preferences::GeneralPage, [](PrefsWnd& w) {
        EXPECT_EQ(w.RemindBtn.Value(), pf::vbChecked);
        EXPECT_EQ(w.RemindMinTxt.Text(), " 30");
    });
    EXPECT_EQ(SaveReminderSecs, 1800);
}

// The code before, the state the box is left in, and the code expected after OK.
struct UniverseCase {
    const char* name;
    int16_t before;
    bool ticked;
    int16_t after;
};
class DimmerNumbers : public PrefsWindow, public ::testing::WithParamInterface<UniverseCase> {};

TEST_P(DimmerNumbers, ByUniverseOrPlain) {
    Interpretations(DimmerCategory) = GetParam().before;
    Prefs(Preferences::GeneralPage, [this](PrefsWnd& w) {
        // The box is ticked for the universe code alone. Any other code shows as cleared, the
        // plain one as well as the number and letter one.
        EXPECT_EQ(w.UseUniverseBtn.Value(),
                  GetParam().before == InterpUniverseDimmer ? pf::vbChecked : pf::vbUnchecked);
        w.UseUniverseBtn.SetValue(GetParam().ticked ? pf::vbChecked : pf::vbUnchecked);
    });
    EXPECT_EQ(Interpretations(DimmerCategory), GetParam().after);
}

// In the last row the box already shows cleared and stays so, yet OK replaces the number and
// letter code by the plain one: the box knows two codes and does not keep a third.
INSTANTIATE_TEST_SUITE_P(Codes, DimmerNumbers,
                         ::testing::Values(UniverseCase{"Ticked", InterpPlainDimmer, true, InterpUniverseDimmer},
                                           UniverseCase{"Cleared", InterpUniverseDimmer, false, InterpPlainDimmer},
                                           UniverseCase{"ClearedFromAnotherCode", InterpNumberLetter, false,
                                                        InterpPlainDimmer}),
                         [](const auto& row) { return std::string(row.param.name); });

// The values start mixed and all six boxes are flipped in one visit. Settings kept as a whole
// value swap between 0 and -1 or 1, while those kept as a bit must leave the neighbouring bits
// alone.
TEST_F(PrefsWindow, EachGeneralBoxChangesOnlyItsOwnValue) {
    PermitUndo = -1;
    // The cast is needed because the OR of two small integers is an int, and braces or a narrower
    // target would otherwise complain or narrow silently.
    OptionBits = int16_t(FKeyStripBit | 1);
    SoundsOn = 0;
    UseMetric = 1;
    PrefWords(PrefAutoFillWord) = 1;
    FileLocking = 1;
    Prefs(Preferences::GeneralPage, [](PrefsWnd& w) {
        for (pf::CheckBox* box :
             {&w.PermitUndoBtn, &w.UseParenBtn, &w.UseSoundBtn, &w.UseMetricBtn, &w.AutoFillBtn, &w.UseFileLockingBtn})
            box->SetValue(box->Value() == pf::vbChecked ? pf::vbUnchecked : pf::vbChecked);
    });
    EXPECT_EQ(PermitUndo, 0);
    // The bit for parentheses is added, and the function-key strip bit and bit 1 stay as they
    // were.
    EXPECT_EQ(OptionBits, FKeyStripBit | 1 | ChannelInParentheses);
    EXPECT_EQ(SoundsOn, -1);
    EXPECT_EQ(UseMetric, 1 | MetricBit);
    EXPECT_EQ(PrefWords(PrefAutoFillWord), 0);
    EXPECT_EQ(FileLocking, 1 | LockShowFiles);
}

// The marks expected on the preferences and on the settings document: -1 for changed, 0 for
// unchanged.
struct MarkCase {
    const char* name;
    int16_t page;
    int16_t prefs, settings;
};
class MarksChanged : public PrefsWindow, public ::testing::WithParamInterface<MarkCase> {};

// OK marks the preferences even when nothing was edited. The General page marks the settings too,
// as it also stores values that belong there.
TEST_P(MarksChanged, OKWithoutEditsMarksThePagesDocuments) {
    Prefs(GetParam().page, [this](PrefsWnd&) { EXPECT_EQ(PrefsPage, GetParam().page); });
    EXPECT_EQ(DocDirty(DocPrefs), GetParam().prefs);
    EXPECT_EQ(DocDirty(DocSettings), GetParam().settings);
    EXPECT_EQ(WindowOpen(WindowPrefs), 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, MarksChanged,
                         ::testing::Values(MarkCase{"General", Preferences::GeneralPage, -1, -1},
                                           MarkCase{"FlipPairs", Preferences::FlipPairsPage, -1, 0},
                                           MarkCase{"Dangerous", Preferences::DangerousPage, -1, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

// The texts typed into both boxes and the joined entry expected in FlipPairs.
struct PairCase {
    const char* name;
    const char* left;
    const char* right;
    std::string stored;
};
class FlipPairBoxes : public PrefsWindow, public ::testing::WithParamInterface<PairCase> {};

// Uses pair 9 and checks that pair 0 keeps its words, so storing the page must not disturb pairs
// that were left alone.
TEST_P(FlipPairBoxes, StoreThePairWithBlanksForUnderscores) {
    Prefs(Preferences::FlipPairsPage, [this](PrefsWnd& w) {
        w.FlipLeft(9).SetText(GetParam().left);
        w.FlipRight(9).SetText(GetParam().right);
    });
    EXPECT_EQ(FlipPairs(9), GetParam().stored);
    EXPECT_EQ(FlipPairs(0), "Left" + Sep + "Right");
}

// Underscores make blanks visible and are stored as blanks, while typed blanks are kept, also at
// the ends. If one side is empty the whole pair is emptied, without even the separator.
INSTANTIATE_TEST_SUITE_P(Boxes, FlipPairBoxes,
                         ::testing::Values(PairCase{"Underscores", "L_", "R_", "L " + Sep + "R "},
                                           PairCase{"BlanksStay", "U L", "U_R", "U L" + Sep + "U R"},
                                           PairCase{"LeftEmpty", "", "R", ""}, PairCase{"RightEmpty", "L", "", ""},
                                           PairCase{"NotTrimmed", " a", "b ", " a" + Sep + "b "}),
                         [](const auto& row) { return std::string(row.param.name); });

// The boxes run in columns of six: six left words, their six right words, then the same for the
// second group. Pair p has its left word at 12 * (p / 6) + p % 6 and its right word 6 further on,
// so pair 8 is found at 12 + 2 = 14 and at 20.
TEST_F(PrefsWindow, FlipPairsShowBlanksAsUnderscoresInTheirColumns) {
    FlipPairs(8) = "in" + Sep + "out";
    // A separator with no words shows as two empty boxes, and OK then stores the entry as an empty
    // string.
    FlipPairs(11) = Sep;
    Prefs(Preferences::FlipPairsPage, [](PrefsWnd& w) {
        EXPECT_EQ(w.FlipText(5).Text(), "L_");   // pair 5, left group
        EXPECT_EQ(w.FlipText(11).Text(), "R_");  // its right word
        EXPECT_EQ(w.FlipText(12).Text(), "_L");  // pair 6, right group
        EXPECT_EQ(w.FlipText(18).Text(), "_R");
        EXPECT_EQ(w.FlipText(14).Text(), "in");  // pair 8
        EXPECT_EQ(w.FlipText(20).Text(), "out");
        EXPECT_EQ(w.FlipText(17).Text(), "");  // pair 11, the separator alone
        EXPECT_EQ(w.FlipText(23).Text(), "");
    });
    // The underscores were for display: storing the untouched boxes gives the blanks back.
    EXPECT_EQ(FlipPairs(5), "L " + Sep + "R ");
    EXPECT_EQ(FlipPairs(11), "");
}

// The window has no Cancel button: Escape leaves it open with what was
// typed, and OK then stores the page.
TEST_F(PrefsWindow, EscapeLeavesTheWindowOpenWithItsText) {
    Prefs(Preferences::FlipPairsPage, [](PrefsWnd& w) {
        // Both boxes are emptied first, so that the keys typed next make up their whole text.
        w.FlipLeft(9).SetText("");
        w.FlipRight(9).SetText("");
        w.FlipLeft(9).SetFocus();
        pf::user::Type(w, "in");
        w.FlipRight(9).SetFocus();
        pf::user::Type(w, "out");
        pf::user::Key(w, pf::vbKeyEscape);
        EXPECT_TRUE(w.Visible());
        EXPECT_EQ(WindowOpen(WindowPrefs), -1);
        EXPECT_EQ(w.FlipLeft(9).Text(), "in");
        EXPECT_EQ(w.FlipRight(9).Text(), "out");
    });
    EXPECT_EQ(FlipPairs(9), "in" + Sep + "out");
}

// The stored pair must work without a restart. Its underscores become blanks, so "Stage Left" is
// found in the phrase and exchanged for "Stage Right", after the one question answered with Yes.
TEST_F(PrefsWindow, ANewPairFlipsAPurposeAtOnce) {
    Prefs(Preferences::FlipPairsPage, [](PrefsWnd& w) {
        w.FlipLeft(0).SetText("Stage_Left");
        w.FlipRight(0).SetText("Stage_Right");
    });
    Adding::ForgetApprovedFlips();
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    Adding::Transpose("Stage Left wash", PurposeList);
    EXPECT_EQ(PhraseText(gHIX, PurposeList), "Stage Right wash");
}

TEST_F(PrefsWindow, DangerousBoxesSetTheirBitsOnly) {
    // Bits 1 and 32 have no box on this page. They are set here to show that storing the page
    // carries them over.
    PrefWords(PrefSavingWord) = int16_t(SavePrefsWithoutAsking | 1 | 32);
    Prefs(Preferences::DangerousPage, [](PrefsWnd& w) {
        EXPECT_EQ(w.NeverVocabBtn.Value(), pf::vbUnchecked);
        EXPECT_EQ(w.NeverPrefsBtn.Value(), pf::vbChecked);
        w.NeverVocabBtn.SetValue(pf::vbChecked);
        w.NeverPrefsBtn.SetValue(pf::vbUnchecked);
        w.UpdateDefaultBtn.SetValue(pf::vbChecked);
    });
    // The preferences bit is gone, the two newly ticked bits are in, and 1 and 32 are still there.
    EXPECT_EQ(PrefWords(PrefSavingWord), QuietVocabularyBit | UpdateIsDefault | 1 | 32);
}

// A pixel column on the strip, with the page and the help topic expected after a press there.
struct TabCase {
    const char* name;
    int pixel;
    int16_t page;
    int help;
};
class PrefsTabs : public PrefsWindow, public ::testing::WithParamInterface<TabCase> {};

TEST_P(PrefsTabs, APressOnATabOpensItsPage) {
    // Starts on General, so a press that meets no tab is seen as the General page and its help
    // topic staying in place.
    Prefs(Preferences::GeneralPage, [this](PrefsWnd& w) {
        pf::user::MouseDown(w, pf::vbLeftButton, 0, TabX(GetParam().pixel), TabY());
        pf::user::MouseUp(w, pf::vbLeftButton, 0, TabX(GetParam().pixel), TabY());
        EXPECT_EQ(PrefsPage, GetParam().page);
        EXPECT_EQ(w.HelpContextID(), GetParam().help);
        // One control stands for each page, so the old page has to be hidden as well as the new
        // one shown.
        EXPECT_EQ(w.NeverVocabBtn.Visible(), GetParam().page == Preferences::DangerousPage);
        EXPECT_EQ(w.FlipText(0).Visible(), GetParam().page == Preferences::FlipPairsPage);
        EXPECT_EQ(w.RemindMinTxt.Visible(), GetParam().page == Preferences::GeneralPage);
    });
}

// Pins the edges: column 444 already belongs to Dangerous and 456 still does, while 443 and 80
// meet no tab.
INSTANTIATE_TEST_SUITE_P(Pixels, PrefsTabs,
                         ::testing::Values(TabCase{"FlipPairs", 84, Preferences::FlipPairsPage, 4610},
                                           TabCase{"Dangerous", 444, Preferences::DangerousPage, 4620},
                                           TabCase{"DangerousRightEdge", 456, Preferences::DangerousPage, 4620},
                                           TabCase{"LeftOfDangerous", 443, Preferences::GeneralPage, 4600},
                                           TabCase{"BetweenTabs", 80, Preferences::GeneralPage, 4600}),
                         [](const auto& row) { return std::string(row.param.name); });

// Changing pages stores the page being left at once, before OK. OK then stores the page on show,
// here the flip pairs.
TEST_F(PrefsWindow, LeavingAPageStoresIt) {
    Prefs(Preferences::GeneralPage, [](PrefsWnd& w) {
        w.UseSoundBtn.SetValue(pf::vbChecked);
        pf::user::ClickAt(w, pf::vbLeftButton, 0, TabX(100), TabY());
        EXPECT_EQ(SoundsOn, -1);
        EXPECT_EQ(DocDirty(DocSettings), -1);
        // Emptying the left word is enough to clear the pair, since a pair needs both words.
        w.FlipLeft(3).SetText("");
    });
    EXPECT_EQ(FlipPairs(3), "");
}

// Neither way out may close the window, because the page on show is stored by OK or by a change of
// page. Only the OK pressed at the end of Prefs closes it.
TEST_F(PrefsWindow, EscAndTheCloseBoxLeaveItOpen) {
    Prefs(Preferences::GeneralPage, [](PrefsWnd& w) {
        pf::user::Key(w, pf::vbKeyEscape);
        EXPECT_TRUE(w.Visible());
        pf::user::CloseBox(w);
        EXPECT_TRUE(w.Visible());
        EXPECT_EQ(WindowOpen(WindowPrefs), -1);
    });
    EXPECT_FALSE(ThePrefsWnd().Visible());
}

}  // namespace

}  // namespace prefs_window_test
