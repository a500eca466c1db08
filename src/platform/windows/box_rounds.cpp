// platform/windows/box_rounds.cpp: one box of each kind in a command, and the
// count of the rest when it ends.
#include "platform/windows/box_rounds_internal.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/msgbox_internal.h"

namespace pf {

namespace {

struct Kind {
    BoxSite site;
    bool shownThisRound = true;
    int64_t leftOut = 0;
    std::string prompt, title;
    int style = 0;
};

struct Command {
    std::vector<Kind> kinds;
};

struct Commands {
    std::vector<Command> open;  // one per handler call, innermost last
    std::optional<Command> held;
    int holds = 0;
};

Commands& C() {
    static Commands commands;
    return commands;
}

Command* Running() {
    if (C().held) return &*C().held;
    return C().open.empty() ? nullptr : &C().open.back();
}

bool SameSite(const BoxSite& a, const BoxSite& b) {
    return a.line == b.line && a.variant == b.variant && std::strcmp(a.file, b.file) == 0;
}

// The first lines of a prompt, enough to recognise it by.
std::string Opening(const std::string& prompt) {
    constexpr std::size_t MaxShown = 400;
    return prompt.size() <= MaxShown ? prompt : prompt.substr(0, MaxShown) + "...";
}

// One box for every kind shown once and asked again: the box as it was
// first shown, and how often it came besides.
void TellLeftOut(const Command& command) {
    for (const Kind& kind : command.kinds) {
        if (kind.leftOut == 0) continue;
        const std::string count = std::to_string(kind.leftOut);
        ShowMsgBox(Opening(kind.prompt) + "\r\n\r\nThis message came " + count +
                       (kind.leftOut == 1 ? " more time" : " more times") + " and was not shown again.",
                   vbOKOnly + (kind.style & 0x70), kind.title);
    }
}

void ClearCommands() { C() = Commands{}; }

const bool kClearedOnReset = [] {
    script::OnReset(&ClearCommands);
    return true;
}();

}  // namespace

CommandScope::CommandScope() : opened_(!C().held) {
    if (opened_) C().open.emplace_back();
}

CommandScope::~CommandScope() {
    if (!opened_ || C().open.empty()) return;
    const Command ended = std::move(C().open.back());
    C().open.pop_back();
    TellLeftOut(ended);
}

void BeginHeldCommand() {
    if (C().holds++ == 0) C().held.emplace();
}

void EndHeldCommand() {
    if (C().holds == 0 || --C().holds > 0) return;
    const Command ended = std::move(*C().held);
    C().held.reset();
    TellLeftOut(ended);
}

bool BoxLeftOut(const BoxSite& site, std::string_view prompt, std::string_view title, int style) {
    Command* command = Running();
    if (!command || (style & 7) != vbOKOnly) return false;
    for (Kind& kind : command->kinds) {
        if (!SameSite(kind.site, site)) continue;
        if (kind.shownThisRound) {
            ++kind.leftOut;
            return true;
        }
        kind.shownThisRound = true;
        return false;
    }
    command->kinds.push_back(Kind{site, true, 0, std::string(prompt), std::string(title), style});
    return false;
}

void NewBoxRound() {
    if (Command* command = Running())
        for (Kind& kind : command->kinds) kind.shownThisRound = false;
}

}  // namespace pf
