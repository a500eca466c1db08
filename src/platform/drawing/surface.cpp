// platform/drawing/surface.cpp: the drawing state and position every surface kind shares.
#include "platform/drawing/surface.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "platform/drawing/surface_device.h"

namespace pf {

int TwipsToPixel(double twips, double twipsPerPixel) {
    return static_cast<int>(std::floor(twips / twipsPerPixel + 0.5));
}

int32_t ResolveColor(int32_t color) {
    if (color >= 0) return color & 0xFFFFFF;
    QPalette::ColorRole role;
    switch (static_cast<uint32_t>(color)) {
        case 0x80000008u: role = QPalette::WindowText; break;
        case 0x8000000Fu: role = QPalette::Button; break;
        case 0x80000010u: role = QPalette::Dark; break;
        case 0x80000014u: role = QPalette::Light; break;
        default: return 0;
    }
    const QColor c = QApplication::palette().color(QPalette::Active, role);
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

struct Surface::State {
    DrawState draw;
    double currentX = 0, currentY = 0;
    double originX = 0, originY = 0;
    double clipX1 = 0, clipY1 = 0, clipX2 = 0, clipY2 = 0;  // surface twips
};

Surface::Surface(Kind kind, std::unique_ptr<SurfaceDevice> device)
    : kind_(kind), state_(std::make_unique<State>()), device_(std::move(device)) {}

void Surface::ResetState() { *state_ = State{}; }

Surface::~Surface() = default;

void Surface::SetFontFace(std::string_view name) { state_->draw.font.face = std::string(name); }
std::string Surface::FontFace() const { return FaceInUse(state_->draw.font.face); }
void Surface::SetFontPoints(double points) { state_->draw.font.points = std::clamp(points, 1.0, 2048.0); }
double Surface::FontPoints() const { return state_->draw.font.points; }
void Surface::SetFontBold(bool on) { state_->draw.font.bold = on; }
void Surface::SetFontItalic(bool on) { state_->draw.font.italic = on; }
void Surface::SetFontUnderline(bool on) { state_->draw.font.underline = on; }
void Surface::SetFontStrikethrough(bool on) { state_->draw.font.strikethrough = on; }
bool Surface::FontBold() const { return state_->draw.font.bold; }
bool Surface::FontItalic() const { return state_->draw.font.italic; }
bool Surface::FontUnderline() const { return state_->draw.font.underline; }
bool Surface::FontStrikethrough() const { return state_->draw.font.strikethrough; }

double Surface::MeasureWidth(std::string_view text) const { return TextWidthTwips(state_->draw.font, text); }

double Surface::MeasureHeight(std::string_view text) const {
    std::size_t lines = 1;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2)) ++lines;
    return static_cast<double>(lines) * LineHeightTwips(state_->draw.font);
}

double Surface::PixelSizeX() const { return device_->TwipsPerPixelX(); }
double Surface::PixelSizeY() const { return device_->TwipsPerPixelY(); }

void Surface::SetPenColor(int32_t color) { state_->draw.penColor = color; }
int32_t Surface::PenColor() const { return state_->draw.penColor; }
void Surface::SetPenStyle(int style) { state_->draw.penStyle = style; }
int Surface::PenStyle() const { return state_->draw.penStyle; }
void Surface::SetPenWidth(int pixels) { state_->draw.penWidth = std::clamp(pixels, 1, 32767); }
int Surface::PenWidth() const { return state_->draw.penWidth; }
void Surface::SetFillColor(int32_t color) { state_->draw.fillColor = color; }
int32_t Surface::FillColor() const { return state_->draw.fillColor; }
void Surface::SetFillPattern(int pattern) { state_->draw.fillPattern = pattern; }
int Surface::FillPattern() const { return state_->draw.fillPattern; }
void Surface::SetDrawMode(int mode) { state_->draw.drawMode = mode; }
int Surface::DrawMode() const { return state_->draw.drawMode; }

