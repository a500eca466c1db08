// tests/platform/msgbox_test.cpp: scripted message boxes.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/scripting/script.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/form.h"
#include "platform/windows/msgbox.h"
#include "support/ShowTables.h"

namespace msgbox_test {

using MessageBoxes = ShowTables;

TEST_F(MessageBoxes, ScriptedAnswerIsReturnedAndTheQuestionRecorded) {
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    EXPECT_EQ(pf::MsgBox("Save?\r\nNow", pf::vbYesNoCancel + pf::vbQuestion), pf::vbNo);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Save?\r\nNow");
    EXPECT_EQ(pf::script::Messages()[0].title, "Qwendolrake 3");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbYesNoCancel + pf::vbQuestion);
}

TEST_F(MessageBoxes, UnscriptedQuestionFailsTheTestAtOnce) {
    EXPECT_NONFATAL_FAILURE(pf::MsgBox("Nobody answers this"), "Unscripted question");
}

struct BoxCase {
    const char* name;
    int style;
    int answer;
};

class MessageBoxAnswers : public ShowTables, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxAnswers, ReturnTheOriginalCodeOfTheButtonChosen) {
    pf::script::QueueMsgBoxAnswer(GetParam().answer);
    EXPECT_EQ(pf::MsgBox("Question", GetParam().style, "Error Help"), GetParam().answer);
    EXPECT_EQ(pf::script::Messages().back().title, "Error Help");
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MessageBoxAnswers,
    ::testing::Values(BoxCase{"OkOnly", pf::vbOKOnly + pf::vbCritical, 1},
                      BoxCase{"OkCancel", pf::vbOKCancel + pf::vbExclamation + pf::vbDefaultButton2, 2},
                      BoxCase{"RetryCancel", pf::vbRetryCancel, 4}, BoxCase{"YesNo", pf::vbYesNo + pf::vbQuestion, 6},
                      BoxCase{"YesNoCancelNo", pf::vbYesNoCancel + pf::vbInformation, 7}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MessageBoxes, AnswerThatIsNoButtonOfTheBoxFailsTheTest) {
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    EXPECT_NONFATAL_FAILURE(pf::MsgBox("Sorry!", pf::vbOKOnly), "is no button of the message box");
}

TEST_F(MessageBoxes, InputBoxTellsCancelFromAnEmptyAnswer) {
    pf::script::QueueInputBoxAnswer("");
    pf::script::QueueInputBoxAnswer("", true);
    const pf::InputBoxAnswer empty = pf::InputBox("Name?", "Renumber", "12");
    const pf::InputBoxAnswer cancelled = pf::InputBox("Name?");
    EXPECT_FALSE(empty.cancelled);
    EXPECT_EQ(empty.text, "");
    EXPECT_TRUE(cancelled.cancelled);
    ASSERT_EQ(pf::script::Messages().size(), 2u);
    EXPECT_EQ(pf::script::Messages()[0].title, "Renumber");
    EXPECT_EQ(pf::script::Messages()[0].defaultText, "12");
    EXPECT_EQ(pf::script::Messages()[1].title, "Qwendolrake 3");
}

// A box asked from an always-on-top window opens above it, owned by it; so do
// the input box and the common dialogs. With no window shown there is none.
TEST_F(MessageBoxes, BoxesAndDialogsAskedFromAWindowHaveItAsTheirOwner) {
    pf::Form onTop("OnTopWnd", 3000, 2000);
    onTop.SetAlwaysOnTop(true);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueInputBoxAnswer("typed");
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    pf::script::QueueModal([](pf::Form& f) {
        pf::MsgBox("Help");
        pf::InputBox("Name?");
        pf::CommonDialog dialog;
        dialog.ShowOpen();
        f.Hide();
    });
    onTop.Show(pf::vbModal);
    ASSERT_EQ(pf::script::Messages().size(), 2u);
    EXPECT_EQ(pf::script::Messages()[0].owner, "OnTopWnd");
    EXPECT_EQ(pf::script::Messages()[1].owner, "OnTopWnd");
    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    EXPECT_EQ(pf::script::Dialogs()[0].owner, "OnTopWnd");
    onTop.Unload();

    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::MsgBox("Alone");
    EXPECT_EQ(pf::script::Messages().back().owner, "");
}

}  // namespace msgbox_test
