// platform/windows/box_rounds.cpp: one box of each kind in a command, the
// count of the rest before the command's next box and when it ends, and what
// waits for a command's end.
#include "platform/windows/box_rounds_internal.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/msgbox_internal.h"

namespace pf {

namespace {

// The texts a count box names besides the first: enough to tell which units
// or names it came for, few enough to read.
constexpr std::size_t MaxOtherTexts = 10;

struct Kind {
    BoxSite site{};
    bool shownThisRound = true;
    std::string prompt, title;  // the box as last shown
    int style = 0;
    // Every text of the kind shown in the command: a box left out that
    // repeats one of them heads the count, which then names what repeated.
    std::vector<std::string> shown;
    // Boxes left out since the last count: how many, the text their count is
    // headed by and what they said that it did not, each once.
    int64_t leftOut = 0;
    std::string head;
    std::vector<std::string> others;
    int64_t unnamed = 0;  // left out beyond those
    // Their texts, and those a count told in this round: a box repeating one
    // of those (the same values read again) is not counted again.
    std::unordered_set<std::string> counted, told;
};

struct Command {
    std::vector<Kind> kinds;
};

struct Commands {
    std::vector<Command> open;  // one per handler call, innermost last
    std::optional<Command> held;
    int holds = 0;
    std::vector<void (*)()> atEnd;  // each once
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

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (;;) {
        const std::size_t end = text.find("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 2);
    }
}

// The lines of a box left out that the first box of its kind did not have
// (the unit or name it told of), on one line; empty when it said the same.
std::string Difference(const std::string& first, std::string_view prompt) {
    const std::vector<std::string_view> firstLines = Lines(first);
    std::string difference;
    for (std::string_view line : Lines(prompt)) {
        if (line.empty() || std::find(firstLines.begin(), firstLines.end(), line) != firstLines.end()) continue;
        if (!difference.empty()) difference += ' ';
        difference += line;
    }
    return difference;
}

bool Shown(const Kind& kind, const std::string& text) {
    return std::find(kind.shown.begin(), kind.shown.end(), text) != kind.shown.end();
}

void CountLeftOut(Kind& kind, std::string_view prompt) {
    std::string text(prompt);
    if (kind.told.count(text) != 0) return;
    if (kind.leftOut++ == 0) kind.head = Shown(kind, text) ? text : kind.prompt;
    const std::string difference = Difference(kind.head, prompt);
    kind.counted.insert(std::move(text));
    if (difference.empty() || std::find(kind.others.begin(), kind.others.end(), difference) != kind.others.end())
        return;
    if (kind.others.size() < MaxOtherTexts) kind.others.push_back(difference);
    else ++kind.unnamed;
}

// The first lines of a prompt, enough to recognise it by.
std::string Opening(const std::string& prompt) {
    constexpr std::size_t MaxShown = 400;
    return prompt.size() <= MaxShown ? prompt : prompt.substr(0, MaxShown) + "...";
}

struct CountBox {
    std::string text, title;
    int style = 0;
};

// One box for every kind shown and asked again since: the box shown that the
// first left out repeated, else the last shown, how often the kind came
// besides and what those boxes said that it did not. Each count is told once,
// so it is taken out of the command before any is shown.
std::vector<CountBox> TakeCounts(Command& command) {
    std::vector<CountBox> boxes;
    for (Kind& kind : command.kinds) {
        if (kind.leftOut == 0) continue;
        const std::string count = std::to_string(kind.leftOut);
        std::string text = Opening(kind.head) + "\r\n\r\nThis message came " + count +
                           (kind.leftOut == 1 ? " more time" : " more times") + " and was not shown again.";
        if (!kind.others.empty()) {
            text += "\r\nThe others read:";
            for (const std::string& other : kind.others) text += "\r\n" + Opening(other);
            if (kind.unnamed > 0) text += "\r\nand " + std::to_string(kind.unnamed) + " more.";
        }
        kind.leftOut = 0;
        kind.others.clear();
        kind.unnamed = 0;
        kind.told.insert(std::move(kind.head));
        kind.told.merge(kind.counted);
        kind.counted.clear();
        boxes.push_back({std::move(text), kind.title, vbOKOnly + (kind.style & 0x70)});
    }
    return boxes;
}

// A box's event loop runs other handlers (a timer's tick, a paint), whose
// commands open, end, or add kinds to the command running: no command or kind
// is held while one is shown, only these copies.
void ShowCounts(const std::vector<CountBox>& boxes) {
    for (const CountBox& box : boxes) ShowMsgBox(box.text, box.style, box.title);
}

Kind* KindAt(Command& command, const BoxSite& site) {
    for (Kind& kind : command.kinds)
        if (SameSite(kind.site, site)) return &kind;
    return nullptr;
}

// Once neither a handler nor a hold is left, the command is over.
void RunAtEnd() {
    if (C().held || !C().open.empty()) return;
    const std::vector<void (*)()> actions = std::exchange(C().atEnd, {});
    for (void (*action)() : actions) action();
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
    const std::vector<CountBox> counts = TakeCounts(C().open.back());
    C().open.pop_back();
    ShowCounts(counts);
    RunAtEnd();
}

void BeginHeldCommand() {
    if (C().holds++ == 0) C().held.emplace();
}

void EndHeldCommand() {
    if (C().holds == 0 || --C().holds > 0) return;
    const std::vector<CountBox> counts = TakeCounts(*C().held);
    C().held.reset();
    ShowCounts(counts);
    RunAtEnd();
}

bool CommandHeld() { return C().held.has_value(); }

void AtCommandEnd(void (*action)()) {
    if (!Running()) return;
    std::vector<void (*)()>& actions = C().atEnd;
    if (std::find(actions.begin(), actions.end(), action) == actions.end()) actions.push_back(action);
}

bool BoxLeftOut(const BoxSite& site, std::string_view prompt, std::string_view title, int style) {
    const bool trouble = (style & 7) == vbOKOnly;
    if (Command* command = Running()) {
        Kind* met = trouble ? KindAt(*command, site) : nullptr;
        if (met && met->shownThisRound) {
            CountLeftOut(*met, prompt);
            return true;
        }
        ShowCounts(TakeCounts(*command));
    }
    if (!trouble) return false;
    // Looked up again: the counts' boxes may have run other handlers.
    Command* command = Running();
    if (!command) return false;
    Kind* met = KindAt(*command, site);
    if (!met) {
        met = &command->kinds.emplace_back();
        met->site = site;
    }
    met->shownThisRound = true;
    met->prompt = prompt;
    met->title = title;
    met->style = style;
    if (!Shown(*met, met->prompt)) met->shown.push_back(met->prompt);
    return false;
}

void TellLeftOutSoFar() {
    if (Command* command = Running()) ShowCounts(TakeCounts(*command));
}

void NewBoxRound() {
    if (Command* command = Running())
        for (Kind& kind : command->kinds) {
            kind.shownThisRound = false;
            kind.told.clear();
        }
}

}  // namespace pf
