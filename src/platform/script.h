// platform/script.h: how a test stands in for the user. Answers are queued
// before the code asks; what was asked is read back after. While scripting is
// on, a question with no queued answer fails the test at once: nothing waits.
#pragma once
#include <string>
#include <vector>

namespace pf::script {

struct ShownMessage {
    std::string prompt;  // CR LF between lines, as the program wrote it
    std::string title;
    int style = 0;       // buttons + icon + default button
    int answer = 0;
};

// Turns scripting on and clears queued answers, shown messages and recordings.
void Reset();
// Parts of the platform with script state of their own (dialogs, the printer)
// register how to clear it; Reset calls every one.
void OnReset(void (*clear)());
bool Active();

void QueueMsgBoxAnswer(int answer);
// An input box answer; cancelled when cancel is true.
void QueueInputBoxAnswer(const std::string& text, bool cancel = false);
const std::vector<ShownMessage>& Messages();

// Called by the platform when a question has no scripted answer: reports
// the failure to the test framework through the handler the test main sets.
using UnscriptedHandler = void (*)(const std::string& what);
void SetUnscriptedHandler(UnscriptedHandler handler);

}  // namespace pf::script
