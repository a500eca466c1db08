// platform/script_internal.h: what the platform's dialogs use of the test script.
#pragma once
#include <string>

#include "platform/script.h"

namespace pf::script {

bool TakeMsgBoxAnswer(int& answer);
bool TakeInputBoxAnswer(std::string& text, bool& cancelled);
void RecordMessage(const ShownMessage& message);
// A question the test did not script: the test fails at once.
void Unscripted(const std::string& what);

}  // namespace pf::script
