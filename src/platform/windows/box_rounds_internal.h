// platform/windows/box_rounds_internal.h: one box of each kind in a command
// (platform/windows/msgbox.h), for the boxes and windows that answer them.
#pragma once
#include <string_view>

namespace pf {

struct BoxSite;

// Whether a box with OK alone is left out because its kind was already shown
// in this round of the running command; counts it when it is. A box that is
// shown (a question among them) first gets the counts gathered before it, so
// that the last box a command shows is its own closing word.
bool BoxLeftOut(const BoxSite& site, std::string_view prompt, std::string_view title, int style);
// The same for an input box.
void TellLeftOutSoFar();
// The user answered something (a question, an input box, a dialog, a modal
// window): what comes after it is told afresh.
void NewBoxRound();
// Whether a held command runs (pf::BeginHeldCommand): the program's windows
// take no input then but a modal one's.
bool CommandHeld();

}  // namespace pf
