// tests/platform/fuzz_mode_test.cpp: the scripted platform with nobody to
// answer: every question takes its default, is recorded, and fails nothing;
// the clock stands still across resets.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/runtime/datetime.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/fuzz_mode.h"
#include "platform/scripting/script.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/msgbox.h"
#include "support/ShowTables.h"

namespace fuzz_mode_test {

namespace {

class FuzzMode : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        pf::script::StartFuzzMode();
    }
    void TearDown() override {
        pf::script::EndFuzzMode();
        ShowTables::TearDown();
    }
};

struct DefaultCase {
    const char* name;
    int style;
    int answer;
};
class FuzzModeBoxes : public FuzzMode, public ::testing::WithParamInterface<DefaultCase> {};

// The test's own handler fails a question nobody queued an answer for: in
// fuzz mode it is never called.
TEST_P(FuzzModeBoxes, TakeTheDefaultButtonAndAreRecorded) {
    EXPECT_EQ(pf::MsgBox("Go on?", GetParam().style), GetParam().answer);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Go on?");
    EXPECT_EQ(pf::script::Messages()[0].answer, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, FuzzModeBoxes,
    ::testing::Values(DefaultCase{"OkOnly", pf::vbOKOnly + pf::vbCritical, pf::vbOK},
                      DefaultCase{"YesNo", pf::vbYesNo + pf::vbQuestion, pf::vbYes},
                      DefaultCase{"YesNoSecond", pf::vbYesNo + pf::vbDefaultButton2, pf::vbNo},
                      DefaultCase{"OkCancelSecond", pf::vbOKCancel + pf::vbDefaultButton2, pf::vbCancel},
                      DefaultCase{"YesNoCancelThird", pf::vbYesNoCancel + pf::vbDefaultButton3, pf::vbCancel},
                      DefaultCase{"AbortRetryIgnore", pf::vbAbortRetryIgnore, pf::vbAbort},
                      DefaultCase{"OkOnlyPastItsButtons", pf::vbOKOnly + pf::vbDefaultButton3, pf::vbOK}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FuzzMode, AnInputBoxTakesItsDefaultText) {
    const pf::InputBoxAnswer answer = pf::InputBox("How many?", "Library", "1");
    EXPECT_FALSE(answer.cancelled);
    EXPECT_EQ(answer.text, "1");
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].defaultText, "1");
}

TEST_F(FuzzMode, FileDialogsTakeTheFileGivenAndOtherDialogsAreCancelled) {
    pf::CommonDialog open;
    open.cancelError = true;
    EXPECT_THROW(open.ShowOpen(), pf::RtError);
    pf::script::SetFuzzDialogFile(Folder() + "input.qwp");
    open.ShowOpen();
    EXPECT_EQ(open.fileName, Folder() + "input.qwp");
    pf::CommonDialog save;
    save.ShowSave();
    EXPECT_EQ(save.fileName, Folder() + "input.qwp");
    pf::CommonDialog font;
    font.cancelError = true;
    EXPECT_THROW(font.ShowFont(), pf::RtError);
    EXPECT_EQ(pf::script::Dialogs().size(), 4u);
}

TEST_F(FuzzMode, TheClockStandsStillAcrossResets) {
    const pf::DateTime first = pf::Now();
    pf::script::Reset();
    const pf::DateTime again = pf::Now();
    EXPECT_EQ(pf::FormatDate(first, "mm-dd-yyyy hh:mm:ss"), pf::FormatDate(again, "mm-dd-yyyy hh:mm:ss"));
    EXPECT_TRUE(pf::script::FuzzMode());
}

TEST_F(FuzzMode, EndingItFailsAnUnscriptedQuestionAgain) {
    pf::script::EndFuzzMode();
    EXPECT_NONFATAL_FAILURE(pf::MsgBox("Nobody answers this"), "Unscripted question");
}

}  // namespace

}  // namespace fuzz_mode_test
