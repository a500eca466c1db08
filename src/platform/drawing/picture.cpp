// platform/drawing/picture.cpp: pictures from files, with a bound on what is decoded.
#include "platform/drawing/picture.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/text1252.h"
#include "platform/windows/screen.h"

namespace pf {

namespace {
// A bad or hostile file must not take the memory: 64 megabytes, and no side
// beyond 16384 pixels, is far beyond any header graphic.
constexpr int kMaxSide = 16384;
constexpr int kAllocationLimitMb = 64;
// A file that states no resolution is taken at 96 dots per inch.
constexpr double kPlainDotsPerInch = 96.0;
constexpr double kInchesPerMeter = 100.0 / 2.54;

// Twips per pixel at the file's resolution (dots per meter), or at 96 dpi when
// the file gave none and the image kept the toolkit's default.
double TwipsPerDot(int dotsPerMeter, int defaultDotsPerMeter) {
    const double dpi = dotsPerMeter > 0 && dotsPerMeter != defaultDotsPerMeter ? dotsPerMeter / kInchesPerMeter
                                                                               : kPlainDotsPerInch;
    return 1440.0 / dpi;
}
}  // namespace

struct Picture::Data {
    QImage image;
    std::string source;
    // Twips per picture pixel from the file's resolution; 0 for one screen pixel.
    double twipsPerPixelX = 0;
    double twipsPerPixelY = 0;
};

Picture::Picture() = default;
Picture::~Picture() = default;
Picture::Picture(const Picture&) = default;
Picture& Picture::operator=(const Picture&) = default;

bool Picture::Empty() const { return !data_ || data_->image.isNull(); }
int Picture::WidthPixels() const { return Empty() ? 0 : data_->image.width(); }
int Picture::HeightPixels() const { return Empty() ? 0 : data_->image.height(); }
double Picture::WidthTwips() const {
    const double perPixel = data_ && data_->twipsPerPixelX > 0 ? data_->twipsPerPixelX : ScreenTwipsPerPixelX();
    return WidthPixels() * perPixel;
}
double Picture::HeightTwips() const {
    const double perPixel = data_ && data_->twipsPerPixelY > 0 ? data_->twipsPerPixelY : ScreenTwipsPerPixelY();
    return HeightPixels() * perPixel;
}

const std::string& Picture::Source() const {
    static const std::string none;
    return data_ ? data_->source : none;
}

Picture Picture::FromImage(const QImage& image, std::string source) {
    Picture p;
    p.data_ = std::make_shared<const Data>(Data{image, std::move(source)});
    return p;
}

const QImage& Picture::Image() const {
    static const QImage none;
    return data_ ? data_->image : none;
}

Picture LoadPicture(std::string_view path) {
    const QString name = ToQString(ResolvePath(path));
    QFileInfo info(name);
    if (!info.exists() || !info.isFile()) Raise(ErrFileNotFound);
    QImageReader reader(name);
    reader.setAllocationLimit(kAllocationLimitMb);
    reader.setDecideFormatFromContent(true);
    // The header's size is checked before any pixel is decoded.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxSide || size.height() > kMaxSide))
        Raise(ErrInvalidPicture, "Invalid picture");
    QImage image = reader.read();
    if (image.isNull()) Raise(ErrInvalidPicture, "Invalid picture");
    const QImage plain(1, 1, QImage::Format_ARGB32);
    const double perPixelX = TwipsPerDot(image.dotsPerMeterX(), plain.dotsPerMeterX());
    const double perPixelY = TwipsPerDot(image.dotsPerMeterY(), plain.dotsPerMeterY());
    Picture picture;
    picture.data_ = std::make_shared<const Picture::Data>(Picture::Data{
        image.convertToFormat(QImage::Format_ARGB32_Premultiplied), std::string(path), perPixelX, perPixelY});
    return picture;
}

}  // namespace pf
