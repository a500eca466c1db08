// tests/app/help_test.cpp: the help the Help menu and F1 open: its contents,
// a topic of its own for every window's help id, and the window's caption.
#include <gtest/gtest.h>

#include <string>

#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/help.h"
#include "platform/windows/key_codes.h"
#include "prefs/program_prefs.h"
#include "prefs/show_prefs.h"
#include "support/main_window.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/notes.h"

namespace help_test {

namespace {

// The worksheet's and the page view's help ids, which their windows keep to themselves.
constexpr int WorksheetTopic = 4680, PageViewTopic = 4710;

TEST(HelpTopics, EveryWindowsHelpIdHasATopicOfItsOwn) {
    for (int topic : {WorksheetTopic, PageViewTopic, DimNotes::FootnotesHelp, DimNotes::MarkNotesHelp,
                      Preferences::VocabHelp, Preferences::NamesHelp, Preferences::NumbersHelp, Preferences::FKeysHelp,
                      Preferences::GeneralHelp, Preferences::FlipPairsHelp, Preferences::DangerousHelp}) {
        SCOPED_TRACE(topic);
        EXPECT_NE(pf::HelpTopicTitle(topic), "Topic " + std::to_string(topic));
        EXPECT_GT(pf::HelpTopicText(topic).size(), 80u);
        EXPECT_EQ(pf::HelpTopicText(topic).find("@@"), std::string::npos);
    }
    EXPECT_EQ(pf::HelpTopicTitle(4621), "Topic 4621");
    EXPECT_NE(pf::HelpTopicText(4621).find("Help > Qwendolrake Help"), std::string::npos);
}

TEST(HelpTopics, ContentsTellWhatTheProgramIsForItsMenusWorksheetAndPaperwork) {
    EXPECT_EQ(pf::HelpTopicTitle(0), "Contents");
    const std::string text = pf::HelpTopicText(0);
    for (const char* part :
         {"paperwork of a lighting design", "THE WORKSHEET", "THE PAPERWORK", "THE MENUS", "File: New", "Edit: Undo",
          "Utilities: the Limits", "Setup: List Maintenance", "Help: Qwendolrake Help", "Free Space", "F1"}) {
        SCOPED_TRACE(part);
        EXPECT_NE(text.find(part), std::string::npos);
    }
}

class HelpFromTheMainWindow : public MainWindowShown {};

TEST_F(HelpFromTheMainWindow, MenuShowsTheContentsAndF1TheWorksheetsTopic) {
    DisplayWnd& w = TheDisplayWnd();
    EXPECT_EQ(w.HelpContextID(), WorksheetTopic);
    pf::user::ChooseMenu(w.QWHelpItem);
    pf::user::Key(w, pf::vbKeyF1);
    EXPECT_EQ(pf::script::HelpTopics(), (std::vector<int>{0, WorksheetTopic}));
}

// The window itself, as the user sees it without a script answering for it.
TEST_F(HelpFromTheMainWindow, WindowShowsTheTopicsTextBeneathItsTitleAndCloses) {
    pf::script::Stop();
    pf::ShowHelpContents();
    const std::string shown = pf::HelpWindowText();
    const std::string caption = pf::HelpWindowCaption();
    pf::ShowHelpTopic(Preferences::FKeysHelp);
    const std::string topic = pf::HelpWindowText();
    pf::CloseHelp();
    const std::string closed = pf::HelpWindowText();
    pf::script::Reset();
    EXPECT_EQ(shown, "Contents\n\n" + pf::HelpTopicText(0));
    // The help is the program's own: the caption names no help file.
    EXPECT_EQ(caption, "Qwendolrake Help");
    EXPECT_EQ(topic, pf::HelpTopicTitle(Preferences::FKeysHelp) + "\n\n" + pf::HelpTopicText(Preferences::FKeysHelp));
    EXPECT_EQ(closed, "");
}

}  // namespace

}  // namespace help_test
