// counting/frames_question.h: asking, while color frames are counted, how
// many frames an instrument type takes per circuit or fit on one sheet.
#pragma once
#include <cstdint>

namespace Dialogs {

// kind 2 asks the color frames per circuit, kind 3 the frames that fit on
// one color sheet, of the instrument type in slot of the Instrument Type
// list, offering current. The answer is 0 to 999, or -1 to leave the type
// out of the count (also, without asking, for a slot with no name). The
// question is shown on the screen even while pages go to the printer, and
// the busy pointer is on afterwards.
int16_t FNAskFramesPerInst(int16_t slot, int16_t kind, int16_t current);

}  // namespace Dialogs
