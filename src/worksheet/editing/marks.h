// worksheet/editing/marks.h: the Marks Editor's logic: which marks the
// selected Mark cells carry, the drawn columns of letters and buttons, the
// hovered mark's note, the button clicks and the change itself.
#pragma once
#include <cstdint>

namespace Display2 {

// The drawn area in twips: mark k's column spans MarkColumnLeft + k x
// MarkColumnPitch to MarkColumnRight + k x MarkColumnPitch; the letter stands
// in LetterTop..LetterBottom, the hover area goes down to NoteAreaBottom, the
// buttons start at ButtonsTop, one ButtonRowPixels high row each.
constexpr int16_t MarkColumnLeft = 1635;
constexpr int16_t MarkColumnRight = 1860;
constexpr int16_t MarkColumnPitch = 360;
constexpr int16_t LetterTop = 645;
constexpr int16_t LetterBottom = 885;
constexpr int16_t NoteAreaBottom = 1950;
constexpr int16_t ButtonsTop = 1020;
constexpr int16_t ButtonRowPixels = 20;
// The button pictures: Turn ON lit, Turn OFF lit, No change lit.
constexpr int TurnOnPicture = 533;
constexpr int TurnOffPicture = 535;
constexpr int NoChangePicture = 537;

// MarksNow from the items of the listed rows whose Mark cell is selected.
void MarksMakeNow();
// Draws the letters, the outlines of the marks in use and the button columns
// on the Marks Editor.
void MarksWndRefresh();
// The note of the mark under (MouseX, MouseY) into MarksTxt, or empties it.
void MarksMagic();
// The button under (MouseX, MouseY) sets its mark's choice; then redraws.
void MarksMouse();
// The choices into the items of the rows whose Mark cell is selected; the show
// marked changed, the worksheet repainted and the window unloaded.
void MarksGo();

}  // namespace Display2
