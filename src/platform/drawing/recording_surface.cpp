// platform/drawing/recording_surface.cpp: drawing operations written down as text.
#include "platform/drawing/recording_surface.h"

#include <charconv>
#include <cmath>

#include "platform/drawing/picture.h"
#include "platform/drawing/recording_device.h"

namespace pf {

namespace {

// Twips with at most two decimals and no trailing zeros: "1440", "8.25".
std::string Num(double value) {
    // to_chars, not printf: the locale must never bring a decimal comma.
    char buffer[400];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::round(value * 100) / 100, std::chars_format::fixed, 2);
    std::string text(buffer, written.ptr);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

std::string At(double x, double y) { return Num(x) + "," + Num(y); }

std::string Color(int32_t color) { return "color " + std::to_string(ResolveColor(color)); }

// The pen as the line and outline operations use it.
std::string Pen(const DrawState& s) {
    static const char* const kStyles[] = {"", " dash", " dot", " dashdot", " dashdotdot", " nopen", ""};
    std::string text = Color(s.penColor) + " width " + std::to_string(s.penWidth);
    if (s.penStyle > 0 && s.penStyle <= 6) text += kStyles[s.penStyle];
    if (s.drawMode != DrawModeCopyPen) text += " mode " + std::to_string(s.drawMode);
    return text;
}

std::string Font(const FontSpec& f) {
    std::string text = f.face + " " + Num(f.points);
    if (f.bold) text += " bold";
    if (f.italic) text += " italic";
    if (f.underline) text += " underline";
    if (f.strikethrough) text += " strikethrough";
    return text;
}

}  // namespace

RecordingDevice::RecordingDevice(double twipsPerPixelX, double twipsPerPixelY, double widthTwips, double heightTwips)
    : tppX_(twipsPerPixelX), tppY_(twipsPerPixelY), width_(widthTwips), height_(heightTwips) {}

void RecordingDevice::Text(const DrawState& s, double x, double y, std::string_view text) {
    Add("Text " + At(x, y) + " \"" + std::string(text) + "\" " + Font(s.font) + " " + Color(s.penColor));
}

void RecordingDevice::Line(const DrawState& s, double x1, double y1, double x2, double y2) {
    Add("Line " + At(x1, y1) + " " + At(x2, y2) + " " + Pen(s));
}

void RecordingDevice::Box(const DrawState& s, double x1, double y1, double x2, double y2, bool outline, bool fill,
                          int32_t fillColor) {
    std::string line = "Box " + At(x1, y1) + " " + At(x2, y2);
    if (outline) line += " " + Pen(s);
    line += fill ? " fill " + std::to_string(ResolveColor(fillColor)) : " fill none";
    Add(std::move(line));
}

void RecordingDevice::Circle(const DrawState& s, double x, double y, double radius) {
    Add("Circle " + At(x, y) + " radius " + Num(radius) + " " + Pen(s));
}

void RecordingDevice::Point(const DrawState& s, double x, double y, int32_t color) {
    Add("Point " + At(x, y) + " " + Color(color) + " width " + std::to_string(s.penWidth));
}

void RecordingDevice::Image(const DrawState&, const Picture& picture, double x, double y) {
    Add("Picture " + At(x, y) + " " + Num(picture.WidthTwips()) + "x" + Num(picture.HeightTwips()) + " \"" +
        picture.Source() + "\"");
}

void RecordingDevice::Clear() { Add("Clear"); }

void RecordingDevice::InvertPixels(int left, int top, int right, int bottom) {
    Add("Invert pixels " + At(left, top) + " " + At(right, bottom));
}

void RecordingDevice::ScrollPixels(int left, int top, int right, int bottom, int dx, int dy) {
    Add("Scroll pixels " + At(left, top) + " " + At(right, bottom) + " by " + At(dx, dy));
}

namespace {
RecordingDevice& Dev(SurfaceDevice& d) { return static_cast<RecordingDevice&>(d); }
}  // namespace

RecordingSurface::RecordingSurface(double twipsPerPixel, double widthTwips, double heightTwips)
    : Surface(Kind::Recording,
              std::make_unique<RecordingDevice>(twipsPerPixel, twipsPerPixel, widthTwips, heightTwips)) {}

RecordingSurface::~RecordingSurface() = default;

const std::vector<std::string>& RecordingSurface::Lines() const { return Dev(Device()).Pages().back(); }

const std::vector<std::vector<std::string>>& RecordingSurface::Pages() const { return Dev(Device()).Pages(); }

void RecordingSurface::NewPage() { Dev(Device()).NewPage(); }

}  // namespace pf
