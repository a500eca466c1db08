// platform/windows/help.h: the program's help. Linux has no viewer for the original
// help file, so the help calls open the program's own help window, which
// shows the topic's text from the help the program carries in its resources.
#pragma once
#include <string>

namespace pf {

// Opens (or brings up) the help window at a topic.
void ShowHelpTopic(int topic);
// Opens the help window at its contents (topic 0).
void ShowHelpContents();
// Closes the help window when it is open.
void CloseHelp();
// The title and the text of a topic; a topic the help does not have shows
// "Topic" and its number, and the way to the contents.
std::string HelpTopicTitle(int topic);
std::string HelpTopicText(int topic);
// What the open help window shows, title and text; empty when it is closed.
std::string HelpWindowText();
// The open help window's caption; empty when it is closed.
std::string HelpWindowCaption();

}  // namespace pf
