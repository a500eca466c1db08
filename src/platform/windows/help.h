// platform/windows/help.h: the program's help. Linux has no viewer for the original
// help file, so the help calls open the program's own help window, which
// shows the topic's number and title.
#pragma once
#include <string>
#include <string_view>

namespace pf {

// The help file the program names (kept for the window's caption).
void SetHelpFile(std::string_view path);
// A title for a topic number; topics without one show "Topic" and the number.
void SetHelpTopicTitle(int topic, std::string_view title);
// Opens (or brings up) the help window at a topic.
void ShowHelpTopic(int topic);
// Opens the help window at its contents (topic 0).
void ShowHelpContents();
// Closes the help window when it is open.
void CloseHelp();
// The title the window shows for a topic.
std::string HelpTopicTitle(int topic);

}  // namespace pf
