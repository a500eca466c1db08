// platform/script.cpp: the test script's queues and records.
#include "platform/script.h"

#include <deque>

#include "platform/script_internal.h"

namespace pf::script {

namespace {
struct State {
    bool active = false;
    std::deque<int> msgBoxAnswers;
    std::deque<std::pair<std::string, bool>> inputAnswers;
    std::vector<ShownMessage> messages;
    UnscriptedHandler unscripted = nullptr;
};
State& S() {
    static State state;
    return state;
}
std::vector<void (*)()>& ResetHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}
}  // namespace

void Reset() {
    UnscriptedHandler keep = S().unscripted;
    S() = State{};
    S().active = true;
    S().unscripted = keep;
    for (auto clear : ResetHooks()) clear();
}

void OnReset(void (*clear)()) { ResetHooks().push_back(clear); }

bool Active() { return S().active; }

void QueueMsgBoxAnswer(int answer) { S().msgBoxAnswers.push_back(answer); }

void QueueInputBoxAnswer(const std::string& text, bool cancel) {
    S().inputAnswers.emplace_back(text, cancel);
}

const std::vector<ShownMessage>& Messages() { return S().messages; }

void SetUnscriptedHandler(UnscriptedHandler handler) { S().unscripted = handler; }

bool TakeMsgBoxAnswer(int& answer) {
    if (S().msgBoxAnswers.empty()) return false;
    answer = S().msgBoxAnswers.front();
    S().msgBoxAnswers.pop_front();
    return true;
}

bool TakeInputBoxAnswer(std::string& text, bool& cancelled) {
    if (S().inputAnswers.empty()) return false;
    text = S().inputAnswers.front().first;
    cancelled = S().inputAnswers.front().second;
    S().inputAnswers.pop_front();
    return true;
}

void RecordMessage(const ShownMessage& message) { S().messages.push_back(message); }

void Unscripted(const std::string& what) {
    if (S().unscripted) S().unscripted(what);
}

}  // namespace pf::script
