// platform/drawing/recording_device.h: the recorder behind the recording surface and
// the printer under test.
#pragma once
#include <string>
#include <vector>

#include "platform/drawing/surface_device.h"

namespace pf {

class RecordingDevice final : public SurfaceDevice {
public:
    RecordingDevice(double twipsPerPixelX, double twipsPerPixelY, double widthTwips, double heightTwips);

    double TwipsPerPixelX() const override { return tppX_; }
    double TwipsPerPixelY() const override { return tppY_; }
    double WidthTwips() const override { return width_; }
    double HeightTwips() const override { return height_; }
    void Text(const DrawState& s, double x, double y, std::string_view text) override;
    void Line(const DrawState& s, double x1, double y1, double x2, double y2) override;
    void Box(const DrawState& s, double x1, double y1, double x2, double y2, bool outline, bool fill,
             int32_t fillColor) override;
    void Circle(const DrawState& s, double x, double y, double radius) override;
    void Point(const DrawState& s, double x, double y, int32_t color) override;
    void Image(const DrawState& s, const Picture& picture, double x, double y) override;
    void Clear() override;
    void InvertPixels(int left, int top, int right, int bottom) override;
    void ScrollPixels(int left, int top, int right, int bottom, int dx, int dy) override;

    void NewPage() { pages_.emplace_back(); }
    const std::vector<std::vector<std::string>>& Pages() const { return pages_; }
    std::vector<std::vector<std::string>>& Pages() { return pages_; }

private:
    void Add(std::string line) { pages_.back().push_back(std::move(line)); }
    double tppX_, tppY_, width_, height_;
    std::vector<std::vector<std::string>> pages_{1};
};

}  // namespace pf
