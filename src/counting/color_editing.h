// counting/color_editing.h: editing in the Color Frames window: which cell
// of the grid and which label of the key a press chooses, what the edit field
// shows, and how typed labels, counts and sizes are checked and stored.
//
// A label n (1-104) is one letter repeated: A to Z, AA to ZZ, ... ZZZZ. A
// label is blank while both its dimensions are 0; instrument types that carry
// the same label share its size.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Lists {

// Hit tests at (MouseX, MouseY): the display position under it in the grid
// (0 none); the grid's column (DetailsNoColumn for the icon, the name and the
// gaps); the key's label (-1 none, also right of the key's third cell).
int16_t FNFindDetailsRow();
int16_t FNFindDetailsColumn();
int16_t FNFindFramesClick();
// The first label with no size, -1 when all 104 have one.
int16_t FNFindBlankFrameSlot();

// A press on the grid: the cell under the mouse chosen (with Ctrl and Shift
// held, the edit field's text stored into it first), the key's choice
// cleared, the edit field loaded, its text selected.
void HandleDTOPClick();
// The edit field and its caption loaded for the chosen cell, and focused.
void SetDTOPField();
// The edit field's text stored into the chosen cell; a refused entry beeps
// (or says why) and stores nothing. Nothing while no row of the list is chosen.
void DetailsEditReturn();
// A typed size in hundredths of an inch (millimetres with the metric
// preference), rounded down; nothing after the "SORRY!" message for a text
// that is no number or a size that does not fit.
std::optional<int16_t> FNCalcSizeNumber(std::string_view text);

// The size fields and their caption loaded from the chosen key label, else
// from the color sheet (its smaller side first).
void DetailColorFields();
// The size fields stored into the chosen key label, else as the color sheet;
// a refused field keeps its size and shows it again.
void DetailsSizeReturn();
// The size fields stored as the color sheet, whose sides are at least one
// hundredth, and shown again as stored.
void GetSheetSizes();

}  // namespace Lists
