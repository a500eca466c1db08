// platform/scripting/script.cpp: the test script's queues and records.
#include "platform/scripting/script.h"

#include <deque>
#include <utility>

#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/scripting/fuzz_mode.h"
#include "platform/scripting/script_internal.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"
#include "platform/windows/menu_internal.h"

namespace pf::script {

namespace {
struct State {
    bool active = false;
    std::deque<std::pair<int, std::function<void()>>> msgBoxAnswers;
    std::deque<std::pair<std::string, bool>> inputAnswers;
    std::vector<ShownMessage> messages;
    std::deque<DialogAnswer> dialogAnswers;
    std::vector<DialogAsked> dialogs;
    std::vector<std::string> sounds;
    std::vector<int> helpTopics;
    int programEnded = -1;
    std::deque<std::function<void(Form&)>> modalActions;
    std::vector<std::string> modalWindows;
    std::deque<std::pair<std::string, int>> popupChoices;
    std::vector<std::string> popupMenus;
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
// Outlives Reset: a fuzz target resets before every input.
struct Fuzz {
    bool on = false;
    std::string dialogFile;
};
Fuzz& F() {
    static Fuzz fuzz;
    return fuzz;
}
// Every input of a fuzz run reads the same date and time.
constexpr DateTime FuzzClock{2001, 2, 3, 4, 5, 6};
}  // namespace

void Reset() {
    UnscriptedHandler keep = S().unscripted;
    S() = State{};
    S().active = true;
    S().unscripted = keep;
    // Each test starts on the real clock, whatever the one before it set.
    if (F().on) SetTestClock(FuzzClock);
    else UseSystemClock();
    FailReadingAt("", 0, 0);
    for (auto clear : ResetHooks()) clear();
}

void OnReset(void (*clear)()) { ResetHooks().push_back(clear); }

bool Active() { return S().active; }

void Stop() { S().active = false; }

void QueueMsgBoxAnswer(int answer) { S().msgBoxAnswers.emplace_back(answer, nullptr); }

void QueueMsgBoxAnswer(int answer, std::function<void()> whileOpen) {
    S().msgBoxAnswers.emplace_back(answer, std::move(whileOpen));
}

void QueueInputBoxAnswer(const std::string& text, bool cancel) { S().inputAnswers.emplace_back(text, cancel); }

const std::vector<ShownMessage>& Messages() { return S().messages; }

UnscriptedHandler SetUnscriptedHandler(UnscriptedHandler handler) {
    const UnscriptedHandler before = S().unscripted;
    S().unscripted = handler;
    return before;
}

bool TakeMsgBoxAnswer(int& answer, std::function<void()>& whileOpen) {
    if (S().msgBoxAnswers.empty()) return false;
    answer = S().msgBoxAnswers.front().first;
    whileOpen = std::move(S().msgBoxAnswers.front().second);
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

void QueueDialogAnswer(const DialogAnswer& answer) { S().dialogAnswers.push_back(answer); }
const std::vector<DialogAsked>& Dialogs() { return S().dialogs; }
const std::vector<std::string>& Sounds() { return S().sounds; }
const std::vector<int>& HelpTopics() { return S().helpTopics; }

bool TakeDialogAnswer(DialogAnswer& answer) {
    if (S().dialogAnswers.empty()) return false;
    answer = S().dialogAnswers.front();
    S().dialogAnswers.pop_front();
    return true;
}

void RecordDialog(const DialogAsked& asked) { S().dialogs.push_back(asked); }
void RecordSound(const std::string& sound) { S().sounds.push_back(sound); }
void RecordHelpTopic(int topic) { S().helpTopics.push_back(topic); }
void RecordProgramEnd(int code) { S().programEnded = code; }
int ProgramEnded() { return S().programEnded; }

void QueueModal(std::function<void(Form&)> action) { S().modalActions.push_back(std::move(action)); }
const std::vector<std::string>& ModalWindows() { return S().modalWindows; }

void QueuePopupChoice(const std::string& item, int index) { S().popupChoices.emplace_back(item, index); }
const std::vector<std::string>& PopupMenus() { return S().popupMenus; }

std::function<void(Form&)> TakeModalAction(Form& form) {
    S().modalWindows.push_back(form.Name());
    if (S().modalActions.empty()) return {};
    auto action = std::move(S().modalActions.front());
    S().modalActions.pop_front();
    return action;
}

bool RunPopupAction(Menu& menu) {
    S().popupMenus.push_back(menu.Name());
    if (S().popupChoices.empty()) return false;
    const auto [item, index] = S().popupChoices.front();
    S().popupChoices.pop_front();
    if (!ChoosePopupItem(menu, item, index)) Unscripted("pop-up menu " + menu.Name() + " has no item " + item);
    return true;
}

void RecordMessage(const ShownMessage& message) { S().messages.push_back(message); }

void Unscripted(const std::string& what) {
    if (S().unscripted && !F().on) S().unscripted(what);
}

void StartFuzzMode() {
    F().on = true;
    Reset();
}
void EndFuzzMode() {
    F() = Fuzz{};
    Reset();
}
bool FuzzMode() { return F().on; }
void SetFuzzDialogFile(const std::string& path) { F().dialogFile = path; }
const std::string& FuzzDialogFile() { return F().dialogFile; }

}  // namespace pf::script
