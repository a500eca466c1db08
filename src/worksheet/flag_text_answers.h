// worksheet/flag_text_answers.h: the Worksheet Flags & Colors window's
// answers to the name chooser, which its "List" asked for the flag's text.
// app/ connects them as the chooser's road.
#pragma once

namespace Lists {

// The chosen name becomes the flag's text while the window is shown; it is
// stored with the condition's next store.
void FlagTextTakesName(bool deferred);
// The chooser's Cancel: the window focused again.
void FlagTextCancelsChoice();

}  // namespace Lists