void Surface::SetTextPosition(double x, double y) {
    state_->currentX = x;
    state_->currentY = y;
}
double Surface::CurrentX() const { return state_->currentX; }
double Surface::CurrentY() const { return state_->currentY; }

// A text of several lines goes on like the printed report: each further line
// starts at x 0 (where an origin shift puts the margin), one line lower.
void Surface::PrintText(std::string_view text) {
    State& s = *state_;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!line.empty()) device_->Text(s.draw, s.currentX - s.originX, s.currentY - s.originY, line);
        s.currentX += TextWidthTwips(s.draw.font, line);
        if (end == std::string_view::npos) break;
        s.currentX = 0;
        s.currentY += LineHeightTwips(s.draw.font);
        start = end + 2;
    }
}

void Surface::DrawSegment(double x1, double y1, double x2, double y2) {
    State& s = *state_;
    device_->Line(s.draw, x1 - s.originX, y1 - s.originY, x2 - s.originX, y2 - s.originY);
    s.currentX = x2;
    s.currentY = y2;
}

void Surface::DrawSegmentTo(double x, double y) { DrawSegment(state_->currentX, state_->currentY, x, y); }

void Surface::DrawBox(double x1, double y1, double x2, double y2) {
    State& s = *state_;
    device_->Box(s.draw, x1 - s.originX, y1 - s.originY, x2 - s.originX, y2 - s.originY, true,
                 s.draw.fillPattern == FillSolid, s.draw.fillColor);
    s.currentX = x2;
    s.currentY = y2;
}

void Surface::FillBoxSolid(double x1, double y1, double x2, double y2) {
    State& s = *state_;
    device_->Box(s.draw, x1 - s.originX, y1 - s.originY, x2 - s.originX, y2 - s.originY, true, true, s.draw.penColor);
    s.currentX = x2;
    s.currentY = y2;
}

void Surface::DrawCircle(double x, double y, double radius) {
    State& s = *state_;
    device_->Circle(s.draw, x - s.originX, y - s.originY, radius);
    s.currentX = x;
    s.currentY = y;
}

void Surface::SetPoint(double x, double y, int32_t color) {
    State& s = *state_;
    device_->Point(s.draw, x - s.originX, y - s.originY, color);
    s.currentX = x;
    s.currentY = y;
}

int32_t Surface::ReadPixel(double x, double y) const {
    return device_->Pixel(x - state_->originX, y - state_->originY);
}

void Surface::PaintImage(const Picture& picture, double x, double y) {
    device_->Image(state_->draw, picture, x - state_->originX, y - state_->originY);
}

void Surface::Clear() {
    device_->Clear();
    state_->currentX = 0;
    state_->currentY = 0;
}

void Surface::InvertPixels(int left, int top, int right, int bottom) {
    device_->InvertPixels(left, top, right, bottom);
}

void Surface::ScrollPixels(int left, int top, int right, int bottom, int dx, int dy) {
    device_->ScrollPixels(left, top, right, bottom, dx, dy);
}

void Surface::SetClip(double x1, double y1, double x2, double y2) {
    State& s = *state_;
    s.clipX1 = std::min(x1, x2);
    s.clipY1 = std::min(y1, y2);
    s.clipX2 = std::max(x1, x2);
    s.clipY2 = std::max(y1, y2);
    s.draw.clipped = true;
    SetOrigin(s.originX, s.originY);
}

void Surface::NoClip() { state_->draw.clipped = false; }

void Surface::SetOrigin(double left, double top) {
    State& s = *state_;
    s.originX = left;
    s.originY = top;
    s.draw.clipX1 = s.clipX1 - left;
    s.draw.clipY1 = s.clipY1 - top;
    s.draw.clipX2 = s.clipX2 - left;
    s.draw.clipY2 = s.clipY2 - top;
}

double Surface::OriginLeft() const { return state_->originX; }
double Surface::OriginTop() const { return state_->originY; }

double Surface::DrawableWidth() const { return device_->WidthTwips(); }
double Surface::DrawableHeight() const { return device_->HeightTwips(); }

}  // namespace pf
