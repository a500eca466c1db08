// state/counting_state.h: what the Counting window was asked to count and how,
// the answer of the frames question, and the color-frame sizes.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/checked_array.h"
#include "state/phrase_tables.h"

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

// The Color Frames window's choice, kept while the window is closed and
// opened again and when another show is opened: the display position of the
// instrument type chosen in its grid (0 none), the column chosen (-1 none,
// else a TypeDetails row or a frame-size dimension, counting/color_details.h)
// and the label chosen in its key (1-104; 0 none, -1 a press that hit none).
extern int16_t DetailsRow;
extern int16_t DetailsColumn;
extern int16_t FramesKeyLabel;
// The last mouse position over the Color Frames window, twips; its pointer
// follows it.
extern int16_t MouseDownX;
extern int16_t MouseDownY;

// Element (list, slot): -1 when that name is marked. Columns 0-9 the ten
// phrase lists: the Counting List marks the names to count in the counted
// list's column and the chosen positions in column 1.
extern pf::Arr2<int16_t, 0, 13, 0, MaxPhrases> ListMarks;
// The counted Color or Template list as it was before a count replaced it with
// its single names: texts by slot, display order, reverse order, gEX, gHX.
extern pf::Arr<std::string, 0, MaxPhrases + 1> SavedPhrases;
extern pf::Arr<int16_t, 0, MaxPhrases> SavedOrderPointers;
extern pf::Arr<int16_t, 0, MaxPhrases> SavedReversePointers;
extern int16_t SavedEX;
extern int16_t SavedHX;
// The show snapshot while an instrument-type count runs, a file in the
// program folder kept in memory too between the count's idle steps: a
// File::ShowCopy (files/show_copy.h), which the counting road makes and
// reads back; empty when none exists.
extern std::shared_ptr<void> CountShowCopy;
// -1: a color count prints the Color Frames page after its last page.
extern int16_t PrintColorFrameInfo;
// Whether the counted list was saved into SavedPhrases during this count, so
// that a cancelled count puts back only a list it took.
extern int16_t CountListSaved;
// The accessory part of the instrument type name last split at the accessory
// word, trimmed; empty when it had none.
extern std::string AccessoryRest;
// A press in the Counting List: -1 from the press until the button is
// released; the entry where it began. The drag line's entry is DragLineRow
// (state/phrases_state.h), -2 below the last entry.
extern int16_t MouseButtonDown;
extern int16_t DragStartRow;

// Nothing counted, no footnote seen, no frame sizes, the sheet 2400 by 2000,
// nothing chosen in the Color Frames window (its column the stock quantity).
void ResetCountingState();
