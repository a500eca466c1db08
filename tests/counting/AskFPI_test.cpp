// tests/counting/AskFPI_test.cpp: the frames question's answers and its two buttons.
#include <gtest/gtest.h>

#include <string>

#include "counting/AskFPI.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/key_codes.h"
#include "support/ShowTables.h"
#include "support/real_user.h"

namespace AskFPI_test {

namespace {

struct AnswerCase {
    const char* name;
    const char* typed;
    int16_t answer;
};

class FramesAnswer : public ShowTables, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(FramesAnswer, OkTakesTheLeadingNumberWithinRange) {
    AskFPI window;
    window.Load();
    AskFPIAnswer = 0;
    pf::script::QueueModal([&](pf::Form&) {
        window.AnswerEF.SetText(GetParam().typed);
        pf::user::Click(window.OKBtn);
    });
    window.Show(pf::vbModal);
    EXPECT_EQ(AskFPIAnswer, GetParam().answer);
    EXPECT_FALSE(window.Loaded());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FramesAnswer,
    ::testing::Values(AnswerCase{"Empty", "", 0}, AnswerCase{"Letters", "abc", 0}, AnswerCase{"Largest", "999", 999},
                      AnswerCase{"TooLarge", "1000", 1}, AnswerCase{"Negative", "-3", 1},
                      AnswerCase{"NumberThenLetters", "12ab", 12}, AnswerCase{"HalfDown", "2.5", 2},
                      AnswerCase{"HalfUp", "3.5", 4}, AnswerCase{"Blanks", "  7 ", 7},
                      // Beyond 16 bits: still 1, never an overflow.
                      AnswerCase{"Huge", "99999999", 1}, AnswerCase{"HugeNegative", "-99999999", 1},
                      AnswerCase{"PastEveryNumber", "1e400", 1}, AnswerCase{"BelowEveryNumber", "-1e400", 1}),
    [](const auto& row) { return std::string(row.param.name); });

using FramesQuestion = ShowTables;

TEST_F(FramesQuestion, DoNotCountAnswersMinusOne) {
    AskFPI window;
    window.Load();
    window.AnswerEF.SetText("6");
    pf::script::QueueModal([&](pf::Form&) { pf::user::Click(window.NoCountBtn); });
    window.Show(pf::vbModal);
    EXPECT_EQ(AskFPIAnswer, -1);
    EXPECT_FALSE(window.Loaded());
    EXPECT_EQ(window.Caption(), "Frames Per Color Circuit");
}

TEST_F(FramesQuestion, PresetAnswerIsSelectedSoTypingReplacesIt) {
    AskFPI window;
    window.Load();
    window.AnswerEF.SetText("16");
    int selected = -1;
    pf::script::QueueModal([&](pf::Form&) {
        selected = window.AnswerEF.SelLength();
        pf::user::Click(window.OKBtn);
    });
    window.Show(pf::vbModal);
    EXPECT_EQ(selected, 2);
}

using FramesQuestionKeys = real::RealPath;

// No Cancel and no close box: Escape leaves the question open, Enter is OK.
TEST_F(FramesQuestionKeys, EscapeDoesNothingAndEnterAnswers) {
    AskFPI window;
    window.Load();
    AskFPIAnswer = 0;
    bool shownAfterEscape = false;
    real::WhenModalOpens([&] {
        real::Key(pf::vbKeyEscape);
        shownAfterEscape = window.Loaded() && window.Visible();
        real::Type("4");
        real::Key(pf::vbKeyReturn);
    });
    window.Show(pf::vbModal);
    EXPECT_TRUE(shownAfterEscape);
    EXPECT_EQ(AskFPIAnswer, 4);
    EXPECT_FALSE(window.Loaded());
}

}  // namespace

}  // namespace AskFPI_test
