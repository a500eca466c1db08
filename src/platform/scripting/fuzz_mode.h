// platform/scripting/fuzz_mode.h: the scripted platform as a fuzz target
// needs it. No one stands by to queue answers, so every question takes its
// default and is recorded as usual (script.h's Messages, Dialogs), and a
// question nobody queued an answer for fails nothing.
#pragma once
#include <string>

namespace pf::script {

// Turns scripting on for good (script::Reset keeps fuzz mode): a message box
// takes its default button, an input box its default text, an open or save
// dialog the file set below, a font or colour dialog, a print dialog, a
// modal window and a pop-up menu are closed without a choice. The clock
// stands at one fixed time from every Reset on.
void StartFuzzMode();
// Back to the test script's rules (a test of fuzz mode ends with it).
void EndFuzzMode();
bool FuzzMode();
// The path an open or save dialog answers with; "" cancels it.
void SetFuzzDialogFile(const std::string& path);
const std::string& FuzzDialogFile();

}  // namespace pf::script
