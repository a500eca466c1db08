// platform/drawing/kind_pictures.cpp: the instrument kind pictures: a lamp housing, a
// moving head, a device box, a flat ring, a plug and a question mark.
#include "platform/drawing/kind_pictures_internal.h"

#include <QPainter>
#include <QPainterPath>

namespace pf {

namespace {

constexpr int FirstSmall = 484;
constexpr int FirstLarge = 502;
constexpr int KindCount = 6;

const QColor kInk(0, 0, 0);
const QColor kBody(64, 64, 64);
const QColor kLens(255, 221, 0);
const QColor kProng(204, 0, 0);
const QColor kFace(212, 208, 200);
const QColor kLight(255, 255, 255);
const QColor kShadow(128, 128, 128);

// The motif of a kind drawn into a 16-pixel square at the painter's origin.
void Motif(QPainter& p, int kind) {
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (kind) {
        case 0:  // a lamp housing: a barrel with a lens, a yoke below
            p.setPen(kInk);
            p.setBrush(kBody);
            p.drawRect(QRectF(2.5, 4.5, 9, 6));
            p.setBrush(kLens);
            p.drawRect(QRectF(11.5, 3.5, 2, 8));
            p.drawLine(QPointF(6, 11), QPointF(6, 14));
            p.drawLine(QPointF(3, 14.5), QPointF(10, 14.5));
            break;
        case 1:  // a moving head: a yoke holding a body with a yellow lens
            p.setPen(kInk);
            p.setBrush(Qt::NoBrush);
            p.drawLine(QPointF(2.5, 14.5), QPointF(16.5, 14.5));
            p.drawLine(QPointF(3.5, 14), QPointF(3.5, 6));
            p.drawLine(QPointF(15.5, 14), QPointF(15.5, 6));
            p.setBrush(kBody);
            p.drawEllipse(QRectF(5, 2, 9, 10));
            p.setBrush(kLens);
            p.drawEllipse(QRectF(7.5, 4.5, 4, 4));
            break;
        case 2:  // a box with a yellow dot and a trailing cable
            p.setPen(kInk);
            p.setBrush(kBody);
            p.drawRect(QRectF(1.5, 2.5, 9, 8));
            p.setBrush(kLens);
            p.drawEllipse(QRectF(4, 4.5, 4, 4));
            p.setBrush(Qt::NoBrush);
            p.drawPath([] {
                QPainterPath cable(QPointF(10.5, 8));
                cable.cubicTo(QPointF(14, 8), QPointF(12, 15), QPointF(15.5, 14.5));
                return cable;
            }());
            break;
        case 3:  // a flat oval ring
            p.setPen(QPen(kBody, 2.2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(1.5, 5, 13, 6));
            break;
        case 4:  // a plug with red prongs and a cable
            p.setPen(kInk);
            p.setBrush(kBody);
            p.drawRect(QRectF(5.5, 3.5, 6, 6));
            p.setPen(QPen(kProng, 1.6));
            p.drawLine(QPointF(7, 0.5), QPointF(7, 3.5));
            p.drawLine(QPointF(10, 0.5), QPointF(10, 3.5));
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawPath([] {
                QPainterPath cable(QPointF(8.5, 9.5));
                cable.cubicTo(QPointF(8.5, 14), QPointF(3, 12), QPointF(2, 15.5));
                return cable;
            }());
            break;
        default: {  // a question mark
            QFont font("Arial");
            font.setPixelSize(15);
            font.setBold(true);
            p.setFont(font);
            p.setPen(QColor(0, 0, 160));
            p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
    }
}

QImage Small(int kind) {
    QImage image(kind == 1 ? 19 : 16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    Motif(p, kind);
    return image;
}

// A button face with a light upper-left and a dark lower-right edge.
QImage Large(int kind) {
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(kFace);
    QPainter p(&image);
    p.setPen(kLight);
    p.drawLine(0, 0, 19, 0);
    p.drawLine(0, 0, 0, 19);
    p.setPen(kShadow);
    p.drawLine(1, 19, 19, 19);
    p.drawLine(19, 1, 19, 19);
    p.translate(kind == 1 ? 0.5 : 2, 2);
    if (kind == 1) p.scale(16.0 / 19.0, 1.0);
    Motif(p, kind);
    return image;
}

}  // namespace

QImage DrawKindPicture(int number) {
    if (number >= FirstSmall && number < FirstSmall + KindCount) return Small(number - FirstSmall);
    if (number >= FirstLarge && number < FirstLarge + KindCount) return Large(number - FirstLarge);
    return {};
}

}  // namespace pf
