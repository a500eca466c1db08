// tests/core/common_test.cpp: the missing-font list and its warning,
// centring, underscores, the kept worksheet view and the sounds.
#include <gtest/gtest.h>

#include <string>

#include "core/common.h"
#include "core/missing_fonts.h"
#include "core/text_edits.h"
#include "model/ampersands.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/windows/form.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "state/error_state.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"

namespace common_test {

namespace {

using MissingFonts = ShowTables;

const char* const Heading =
    "The following font(s) were specified by the current layout or\r\n"
    "show title but could not be found on this computer and\r\n"
    "have been replaced with the Arial font:\r\n"
    "\r\n";

TEST_F(MissingFonts, WarningListsEachFontAndWhereItWasNamed) {
    Misc::AddMissingFont("Futura", 3);
    Misc::AddMissingFont("Futura", 8);
    Misc::AddMissingFont("Futura", 3);  // the same place again is one entry
    Misc::AddMissingFont("Optima", 0);
    Misc::AddMissingFont("Gill Sans", ShowTitlePlace);
    Misc::AddMissingFont("", 4);
    Misc::AddMissingFont("Bodoni", -1);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Misc::ReportMissingFonts();

    ASSERT_EQ(pf::script::Messages().size(), 1u);
    const pf::script::ShownMessage& shown = pf::script::Messages()[0];
    std::string want(Heading);
    want +=
        "Futura on Dimmer Hookup layout\r\n"
        "Futura on Color Schedule layout\r\n"
        "Optima on Show Title & Page Header\r\n"
        "Gill Sans on Show Title & Page Header\r\n";
    EXPECT_EQ(shown.prompt, want);
    EXPECT_EQ(shown.title, "Missing Fonts");
    EXPECT_EQ(shown.style, pf::vbOKOnly | pf::vbExclamation);
    EXPECT_EQ(ReportText, "");
}

TEST_F(MissingFonts, ReportingDoesNotEmptyTheList) {
    Misc::AddMissingFont("Futura", 2);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Misc::ReportMissingFonts();
    Misc::ReportMissingFonts();
    ASSERT_EQ(pf::script::Messages().size(), 2u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, pf::script::Messages()[1].prompt);
}

TEST_F(MissingFonts, EmptyListShowsNothing) {
    Misc::ReportMissingFonts();
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(MissingFonts, HundredAndFirstFontIsDroppedSilently) {
    for (int i = 1; i <= 101; ++i) Misc::AddMissingFont("Font " + std::to_string(i), 2);
    EXPECT_EQ(MissingFontCount, 100);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Misc::ReportMissingFonts();
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    const std::string& prompt = pf::script::Messages()[0].prompt;
    EXPECT_NE(prompt.find("Font 100 on Channel Hookup layout\r\n"), std::string::npos);
    EXPECT_EQ(prompt.find("Font 101"), std::string::npos);
}

// A place beyond 16 bits goes to the caller's trap and adds no entry: a
// half-made one would carry whatever place an earlier list left there.
TEST_F(MissingFonts, PlaceTooLargeIsRefusedWithoutAnEntry) {
    Misc::AddMissingFont("Futura", 3);
    EXPECT_THROW(Misc::AddMissingFont("Optima", 40000), pf::RtError);
    EXPECT_EQ(MissingFontCount, 1);
}

using Underscores = ShowTables;

TEST_F(Underscores, BecomeAmpersandsAndMarkTheShowChanged) {
    std::string name = "Pos_SL_";
    Misc::UnderscoreToAmpersand(name);
    EXPECT_EQ(name, "Pos&SL&");
    EXPECT_EQ(ShowChanged, -1);
}

TEST_F(Underscores, TextWithoutThemChangesNothing) {
    std::string name = "Position";
    Misc::UnderscoreToAmpersand(name);
    EXPECT_EQ(name, "Position");
    EXPECT_EQ(ShowChanged, 0);
}

class KeptWorksheet : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        gSC = 3;
        ChosenIsGroup = -1;
        gIT = 6;
        gDIO = 5;
        gChosenHIX = 12;
        gChosenHIX2 = 20;
        gWhere = 14;
        ChosenIsRange = -1;
        gPwork = 8;
        for (int i = 0; i <= 10; ++i) WorksheetState(i) = 99;
    }
    static std::vector<int16_t> State() {
        std::vector<int16_t> state;
        for (int i = 0; i <= 10; ++i) state.push_back(WorksheetState(i));
        return state;
    }
};

TEST_F(KeptWorksheet, WorksheetModeKeepsTheView) {
    gWorkMode = 0;
    Misc::WorksheetSave();
    EXPECT_EQ(State(), (std::vector<int16_t>{3, -1, 6, 5, 12, 20, 14, -1, 99, 99, 99}));
}

TEST_F(KeptWorksheet, PageLayoutModeKeepsOnlyThePaperworkKind) {
    gWorkMode = 1;
    Misc::WorksheetSave();
    EXPECT_EQ(State(), (std::vector<int16_t>{99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 8}));
}

TEST_F(KeptWorksheet, OtherModeKeepsNothing) {
    gWorkMode = 2;
    Misc::WorksheetSave();
    EXPECT_EQ(State(), std::vector<int16_t>(11, 99));
}

using Centring = ShowTables;

TEST_F(Centring, HalvesTheRoomLeftDroppingTheRemainder) {
    pf::Form form("CenterTestWnd");
    form.Move(0, 0, 4001, 3001);
    Misc::CenterForm(form);
    EXPECT_EQ(form.Left(), (pf::ScreenWidthTwips() - 4001) / 2);
    EXPECT_EQ(form.Top(), (pf::ScreenHeightTwips() - 3001) / 2);
    EXPECT_EQ(form.Width(), 4001);
}

TEST_F(Centring, WindowOneTwipWiderThanTheScreenStartsAtItsEdge) {
    pf::Form form("CenterTestWnd");
    form.Move(500, 500, pf::ScreenWidthTwips() + 1, 1000);
    Misc::CenterForm(form);
    EXPECT_EQ(form.Left(), 0);
}

using Sounds = ShowTables;

TEST_F(Sounds, ExistingFileIsPlayedAndAMissingOneSilentlySkipped) {
    const std::string chime = Folder() + "chime.WAV";
    pf::SafeWrite(chime, "RIFF");
    Misc::PlaySoundFile(Folder() + "raindrop.WAV");
    Misc::PlaySoundFile(chime);
    ASSERT_EQ(pf::script::Sounds().size(), 1u);
    EXPECT_EQ(pf::script::Sounds()[0], chime);
    EXPECT_TRUE(pf::script::Messages().empty());
}

}  // namespace

}  // namespace common_test
