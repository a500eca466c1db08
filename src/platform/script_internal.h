// platform/script_internal.h: what the platform's dialogs use of the test script.
#pragma once
#include <string>

#include "platform/script.h"

namespace pf {
class Menu;
}

namespace pf::script {

bool TakeMsgBoxAnswer(int& answer);
bool TakeInputBoxAnswer(std::string& text, bool& cancelled);
void RecordMessage(const ShownMessage& message);
bool TakeDialogAnswer(DialogAnswer& answer);
void RecordDialog(const DialogAsked& asked);
void RecordSound(const std::string& sound);
void RecordHelpTopic(int topic);
void RecordProgramEnd(int code);
// Runs the queued modal action for the window; false when none was queued.
bool RunModalAction(Form& form);
// Chooses the queued item of a pop-up menu; false when none was queued.
bool RunPopupAction(Menu& menu);
// A question the test did not script: the test fails at once.
void Unscripted(const std::string& what);

}  // namespace pf::script
