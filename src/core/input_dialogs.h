// core/input_dialogs.h: the question for the value a worksheet View shows.
#pragma once
#include <cstdint>

namespace Dialogs {

// Asks for the View's value (a number or range, a system letter, or mark
// letters) under ViewTitle, offering ChosenText. -1 when an answer was given:
// it is stored in ChosenText as typed. An empty answer counts only for the
// two mark Views, where it means any marks or none; Cancel is always 0 and
// keeps ChosenText.
int16_t FNGetDisplayNumber();

}  // namespace Dialogs
