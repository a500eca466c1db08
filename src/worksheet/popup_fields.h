// worksheet/popup_fields.h: the pop-up fields painted on windows to show the
// choice of a pop-up menu, and the main window's View and Sorted by fields.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pf {
class Surface;
}

namespace Pops {

// Where the main window's two fields stand, twips; both are FieldWidth wide.
constexpr int16_t FieldLeft = 1035;
constexpr int16_t ViewFieldTop = 360;
constexpr int16_t SortedByFieldTop = 1100;
constexpr int16_t MainFieldWidth = 2000;

// Paints a field with the caption in bold ("(?)" for none) and a down arrow:
// its text width plus 820 twips, at least 3000, then at most maxWidth wide.
// Leaves the surface in "Arial" 10 point, not bold, a black solid 1-pixel pen
// and a solid button-face fill.
void DrawThePopUp(pf::Surface& window, std::string_view text, int16_t top, int16_t left, int16_t maxWidth);
// The same field in plain type at a fixed width, as a category field shows it.
void DrawFixedPopUp(pf::Surface& window, std::string_view text, int16_t top, int16_t left, int16_t width);
// A field of a fixed width whose caption is never shortened (the arrow covers
// what reaches it), in bold or plain type, as the settings and search windows
// show theirs.
void DrawWholePopUp(pf::Surface& window, std::string_view text, int16_t top, int16_t left, int16_t width, bool bold);
// A control system's pop-up field on a tool window, twips.
struct SystemPopUp {
    int16_t left, top, width, height;
    // The left and top edges belong to the field, the right and bottom ones not.
    bool Holds(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};
// "A" to "F" for systems 0 to 5, as the fields and their menu items name them.
std::string SystemLetter(int system);
// Paints the field with the system's letter (DrawThePopUp).
void DrawSystemPopUp(pf::Surface& window, const SystemPopUp& field, int system);
// Captions the shared Limits menu's entries with the limits' labels and paints
// a field with the current limit's label, "None" for no limit (DrawThePopUp).
void DrawLimitsPopUp(pf::Surface& window, int16_t top, int16_t left, int16_t maxWidth);
// A menu caption as a field shows it: "&&" is one "&".
std::string ShownCaption(const std::string& caption);
// Checks entry gIT - 1 (0..22) of the shared View menu alone and paints the
// main window's View field with its caption.
void DrawViewMenu157(int16_t entry);
// Checks entry gDIO (0..19) of the shared Sorted by menu alone and paints the
// main window's Sorted by field, struck through in red while SortOrderBroken.
void DrawSortedByMenu156(int16_t entry);
// The height of the main window's fields as a press finds them: the line
// height of the window's current font plus 8 pixels.
int PopUpFieldHeight();
// A press at (x, y) on the main window in worksheet mode: on the View or the
// Sorted by field it shows that field's menu at the field's corner and
// returns true; elsewhere false.
bool PopupFieldPress(float x, float y);

}  // namespace Pops
