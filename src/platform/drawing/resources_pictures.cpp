// platform/drawing/resources_pictures.cpp: the numbered bitmaps, drawn once on first use.
// Sizes, tab edges and colours are the ones the windows measure against.
#include "platform/drawing/resources_pictures.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <map>
#include <vector>

#include "platform/drawing/fonts_internal.h"
#include "platform/drawing/kind_pictures_internal.h"
#include "platform/runtime/rt.h"

namespace pf {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kFace(212, 208, 200);
const QColor kGray(128, 128, 128);

QImage Blank(int width, int height, const QColor& fill = kWhite) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

QFont LabelFont(int pixels, bool bold) {
    QFont font = MakeQFont(FontSpec{"Arial", 8, bold});
    font.setPixelSize(pixels);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

struct Tab {
    int left, right;
    const char* label;
};

// Tabs standing on a base line; the front tab is white, taller, and open
// to the page below it.
QImage TabStrip(int width, int height, const std::vector<Tab>& tabs, std::size_t front) {
    QImage image = Blank(width, height);
    QPainter p(&image);
    p.setPen(kBlack);
    p.drawLine(0, height - 1, width - 1, height - 1);
    auto drawTab = [&](const Tab& tab, bool isFront) {
        const int top = isFront ? 0 : 3;
        const int right = tab.right - 1;
        p.fillRect(QRect(QPoint(tab.left, top), QPoint(right, height - 2)), isFront ? kWhite : kFace);
        p.setPen(kBlack);
        p.drawLine(tab.left, height - 1, tab.left, top + 2);
        p.drawLine(tab.left + 2, top, right - 2, top);
        p.drawLine(right, top + 2, right, height - 1);
        p.drawPoint(tab.left + 1, top + 1);
        p.drawPoint(right - 1, top + 1);
        if (isFront) {
            p.setPen(kWhite);
            p.drawLine(tab.left + 1, height - 1, right - 1, height - 1);
        }
        p.setPen(kBlack);
        p.setFont(LabelFont(height >= 20 ? 12 : 11, isFront));
        p.drawText(QRect(tab.left, top + 1, tab.right - tab.left, height - top - 2), Qt::AlignCenter,
                   QString::fromLatin1(tab.label));
    };
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (i != front) drawTab(tabs[i], false);
    drawTab(tabs[front], true);
    return image;
}

// A 16 x 24 button face: a triangle pointing up or down and a capital letter.
QImage ListButton(bool up, char letter) {
    QImage image = Blank(16, 24, kFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    const double tipY = up ? 2 : 21, baseY = up ? 9 : 14;
    p.drawPolygon(QPolygonF({QPointF(8, tipY), QPointF(3, baseY), QPointF(13, baseY)}));
    p.setPen(kBlack);
    p.setFont(LabelFont(11, true));
    p.drawText(QRect(0, up ? 10 : 1, 16, 13), Qt::AlignCenter, QString(QChar(letter)));
    return image;
}

// A 16 x 16 padlock: open lifts the shackle out of the body on the right.
QImage Padlock(bool open, bool gray) {
    QImage image = Blank(16, 16);
    QPainter p(&image);
    const QColor ink = gray ? kGray : kBlack;
    p.setPen(QPen(ink, 2));
    p.setBrush(Qt::NoBrush);
    const int lift = open ? 3 : 0;
    p.drawArc(QRect(4, 1 - lift, 8, 9), 0, 180 * 16);
    p.drawLine(5, 5 - lift, 5, 8 - lift);
    p.drawLine(11, 5 - lift, 11, open ? 4 : 8);
    p.setPen(Qt::NoPen);
    p.fillRect(QRect(2, 8, 12, 8), ink);
    p.fillRect(QRect(7, 10, 2, 3), kWhite);
    if (gray) {  // a dither: every other pixel white
        for (int y = 0; y < 16; ++y)
            for (int x = (y & 1); x < 16; x += 2) image.setPixel(x, y, kWhite.rgba());
    }
    return image;
}

QImage LimitBadge() {
    QImage image = Blank(59, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(204, 0, 0));
    p.drawRoundedRect(QRectF(0, 0, 59, 16), 3, 3);
    p.setPen(kWhite);
    p.setFont(LabelFont(10, true));
    p.drawText(QRect(0, 0, 59, 16), Qt::AlignCenter, QStringLiteral("LIMITED"));
    return image;
}

// Three round buttons 14 pixels across at rows 0, 23 and 46; one lit.
QImage MarkButtons(int lit, const QColor& color) {
    QImage image = Blank(16, 60);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(kGray, 2));
        p.setBrush(i == lit ? color : kWhite);
        p.drawEllipse(QRectF(2, 23 * i + 1, 12, 12));
    }
    return image;
}

// 22 x 30: a red arrow, two pixels thick, from the lower left up to a head at
// the upper right, with a gray shadow on its lower right side.
QImage ToolArrow() {
    QImage image = Blank(22, 30);
    QPainter p(&image);
    auto arrow = [&](const QColor& color, double dx, double dy) {
        p.setPen(QPen(color, 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(3 + dx, 28 + dy), QPointF(15 + dx, 6 + dy));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPolygon(QPolygonF({QPointF(19 + dx, 0 + dy), QPointF(19 + dx, 10 + dy), QPointF(11 + dx, 5 + dy)}));
    };
    arrow(kGray, 1.5, 1.5);
    arrow(QColor(221, 0, 0), 0, 0);
    return image;
}

QImage TrashCan() {
    QImage image = Blank(16, 16);
    QPainter p(&image);
    p.setPen(kBlack);
    p.drawLine(2, 3, 13, 3);        // lid
    p.drawRect(QRect(6, 1, 3, 2));  // handle
    p.drawPolygon(QPolygon({QPoint(3, 4), QPoint(12, 4), QPoint(11, 15), QPoint(4, 15)}));
    for (int x : {6, 8, 10}) p.drawLine(x - (x == 10 ? 1 : 0), 6, x - (x == 10 ? 1 : 0), 13);
    return image;
}

// A yellow warning triangle with a black exclamation mark, on a clear ground
// so that it sits on any window colour.
QImage ExclamationSign() {
    QImage image = Blank(32, 32, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kBlack, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 204, 0));
    p.drawPolygon(QPolygonF({QPointF(16, 2), QPointF(30.5, 29), QPointF(1.5, 29)}));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    p.drawPolygon(QPolygonF({QPointF(14, 10), QPointF(18, 10), QPointF(17, 21), QPointF(15, 21)}));
    p.drawEllipse(QRectF(14.2, 22.6, 3.6, 3.6));
    return image;
}

// The layout samples: a 46 x 53 page with its top right corner turned down,
// in black lines, and what the option puts on it.
enum class Sample { Title, Column, ThinRows, ThickRows, UnitPlain, UnitDotted, UnitThin, UnitDottedThird };

QImage LayoutSample(Sample sample) {
    constexpr int W = 46, H = 53, Fold = 9, Left = 7, Right = 38;
    QImage image = Blank(W, H);
    QPainter p(&image);
    p.setPen(kBlack);
    p.drawPolyline(
        QPolygon({QPoint(W - 1 - Fold, 0), QPoint(0, 0), QPoint(0, H - 1), QPoint(W - 1, H - 1), QPoint(W - 1, Fold),
                  QPoint(W - 1 - Fold, 0), QPoint(W - 1 - Fold, Fold), QPoint(W - 1, Fold)}));
    auto bar = [&](int x1, int x2, int y) { p.fillRect(QRect(QPoint(x1, y), QPoint(x2, y + 1)), kGray); };
    auto rule = [&](int y, int width, Qt::PenStyle style) {
        p.setPen(QPen(kBlack, width, style));
        p.drawLine(Left - 2, y, Right + 2, y);
        p.setPen(kBlack);
    };
    auto digit = [&](char c, int x, int y) {
        p.setFont(LabelFont(9, true));
        p.drawText(QRect(x, y, 7, 10), Qt::AlignCenter, QString(QChar(c)));
    };
    switch (sample) {
        case Sample::Title:
            for (int s = 0; s < 2; ++s) {
                const int top = 12 + s * 19;
                digit(char('1' + s), Left, top);
                bar(Left, Right, top + 12);
                bar(Left, Right - 8, top + 15);
            }
            break;
        case Sample::Column:
            for (int r = 0; r < 3; ++r) {
                const int top = 12 + r * 12;
                digit(char('1' + r), Left - 1, top);
                bar(Left + 9, Right, top + 4);
                if (r < 2) rule(top + 11, 1, Qt::SolidLine);
            }
            break;
        case Sample::ThinRows:
        case Sample::ThickRows:
            for (int r = 0; r < 4; ++r) {
                const int top = 13 + r * 9;
                bar(Left, Right, top + 2);
                if (r < 3) rule(top + 7, sample == Sample::ThickRows ? 2 : 1, Qt::SolidLine);
            }
            break;
        default:
            for (int r = 0; r < 7; ++r) {
                const int top = 13 + r * 5;
                bar(Left, Right - (r % 2) * 6, top);
                const bool last = r == 6;
                if (last) continue;
                if (sample == Sample::UnitDotted) rule(top + 3, 1, Qt::DotLine);
                if (sample == Sample::UnitThin) rule(top + 3, 1, Qt::SolidLine);
                if (sample == Sample::UnitDottedThird && r % 3 == 2) rule(top + 3, 1, Qt::DotLine);
            }
            break;
    }
    return image;
}

// The program's name in bold italics over a red rule, on its own ground.
struct LogoShape {
    int width, height;
    QColor ground;
    int fontPixels;
    QRect text;
    int ruleWidth, ruleY, ruleFrom, ruleTo;
};

QImage Logo(const LogoShape& shape) {
    QImage image = Blank(shape.width, shape.height, shape.ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont font = LabelFont(shape.fontPixels, true);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(QColor(0, 0, 128));
    p.drawText(shape.text, Qt::AlignCenter, QStringLiteral("Qwendolrake"));
    p.setPen(QPen(QColor(192, 0, 0), shape.ruleWidth));
    p.drawLine(shape.ruleFrom, shape.ruleY, shape.ruleTo, shape.ruleY);
    return image;
}

const std::vector<Tab> kModeTabs = {{0, 95, "Worksheet"}, {95, 176, "Layout"}};
// Their picture box starts 14 pixels left of the tabs' click areas.
const std::vector<Tab> kNotesTabs = {{11, 88, "Footnotes"}, {95, 172, "Mark Notes"}};
const std::vector<Tab> kShowPrefsTabs = {
    {0, 81, "Vocab"}, {81, 153, "Names"}, {153, 218, "Numbers"}, {218, 290, "F-Keys"}};
const std::vector<Tab> kPrefsTabs = {{12, 76, "General"}, {84, 148, "Flip Pairs"}, {444, 457, "!"}};
// The six control systems; the borders fall where the Dimmers window's tab
// hit test puts them.
const std::vector<Tab> kSystemTabs = {{0, 80, "A"},    {80, 152, "B"},  {152, 223, "C"},
                                      {223, 296, "D"}, {296, 369, "E"}, {369, 441, "F"}};

QImage Draw(int number) {
    switch (number) {
        case ResExclamationSign: return ExclamationSign();
        case 474: return ListButton(true, 'L');
        case 476: return ListButton(false, 'N');
        case 477: return TabStrip(176, 16, kModeTabs, 0);
        case 479: return TabStrip(176, 16, kModeTabs, 1);
        case 478: return Padlock(false, false);
        case 480: return Padlock(true, false);
        case 481: return Padlock(false, true);
        case 483: return LimitBadge();
        case 517: return TabStrip(425, 25, kNotesTabs, 0);
        case 519: return TabStrip(425, 25, kNotesTabs, 1);
        case 533: return MarkButtons(0, QColor(255, 102, 0));
        case 535: return MarkButtons(1, QColor(255, 102, 0));
        case 537: return MarkButtons(2, QColor(0, 255, 0));
        case 545: return ToolArrow();
        case 547: return LayoutSample(Sample::Title);
        case 549: return LayoutSample(Sample::Column);
        case 551: return LayoutSample(Sample::ThinRows);
        case 553: return LayoutSample(Sample::ThickRows);
        case 555: return LayoutSample(Sample::UnitPlain);
        case 557: return LayoutSample(Sample::UnitDotted);
        case 559: return LayoutSample(Sample::UnitThin);
        case 561: return LayoutSample(Sample::UnitDottedThird);
        case 563: return TrashCan();
        case 565: return TabStrip(462, 24, kShowPrefsTabs, 0);
        case 567: return TabStrip(462, 24, kShowPrefsTabs, 1);
        case 569: return TabStrip(462, 24, kShowPrefsTabs, 2);
        case 572: return TabStrip(462, 24, kShowPrefsTabs, 3);
        case 574: return TabStrip(462, 24, kPrefsTabs, 0);
        case 576: return TabStrip(462, 24, kPrefsTabs, 1);
        case 578: return TabStrip(462, 24, kPrefsTabs, 2);
        case 521:
        case 523:
        case 525:
        case 527:
        case 529:
        case 531: return TabStrip(462, 24, kSystemTabs, std::size_t((number - 521) / 2));
        default: return DrawKindPicture(number);
    }
}

}  // namespace

Picture LoadResPicture(int number) {
    static std::map<int, Picture> drawn;
    auto found = drawn.find(number);
    if (found != drawn.end()) return found->second;
    const QImage image = Draw(number);
    if (image.isNull())
        Raise(ErrResourceNotFound, "Resource with identifier '" + std::to_string(number) + "' not found");
    return drawn.emplace(number, Picture::FromImage(image, "#" + std::to_string(number))).first->second;
}

Picture LogoPicture() {
    static const Picture logo =
        Picture::FromImage(Logo({341, 87, kWhite, 46, QRect(0, 4, 341, 64), 3, 72, 40, 300}), "Logo");
    return logo;
}

Picture SmallLogoPicture() {
    static const Picture logo =
        Picture::FromImage(Logo({108, 30, Qt::transparent, 15, QRect(0, 0, 108, 24), 1, 26, 12, 96}), "SmallLogo");
    return logo;
}

}  // namespace pf
