// platform/drawing/painter_device.h: drawing calls painted with Qt, shared by the
// window image and the printer page. Twips become pixels by TwipsToPixel
// only; the painter is never scaled to twips, so a 1-pixel pen stays 1 pixel.
#pragma once
#include <memory>

#include "platform/drawing/surface_device.h"

class QPainter;

namespace pf {

class PainterDevice : public SurfaceDevice {
public:
    // keepShapes: each text is shaped once per font and its glyphs kept, for
    // a device that draws the same texts page after page.
    explicit PainterDevice(bool keepShapes = false);
    ~PainterDevice() override;

    void Text(const DrawState& s, double x, double y, std::string_view text) override;
    void Line(const DrawState& s, double x1, double y1, double x2, double y2) override;
    void Box(const DrawState& s, double x1, double y1, double x2, double y2, bool outline, bool fill,
             int32_t fillColor) override;
    void Circle(const DrawState& s, double x, double y, double radius) override;
    void Point(const DrawState& s, double x, double y, int32_t color) override;
    void Image(const DrawState& s, const Picture& picture, double x, double y) override;
    // The picture at a size in twips taken beforehand.
    void ImageSized(const DrawState& s, const Picture& picture, double x, double y, double widthTwips,
                    double heightTwips);

protected:
    // A painter on the device, or null when nothing can be drawn now. Each
    // drawing call brackets its work with Begin and End.
    virtual QPainter* Begin() = 0;
    virtual void End() = 0;
    // Raster operations (the invert modes) work on images, not on paper.
    virtual bool RasterOps() const = 0;
    // Lets go of the fonts and shapes made so far, on the thread that made them.
    void ForgetFonts();
    // Gives a painter begun for this device the device's own default pen and
    // empty brush, which draw as Qt's shared ones do.
    void UseOwnStyles(QPainter& painter) const;

private:
    class Session;
    struct FontInUse;
    struct Shapes;
    struct OwnStyles;
    std::unique_ptr<FontInUse> font_;
    std::unique_ptr<Shapes> shapes_;
    std::unique_ptr<OwnStyles> own_;
};

}  // namespace pf
