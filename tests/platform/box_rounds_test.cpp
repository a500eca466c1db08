// tests/platform/box_rounds_test.cpp: a command shows each kind of trouble once
// and counts the rest when it ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/msgbox.h"
#include "support/ShowTables.h"
#include "support/expected_messages.h"

namespace box_rounds_test {

// A window whose buttons run what the test gives them, each as a command.
class CommandWnd : public pf::Form {
public:
    CommandWnd() : Form("CommandWnd", 3000, 2000) {
        Go.Move(100, 100, 1200, 400);
        Go.Click = [this] { command(); };
        Other.Move(100, 600, 1200, 400);
        Other.Click = [this] { other(); };
    }
    std::function<void()> command, other;
    pf::CommandButton Go{this, "Go"};
    pf::CommandButton Other{this, "Other"};
};

void Trouble(int unit) {
    pf::MsgBox({"Sorry!\r\nUnit " + std::to_string(unit) + " is too long.", pf::Here()}, pf::vbExclamation);
}

std::vector<std::string> Prompts() {
    std::vector<std::string> prompts;
    for (const auto& m : pf::script::Messages()) prompts.push_back(m.prompt);
    return prompts;
}

void AnswerOk(int boxes) {
    for (int i = 0; i < boxes; ++i) pf::script::QueueMsgBoxAnswer(pf::vbOK);
}

// The count box: the first box's text, how often it came besides and what
// the others said that it did not.
std::string LeftOut(const std::string& first, int more, const std::vector<std::string>& others = {}) {
    return LeftOutCount(first, more, others);
}

std::vector<std::string> UnitLines(int first, int last) {
    std::vector<std::string> lines;
    for (int unit = first; unit <= last; ++unit) lines.push_back("Unit " + std::to_string(unit) + " is too long.");
    return lines;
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
    // The answer to a box, while which another handler of the window runs,
    // as a box's own event loop may run one.
    void AnswerOkAfter(std::function<void()> other) {
        pf::script::QueueMsgBoxAnswer(pf::vbOK, [this, other = std::move(other)] {
            w.other = other;
            pf::user::Click(w.Other);
        });
    }
    CommandWnd w;
};

// The count names the units it left out, ten of them, and comes before the
// command's closing word.
TEST_F(CommandBoxes, ABoxAskedForEveryUnitIsShownOnceAndTheRestCountedBeforeTheNextBox) {
    AnswerOk(3);
    Run([] {
        for (int unit = 1; unit <= 40; ++unit) Trouble(unit);
        pf::MsgBox("Done.");
    });
    std::vector<std::string> others = UnitLines(2, 11);
    others.push_back("and 29 more.");
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Sorry!\r\nUnit 1 is too long.",
                                                   LeftOut("Sorry!\r\nUnit 1 is too long.", 39, others), "Done."}));
    EXPECT_EQ(pf::script::Messages()[1].style, pf::vbOKOnly + pf::vbExclamation);
}

TEST_F(CommandBoxes, EachCommandTellsAfresh) {
    AnswerOk(3);
    Run([] { Trouble(1); });
    Run([] {
        Trouble(2);
        Trouble(3);
    });
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Sorry!\r\nUnit 1 is too long.", "Sorry!\r\nUnit 2 is too long.",
                                                   LeftOut("Sorry!\r\nUnit 2 is too long.", 1, UnitLines(3, 3))}));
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
            pf::MsgBox({"No more room for list " + std::to_string(list), pf::Here(list)}, pf::vbCritical);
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
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Sorry!\r\nUnit 1 is too long.",
                                                   LeftOut("Sorry!\r\nUnit 1 is too long.", 2, UnitLines(2, 3))}));
}

// A helper that shows what its callers give it tells of as many kinds as it
// has callers: a literal's site is where it is written, a made text's site
// is given, and a helper passes its caller's on.
void ShowGiven(pf::BoxPrompt prompt) { pf::MsgBox(prompt, pf::vbExclamation); }
void ShowNamed(const std::string& name, pf::BoxSite site = pf::Here()) {
    pf::MsgBox({"Sorry!\r\n" + name + " is missing.", site}, pf::vbExclamation);
}

TEST_F(CommandBoxes, EachCallerOfAHelperIsAKindOfItsOwn) {
    AnswerOk(8);
    Run([] {
        for (int k = 0; k < 2; ++k) {
            ShowGiven("The dimmers were erased.");
            ShowGiven("The file had extra data.");
            ShowNamed("Channel");
            ShowNamed("Circuit#");
        }
    });
    EXPECT_EQ(Prompts(), (std::vector<std::string>{
                             "The dimmers were erased.", "The file had extra data.", "Sorry!\r\nChannel is missing.",
                             "Sorry!\r\nCircuit# is missing.", LeftOut("The dimmers were erased.", 1),
                             LeftOut("The file had extra data.", 1), LeftOut("Sorry!\r\nChannel is missing.", 1),
                             LeftOut("Sorry!\r\nCircuit# is missing.", 1)}));
}

// A text made at run time converts to no prompt without its site: a helper
// cannot make all its callers' troubles one kind by forgetting it.
static_assert(std::is_convertible_v<const char (&)[6], pf::BoxPrompt>);
static_assert(!std::is_convertible_v<std::string, pf::BoxPrompt>);
static_assert(!std::is_convertible_v<std::string_view, pf::BoxPrompt>);
static_assert(!std::is_convertible_v<const char*, pf::BoxPrompt>);

