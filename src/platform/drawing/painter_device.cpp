// platform/drawing/painter_device.cpp: the drawing calls on a Qt paint device.
#include "platform/drawing/painter_device.h"

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/drawing/fonts_internal.h"
#include "platform/drawing/picture.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/text1252.h"

namespace pf {

namespace {

QColor ToQColor(int32_t color) {
    const int32_t rgb = ResolveColor(color);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

Qt::PenStyle QtPenStyle(int style) {
    switch (style) {
        case 1: return Qt::DashLine;
        case 2: return Qt::DotLine;
        case 3: return Qt::DashDotLine;
        case 4: return Qt::DashDotDotLine;
        case 5: return Qt::NoPen;
        default: return Qt::SolidLine;
    }
}

// Drawing that sets pixels to the pen's or fill's colour, with no raster operation.
bool Copies(const DrawState& s) { return s.drawMode != DrawModeInvert && s.drawMode != DrawModeXorPen; }

QPen MakePen(const DrawState& s) {
    QPen pen(ToQColor(s.penColor), s.penWidth, QtPenStyle(s.penStyle));
    pen.setCapStyle(s.penWidth > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

}  // namespace

// The font last given to the painter, as the painter holds it. Setting a font
// makes Qt look up its glyphs anew, so a painter that still holds it keeps it.
struct PainterDevice::FontInUse {
    FontSpec given;
    QFont held;
};

// Texts as shaped for the painter's font and device, by font and text. Shaping
// costs more than drawing the glyphs, and printed cells repeat a few names
// among many texts seen once. The texts kept are in two generations: when the
// newer is full it becomes the older and the older goes, and a text found in
// the older comes back into the newer, so the names in use stay.
struct PainterDevice::Shapes {
    static constexpr std::size_t kMostKept = 512;  // a generation's texts, all fonts

    // Looked up by the text as it stands, without copying it into a key.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Runs = std::unordered_map<std::string, QList<QGlyphRun>, TextHash, std::equal_to<>>;
    struct OfFont {
        FontSpec font;
        Runs runs, older;
    };
    std::vector<std::unique_ptr<OfFont>> fonts;
    OfFont* last = nullptr;  // the font of the text before, the likeliest again
    std::size_t kept = 0;    // in the newer generation

    const QList<QGlyphRun>& Of(const QPainter& painter, const FontSpec& font, std::string_view text) {
        if (!last || !(last->font == font)) last = &Font(font);
        auto found = last->runs.find(text);
        if (found != last->runs.end()) return found->second;
        if (kept >= kMostKept) {
            for (auto& f : fonts) {
                f->older = std::move(f->runs);
                f->runs.clear();
            }
            kept = 0;
        }
        ++kept;
        auto old = last->older.find(text);
        if (old != last->older.end()) return last->runs.insert(last->older.extract(old)).position->second;
        return last->runs.emplace(std::string(text), Shape(painter, text)).first->second;
    }

    static QList<QGlyphRun> Shape(const QPainter& painter, std::string_view text) {
        QTextLayout layout(ToQString(text), painter.font(), painter.device());
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(painter.layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        // Drawn from the baseline, as drawText draws.
        QList<QGlyphRun> shaped = layout.glyphRuns();
        for (QGlyphRun& run : shaped) {
            QList<QPointF> at = run.positions();
            for (QPointF& point : at) point.ry() -= line.ascent();
            run.setPositions(at);
        }
        return shaped;
    }

    OfFont& Font(const FontSpec& font) {
        for (auto& f : fonts)
            if (f->font == font) return *f;
        fonts.push_back(std::make_unique<OfFont>(OfFont{font, {}, {}}));
        return *fonts.back();
    }

    void Clear() {
        fonts.clear();
        last = nullptr;
        kept = 0;
    }
};

// Qt's pens and brushes of no style and its default pen are each one object
// shared by every painter in the program, counted at every copy: painters on
// several threads at once would wait on each other's counts. A device draws
// with pens and brushes of its own, alike in every other way.
struct PainterDevice::OwnStyles {
    QPen base = Detached(QPen());
    QPen noPen = Detached(QPen(Qt::NoPen));
    QBrush noBrush = Detached(QBrush());

    static QPen Detached(QPen pen) {
        const QColor color = pen.color();
        pen.setColor(Qt::white);
        pen.setColor(color);
        return pen;
    }
    static QBrush Detached(QBrush brush) {
        const QColor color = brush.color();
        brush.setColor(Qt::white);
        brush.setColor(color);
        return brush;
    }
};

PainterDevice::PainterDevice(bool keepShapes)
    : font_(std::make_unique<FontInUse>()),
      shapes_(keepShapes ? std::make_unique<Shapes>() : nullptr),
      own_(std::make_unique<OwnStyles>()) {}
PainterDevice::~PainterDevice() = default;

void PainterDevice::UseOwnStyles(QPainter& painter) const {
    painter.setPen(own_->base);
    painter.setBrush(own_->noBrush);
}

void PainterDevice::ForgetFonts() {
    *font_ = FontInUse{};
    if (shapes_) shapes_->Clear();
}

// One drawing call: the painter set up for the state, and given back after.
// The text's font is set before the state is saved, so that it outlasts the call.
class PainterDevice::Session {
public:
    Session(PainterDevice& device, const DrawState& s, const FontSpec* font = nullptr)
        : device_(device), painter_(device.Begin()) {
        if (!painter_) return;
        if (font) UseFont(*font);
        painter_->save();
        painter_->setRenderHint(QPainter::Antialiasing, false);
        if (s.clipped) {
            const QPoint topLeft(Px(s.clipX1), Py(s.clipY1));
            const QPoint bottomRight(Px(s.clipX2) - 1, Py(s.clipY2) - 1);
            painter_->setClipRect(QRect(topLeft, bottomRight));
        }
        if (device.RasterOps()) {
            if (s.drawMode == DrawModeInvert) painter_->setCompositionMode(QPainter::RasterOp_NotDestination);
            else if (s.drawMode == DrawModeXorPen)
                painter_->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        }
    }
    ~Session() {
        if (!painter_) return;
        painter_->restore();
        device_.End();
    }
    QPainter* operator->() const { return painter_; }
    explicit operator bool() const { return painter_ != nullptr; }
    int Px(double twips) const { return TwipsToPixel(twips, device_.TwipsPerPixelX()); }
    int Py(double twips) const { return TwipsToPixel(twips, device_.TwipsPerPixelY()); }

private:
    void UseFont(const FontSpec& font) {
        FontInUse& in = *device_.font_;
        if (painter_->font().isCopyOf(in.held) && in.given == font) return;
        painter_->setFont(MakeQFont(font));
        in.given = font;
        in.held = painter_->font();
    }

    PainterDevice& device_;
    QPainter* painter_;
};

void PainterDevice::Text(const DrawState& s, double x, double y, std::string_view text) {
    const bool symbol = IsSymbolFace(s.font.face);
    Session p(*this, s, symbol ? nullptr : &s.font);
    if (!p) return;
    const QColor color = ToQColor(s.penColor);
    if (symbol) {
        const double cellW = s.font.points * SymbolCellTwipsPerPoint / TwipsPerPixelX();
        const double cellH = s.font.points * SymbolCellTwipsPerPoint / TwipsPerPixelY();
        for (std::size_t i = 0; i < text.size(); ++i) {
            const QRectF cell(p.Px(x) + cellW * static_cast<double>(i), p.Py(y), cellW, cellH);
            DrawSymbolGlyph(*p.operator->(), cell, text[i], color);
        }
        return;
    }
    p->setPen(color);
    const double baseline = p.Py(y) + AscentTwips(s.font) / TwipsPerPixelY();
    // Glyph runs carry no underline or strikeout of their own: such texts are drawn whole.
    if (shapes_ && !s.font.underline && !s.font.strikethrough) {
        for (const QGlyphRun& run : shapes_->Of(*p.operator->(), s.font, text))
            p->drawGlyphRun(QPointF(p.Px(x), baseline), run);
        return;
    }
    p->drawText(QPointF(p.Px(x), baseline), ToQString(text));
}

void PainterDevice::Line(const DrawState& s, double x1, double y1, double x2, double y2) {
    Session p(*this, s);
    if (!p) return;
    const QPoint from(p.Px(x1), p.Py(y1)), to(p.Px(x2), p.Py(y2));
    // On pixels, a solid one-pixel line along a row or a column covers the
    // run between its ends, both ends drawn: filled as that run, it skips the
    // stroker's walk pixel by pixel (the worksheet rules a line under every row).
    if (RasterOps() && Copies(s) && s.penWidth <= 1 && s.penStyle == 0 && from != to &&
        (from.x() == to.x() || from.y() == to.y())) {
        p->fillRect(QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                          QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))),
                    ToQColor(s.penColor));
        return;
    }
    p->setPen(MakePen(s));
    p->drawLine(from, to);
}

void PainterDevice::Box(const DrawState& s, double x1, double y1, double x2, double y2, bool outline, bool fill,
                        int32_t fillColor) {
    Session p(*this, s);
    if (!p) return;
    const int left = std::min(p.Px(x1), p.Px(x2)), right = std::max(p.Px(x1), p.Px(x2));
    const int top = std::min(p.Py(y1), p.Py(y2)), bottom = std::max(p.Py(y1), p.Py(y2));
    if (fill) {
        p->setPen(own_->noPen);
        p->setBrush(ToQColor(fillColor));
        p->drawRect(QRect(left, top, right - left + 1, bottom - top + 1));
    }
    // On pixels, a one-pixel outline in the fill's own colour lies on the
    // filled edge and sets no pixel anew; stroking it costs more than the
    // fill (every erased worksheet cell draws one).
    if (fill && RasterOps() && Copies(s) && s.penWidth <= 1 && ResolveColor(s.penColor) == ResolveColor(fillColor))
        return;
    if (outline && s.penStyle != 5) {
        p->setPen(MakePen(s));
        p->setBrush(own_->noBrush);
        p->drawRect(QRect(left, top, right - left, bottom - top));
    }
}

void PainterDevice::Circle(const DrawState& s, double x, double y, double radius) {
    if (radius <= 0) return;  // a dot of no size: the printer gets no mark
    Session p(*this, s);
    if (!p) return;
    p->setPen(MakePen(s));
    p->setBrush(own_->noBrush);
    p->drawEllipse(QPointF(p.Px(x), p.Py(y)), radius / TwipsPerPixelX(), radius / TwipsPerPixelY());
}

void PainterDevice::Point(const DrawState& s, double x, double y, int32_t color) {
    Session p(*this, s);
    if (!p) return;
    const int w = s.penWidth;
    p->setPen(own_->noPen);
    p->setBrush(ToQColor(color));
    p->drawRect(QRect(p.Px(x) - (w - 1) / 2, p.Py(y) - (w - 1) / 2, w, w));
}

void PainterDevice::Image(const DrawState& s, const Picture& picture, double x, double y) {
    ImageSized(s, picture, x, y, picture.WidthTwips(), picture.HeightTwips());
}

void PainterDevice::ImageSized(const DrawState& s, const Picture& picture, double x, double y, double widthTwips,
                               double heightTwips) {
    if (picture.Empty()) return;
    Session p(*this, s);
    if (!p) return;
    const QRectF target(p.Px(x), p.Py(y), widthTwips / TwipsPerPixelX(), heightTwips / TwipsPerPixelY());
    if (target.size().toSize() == picture.Image().size()) p->drawImage(target.topLeft(), picture.Image());
    else p->drawImage(target, picture.Image());
}

}  // namespace pf
