// platform/scripting/script.h: how a test stands in for the user. Answers are queued
// before the code asks; what was asked is read back after. While scripting is
// on, a question with no queued answer fails the test at once: nothing waits.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/windows/dialogs.h"

namespace pf {
class Form;
}

namespace pf::script {

struct ShownMessage {
    std::string prompt;  // CR LF between lines, as the program wrote it
    std::string title;
    int style = 0;  // buttons + icon + default button; -1 for an input box
    int answer = 0;
    std::string defaultText;  // an input box's default answer
    std::string owner;        // the window it opened above, "" for none
};

// Turns scripting on and clears queued answers, shown messages and recordings.
void Reset();
// Parts of the platform with script state of their own (dialogs, the printer)
// register how to clear it; Reset calls every one.
void OnReset(void (*clear)());
bool Active();
// Turns scripting off: questions go to the window system again and the
// program's end is real (a death test that ends the program).
void Stop();

void QueueMsgBoxAnswer(int answer);
// The same answer, given once the action has run while the box was open: what
// the window system may run during a box's own event loop (a timer's tick, a
// paint, another window's handler).
void QueueMsgBoxAnswer(int answer, std::function<void()> whileOpen);
// An input box answer; cancelled when cancel is true.
void QueueInputBoxAnswer(const std::string& text, bool cancel = false);
const std::vector<ShownMessage>& Messages();

// The answer to the next common dialog (open, save, font, colour).
void QueueDialogAnswer(const DialogAnswer& answer);
// The dialogs asked, with every setting they were shown with and their owner.
const std::vector<DialogAsked>& Dialogs();

// The sounds played (WAV paths, "beep" for the beep) and the help topics
// opened, in order; nothing is heard or shown while scripting is on.
const std::vector<std::string>& Sounds();
const std::vector<int>& HelpTopics();

// The exit code of the program's end while scripting, or -1 when it did not end.
int ProgramEnded();

// A modal window's user: called with the window once it is shown modally; it
// clicks, types and closes as the user would (pf::user actions). Show returns
// when the action is done; a window left open then fails the test.
void QueueModal(std::function<void(Form&)> action);
// The names of the windows shown modally, in order.
const std::vector<std::string>& ModalWindows();

// The user's choice in the next pop-up menu: an item by name (and index in an
// item array); "" closes the menu without a choice.
void QueuePopupChoice(const std::string& item, int index = -1);
// The names of the menus shown as pop-ups, in order.
const std::vector<std::string>& PopupMenus();

// Called by the platform when a question has no scripted answer: reports
// the failure to the test framework through the handler the test main sets.
// Returns the handler it replaces.
using UnscriptedHandler = void (*)(const std::string& what);
UnscriptedHandler SetUnscriptedHandler(UnscriptedHandler handler);

}  // namespace pf::script
