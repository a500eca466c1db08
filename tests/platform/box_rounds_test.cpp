// tests/platform/box_rounds_test.cpp: a command shows each kind of trouble once
// and counts the rest when it ends.
#include <gtest/gtest.h>

#include <functional>
#include <source_location>
#include <string>
#include <vector>

#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/msgbox.h"
#include "support/ShowTables.h"

namespace box_rounds_test {

// A window whose button runs what the test gives it, as a command.
class CommandWnd : public pf::Form {
public:
    CommandWnd() : Form("CommandWnd", 3000, 2000) {
        Go.Move(100, 100, 1200, 400);
        Go.Click = [this] { command(); };
    }
    std::function<void()> command;
    pf::CommandButton Go{this, "Go"};
};

void Trouble(int unit) { pf::MsgBox("Sorry!\r\nUnit " + std::to_string(unit) + " is too long.", pf::vbExclamation); }

std::vector<std::string> Prompts() {
    std::vector<std::string> prompts;
    for (const auto& m : pf::script::Messages()) prompts.push_back(m.prompt);
    return prompts;
}

void AnswerOk(int boxes) {
    for (int i = 0; i < boxes; ++i) pf::script::QueueMsgBoxAnswer(pf::vbOK);
}

std::string LeftOut(const std::string& first, int more) {
    return first + "\r\n\r\nThis message came " + std::to_string(more) + (more == 1 ? " more time" : " more times") +
           " and was not shown again.";
}

class CommandBoxes : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        w.Show();
    }
    void TearDown() override {
        w.Unload();
        ShowTables::TearDown();
    }
    void Run(std::function<void()> command) {
        w.command = std::move(command);
        pf::user::Click(w.Go);
    }
    CommandWnd w;
};

TEST_F(CommandBoxes, ABoxAskedForEveryUnitIsShownOnceAndTheRestCountedAtTheEnd) {
    AnswerOk(3);
    Run([] {
        for (int unit = 1; unit <= 40; ++unit) Trouble(unit);
        pf::MsgBox("Done.");
    });
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Sorry!\r\nUnit 1 is too long.", "Done.",
                                                   LeftOut("Sorry!\r\nUnit 1 is too long.", 39)}));
    EXPECT_EQ(pf::script::Messages().back().style, pf::vbOKOnly + pf::vbExclamation);
}

TEST_F(CommandBoxes, EachCommandTellsAfresh) {
    AnswerOk(3);
    Run([] { Trouble(1); });
    Run([] {
        Trouble(2);
        Trouble(3);
    });
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Sorry!\r\nUnit 1 is too long.", "Sorry!\r\nUnit 2 is too long.",
                                                   LeftOut("Sorry!\r\nUnit 2 is too long.", 1)}));
}

// A box after the user answered something tells of what the answer led to:
// a value typed again after its refusal is refused again in words.
TEST_F(CommandBoxes, AnAnswerBetweenTwoBoxesShowsBoth) {
    for (int i = 0; i < 2; ++i) {
        pf::script::QueueInputBoxAnswer("abc");
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
    }
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    AnswerOk(1);
    Run([] {
        for (int i = 0; i < 2; ++i) {
            pf::InputBox("How many?");
            Trouble(0);
        }
        pf::MsgBox("Go on?", pf::vbYesNo);
        Trouble(0);
    });
    EXPECT_EQ(Prompts().size(), 6u);  // two input boxes, three troubles, one question
}

TEST_F(CommandBoxes, QuestionsAreAskedEveryTime) {
    for (int i = 0; i < 3; ++i) pf::script::QueueMsgBoxAnswer(pf::vbYes);
    Run([] {
        for (int i = 0; i < 3; ++i) pf::MsgBox("Replace it?", pf::vbYesNo);
    });
    EXPECT_EQ(Prompts().size(), 3u);
}

TEST_F(CommandBoxes, EachVariantOfASiteIsAKindOfItsOwn) {
    AnswerOk(4);
    Run([] {
        for (int list : {0, 1, 0, 1, 1})
            pf::MsgBox("No more room for list " + std::to_string(list), pf::vbCritical, pf::AppTitle,
                       {std::source_location::current(), list});
    });
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{"No more room for list 0", "No more room for list 1",
                                        LeftOut("No more room for list 0", 1), LeftOut("No more room for list 1", 2)}));
}

// A job that runs over several calls (idle steps, its own windows) is one
// command from its start to its end.
TEST_F(CommandBoxes, AHeldCommandSpansItsCallsAndCountsAtItsEnd) {
    AnswerOk(2);
    Run([] { pf::BeginHeldCommand(); });
    Run([] { Trouble(1); });
    Run([] {
        pf::BeginHeldCommand();  // joins
        Trouble(2);
        pf::EndHeldCommand();
    });
    Run([] { Trouble(3); });
    EXPECT_EQ(Prompts().size(), 1u);
    Run([] { pf::EndHeldCommand(); });
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{"Sorry!\r\nUnit 1 is too long.", LeftOut("Sorry!\r\nUnit 1 is too long.", 2)}));
}

// Outside any command (start-up, a test calling a procedure itself) a box
// is shown whenever it is asked.
TEST_F(CommandBoxes, OutsideACommandEveryBoxIsShown) {
    AnswerOk(2);
    Trouble(1);
    Trouble(2);
    EXPECT_EQ(Prompts().size(), 2u);
}

}  // namespace box_rounds_test
