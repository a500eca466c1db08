// platform/drawing/surface_device.h: what one kind of surface does with a drawing call.
// The surface keeps the state and the current position; the device receives
// coordinates in its own twips (the origin already taken off) and the state.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/drawing/fonts.h"

namespace pf {

class Picture;

struct DrawState {
    FontSpec font;
    int32_t penColor = 0;
    int penStyle = 0;
    int penWidth = 1;
    int32_t fillColor = 0;
    int fillPattern = 1;
    int drawMode = 13;
    bool clipped = false;
    double clipX1 = 0, clipY1 = 0, clipX2 = 0, clipY2 = 0;  // device twips
};

class SurfaceDevice {
public:
    virtual ~SurfaceDevice() = default;
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;
    virtual double WidthTwips() const = 0;
    virtual double HeightTwips() const = 0;

    virtual void Text(const DrawState& s, double x, double y, std::string_view text) = 0;
    virtual void Line(const DrawState& s, double x1, double y1, double x2, double y2) = 0;
    // Corners in any order; outline with the pen when outline, inside with
    // fillColor when fill.
    virtual void Box(const DrawState& s, double x1, double y1, double x2, double y2, bool outline, bool fill,
                     int32_t fillColor) = 0;
    virtual void Circle(const DrawState& s, double x, double y, double radius) = 0;
    virtual void Point(const DrawState& s, double x, double y, int32_t color) = 0;
    virtual void Image(const DrawState& s, const Picture& picture, double x, double y) = 0;
    virtual void Clear() = 0;
    virtual int32_t Pixel(double /*x*/, double /*y*/) const { return -1; }
    virtual void InvertPixels(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) {}
    virtual void ScrollPixels(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/, int /*dx*/, int /*dy*/) {}
};

}  // namespace pf