// What was left out is counted before a question and an input box too, and
// what comes after them is told and counted afresh.
TEST_F(CommandBoxes, CountsComeBeforeEachQuestion) {
    AnswerOk(2);
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    AnswerOk(2);
    pf::script::QueueInputBoxAnswer("3");
    AnswerOk(1);
    Run([] {
        for (int unit = 1; unit <= 3; ++unit) Trouble(unit);
        pf::MsgBox("Go on?", pf::vbYesNo);
        Trouble(4);
        Trouble(5);
        pf::InputBox("How many?");
        Trouble(6);
    });
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Sorry!\r\nUnit 1 is too long.",
                                                   LeftOut("Sorry!\r\nUnit 1 is too long.", 2, UnitLines(2, 3)),
                                                   "Go on?", "Sorry!\r\nUnit 4 is too long.",
                                                   LeftOut("Sorry!\r\nUnit 4 is too long.", 1, UnitLines(5, 5)),
                                                   "How many?", "Sorry!\r\nUnit 6 is too long."}));
}

// Boxes shown in rounds apart (a question before each) and repeated after
// the last: the count is headed by a text that repeated, not by the last one
// shown, and names the other.
TEST_F(CommandBoxes, ACountIsHeadedByATextThatRepeated) {
    for (int unit = 1; unit <= 3; ++unit) {
        pf::script::QueueMsgBoxAnswer(pf::vbYes);
        AnswerOk(1);
    }
    AnswerOk(1);
    Run([] {
        for (int unit = 1; unit <= 3; ++unit) {
            pf::MsgBox("Go on?", pf::vbYesNo);
            Trouble(unit);
        }
        Trouble(1);
        Trouble(2);
        Trouble(1);
    });
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{"Go on?", "Sorry!\r\nUnit 1 is too long.", "Go on?",
                                        "Sorry!\r\nUnit 2 is too long.", "Go on?", "Sorry!\r\nUnit 3 is too long.",
                                        LeftOut("Sorry!\r\nUnit 1 is too long.", 3, UnitLines(2, 2))}));
}

// The same values read twice in one command (a window's boxes taken again as
// it closes): what a count told is not counted again, and a box repeated
// after its count comes once more, counted once.
TEST_F(CommandBoxes, WhatACountToldIsNotCountedAgain) {
    AnswerOk(4);
    Run([] {
        for (int read = 0; read < 2; ++read) {
            Trouble(1);
            Trouble(2);
            pf::MsgBox({"Sorry!\r\nThe range is invalid.", pf::Here()}, pf::vbCritical);
        }
    });
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{
                  "Sorry!\r\nUnit 1 is too long.", LeftOut("Sorry!\r\nUnit 1 is too long.", 1, UnitLines(2, 2)),
                  "Sorry!\r\nThe range is invalid.", LeftOut("Sorry!\r\nThe range is invalid.", 1)}));
}

// After an answer the values are told afresh, and counted again.
TEST_F(CommandBoxes, AfterAnAnswerWhatACountToldIsCountedAgain) {
    AnswerOk(3);
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    AnswerOk(2);
    Run([] {
        Trouble(1);
        Trouble(2);
        pf::MsgBox({"Sorry!\r\nThe range is invalid.", pf::Here()}, pf::vbCritical);
        Trouble(1);
        pf::MsgBox("Go on?", pf::vbYesNo);
        Trouble(1);
        Trouble(2);
    });
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{"Sorry!\r\nUnit 1 is too long.",
                                        LeftOut("Sorry!\r\nUnit 1 is too long.", 1, UnitLines(2, 2)),
                                        "Sorry!\r\nThe range is invalid.", "Go on?", "Sorry!\r\nUnit 1 is too long.",
                                        LeftOut("Sorry!\r\nUnit 1 is too long.", 1, UnitLines(2, 2))}));
}

// A handler run while a count is open is a command of its own, and the one
// that showed the count goes on whole: its next box is of a kind of its own,
// its later troubles are counted at its end.
TEST_F(CommandBoxes, AHandlerRunWhileACountIsOpenLeavesTheCommandWhole) {
    AnswerOk(1);
    AnswerOkAfter([] { Trouble(7); });
    AnswerOk(3);
    Run([] {
        Trouble(1);
        Trouble(2);
        pf::MsgBox("Done.");
        Trouble(3);
    });
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Sorry!\r\nUnit 1 is too long.",
                                                   LeftOut("Sorry!\r\nUnit 1 is too long.", 1, UnitLines(2, 2)),
                                                   "Sorry!\r\nUnit 7 is too long.", "Done.",
                                                   LeftOut("Sorry!\r\nUnit 1 is too long.", 1, UnitLines(3, 3))}));
}

// A held command's handlers join it, also one run while its first count is
// open: each count is told once, and the box that asked for them comes last.
TEST_F(CommandBoxes, AHandlerJoiningAHeldCommandWhileItsCountIsOpenTellsEachCountOnce) {
    AnswerOk(2);
    AnswerOkAfter([] { pf::MsgBox("Elsewhere."); });
    AnswerOk(3);
    Run([] { pf::BeginHeldCommand(); });
    Run([] {
        for (int unit = 1; unit <= 2; ++unit) {
            Trouble(unit);
            ShowNamed("Channel");
        }
        pf::MsgBox("Done.");
    });
    Run([] { pf::EndHeldCommand(); });
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{"Sorry!\r\nUnit 1 is too long.", "Sorry!\r\nChannel is missing.",
                                        LeftOut("Sorry!\r\nUnit 1 is too long.", 1, UnitLines(2, 2)), "Elsewhere.",
                                        LeftOut("Sorry!\r\nChannel is missing.", 1), "Done."}));
}

// The program's own command (the start-up) counts as a handler's does.
TEST_F(CommandBoxes, AScopeOfTheProgramsOwnIsOneCommand) {
    AnswerOk(2);
    {
        const pf::CommandScope command;
        for (int unit = 1; unit <= 3; ++unit) Trouble(1);
    }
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
