// tests/platform/msgbox_test.cpp: scripted message boxes.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "platform/msgbox.h"
#include "platform/script.h"
#include "support/ShowTables.h"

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
