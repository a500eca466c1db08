// platform/windows/box_rounds_internal.h: one box of each kind in a command
// (platform/windows/msgbox.h), for the boundary that starts commands and the
// boxes and windows that answer them.
#pragma once
#include <string_view>

namespace pf {

struct BoxSite;

// A handler called from the window system is one command, unless a held
// command is running, which it joins. A command that told of a kind of
// trouble more often than it showed it ends with one box counting the rest.
class CommandScope {
public:
    CommandScope();
    ~CommandScope();
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    bool opened_;
};

// Whether a box with OK alone is left out because its kind was already shown
// in this round of the running command; counts it when it is.
bool BoxLeftOut(const BoxSite& site, std::string_view prompt, std::string_view title, int style);
// The user answered something (a question, an input box, a dialog, a modal
// window): what comes after it is told afresh.
void NewBoxRound();

}  // namespace pf
