// tests/core/input_dialogs_test.cpp: the question for a View's value.
#include <gtest/gtest.h>

#include <string>

#include "core/input_dialogs.h"
#include "platform/scripting/script.h"
#include "state/view_choice_state.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"

namespace input_dialogs_test {

namespace {

struct PromptCase {
    const char* name;
    int16_t view;
    const char* prompt;
};

class ViewQuestion : public ShowTables, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(ViewQuestion, AsksByTheViewUnderItsTitleOfferingTheLastValue) {
    gIT = GetParam().view;
    ViewTitle = "Channel";
    ChosenText = "12-14";
    pf::script::QueueInputBoxAnswer("20");
    EXPECT_EQ(Dialogs::FNGetDisplayNumber(), -1);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    const pf::script::ShownMessage& asked = pf::script::Messages()[0];
    EXPECT_EQ(asked.prompt, GetParam().prompt);
    EXPECT_EQ(asked.title, "Channel");
    EXPECT_EQ(asked.defaultText, "12-14");
    EXPECT_EQ(ChosenText, "20");
}

const char* const NumberPrompt = "Enter the number or range you want to display:";

INSTANTIATE_TEST_SUITE_P(
    Views, ViewQuestion,
    ::testing::Values(PromptCase{"Marked", 20, "Enter the marks you want (or leave blank for any kind):"},
                      PromptCase{"NotMarked", 21, "Enter the marks you do NOT want (or leave blank for none):"},
                      PromptCase{"System", 11, "Enter the system letter you want to display:"},
                      PromptCase{"Channel", 1, NumberPrompt}, PromptCase{"Dimmer", 2, NumberPrompt},
                      PromptCase{"CircuitNumber", 8, NumberPrompt}, PromptCase{"Wattage", 10, NumberPrompt},
                      PromptCase{"Number1", 12, NumberPrompt}, PromptCase{"Number4", 15, NumberPrompt}),
    [](const auto& row) { return std::string(row.param.name); });

struct AnswerCase {
    const char* name;
    int16_t view;
    const char* typed;
    bool cancel;
    int16_t result;
    const char* chosenAfter;
};

class ViewAnswer : public ShowTables, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ViewAnswer, StoresWhatCountsAsAnAnswer) {
    gIT = GetParam().view;
    ChosenText = "old";
    pf::script::QueueInputBoxAnswer(GetParam().typed, GetParam().cancel);
    EXPECT_EQ(Dialogs::FNGetDisplayNumber(), GetParam().result);
    EXPECT_EQ(ChosenText, GetParam().chosenAfter);
}

INSTANTIATE_TEST_SUITE_P(Answers, ViewAnswer,
                         ::testing::Values(AnswerCase{"CancelKeepsTheValue", 1, "", true, 0, "old"},
                                           AnswerCase{"CancelWithTextKeepsTheValue", 20, "AB", true, 0, "old"},
                                           AnswerCase{"BlanksKeptAsTyped", 1, " 12 ", false, -1, " 12 "},
                                           // The mark Views invite a blank answer: any marks, or none.
                                           AnswerCase{"BlankMarksApply", 20, "", false, -1, ""},
                                           AnswerCase{"BlankNotMarksApply", 21, "", false, -1, ""},
                                           AnswerCase{"BlankNumberAppliesNothing", 1, "", false, 0, "old"},
                                           AnswerCase{"BlankSystemAppliesNothing", 11, "", false, 0, "old"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace input_dialogs_test
