// platform/drawing/window_surface.h: the inside of a custom-drawn form or picture box.
// It keeps a persistent image in device pixels; every drawing call paints into
// it at once, from any handler, and the widget's paint event only shows it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/drawing/surface.h"

class QImage;

namespace pf {

class WindowSurface final : public Surface {
public:
    // An empty surface; the owner sizes it with Resize. Twips per pixel are the
    // screen's (15 at 96 dpi).
    WindowSurface();
    ~WindowSurface() override;

    // The inside in device pixels. What was drawn in the part that remains
    // stays; a new part shows the background colour.
    void Resize(int widthPixels, int heightPixels);
    int WidthPixels() const;
    int HeightPixels() const;

    // The colour Clear paints with (and a grown part shows).
    void SetBackColor(int32_t color);
    int32_t BackColor() const;

    // The window's program name ("DisplayWnd"), for the drawing code that asks.
    void SetWindowName(std::string_view name);
    const std::string& WindowName() const;

    // Called after every change of the image, so the widget can schedule its
    // repaint. context is handed back as given.
    using ChangedCallback = void (*)(void* context);
    void SetChangedCallback(ChangedCallback callback, void* context);

    // Platform only: the image the widget shows (QImage::Format_RGB32).
    const QImage& Image() const;
};

}  // namespace pf
