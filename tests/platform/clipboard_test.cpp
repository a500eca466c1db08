// tests/platform/clipboard_test.cpp: the clipboard as text, and the
// platform's small services that tests observe through the script.
#include <gtest/gtest.h>

#include "platform/drawing/strings.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/sound.h"
#include "support/ShowTables.h"

namespace clipboard_test {

using Clipboard = ShowTables;

TEST_F(Clipboard, TextComesBackByteForByteIncludingWindows1252) {
    const std::string cells = "Spot\t575\xe9\r\nPar 64\t1000\r\n";
    pf::clipboard::SetText(cells);
    EXPECT_TRUE(pf::clipboard::HasText());
    EXPECT_EQ(pf::clipboard::GetText(), cells);
    pf::clipboard::Clear();
    EXPECT_FALSE(pf::clipboard::HasText());
    EXPECT_EQ(pf::clipboard::GetText(), "");
}

using StringTable = ShowTables;

TEST_F(StringTable, HoldsTheNamesTitlesAndGreetingsTheProgramReads) {
    EXPECT_EQ(pf::LoadResString(124 + 13), "Instrument Type");
    EXPECT_EQ(pf::LoadResString(164 + 16), "CktN");
    EXPECT_EQ(pf::LoadResString(204 + 33), "Clr/Tmp");
    EXPECT_EQ(pf::LoadResString(124 + 21), "---");
    EXPECT_EQ(pf::LoadResString(277 + 22), "Footnotes");
    EXPECT_EQ(pf::LoadResString(398), "N/A");
    EXPECT_EQ(pf::LoadResString(413), "01/01");
    EXPECT_EQ(pf::LoadResString(449), "Ground Hog Day");
    EXPECT_THROW(pf::LoadResString(450), pf::RtError);
}

using Courtesies = ShowTables;

TEST_F(Courtesies, SoundsAndHelpAreRecordedNotPlayed) {
    pf::PlaySoundFile("/nowhere/Sounds/chime.WAV");
    pf::Beep();
    pf::Form w("DisplayWnd");
    w.SetHelpContextID(4680);
    w.Show();
    pf::user::Key(w, pf::vbKeyF1);
    EXPECT_EQ(pf::script::Sounds(), (std::vector<std::string>{"/nowhere/Sounds/chime.WAV", "beep"}));
    EXPECT_EQ(pf::script::HelpTopics(), (std::vector<int>{4680}));
}

}  // namespace clipboard_test
