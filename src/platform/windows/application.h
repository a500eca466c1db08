// platform/windows/application.h: starting the window system and running its loop.
#pragma once
#include <functional>

namespace pf {

// Starts the window system; keeps the command line for CommandLine().
void InitApplication(int& argc, char** argv);
// Runs the event loop until the program ends, then ends it as EndProgram
// does (without the process exit); returns the exit code.
int RunEventLoop();
// The same end for a main that returns without running the loop (the tests,
// the benchmarks): the exit hooks release the windows, then the window
// system shuts down. Call it last, before main returns.
void EndApplication();
// Ends the event loop (and with it the program) with the given code; does
// nothing while the loop is not running (a test).
void QuitApplication(int code);

// Ends the program and never returns: no window is asked to close and no
// more of the program's code runs but its exit hooks. The end is the window
// system's normal one: the exit hooks run, the application shuts down (the
// text on the clipboard goes to a running clipboard manager), open files are
// flushed and the process exits with the code. While the test script is on
// it is only recorded (script::ProgramEnded) and returns, so that a test can
// see it.
void EndProgram(int code = 0);

// Registers work the program's end must still do (settings and logs to
// finish): run on every road to the end, last registered first, each once,
// while the window system still stands. An error in one is written to stderr
// and the others still run.
void AtProgramExit(std::function<void()> hook);

}  // namespace pf
