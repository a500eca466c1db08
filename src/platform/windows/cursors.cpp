// platform/windows/cursors.cpp: the mouse pointers, and the program's numbered
// cursors drawn here: 107 column adjust, 109 brush, 111 big down arrow, 113
// right arrow, 509 to 515 the busy watch whose hand moves one step a frame.
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>
#include <initializer_list>

#include "platform/windows/cursor_internal.h"
#include "platform/windows/form.h"

namespace pf {

namespace {

// Turns a pointer kind into a Qt cursor. CursorFor maps the stock kinds straight to Qt's own
// shapes and passes vbCustom to Numbered, which draws a cursor the first time its id is asked for
// and keeps it in a table. The arrows and the brush are built as paths and painted by Outlined;
// the watch paints its own pixmap. Drawing needs the Qt application to exist, since pixmaps do.
constexpr int Size = 32;

QPixmap Blank() {
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A closed outline through the points.
QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// The shape white-edged and black, so the pointer shows on any background.
QCursor Outlined(const QPainterPath& path, int hotX, int hotY) {
    QPixmap pixmap = Blank();
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing, false);
        // The wide white stroke must come first: the black pass then covers its middle and the
        // inside, leaving a white rim of about one pixel.
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPath(path);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::black);
        p.drawPath(path);
    }
    return QCursor(pixmap, hotX, hotY);
}

QCursor ColumnAdjust() {
    QPainterPath path;
    path.addRect(14, 4, 3, 23);
    // The arrows mirror each other about the bar's middle, x = 15.5: each pair of matching x
    // values adds up to 31, as 3 and 28 do.
    path.addPath(Polygon({{3, 15}, {9, 9}, {9, 13}, {13, 13}, {13, 17}, {9, 17}, {9, 21}}));
    path.addPath(Polygon({{28, 15}, {22, 9}, {22, 13}, {18, 13}, {18, 17}, {22, 17}, {22, 21}}));
    return Outlined(path, 15, 15);
}

QCursor Brush() {
    const QPainterPath handle = Polygon({{27, 2}, {30, 5}, {15, 20}, {12, 17}});
    const QPainterPath bristles = Polygon({{11, 18}, {14, 21}, {9, 28}, {2, 30}, {4, 23}});
    // As one path, both parts get their white edge before either turns black, so neither edge cuts
    // into the other part. The hot spot is the bristles' tip.
    return Outlined(handle.united(bristles), 2, 30);
}

QCursor BigDown() {
    // The hot spot lies one pixel inside the tip at (16, 21).
    return Outlined(Polygon({{12, 2}, {20, 2}, {20, 12}, {26, 12}, {16, 21}, {6, 12}, {12, 12}}), 16, 20);
}

QCursor RightArrow() {
    return Outlined(Polygon({{4, 13}, {16, 13}, {16, 7}, {26, 16}, {16, 25}, {16, 19}, {4, 19}}), 25, 16);
}

// The watch: a round face whose hand points to step (id - 509) of eight.
QCursor Watch(int id) {
    QPixmap pixmap = Blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawRect(12, 1, 8, 4);
    p.drawRect(12, 27, 8, 4);
    p.drawEllipse(QPointF(16, 16), 11, 11);
    // Clockwise from the top, 45 degrees a step: 509 ends the hand at (16, 8), 511 at (24, 16).
    // Minus the cosine, because y grows downwards.
    const double angle = (id - 509) * M_PI / 4.0;
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 16), QPointF(16 + 8 * std::sin(angle), 16 - 8 * std::cos(angle)));
    return QCursor(pixmap, 16, 16);
}

QCursor Numbered(int id) {
    static QHash<int, QCursor> made;
    auto it = made.find(id);
    if (it != made.end()) return *it;
    // An unknown id keeps this arrow and is stored like the others.
    QCursor cursor(Qt::ArrowCursor);
    if (id == 107) cursor = ColumnAdjust();
    else if (id == 109) cursor = Brush();
    else if (id == 111) cursor = BigDown();
    else if (id == 113) cursor = RightArrow();
    else if (id >= 509 && id <= 515) cursor = Watch(id);
    made.insert(id, cursor);
    return cursor;
}

}  // namespace

QCursor CursorFor(int pointer, int cursorId) {
    switch (pointer) {
        case vbCrosshair: return QCursor(Qt::CrossCursor);
        case vbIbeam: return QCursor(Qt::IBeamCursor);
        case 5:
        case 15: return QCursor(Qt::SizeAllCursor);
        case 6: return QCursor(Qt::SizeBDiagCursor);
        case 7: return QCursor(Qt::SizeVerCursor);
        case 8: return QCursor(Qt::SizeFDiagCursor);
        case vbSizeWE: return QCursor(Qt::SizeHorCursor);
        case vbUpArrow: return QCursor(Qt::UpArrowCursor);
        case vbHourglass: return QCursor(Qt::WaitCursor);
        case vbNoDrop: return QCursor(Qt::ForbiddenCursor);
        case 13: return QCursor(Qt::BusyCursor);
        case 14: return QCursor(Qt::WhatsThisCursor);
        case vbCustom: return Numbered(cursorId);
        // Also takes vbDefault and any number not listed above.
        default: return QCursor(Qt::ArrowCursor);
    }
}

}  // namespace pf
