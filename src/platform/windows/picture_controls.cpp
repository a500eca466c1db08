// platform/windows/picture_controls.cpp: picture boxes, images and lines, the
// controls that show drawing and pictures.
#include "platform/windows/controls.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "platform/drawing/picture.h"
#include "platform/drawing/window_surface.h"
#include "platform/windows/controls_internal.h"
#include "platform/windows/form_internal.h"
#include "platform/windows/handler_internal.h"
#include "platform/windows/screen.h"

namespace pf {

namespace {

// A picture box's inside: shows the surface's image and runs Paint when needed.
class PictureWidget : public QFrame {
public:
    PictureWidget(ControlImpl* c, QWidget* parent) : QFrame(parent), control(c) {
        // Without tracking, Qt reports mouse moves only while a button is held down.
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }
    ControlImpl* control;

protected:
    void paintEvent(QPaintEvent* e) override {
        // The program's Paint runs before the painter opens on this widget, so what it draws on
        // the surface is already in the image shown below.
        if (control->needsPaint) control->RunProgramPaint();
        QPainter painter(this);
        const QRect inside = contentsRect();
        // There is no surface until Surface() is first called; until then the inside is filled
        // with the back colour, or 0x8000000F when none was set.
        if (control->surface) {
            painter.drawImage(inside.topLeft(), control->surface->Image());
        } else {
            painter.fillRect(inside,
                             ToQColor(control->hasBackColor ? control->backColor : static_cast<int32_t>(0x8000000Fu)));
        }
        // The picture goes on after the surface's image and covers the drawing where the two
        // overlap.
        if (!control->picture->Empty()) painter.drawImage(inside.topLeft(), control->picture->Image());
        QFrame::paintEvent(e);
    }
    void resizeEvent(QResizeEvent* e) override {
        // The surface takes the new inside size, without the frame, before the Resize handler
        // runs, so a handler that draws finds it already fitted.
        if (control->surface) control->surface->Resize(contentsRect().width(), contentsRect().height());
        control->needsPaint = true;
        QFrame::resizeEvent(e);
        // Without a control object behind the widget there is no handler to look up.
        if (control->self) {
            auto* box = static_cast<PictureBox*>(control->self);
            if (box->Resize) FromToolkit(*box, "Resize", [box] { box->Resize(); });
        }
    }
};

// Draws one line inside its own rectangle and nothing else: clicks pass through to what lies
// beneath, and no background is painted over it.
class LineWidget : public QWidget {
public:
    LineWidget(ControlImpl* c, QWidget* parent) : QWidget(parent), control(c) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    ControlImpl* control;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QPen pen(ToQColor(control->lineColor));
        pen.setWidth(control->lineWidth);
        // Style 3 is dotted; every other value draws solid.
        pen.setStyle(control->lineStyle == 3 ? Qt::DotLine : Qt::SolidLine);
        painter.setPen(pen);
        // The end points are in the parent's coordinates, the painter in the widget's. With the
        // widget at (40, 30), a parent point (100, 50) is drawn at (60, 20).
        const QPoint origin = pos();
        painter.drawLine(QPoint(PxX(control->lineX1), PxY(control->lineY1)) - origin,
                         QPoint(PxX(control->lineX2), PxY(control->lineY2)) - origin);
    }
};

// The context is the widget that Surface() registers along with this callback. update() only
// queues a repaint, so many drawing calls can share one.
void PictureChanged(void* context) { static_cast<QWidget*>(context)->update(); }

}  // namespace

QWidget* MakePictureBoxWidget(ControlImpl& d, QWidget* parent) { return new PictureWidget(&d, parent); }

QWidget* MakeImageWidget(ControlImpl& d, QWidget* parent) {
    auto* image = new QLabel(parent);
    image->setScaledContents(d.stretch);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return image;
}

QWidget* MakeLineWidget(ControlImpl& d, QWidget* parent) { return new LineWidget(&d, parent); }

// Valid for picture boxes only, as self is cast unchecked. The request is dropped before the
// handler runs, so an Invalidate made inside Paint stays pending for a later paint event; inPaint
// keeps Paint from being entered again while it runs.
void ControlImpl::RunProgramPaint() {
    auto* box = static_cast<PictureBox*>(self);
    needsPaint = false;
    if (inPaint || !box->Paint) return;
    inPaint = true;
    FromToolkit(*box, "Paint", [box] { box->Paint(); });
    inPaint = false;
}

// ---- PictureBox

PictureBox::PictureBox(ControlParent parent, std::string_view name, int index)
    : Control(parent, name, index, ControlKind::PictureBox) {
    // A new box starts with the sunken border.
    SetBorderStyle(1);
}
PictureBox::~PictureBox() = default;

