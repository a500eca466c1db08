// platform/drawing/fonts_internal.h: fonts inside the platform, where Qt is known.
#pragma once
#include "platform/drawing/fonts.h"

class QColor;
class QFont;
class QPainter;
class QRectF;

namespace pf {

// The Qt font for a FontSpec: the installed face or its twin, unhinted so that
// widths scale with the resolution and measure alike on every device.
QFont MakeQFont(const FontSpec& font);

// The width of one line of text as Qt shapes it whole, without the widths
// kept from earlier measuring.
double ShapedWidthTwips(const FontSpec& font, std::string_view line1252);

// Draws the symbol face's character ch in the em cell: "a" a check mark,
// "h" a round dot, "3" to "6" the left, right, up and down arrows, "r" a
// cross. Other characters draw nothing.
void DrawSymbolGlyph(QPainter& painter, const QRectF& cell, char ch, const QColor& color);

// Width and height of one symbol character's cell, twips per point.
constexpr double SymbolCellTwipsPerPoint = 20.0;

}  // namespace pf
