// state/counting_state.h: what the Counting window was asked to count and how,
// the answer of the frames question, and the color-frame sizes.
#pragma once
#include <cstdint>

#include "platform/runtime/checked_array.h"

// The counted category: 13 Instrument Type, 14 Color, 15 Template, 17-20 Text 1-4.
extern int16_t gCountCat;
// 1 count, 2 broken down by hanging position, 3 the third method.
extern int16_t gCountHow;
// The frames question's answer: frames per color circuit, or 0 not to count the type.
extern int16_t AskFPIAnswer;
// The highest footnote 1..100 with a text, 0 when none; set when a counting
// list is assembled.
extern int16_t HighFootnote;

// Slots 1..104 the frame sizes A..ZZZZ, slot 105 one color sheet; two
// dimensions each, in hundredths of an inch.
extern pf::Arr2<int16_t, 0, 105, 0, 1> FrameSizes;
constexpr int ColorSheetSlot = 105;
constexpr int LastFrameLabel = 104;

// Nothing counted, no footnote seen, no frame sizes, the sheet 2400 by 2000.
void ResetCountingState();
