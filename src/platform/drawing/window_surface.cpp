// platform/drawing/window_surface.cpp: a window's inside kept as an image in device pixels.
#include "platform/drawing/window_surface.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/drawing/painter_device.h"
#include "platform/windows/screen.h"

namespace pf {

namespace {

QRgb ToQRgb(int32_t color) {
    const int32_t rgb = ResolveColor(color);
    return qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Shapes are kept: the worksheet draws the same few names row after row.
class WindowDevice final : public PainterDevice {
public:
    WindowDevice() : PainterDevice(true), tppX_(ScreenTwipsPerPixelX()), tppY_(ScreenTwipsPerPixelY()) {
        image_ = NewImage(0, 0);
    }

    double TwipsPerPixelX() const override { return tppX_; }
    double TwipsPerPixelY() const override { return tppY_; }
    double WidthTwips() const override { return image_.width() * tppX_; }
    double HeightTwips() const override { return image_.height() * tppY_; }

    void Clear() override {
        Release();
        image_.fill(ToQRgb(backColor_));
        Changed();
    }

    int32_t Pixel(double x, double y) const override {
        const int px = TwipsToPixel(x, tppX_), py = TwipsToPixel(y, tppY_);
        if (!image_.valid(px, py)) return -1;
        const QRgb c = image_.pixel(px, py);
        return qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c);
    }

    void InvertPixels(int left, int top, int right, int bottom) override {
        Release();
        const QRect r = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(image_.rect());
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
            for (int x = r.left(); x <= r.right(); ++x) line[x] ^= 0x00FFFFFFu;
        }
        if (!r.isEmpty()) Changed();
    }

    void ScrollPixels(int left, int top, int right, int bottom, int dx, int dy) override {
        const QRect area = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(image_.rect());
        const QRect target = area.translated(dx, dy).intersected(area);
        if (target.isEmpty()) return;
        Release();
        // In place, one line at a time, taking the lines in the order that
        // never reads a line already written: a one-row scroll of a full
        // window costs one pass over its pixels.
        const int pixelBytes = image_.depth() / 8;
        const std::size_t lineBytes = std::size_t(target.width()) * pixelBytes;
        const int fromX = (target.left() - dx) * pixelBytes, toX = target.left() * pixelBytes;
        auto moveLine = [&](int y) {
            std::memmove(image_.scanLine(y) + toX, image_.scanLine(y - dy) + fromX, lineBytes);
        };
        if (dy > 0) {
            for (int y = target.bottom(); y >= target.top(); --y) moveLine(y);
        } else {
            for (int y = target.top(); y <= target.bottom(); ++y) moveLine(y);
        }
        Changed();
    }

    void Resize(int width, int height) {
        width = std::max(width, 0);
        height = std::max(height, 0);
        if (width == image_.width() && height == image_.height()) return;
        Release();
        QImage grown = NewImage(width, height);
        grown.fill(ToQRgb(backColor_));
        QPainter p(&grown);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, image_);
        p.end();
        image_ = grown;
        Changed();
    }

    const QImage& Image() const { return image_; }
    int32_t backColor_ = vbButtonFace;
    std::string name_;
    WindowSurface::ChangedCallback callback_ = nullptr;
    void* context_ = nullptr;

protected:
    // The painter stays on the image from one drawing call to the next:
    // beginning and ending it cost more than most calls draw. Anything that
    // writes the image's pixels itself or replaces it lets it go first.
    QPainter* Begin() override {
        if (image_.isNull()) return nullptr;
        if (!painter_.isActive()) painter_.begin(&image_);
        return &painter_;
    }
    void End() override { Changed(); }
    bool RasterOps() const override { return true; }

private:
    // The image's dots per inch make a font's points the screen's pixels.
    QImage NewImage(int width, int height) const {
        QImage image(width, height, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(1440.0 / tppX_ / 0.0254));
        image.setDotsPerMeterY(qRound(1440.0 / tppY_ / 0.0254));
        return image;
    }
    void Release() {
        if (painter_.isActive()) painter_.end();
    }
    void Changed() {
        if (callback_) callback_(context_);
    }

    double tppX_, tppY_;
    QImage image_;
    QPainter painter_;
};

WindowDevice& Dev(SurfaceDevice& d) { return static_cast<WindowDevice&>(d); }

}  // namespace

WindowSurface::WindowSurface() : Surface(Kind::Window, std::make_unique<WindowDevice>()) {}
WindowSurface::~WindowSurface() = default;

void WindowSurface::Resize(int widthPixels, int heightPixels) { Dev(Device()).Resize(widthPixels, heightPixels); }
int WindowSurface::WidthPixels() const { return Dev(Device()).Image().width(); }
int WindowSurface::HeightPixels() const { return Dev(Device()).Image().height(); }
void WindowSurface::SetBackColor(int32_t color) { Dev(Device()).backColor_ = color; }
int32_t WindowSurface::BackColor() const { return Dev(Device()).backColor_; }
void WindowSurface::SetWindowName(std::string_view name) { Dev(Device()).name_ = std::string(name); }
const std::string& WindowSurface::WindowName() const { return Dev(Device()).name_; }

void WindowSurface::SetChangedCallback(ChangedCallback callback, void* context) {
    Dev(Device()).callback_ = callback;
    Dev(Device()).context_ = context;
}

const QImage& WindowSurface::Image() const { return Dev(Device()).Image(); }

}  // namespace pf
