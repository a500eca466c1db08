// draw/output_surface.h: where drawing goes (the printer or the output
// window), its twips per pixel, text measuring, twips from hundredths of an
// inch, and the plain pen.
#pragma once
#include <cstdint>
#include <string_view>

namespace pf {
class Surface;
}

// The error of drawing on an output window that is not set.
constexpr int32_t ErrObjectNotSet = 91;

// The printer while gRouteToPrinter is set, else the given window's surface.
pf::Surface& RoutedSurface(pf::Surface& window);
// The printer while gRouteToPrinter is set, else OutputForm's surface; error
// 91 when there is no output window.
pf::Surface& OutputSurface();
// One screen pixel on the surface's output in whole twips (halves to even).
int16_t PixelTwipsX(const pf::Surface& surface);
int16_t PixelTwipsY(const pf::Surface& surface);
// `count` pixels of the output across (gOutputTwipsX) or down (gOutputTwipsY)
// in twips; error 6 beyond 16 bits.
int16_t OutputPixelsX(int count);
int16_t OutputPixelsY(int count);

namespace qw {

// gOutputTwipsX and gOutputTwipsY for the printer while routed to it, else
// for the screen.
void SetTwips();

}  // namespace qw

namespace QW1 {

// Width of the text in whole twips on the printer or OutputForm; 0 after an error.
int16_t FNTextWidth(std::string_view text);
// Height of the text (one line per CR LF line, the empty text one line), whole twips.
int16_t FNTextHeight(std::string_view text);
// Hundredths of an inch in twips; beyond 16 bits the overflow is reported and 0 given.
int16_t FNMake72(int16_t hundredths);

}  // namespace QW1

namespace QW2 {

// Solid pen one pixel wide on the printer or OutputForm; nothing without either.
void PenNormal();

}  // namespace QW2
