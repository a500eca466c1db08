// platform/scripting/script_internal.h: what the platform's dialogs use of the test script.
#pragma once
#include <functional>
#include <string>

#include "platform/scripting/script.h"

namespace pf {
class Menu;
}

namespace pf::script {

// The answer and what runs while the box is open (empty for nothing).
bool TakeMsgBoxAnswer(int& answer, std::function<void()>& whileOpen);
bool TakeInputBoxAnswer(std::string& text, bool& cancelled);
void RecordMessage(const ShownMessage& message);
bool TakeDialogAnswer(DialogAnswer& answer);
void RecordDialog(const DialogAsked& asked);
void RecordSound(const std::string& sound);
void RecordHelpTopic(int topic);
void RecordProgramEnd(int code);
// The queued modal action for the window (it stands in the window system's
// place, so the caller runs it through the handler boundary); empty when none
// was queued.
std::function<void(Form&)> TakeModalAction(Form& form);
// Chooses the queued item of a pop-up menu; false when none was queued.
bool RunPopupAction(Menu& menu);
// A question the test did not script: the test fails at once.
void Unscripted(const std::string& what);

}  // namespace pf::script