// Makes the surface on first use, from the size, colour, origin and font the box has by then;
// later calls return the same one.
WindowSurface& PictureBox::Surface() {
    ControlImpl& d = Impl();
    if (!d.surface) {
        auto* w = static_cast<QFrame*>(d.widget.data());
        d.surface = std::make_unique<WindowSurface>();
        d.surface->SetWindowName(d.name);
        d.surface->SetBackColor(BackColor());
        d.surface->Resize(w->contentsRect().width(), w->contentsRect().height());
        d.surface->SetOrigin(d.scaleLeft, d.scaleTop);
        SetSurfaceFont(*d.surface, Font());
        // Set last, so that the set-up above asks for no repaint.
        d.surface->SetChangedCallback(PictureChanged, w);
    }
    return *d.surface;
}

// The inside width without the border, turned from pixels to twips: 200 pixels at 15 twips each
// give 3000.
int PictureBox::ScaleWidth() const {
    return static_cast<QFrame*>(Impl().widget.data())->contentsRect().width() * ScreenTwipsPerPixelX();
}

int PictureBox::ScaleHeight() const {
    return static_cast<QFrame*>(Impl().widget.data())->contentsRect().height() * ScreenTwipsPerPixelY();
}

// The origin is kept in the control as well, so one set before the surface exists is applied when
// Surface() makes it.
void PictureBox::SetScaleLeft(double twips) {
    Impl().scaleLeft = twips;
    if (Impl().surface) Impl().surface->SetOrigin(Impl().scaleLeft, Impl().scaleTop);
}

void PictureBox::SetScaleTop(double twips) {
    Impl().scaleTop = twips;
    if (Impl().surface) Impl().surface->SetOrigin(Impl().scaleLeft, Impl().scaleTop);
}

double PictureBox::ScaleLeft() const { return Impl().scaleLeft; }
double PictureBox::ScaleTop() const { return Impl().scaleTop; }

// Any style but 0 gives a sunken frame two pixels wide, which takes four pixels off the inside in
// each direction and so lowers ScaleWidth and ScaleHeight.
void PictureBox::SetBorderStyle(int style) {
    auto* w = static_cast<QFrame*>(Impl().widget.data());
    w->setFrameStyle(style ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    w->setLineWidth(style ? 2 : 0);
}

void PictureBox::SetPicture(const Picture& picture) {
    *Impl().picture = picture;
    Impl().widget->update();
}

// Paint does not run here but in the next paint event, so several calls before that event lead to
// one run.
void PictureBox::Invalidate() {
    Impl().needsPaint = true;
    Impl().widget->update();
}

// ---- Image

Image::Image(ControlParent parent, std::string_view name, int index)
    : Control(parent, name, index, ControlKind::Image) {}

void Image::SetPicture(const Picture& picture) {
    auto* label = static_cast<QLabel*>(Impl().widget.data());
    *Impl().picture = picture;
    // An empty picture clears the label, which would otherwise go on showing the former one.
    if (picture.Empty()) label->clear();
    else label->setPixmap(QPixmap::fromImage(picture.Image()));
}

void Image::SetStretch(bool on) {
    Impl().stretch = on;
    static_cast<QLabel*>(Impl().widget.data())->setScaledContents(on);
}

// ---- Line

Line::Line(ControlParent parent, std::string_view name, int index) : Control(parent, name, index, ControlKind::Line) {}

// The ends are kept as given, since their order tells which way the line slopes, while the
// control's place is the box around them: (300, 500) to (100, 900) gives left 100, top 500, width
// 200, height 400.
void Line::SetPoints(int x1, int y1, int x2, int y2) {
    ControlImpl& d = Impl();
    d.lineX1 = x1;
    d.lineY1 = y1;
    d.lineX2 = x2;
    d.lineY2 = y2;
    TakePlace(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
    d.ApplyGeometry();
}

int Line::X1() const { return Impl().lineX1; }
int Line::Y1() const { return Impl().lineY1; }
int Line::X2() const { return Impl().lineX2; }
int Line::Y2() const { return Impl().lineY2; }

void Line::SetBorderColor(int32_t color) {
    Impl().lineColor = color;
    Impl().widget->update();
}

void Line::SetBorderWidth(int pixels) {
    // Widths below one are raised to one: Qt would still draw a pen of width 0, as a hairline.
    Impl().lineWidth = std::max(1, pixels);
    Impl().ApplyGeometry();
}

void Line::SetBorderStyle(int style) {
    Impl().lineStyle = style;
    Impl().widget->update();
}

}  // namespace pf
