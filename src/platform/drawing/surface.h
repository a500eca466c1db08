// platform/drawing/surface.h: the one drawing interface, in twips. A window's inside,
// the printer page and the test recorder all draw and measure through it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace pf {

class Picture;
class SurfaceDevice;

// System colours as the original wrote them: the high bit and a colour index.
// Any drawing call takes them where it takes an RGB colour.
constexpr int32_t vbWindowText = static_cast<int32_t>(0x80000008u);
constexpr int32_t vbButtonFace = static_cast<int32_t>(0x8000000Fu);
constexpr int32_t vbButtonShadow = static_cast<int32_t>(0x80000010u);
constexpr int32_t vb3DHighlight = static_cast<int32_t>(0x80000014u);
constexpr int32_t vbBlack = 0;
constexpr int32_t vbWhite = 0xFFFFFF;

// A colour as red + 256 green + 65536 blue; system colours resolved.
int32_t ResolveColor(int32_t color);

// Drawing modes: 13 copies the pen, 6 inverts what lies under the shape and
// 7 exclusive-ors the pen with it. Drawing a shape twice in 6 or 7 restores
// every pixel.
constexpr int DrawModeCopyPen = 13;
constexpr int DrawModeInvert = 6;
constexpr int DrawModeXorPen = 7;

constexpr int PenSolid = 0;
constexpr int PenDashed = 1;
constexpr int PenDotted = 2;
constexpr int FillSolid = 0;
constexpr int FillTransparent = 1;

// The one rule from twips to device pixels, shared by drawing and hit
// testing: the nearest pixel, a half going up. A pixel p spans the twips
// [p - 0.5, p + 0.5) x twipsPerPixel, so a mouse position (p x twipsPerPixel)
// maps back to the pixel it came from.
int TwipsToPixel(double twips, double twipsPerPixel);

class Surface {
public:
    enum class Kind { Window, Printer, Recording };
    virtual ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    Kind SurfaceKind() const { return kind_; }

    // Font. A face the system lacks makes the surface choose another, and
    // FontFace then answers the chosen face's name.
    void SetFontFace(std::string_view name);
    std::string FontFace() const;
    void SetFontPoints(double points);  // 1 to 2048; fractions kept (8.25, 9.75)
    double FontPoints() const;
    void SetFontBold(bool on);
    void SetFontItalic(bool on);
    void SetFontUnderline(bool on);
    void SetFontStrikethrough(bool on);
    bool FontBold() const;
    bool FontItalic() const;
    bool FontUnderline() const;
    bool FontStrikethrough() const;

    // Measuring in twips, fractional. Width: the widest line of a CR LF text.
    // Height: one line with its leading per line; the empty text is one line.
    double MeasureWidth(std::string_view text) const;
    double MeasureHeight(std::string_view text) const;
    // Twips per device pixel (15 on a 96 dpi screen, 2.4 on a 600 dpi printer).
    double PixelSizeX() const;
    double PixelSizeY() const;

    // Pen, fill and mode; each stays until changed.
    void SetPenColor(int32_t color);
    int32_t PenColor() const;
    void SetPenStyle(int style);
    int PenStyle() const;
    void SetPenWidth(int pixels);
    int PenWidth() const;
    void SetFillColor(int32_t color);
    int32_t FillColor() const;
    void SetFillPattern(int pattern);
    int FillPattern() const;
    void SetDrawMode(int mode);
    int DrawMode() const;

    // The current position (CurrentX, CurrentY), twips.
    void SetTextPosition(double x, double y);
    double CurrentX() const;
    double CurrentY() const;

    // Text with its top-left corner at the current position, no background;
    // the position then moves right by the text's width and keeps its y.
    void PrintText(std::string_view text);
    // A line in the pen's colour, style and width; the second point becomes
    // the current position.
    void DrawSegment(double x1, double y1, double x2, double y2);
    void DrawSegmentTo(double x, double y);
    // Outline with the pen; inside filled with the fill colour when the fill
    // pattern is solid.
    void DrawBox(double x1, double y1, double x2, double y2);
    // Filled solid with the pen's colour, whatever the fill pattern.
    void FillBoxSolid(double x1, double y1, double x2, double y2);
    void DrawCircle(double x, double y, double radius);
    // One point as wide as the pen.
    void SetPoint(double x, double y, int32_t color);
    // The colour at the point, or -1 outside the drawing area (-1 on the printer).
    int32_t ReadPixel(double x, double y) const;
    // A picture at its natural size with its top-left corner at the point.
    void PaintImage(const Picture& picture, double x, double y);
    // The whole drawing area in the background colour; position back to 0, 0.
    void Clear();

    // Inverts device pixels [left, right) x [top, bottom), in the surface's
    // pixels and without regard to the origin (windows only).
    void InvertPixels(int left, int top, int right, int bottom);
    // Moves the pixels of [left, right) x [top, bottom) by (dx, dy), clipped to
    // that rectangle; the uncovered strip keeps its old pixels for the caller
    // to redraw (windows only).
    void ScrollPixels(int left, int top, int right, int bottom, int dx, int dy);

    // Drawing limited to a rectangle in twips until NoClip.
    void SetClip(double x1, double y1, double x2, double y2);
    void NoClip();

    // The coordinate shown at the top-left corner (scrolling), twips.
    void SetOrigin(double left, double top);
    double OriginLeft() const;
    double OriginTop() const;

    // The drawing area (a window's inside, the printer's printable area), twips.
    double DrawableWidth() const;
    double DrawableHeight() const;

protected:
    // The device does the kind's drawing; the surface keeps the state.
    Surface(Kind kind, std::unique_ptr<SurfaceDevice> device);
    SurfaceDevice& Device() const { return *device_; }
    // Font, pen, fill, position, origin and clip as a new surface has them.
    void ResetState();

private:
    struct State;
    Kind kind_;
    std::unique_ptr<State> state_;
    std::unique_ptr<SurfaceDevice> device_;
};

}  // namespace pf
