// platform/application.h: starting the window system and running its loop.
#pragma once
#include <string_view>

namespace pf {

// Starts the window system; keeps the command line for CommandLine().
void InitApplication(int& argc, char** argv);
// Runs the event loop until the program ends; returns its exit code.
int RunEventLoop();
// Ends the event loop (and with it the program) with the given code.
void QuitApplication(int code);

// Ends the program at once: no window is asked to close and nothing more
// runs. While the test script is on it is only recorded (script::ProgramEnded)
// and returns, so that a test can see it.
void EndProgram(int code = 0);

// The window shown until the start-up is built.
void ShowPlaceholderWindow(std::string_view text);

}  // namespace pf
