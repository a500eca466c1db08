// worksheet/worksheet_rows.h: one worksheet row with its flag strip, marker,
// cells and selection; the lines between rows and columns; the padlock.
// Everything draws on the main window, in twips.
#pragma once
#include <cstdint>

namespace pf {
class Surface;
}

// The row marker: a Marlett dot, MarkerPixels wide.
constexpr int MarkerPixels = 10;
inline constexpr const char* DotFont = "Marlett";
inline constexpr const char* RowDot = "h";

namespace Display {

// The main window's drawing surface; error 91 before the window exists.
pf::Surface& DisplaySurface();
// Twips of n screen pixels across and down, rounded to whole twips.
int16_t PixelsX(int n);
int16_t PixelsY(int n);
// The width of the External ID column: twelve "X" in the current font.
int16_t ExternalIdWidth(pf::Surface& surface);

// Draws one row at y, th twips high: the flag strip (one band per flag the
// item meets, flag 1 on top), the "h" dot when the whole row is selected,
// every shown cell (texts of category 11 and above cut to fit) with the
// selected ones inverted, and the External ID cell when it is shown.
void DrawRow(int16_t item, int32_t selMask, int16_t y, int16_t th);
// Inverts the cell of the category in the row at y, th twips high: below the
// row's top pixel, where its divider lies, and right of the column's first
// pixel. Inverting it again takes the highlight away.
void InvertCell(pf::Surface& surface, int16_t y, int16_t th, int16_t category);
// Draws a row again where it stands when it is visible (row -1: the row that
// shows the item), keeping the colour of the line above it and the columns'
// lines across it.
void DrawOneUnit(int16_t item, int16_t row);
// The line above the row at y: blue when the row's value in groupCategory
// (-1 none) differs from the row above's, else white between two rows of one
// unit and gray between others.
void DrawDivider(int16_t row, int16_t y, int16_t groupCategory);
// The gray lines left of every column (and of the External ID column).
void AllVertLines();
// A line across the worksheet at y in the current pen.
void HorzLine(int16_t y);
// A solid line from the body's top to its bottom at x in the current pen colour.
void VertLine(int16_t x);
// The padlock under the body: closed or open for the one Hanging Position
// shown (and that position's lock flag set to agree), gray otherwise.
void RefreshLockPict();

}  // namespace Display
