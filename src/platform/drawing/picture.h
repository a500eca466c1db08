// platform/drawing/picture.h: a picture loaded from a file or from the program's
// numbered resources, drawn at its natural size.
#pragma once
#include <memory>
#include <string>
#include <string_view>

class QImage;

namespace pf {

// Error numbers of pictures, as the original raised them.
constexpr int ErrInvalidPicture = 481;
constexpr int ErrResourceNotFound = 326;

class Picture {
public:
    Picture();
    ~Picture();
    Picture(const Picture&);
    Picture& operator=(const Picture&);

    bool Empty() const;
    int WidthPixels() const;
    int HeightPixels() const;
    // The natural size: a file's picture at the file's resolution (96 dpi when
    // it states none), a resource picture one pixel per screen pixel.
    double WidthTwips() const;
    double HeightTwips() const;
    // Where it came from: the file name, or "#" and the resource number.
    const std::string& Source() const;

    // Platform only.
    static Picture FromImage(const QImage& image, std::string source);
    const QImage& Image() const;

private:
    friend Picture LoadPicture(std::string_view path);
    struct Data;
    std::shared_ptr<const Data> data_;
};

// BMP, ICO, PNG or JPEG. A missing file raises error 53; a file that is not a
// picture, or one too large to decode, raises 481. Never crashes on a bad file.
Picture LoadPicture(std::string_view path);

}  // namespace pf
