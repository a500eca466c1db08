// tests/counting/frames_question_test.cpp: the frames question as the color
// frame count asks it.
#include <gtest/gtest.h>

#include <string>

#include "counting/AskFPI.h"
#include "counting/frames_question.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"
#include "support/ShowTables.h"

namespace frames_question_test {

namespace {

struct Seen {
    std::string question;
    std::string offered;
    int16_t routedToPrinter = 99;
};

// Answers the dialog with the text typed, after noting what it showed.
void AnswerWith(Seen& seen, const std::string& typed) {
    pf::script::QueueModal([&seen, typed](pf::Form& form) {
        auto& dialog = static_cast<AskFPI&>(form);
        seen.question = dialog.QuestionTxt.Caption();
        seen.offered = dialog.AnswerEF.Text();
        seen.routedToPrinter = gRouteToPrinter;
        dialog.AnswerEF.SetText(typed);
        pf::user::Click(dialog.OKBtn);
    });
}

struct QuestionCase {
    const char* name;
    int16_t kind;
    const char* question;
};

class FramesQuestionKinds : public ShowTables, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(FramesQuestionKinds, NamesTheTypeAndOffersTheCurrentValue) {
    CategoryPhrases(7, InstrumentTypeList) = " Source Four ";
    Seen seen;
    AnswerWith(seen, "4");
    EXPECT_EQ(Dialogs::FNAskFramesPerInst(7, GetParam().kind, 6), 4);
    EXPECT_EQ(seen.question, GetParam().question);
    EXPECT_EQ(seen.offered, "6");
    EXPECT_EQ(pf::ScreenMousePointer(), pf::vbHourglass);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FramesQuestionKinds,
    ::testing::Values(QuestionCase{"PerCircuit", 2, "How many color frames per circuit are there in a Source Four?"},
                      QuestionCase{"PerSheet", 3, "How many Source Four frames will fit on one sheet?"}),
    [](const auto& row) { return std::string(row.param.name); });

using FramesQuestion = ShowTables;

TEST_F(FramesQuestion, TypeWithoutNameIsLeftOutWithoutAsking) {
    CategoryPhrases(8, InstrumentTypeList) = "   ";
    EXPECT_EQ(Dialogs::FNAskFramesPerInst(8, 2, 1), -1);
    EXPECT_TRUE(pf::script::ModalWindows().empty());
    EXPECT_EQ(pf::ScreenMousePointer(), pf::vbHourglass);
}

TEST_F(FramesQuestion, DoNotCountLeavesTheTypeOut) {
    CategoryPhrases(3, InstrumentTypeList) = "PAR 64";
    pf::script::QueueModal([](pf::Form& form) { pf::user::Click(static_cast<AskFPI&>(form).NoCountBtn); });
    EXPECT_EQ(Dialogs::FNAskFramesPerInst(3, 3, 6), -1);
}

TEST_F(FramesQuestion, AskedOnTheScreenDuringAPrintJobThenBackToThePrinter) {
    CategoryPhrases(3, InstrumentTypeList) = "PAR 64";
    gPrintItOut = -1;
    gRouteToPrinter = -1;
    Seen seen;
    AnswerWith(seen, "2");
    EXPECT_EQ(Dialogs::FNAskFramesPerInst(3, 2, 1), 2);
    EXPECT_EQ(seen.routedToPrinter, 0);
    EXPECT_EQ(gRouteToPrinter, -1);
}

}  // namespace

}  // namespace frames_question_test
