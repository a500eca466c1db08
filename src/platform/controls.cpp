// platform/controls.cpp: the controls on Qt widgets, placed in twips.
#include "platform/controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/cursor_internal.h"
#include "platform/fonts_internal.h"
#include "platform/form_internal.h"
#include "platform/handler_internal.h"
#include "platform/picture.h"
#include "platform/rt.h"
#include "platform/screen.h"
#include "platform/text1252.h"
#include "platform/window_surface.h"

namespace pf {

namespace {

// Presents Qt widgets as the program's controls. A control's state lives in its ControlImpl, from
// which CreateWidget builds the widget, and builds it anew when a property such as MultiLine needs
// another widget class. Setters pass values down to the widget; events come up from Qt signals
// through FromToolkit to the program's handlers. The shared quiet flag mutes the signals that code
// itself causes, so that a setter can run Change or Click once on its own. Places are kept in
// twips and become pixels on their way to the widget.
constexpr const char* ControlProperty = "pfControl";

// Label text with mnemonics: "&&" shows "&", a single "&" marks the access key.
QString LabelText(const std::string& caption, bool useMnemonic) {
    // With mnemonics on, "Save && &Exit" shows as "Save & Exit": the pair gives one "&" and the
    // single one is dropped. A lone "&" at the very end is dropped too.
    if (!useMnemonic) return ToQString(caption);
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                shown += '&';
                ++i;
            }
            continue;
        }
        shown += caption[i];
    }
    return ToQString(shown);
}

Qt::Alignment ToQtAlignment(int alignment) {
    switch (alignment) {
        case vbRightJustify: return Qt::AlignRight;
        case vbCenter: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

bool HasCaption(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::CommandButton || kind == ControlKind::CheckBox ||
           kind == ControlKind::OptionButton || kind == ControlKind::Frame;
}

// The caption on the control's widget; only a label hides a lone "&" itself.
// A button captioned in the symbol face shows the glyphs the surfaces draw
// for it, since no installed font has them.
void ShowButtonCaption(ControlImpl& d) {
    auto* button = static_cast<QAbstractButton*>(d.widget.data());
    // The symbol face counts only when it was set on the button itself; a button that takes its
    // form's font shows its caption as text.
    const bool symbol = d.kind == ControlKind::CommandButton && d.explicitFont && IsSymbolFace(d.font.face);
    if (!symbol) {
        // The icon is cleared only if it held symbol glyphs, so changing the caption of a button
        // that carries a picture from SetPicture leaves the picture alone.
        if (d.symbolCaption) button->setIcon(QIcon());
        d.symbolCaption = false;
        button->setText(ToQString(d.caption));
        return;
    }
    d.symbolCaption = true;
    button->setText(QString());
    const double cell = d.font.points * SymbolCellTwipsPerPoint / ScreenTwipsPerPixelX();
    const int side = std::max(1, static_cast<int>(std::lround(cell)));
    // One square cell for each character, side by side. An empty caption still gets one cell,
    // because a pixmap of zero width could not be painted on.
    QPixmap glyphs(side * std::max<int>(1, static_cast<int>(d.caption.size())), side);
    glyphs.fill(Qt::transparent);
    QPainter painter(&glyphs);
    const QColor color = button->palette().color(QPalette::ButtonText);
    for (std::size_t i = 0; i < d.caption.size(); ++i)
        DrawSymbolGlyph(painter, QRectF(static_cast<double>(i) * side, 0, side, side), d.caption[i], color);
    painter.end();
    button->setIcon(QIcon(glyphs));
    button->setIconSize(glyphs.size());
}

void ShowCaption(ControlImpl& d) {
    QWidget* w = d.widget.data();
    switch (d.kind) {
        case ControlKind::Label:
            static_cast<QLabel*>(w)->setText(LabelText(d.caption, d.useMnemonic));
            break;
        case ControlKind::Frame: static_cast<QGroupBox*>(w)->setTitle(ToQString(d.caption)); break;
        default: ShowButtonCaption(d); break;
    }
}

// Check boxes and option buttons measure as on the platform the program's
// windows were laid out for: a 13-pixel box and a 3-pixel gap before the
// caption, so that a caption fits the width it was given.
class ButtonBoxStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight: return 13;
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing: return 3;
            default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

// QWidget::setStyle does not take ownership, so the end of one check box or option button leaves
// the shared style in place for the others.
QStyle* ButtonBox() {
    // One style for every such control, made once the application stands.
    static QStyle* style = new ButtonBoxStyle;
    return style;
}

class CheckWidget : public QCheckBox {
public:
    explicit CheckWidget(QWidget* parent) : QCheckBox(parent) { setStyle(ButtonBox()); }

protected:
    // A user's click goes between checked and unchecked; grey only by code.
    void nextCheckState() override {
        // A click on a grey box therefore checks it, and the next click unchecks it.
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

class OptionWidget : public QRadioButton {
public:
    explicit OptionWidget(QWidget* parent) : QRadioButton(parent) { setStyle(ButtonBox()); }

protected:
    // A click can turn an option on but not off. On an option already checked setChecked changes
    // nothing, so toggled is not emitted and the program gets no Click.
    void nextCheckState() override { setChecked(true); }
};

// A picture box's inside: shows the surface's image and runs Paint when needed.
class PictureWidget : public QFrame {
public:
    PictureWidget(ControlImpl* c, QWidget* parent) : QFrame(parent), control(c) {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }
    ControlImpl* control;

protected:
    void paintEvent(QPaintEvent* e) override {
        // The program's Paint comes first because it draws into the surface's image, which is
        // copied to the widget just below. The picture goes over that image, and the frame is
        // drawn last.
        if (control->needsPaint) control->RunProgramPaint();
        QPainter painter(this);
        const QRect inside = contentsRect();
        if (control->surface) {
            painter.drawImage(inside.topLeft(), control->surface->Image());
        } else {
            painter.fillRect(inside, ToQColor(control->hasBackColor ? control->backColor
                                                                     : static_cast<int32_t>(0x8000000Fu)));
        }
        if (!control->picture->Empty()) painter.drawImage(inside.topLeft(), control->picture->Image());
        QFrame::paintEvent(e);
    }
    void resizeEvent(QResizeEvent* e) override {
        // The surface takes the new size before the program's Resize handler runs, so a handler
        // that draws finds the whole new area there.
        if (control->surface) control->surface->Resize(contentsRect().width(), contentsRect().height());
        control->needsPaint = true;
        QFrame::resizeEvent(e);
        // The control's destructor sets self to null before it deletes the widget, so a late
        // resize event reaches no handler of a control that is going away.
        if (control->self) {
            auto* box = static_cast<PictureBox*>(control->self);
            if (box->Resize) FromToolkit(*box, "Resize", [box] { box->Resize(); });
        }
    }
};

class LineWidget : public QWidget {
public:
    LineWidget(ControlImpl* c, QWidget* parent) : QWidget(parent), control(c) {
        // The widget covers the line's whole bounding box, so mouse events must pass through it to
        // the controls beneath, and its background stays unpainted so that they show.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    ControlImpl* control;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QPen pen(ToQColor(control->lineColor));
        pen.setWidth(control->lineWidth);
        pen.setStyle(control->lineStyle == 3 ? Qt::DotLine : Qt::SolidLine);
        painter.setPen(pen);
        // The end points are measured in the parent, while the painter starts at the widget's own
        // corner; taking away the widget's position turns one into the other.
        const QPoint origin = pos();
        painter.drawLine(QPoint(PxX(control->lineX1), PxY(control->lineY1)) - origin,
                         QPoint(PxX(control->lineX2), PxY(control->lineY2)) - origin);
    }
};

// Plain text in a multi-line box uses "\n"; the program's text uses CR LF.
QString ToBoxText(std::string_view text) {
    QString q = ToQString(text);
    // The pair must go before the single CR: the other way round, each CR LF would become two line
    // breaks.
    q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return q;
}

std::string FromBoxText(const QString& text) {
    std::string s = FromUnicode(text);
    std::string out;
    out.reserve(s.size());
    for (char ch : s) {
        if (ch == '\n') out += '\r';
        out += ch;
    }
    return out;
}

// Positions in the program's text (CR LF counts two) and in the box's (one).
int ToBoxPos(const QString& boxText, int pos) {
    // Finds the box position for a program position. For "a\nb" in the box, program position 3
    // gives 2, just before "b". Position 2 falls between CR and LF and gives 1, before the break.
    // A position past the end gives the length of the box's text.
    int program = 0;
    for (int i = 0; i < boxText.size(); ++i) {
        const int step = boxText[i] == QLatin1Char('\n') ? 2 : 1;
        if (program + step > pos) return i;
        program += step;
    }
    return static_cast<int>(boxText.size());
}

int FromBoxPos(const QString& boxText, int pos) {
    // The way back: in "a\nb" box position 2 gives 3, since the break before it counts two.
    // Positions beyond the text stop at its end.
    int program = 0;
    for (int i = 0; i < pos && i < boxText.size(); ++i) program += boxText[i] == QLatin1Char('\n') ? 2 : 1;
    return program;
}

}  // namespace

ControlImpl* ControlOf(QObject* object) {
    // Climbs from the object an event reached, which may be an inner part such as a text box's
    // viewport, to the nearest widget marked as a control. Meeting a form's own widget on the way
    // means that no control was hit, and the answer is null.
    for (QObject* o = object; o; o = o->parent()) {
        if (dynamic_cast<FormClient*>(o) || dynamic_cast<FormWindow*>(o)) return nullptr;
        const QVariant v = o->property(ControlProperty);
        if (v.isValid()) return static_cast<ControlImpl*>(v.value<void*>());
    }
    return nullptr;
}

void RaiseMissingElement() { Raise(340); }
void RaiseElementExists() { Raise(360); }

// ---- ControlImpl

QWidget* ControlImpl::ParentWidget() const {
    // A control in a container becomes a child of the container's widget, so its place is relative
    // to the container and it is hidden along with it.
    if (container) return container->Impl().widget;
    return OwnerForm().client;
}

void ControlImpl::ApplyGeometry() {
    if (!widget) return;
    if (kind == ControlKind::Line) {
        // The padding leaves room for the pen on both sides. A line one pixel wide from x 10 to x
        // 50 gets left edge 9 and width 40 + 2 + 1 = 43, the extra 1 because both end pixels
        // belong to the line.
        const int pad = std::max(1, lineWidth);
        const int x1 = PxX(lineX1), y1 = PxY(lineY1), x2 = PxX(lineX2), y2 = PxY(lineY2);
        widget->setGeometry(std::min(x1, x2) - pad, std::min(y1, y2) - pad,
                            std::abs(x2 - x1) + 2 * pad + 1, std::abs(y2 - y1) + 2 * pad + 1);
        // A line whose ends are swapped to the other diagonal keeps the same rectangle, and Qt
        // would not repaint it for an unchanged geometry.
        widget->update();
        return;
    }
    widget->setGeometry(PxX(self->Left()), PxY(self->Top()), std::max(0, PxX(self->Width())),
                        std::max(0, PxY(self->Height())));
}

void ControlImpl::ApplyColors() {
    if (!widget) return;
    QPalette pal = widget->palette();
    if (hasForeColor) {
        // The colour goes into three roles because the widgets read different ones: labels use
        // WindowText, text boxes Text and buttons ButtonText.
        pal.setColor(QPalette::WindowText, ToQColor(foreColor));
        pal.setColor(QPalette::Text, ToQColor(foreColor));
        pal.setColor(QPalette::ButtonText, ToQColor(foreColor));
    }
    if (hasBackColor) {
        pal.setColor(QPalette::Window, ToQColor(backColor));
        pal.setColor(QPalette::Base, ToQColor(backColor));
        pal.setColor(QPalette::Button, ToQColor(backColor));
    }
    if (kind == ControlKind::Label) {
        pal.setColor(QPalette::Window, ToQColor(hasBackColor ? backColor : static_cast<int32_t>(0x8000000Fu)));
        // A label paints its Window colour only with the automatic fill on, so BackStyle works
        // through this switch and the colour is kept either way.
        widget->setAutoFillBackground(!transparent);
    }
    widget->setPalette(pal);
}

void ControlImpl::ApplyFont() {
    // Without a font of its own the widget is left alone and keeps the one it inherits from its
    // parent.
    if (!widget || !explicitFont) return;
    widget->setFont(MakeQFont(font));
    // The face decides whether a button shows text or drawn glyphs, and the size decides how big
    // the glyphs are, so the caption is shown again after a font change.
    if (kind == ControlKind::CommandButton) ShowCaption(*this);
}

void ControlImpl::RunProgramPaint() {
    auto* box = static_cast<PictureBox*>(self);
    // Cleared before the handler runs, so an Invalidate made inside Paint sets it again and asks
    // for another round. A repaint forced from within Paint stops at the inPaint test instead of
    // nesting the handler.
    needsPaint = false;
    if (inPaint || !box->Paint) return;
    inPaint = true;
    FromToolkit(*box, "Paint", [box] { box->Paint(); });
    inPaint = false;
}

void ControlImpl::UserChangedText() {
    auto* box = static_cast<TextBox*>(self);
    // This runs from the widget's textChanged signal. While a setter holds quiet it does nothing,
    // because the setter decides by itself whether to run Change.
    if (!quiet && box->Change) FromToolkit(*box, "Change", box->Change);
}

// Builds the widget for the kind, in place of one that may exist, and dresses it from the stored
// fields. A property that must outlive a rebuild therefore has to be kept in ControlImpl and
// applied here. The text lives in the widget itself, so a caller that wants to keep it puts it in
// pendingText first.
void ControlImpl::CreateWidget() {
    QWidget* parent = ParentWidget();
    const std::string keepText = std::move(pendingText);
    pendingText.clear();
    delete widget.data();
    QWidget* w = nullptr;
    switch (kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setAlignment(ToQtAlignment(alignment) | Qt::AlignTop);
            w = label;
            break;
        }
        case ControlKind::TextBox: {
            if (multiLine) {
                auto* edit = new QPlainTextEdit(parent);
                edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                // In scrollBars bit 1 is the horizontal bar and bit 2 the vertical one, so 3 means
                // both. With a horizontal bar the lines run on; without it they wrap to the box.
                edit->setLineWrapMode((scrollBars & 1) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
                edit->setVerticalScrollBarPolicy((scrollBars & 2) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                edit->setHorizontalScrollBarPolicy((scrollBars & 1) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                edit->setReadOnly(locked);
                // Tab then leaves the box for the next control instead of being typed into the
                // text.
                edit->setTabChangesFocus(true);
                edit->document()->setDocumentMargin(2);
                edit->setPlainText(ToBoxText(keepText));
                // Connected after the text is put in, so restoring it during a rebuild does not
                // count as a change by the user. The single-line box below keeps the same order.
                QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] { UserChangedText(); });
                w = edit;
            } else {
                auto* edit = new QLineEdit(parent);
                edit->setReadOnly(locked);
                edit->setFrame(true);
                // Zero means no limit of the program's own, and the widget's default stays.
                if (maxLength > 0) edit->setMaxLength(maxLength);
                edit->setAlignment(ToQtAlignment(alignment) | Qt::AlignVCenter);
                edit->setText(ToQString(keepText));
                QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { UserChangedText(); });
                w = edit;
            }
            break;
        }
        case ControlKind::CommandButton: {
            auto* button = new QPushButton(parent);
            // In a dialog Qt lets an auto-default button take over as the default when it gets the
            // focus; here that role is given by SetDefault alone.
            button->setAutoDefault(false);
            QObject::connect(button, &QPushButton::clicked, button, [this] {
                if (self->Click) FromToolkit(*self, "Click", self->Click);
            });
            w = button;
            break;
        }
        case ControlKind::CheckBox: {
            auto* box = new CheckWidget(parent);
            QObject::connect(box, &QCheckBox::stateChanged, box, [this](int state) {
                if (quiet) return;
                // Stored before Click runs, so the handler reads the new value.
                checkValue = state == Qt::Checked ? vbChecked : state == Qt::PartiallyChecked ? vbGrayed : vbUnchecked;
                if (self->Click) FromToolkit(*self, "Click", self->Click);
            });
            w = box;
            break;
        }
        case ControlKind::OptionButton: {
            auto* option = new OptionWidget(parent);
            // Qt would group options by parent widget and switch the others off itself. The
            // grouping is done in OptionButton::SetValue, which also keeps the stored values in
            // step.
            option->setAutoExclusive(false);
            QObject::connect(option, &QRadioButton::toggled, option, [this](bool on) {
                if (quiet || !on) return;
                // Qt has already checked the widget by now. That is quietly undone, and
                // SetValue(true) then makes the whole change: the others in the group off, this
                // one on, one Click.
                quiet = true;
                static_cast<QRadioButton*>(widget.data())->setChecked(false);
                quiet = false;
                auto* option = static_cast<OptionButton*>(self);
                FromToolkit(*option, "Click", [option] { option->SetValue(true); });
            });
            w = option;
            break;
        }
        case ControlKind::Frame: {
            auto* frame = new QGroupBox(parent);
            frame->setFocusPolicy(Qt::NoFocus);
            w = frame;
            break;
        }
        case ControlKind::HScrollBar:
        case ControlKind::VScrollBar: {
            auto* bar = new QScrollBar(kind == ControlKind::HScrollBar ? Qt::Horizontal : Qt::Vertical, parent);
            bar->setFocusPolicy(Qt::StrongFocus);
            QObject::connect(bar, &QScrollBar::valueChanged, bar, [this](int qtValue) {
                if (quiet) return;
                const int dir = sbMax >= sbMin ? 1 : -1;
                // Turns the bar's value back into the program's range, the reverse of ApplyRange.
                // With Min 10 and Max 0 the direction is -1, and a bar value of 3 gives 10 - 3 =
                // 7.
                sbValue = sbMin + dir * qtValue;
                auto* sb = static_cast<ScrollBar*>(self);
                // While the slider is held, each move raises Scroll; a single Change follows on
                // release. Arrow, page and key steps raise Change at once.
                if (sbDragging) {
                    if (sb->Scroll) FromToolkit(*sb, "Scroll", sb->Scroll);
                } else if (sb->Change) {
                    FromToolkit(*sb, "Change", sb->Change);
                }
            });
            QObject::connect(bar, &QScrollBar::sliderPressed, bar, [this] {
                sbDragging = true;
                sbDragStart = sbValue;
            });
            QObject::connect(bar, &QScrollBar::sliderReleased, bar, [this] {
                sbDragging = false;
                auto* sb = static_cast<ScrollBar*>(self);
                // A slider brought back to where it was picked up raises no Change, although
                // Scroll may have run on the way.
                if (sbValue != sbDragStart && sb->Change) FromToolkit(*sb, "Change", sb->Change);
            });
            w = bar;
            break;
        }
        case ControlKind::PictureBox: {
            auto* pic = new PictureWidget(this, parent);
            w = pic;
            break;
        }
        case ControlKind::Image: {
            auto* image = new QLabel(parent);
            image->setScaledContents(stretch);
            image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = image;
            break;
        }
        case ControlKind::Line:
            w = new LineWidget(this, parent);
            break;
        case ControlKind::ProgressBar: {
            auto* bar = new QProgressBar(parent);
            bar->setTextVisible(false);
            bar->setRange(pbMin, pbMax);
            bar->setValue(pbValue);
            w = bar;
            break;
        }
    }
    if (kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::Line ||
        kind == ControlKind::ProgressBar || kind == ControlKind::Frame)
        w->setFocusPolicy(Qt::NoFocus);
    // This mark is how ControlOf finds its way from a widget back to its control, so each new
    // widget needs it.
    w->setProperty(ControlProperty, QVariant::fromValue(static_cast<void*>(this)));
    w->setMouseTracking(true);
    widget = w;
    if (HasCaption(kind)) ShowCaption(*this);
    ApplyGeometry();
    ApplyFont();
    ApplyColors();
    w->setEnabled(enabled);
    w->setVisible(visible);
    if (mousePointer != vbDefault) w->setCursor(CursorFor(mousePointer, mouseIcon));
}

// ---- Control

ControlParent::ControlParent(Control* container) : form_(&container->Parent()), container_(container) {}

Control::Control(ControlParent parent, std::string_view name, int index, ControlKind kind)
    : Placed(1215, 375), d_(std::make_unique<ControlImpl>()) {
    d_->self = this;
    d_->form = parent.GetForm();
    d_->container = parent.Container();
    d_->name = std::string(name);
    d_->index = index;
    d_->kind = kind;
    FormImpl& f = d_->OwnerForm();
    // The count before this control is added, which places a new control last in the tab order.
    d_->tabIndex = static_cast<int>(f.controls.size());
    f.controls.push_back(this);
    if (d_->container) d_->container->d_->children.push_back(this);
    // Comes last in the constructor: it needs the kind to choose the widget class and the form or
    // container to find the parent widget.
    d_->CreateWidget();
}

Control::~Control() {
    FormImpl& f = d_->OwnerForm();
    f.controls.erase(std::remove(f.controls.begin(), f.controls.end(), this), f.controls.end());
    // The form must not keep a pointer to a control that is gone, whether in its list or as the
    // active control.
    if (f.activeControl == this) f.activeControl = nullptr;
    if (d_->container) {
        auto& siblings = d_->container->d_->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    // Set before the widget is deleted, since events may still arrive on the way, and the picture
    // box's resize event tests this pointer.
    d_->self = nullptr;
    // After the program's end the window system is gone: the widget is left
    // to the process's exit.
    if (QCoreApplication::instance()) delete d_->widget.data();
}

const std::string& Control::Name() const { return d_->name; }
int Control::Index() const { return d_->index; }
ControlKind Control::Kind() const { return d_->kind; }
Form& Control::Parent() const { return *d_->form; }
Control* Control::Container() const { return d_->container; }
void Control::ApplyPlace() { d_->ApplyGeometry(); }

bool Control::Visible() const { return d_->visible; }

void Control::SetVisible(bool visible) {
    d_->visible = visible;
    if (d_->widget) d_->widget->setVisible(visible);
}

bool Control::Enabled() const { return d_->enabled; }

void Control::SetEnabled(bool enabled) {
    d_->enabled = enabled;
    if (d_->widget) d_->widget->setEnabled(enabled);
}

void Control::SetFocus() {
    FormImpl& f = d_->OwnerForm();
    // The original refuses the focus for a control that cannot take it.
    if (!d_->visible || !d_->enabled || !f.loaded) Raise(5);
    Control* previous = f.activeControl;
    const bool active = f.window->isActiveWindow();
    // The toolkit's focus may have left the control without a control taking
    // it: it comes back, with no second GotFocus.
    if (previous == this && !(active && d_->widget && !d_->widget->hasFocus())) return;
    if (active) {
        // Qt's focus events raise LostFocus and GotFocus on the way.
        if (d_->widget) d_->widget->setFocus(Qt::OtherFocusReason);
        f.activeControl = this;
        return;
    }
    // An inactive window gets its focus events only when it is activated:
    // the program sees the change now.
    f.activeControl = this;
    if (d_->widget) d_->widget->setFocus(Qt::OtherFocusReason);
    // In the inactive case both handlers are called from here, the old control's first. The active
    // control is already set by then, so HasFocus answers for this control when LostFocus starts.
    if (previous && previous->LostFocus) previous->LostFocus();
    if (GotFocus) GotFocus();
}

bool Control::HasFocus() const { return d_->OwnerForm().activeControl == this; }
int Control::TabIndex() const { return d_->tabIndex; }

void Control::SetTabIndex(int index) {
    FormImpl& f = d_->OwnerForm();
    std::vector<Control*> ordered = f.controls;
    // Works on a copy, so the form's list stays in creation order. The control is taken out, put
    // back at the wanted place, and all are numbered again from 0. With A 0, B 1, C 2, setting C
    // to 0 gives C 0, A 1, B 2; an index past the end makes it the last.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    ordered.erase(std::remove(ordered.begin(), ordered.end(), this), ordered.end());
    index = std::clamp(index, 0, static_cast<int>(ordered.size()));
    ordered.insert(ordered.begin() + index, this);
    for (std::size_t i = 0; i < ordered.size(); ++i) ordered[i]->d_->tabIndex = static_cast<int>(i);
    f.RebuildTabOrder();
}

void Control::SetTabStop(bool on) {
    // Kinds that take no focus, such as labels and frames, are left as they are, so turning the
    // tab stop on cannot make them focusable.
    if (!d_->widget || d_->widget->focusPolicy() == Qt::NoFocus) return;
    // Off still leaves the control open to a mouse click; only the Tab key passes it by.
    d_->widget->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void Control::SetToolTipText(std::string_view text) {
    if (d_->widget) d_->widget->setToolTip(ToQString(text));
}

FontSpec Control::Font() const {
    // Until SetFont is called the control answers with its form's font, so a later change of the
    // form's font shows here too.
    return d_->explicitFont ? d_->font : d_->OwnerForm().font;
}

void Control::SetFont(const FontSpec& font) {
    d_->font = font;
    d_->explicitFont = true;
    d_->ApplyFont();
}

int32_t Control::ForeColor() const { return d_->hasForeColor ? d_->foreColor : static_cast<int32_t>(0x80000008u); }

void Control::SetForeColor(int32_t color) {
    d_->foreColor = color;
    d_->hasForeColor = true;
    d_->ApplyColors();
}

int32_t Control::BackColor() const {
    return d_->hasBackColor ? d_->backColor : d_->OwnerForm().backColor;
}

void Control::SetBackColor(int32_t color) {
    d_->backColor = color;
    d_->hasBackColor = true;
    d_->ApplyColors();
    // A picture box's surface clears with its own copy of the colour, so it has to be told as
    // well.
    if (d_->surface) d_->surface->SetBackColor(color);
}

void Control::SetMousePointer(int pointer) {
    d_->mousePointer = pointer;
    if (!d_->widget) return;
    if (pointer == vbDefault)
        d_->widget->unsetCursor();
    else
        d_->widget->setCursor(CursorFor(pointer, d_->mouseIcon));
}

void Control::SetMouseIcon(int cursorId) {
    d_->mouseIcon = cursorId;
    // The pointer is set again because the cursor on the widget was made with the earlier icon.
    SetMousePointer(d_->mousePointer);
}

void Control::ZOrder(int position) {
    if (!d_->widget) return;
    if (position == 0)
        d_->widget->raise();
    else
        d_->widget->lower();
}

void Control::Refresh() {
    d_->needsPaint = true;
    // This paints at once, before the call returns, unlike Invalidate, which waits for the event
    // loop. A hidden control keeps the mark and runs its Paint when it is next shown.
    if (d_->widget && d_->widget->isVisible()) d_->widget->repaint();
}

// Takes over place, font, colours and the settings that shape the widget, then rebuilds the
// widget, since MultiLine and the scroll bars decide which class it is. The caption comes along
// but the text does not, nor do the event handlers.
void Control::CopyLook(const Control& from) {
    TakePlace(from.Left(), from.Top(), from.Width(), from.Height());
    d_->font = from.d_->font;
    d_->explicitFont = from.d_->explicitFont;
    d_->hasForeColor = from.d_->hasForeColor;
    d_->foreColor = from.d_->foreColor;
    d_->hasBackColor = from.d_->hasBackColor;
    d_->backColor = from.d_->backColor;
    d_->alignment = from.d_->alignment;
    d_->useMnemonic = from.d_->useMnemonic;
    d_->multiLine = from.d_->multiLine;
    d_->scrollBars = from.d_->scrollBars;
    d_->locked = from.d_->locked;
    d_->caption = from.d_->caption;
    // The copy starts hidden even when its model is visible, until SetVisible(true).
    d_->visible = false;
    d_->enabled = from.d_->enabled;
    d_->CreateWidget();
}

// ---- CaptionedControl

const std::string& CaptionedControl::Caption() const { return Impl().caption; }

void CaptionedControl::SetCaption(std::string_view caption) {
    Impl().caption = std::string(caption);
    ShowCaption(Impl());
}

// ---- Label

Label::Label(ControlParent parent, std::string_view name, int index)
    : CaptionedControl(parent, name, index, ControlKind::Label) {}

void Label::SetAlignment(int alignment) {
    Impl().alignment = alignment;
    static_cast<QLabel*>(Impl().widget.data())->setAlignment(ToQtAlignment(alignment) | Qt::AlignTop);
}

void Label::SetBorderStyle(int style) {
    auto* label = static_cast<QLabel*>(Impl().widget.data());
    label->setFrameStyle(style ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    label->setLineWidth(1);
}

void Label::SetBackStyle(int style) {
    Impl().transparent = style == 0;
    Impl().ApplyColors();
}

void Label::SetUseMnemonic(bool on) {
    Impl().useMnemonic = on;
    ShowCaption(Impl());
}

void Label::SetAutoSize(bool on) {
    if (!on) return;
    auto* label = static_cast<QLabel*>(Impl().widget.data());
    // Fits the label to the caption it has now, so the caption and font must be set first.
    label->adjustSize();
    const int tx = ScreenTwipsPerPixelX(), ty = ScreenTwipsPerPixelY();
    // The widget has already grown or shrunk by itself; the Move brings the control's own place in
    // twips into line with it.
    Move(Left(), Top(), label->width() * tx, label->height() * ty);
}

// ---- TextBox

TextBox::TextBox(ControlParent parent, std::string_view name, int index)
    : Control(parent, name, index, ControlKind::TextBox) {}

namespace {
QPlainTextEdit* AsMulti(const ControlImpl& d) {
    // Of AsMulti and AsSingle one gives the widget and the other null. Both trust multiLine to
    // match the widget's class, so the flag may change only together with a rebuild.
    return d.multiLine ? static_cast<QPlainTextEdit*>(d.widget.data()) : nullptr;
}
QLineEdit* AsSingle(const ControlImpl& d) {
    return d.multiLine ? nullptr : static_cast<QLineEdit*>(d.widget.data());
}
}  // namespace

std::string TextBox::Text() const {
    if (auto* m = AsMulti(Impl())) return FromBoxText(m->toPlainText());
    return FromUnicode(AsSingle(Impl())->text());
}

void TextBox::SetText(std::string_view text) {
    // Setting the text that is already there raises no Change, which also lets a Change handler
    // write the same text back without running forever.
    if (Text() == text) return;
    Impl().quiet = true;
    if (auto* m = AsMulti(Impl())) {
        m->setPlainText(ToBoxText(text));
    } else {
        AsSingle(Impl())->setText(ToQString(text));
    }
    Impl().quiet = false;
    // Change runs here, after quiet has held back the widget's own signal, so the program sees it
    // once.
    if (Change) Change();
}

void TextBox::SetMultiLine(bool on) {
    if (Impl().multiLine == on) return;
    // Read before the flag changes, because Text() picks the widget class by multiLine and the old
    // widget is still the one in place.
    Impl().pendingText = Text();
    Impl().quiet = true;
    Impl().multiLine = on;
    Impl().CreateWidget();
    Impl().quiet = false;
    // Qt puts a new widget at the end of its focus chain, so the chain is built again from the tab
    // indexes.
    Impl().OwnerForm().RebuildTabOrder();
}

bool TextBox::MultiLine() const { return Impl().multiLine; }

void TextBox::SetScrollBars(int bars) {
    Impl().scrollBars = bars;
    if (Impl().multiLine) {
        // Wrapping and the bars are set when the box is built, so a multi-line box is rebuilt with
        // its text saved. A single-line box just remembers the value for later.
        Impl().pendingText = Text();
        Impl().quiet = true;
        Impl().CreateWidget();
        Impl().quiet = false;
    }
}

void TextBox::SetLocked(bool on) {
    Impl().locked = on;
    if (auto* m = AsMulti(Impl())) m->setReadOnly(on);
    if (auto* s = AsSingle(Impl())) s->setReadOnly(on);
}

void TextBox::SetMaxLength(int length) {
    Impl().maxLength = length;
    // Zero or less lifts the limit by going back to 32767, the default of QLineEdit. A multi-line
    // box stores the length but does not apply it.
    if (auto* s = AsSingle(Impl())) s->setMaxLength(length > 0 ? length : 32767);
}

void TextBox::SetAlignment(int alignment) {
    Impl().alignment = alignment;
    if (auto* s = AsSingle(Impl())) s->setAlignment(ToQtAlignment(alignment) | Qt::AlignVCenter);
}

void TextBox::SetBorderStyle(int style) {
    if (auto* s = AsSingle(Impl())) s->setFrame(style != 0);
    if (auto* m = AsMulti(Impl())) m->setFrameStyle(style ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
}

int TextBox::SelStart() const {
    if (auto* m = AsMulti(Impl())) return FromBoxPos(m->toPlainText(), m->textCursor().selectionStart());
    auto* s = AsSingle(Impl());
    // With nothing selected QLineEdit gives -1 as the start, so the cursor's position stands in
    // for it.
    return s->hasSelectedText() ? s->selectionStart() : s->cursorPosition();
}

int TextBox::SelLength() const {
    if (auto* m = AsMulti(Impl())) {
        const QTextCursor c = m->textCursor();
        const QString t = m->toPlainText();
        // Each end is converted on its own, so a selected line break counts two, as in the
        // program's text.
        return FromBoxPos(t, c.selectionEnd()) - FromBoxPos(t, c.selectionStart());
    }
    return static_cast<int>(AsSingle(Impl())->selectedText().size());
}

std::string TextBox::SelText() const {
    const std::string text = Text();
    // Keeps the start within the string, as substr throws for a start past the end.
    const int start = std::min<int>(SelStart(), static_cast<int>(text.size()));
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(SelLength()));
}

void TextBox::SetSelStart(int start) {
    if (start < 0) Raise(380);
    if (auto* m = AsMulti(Impl())) {
        QTextCursor c = m->textCursor();
        // Moving the cursor without keeping its anchor drops the selection, so SelStart must be
        // set before SelLength. A start past the end goes to the end of the text.
        c.setPosition(ToBoxPos(m->toPlainText(), start));
        m->setTextCursor(c);
        return;
    }
    auto* s = AsSingle(Impl());
    s->setCursorPosition(std::min<int>(start, static_cast<int>(s->text().size())));
}

void TextBox::SetSelLength(int length) {
    if (length < 0) Raise(380);
    const int start = SelStart();
    if (auto* m = AsMulti(Impl())) {
        const QString t = m->toPlainText();
        QTextCursor c = m->textCursor();
        // The first call sets the anchor at the start and the second stretches the selection to
        // the end. An end beyond the text stops there.
        c.setPosition(ToBoxPos(t, start));
        c.setPosition(ToBoxPos(t, start + length), QTextCursor::KeepAnchor);
        m->setTextCursor(c);
        return;
    }
    auto* s = AsSingle(Impl());
    const int end = std::min<int>(start + length, static_cast<int>(s->text().size()));
    s->setSelection(start, end - start);
}

void TextBox::SetSelText(std::string_view text) {
    const std::string before = Text();
    Impl().quiet = true;
    if (auto* m = AsMulti(Impl())) {
        m->textCursor().insertText(ToBoxText(text));
    } else {
        AsSingle(Impl())->insert(ToQString(text));
    }
    Impl().quiet = false;
    // Putting in the same text that was selected leaves the whole unchanged and raises no Change.
    if (Change && Text() != before) Change();
}

namespace {

// The lines a multi-line box shows: its paragraphs wrapped to the text width.
std::vector<std::string> DisplayedLines(const ControlImpl& d) {
    // Lays the text out separately, with the box's font and wrap mode, instead of asking the
    // widget. It is done anew on each call, so a loop over DisplayedLine repeats the whole layout
    // for every line.
    std::vector<std::string> lines;
    auto* m = AsMulti(d);
    if (!m) {
        lines.push_back(FromUnicode(AsSingle(d)->text()));
        return lines;
    }
    const QString all = m->toPlainText();
    if (all.isEmpty()) return lines;
    const bool wrap = (d.scrollBars & 1) == 0;
    // The width left for text: a box 200 pixels wide with a frame of 1 and a margin of 2 leaves
    // 200 - 2 - 4 = 194, and a vertical bar of 16 takes it to 178.
    int width = PxX(d.self->Width()) - 2 * m->frameWidth() -
                2 * static_cast<int>(m->document()->documentMargin());
    if (d.scrollBars & 2) width -= m->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m);
    // A very narrow box could come out at zero or less; one pixel keeps the layout going.
    width = std::max(width, 1);
    const QFont font = m->font();
    for (const QString& paragraph : all.split(QLatin1Char('\n'))) {
        // A blank paragraph still counts as one line, so the numbering follows what the box shows.
        if (!wrap || paragraph.isEmpty()) {
            lines.push_back(FromUnicode(paragraph));
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width must be set before the next createLine, because it decides how much text
            // this line takes and so where the next one starts.
            line.setLineWidth(width);
        }
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            lines.push_back(FromUnicode(paragraph.mid(line.textStart(), line.textLength())));
        }
    }
    return lines;
}

}  // namespace

int TextBox::LineCount() const {
    if (!Impl().multiLine) return 1;
    // An empty box has no laid-out lines but still counts as one.
    return std::max<int>(1, static_cast<int>(DisplayedLines(Impl()).size()));
}

std::string TextBox::DisplayedLine(int line) const {
    const std::vector<std::string> lines = DisplayedLines(Impl());
    if (line < 0 || line >= static_cast<int>(lines.size())) return {};
    return lines[static_cast<std::size_t>(line)];
}

void TextBox::CopyLook(const Control& from) {
    Control::CopyLook(from);
}

// ---- CommandButton

CommandButton::CommandButton(ControlParent parent, std::string_view name, int index)
    : CaptionedControl(parent, name, index, ControlKind::CommandButton) {}

void CommandButton::SetDefault(bool on) {
    // One default button per window.
    if (on) {
        // The button that held the role gives it up through its own SetDefault(false), which
        // clears both its flag and its widget. A call with false skips this search, so the
        // recursion goes one level deep.
        for (Control* c : Impl().OwnerForm().controls) {
            if (c != this && c->Kind() == ControlKind::CommandButton && c->Impl().isDefault)
                static_cast<CommandButton*>(c)->SetDefault(false);
        }
    }
    Impl().isDefault = on;
    static_cast<QPushButton*>(Impl().widget.data())->setDefault(on);
}

bool CommandButton::Default() const { return Impl().isDefault; }

void CommandButton::SetCancel(bool on) {
    if (on) {
        for (Control* c : Impl().OwnerForm().controls)
            if (c != this && c->Kind() == ControlKind::CommandButton) c->Impl().isCancel = false;
    }
    // QPushButton has no cancel role, so the flag alone carries it, and one button at most holds
    // it in a form.
    Impl().isCancel = on;
}

bool CommandButton::Cancel() const { return Impl().isCancel; }

void CommandButton::SetPicture(const Picture& picture) {
    auto* button = static_cast<QPushButton*>(Impl().widget.data());
    if (picture.Empty()) {
        button->setIcon(QIcon());
        return;
    }
    const QPixmap pixmap = QPixmap::fromImage(picture.Image());
    button->setIcon(QIcon(pixmap));
    // Without this Qt would shrink a larger picture to the style's icon size.
    button->setIconSize(pixmap.size());
}

// ---- CheckBox

CheckBox::CheckBox(ControlParent parent, std::string_view name, int index)
    : CaptionedControl(parent, name, index, ControlKind::CheckBox) {}

int CheckBox::Value() const { return Impl().checkValue; }

void CheckBox::SetValue(int value) {
    if (value < vbUnchecked || value > vbGrayed) Raise(380);
    ControlImpl& d = Impl();
    // Click follows a change made by code as well as one by the user, but not the setting of a
    // value already there. That stops a Click handler that sets the same value again.
    if (d.checkValue == value) return;
    d.checkValue = value;
    d.quiet = true;
    static_cast<QCheckBox*>(d.widget.data())
        ->setCheckState(value == vbChecked ? Qt::Checked : value == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    d.quiet = false;
    if (Click) Click();
}

// ---- OptionButton

OptionButton::OptionButton(ControlParent parent, std::string_view name, int index)
    : CaptionedControl(parent, name, index, ControlKind::OptionButton) {}

bool OptionButton::Value() const { return Impl().optionValue; }

void OptionButton::SetValue(bool on) {
    ControlImpl& d = Impl();
    auto set = [](ControlImpl& c, bool value) {
        c.optionValue = value;
        c.quiet = true;
        static_cast<QRadioButton*>(c.widget.data())->setChecked(value);
        c.quiet = false;
    };
    if (!on) {
        set(d, false);
        return;
    }
    // An option that is already on stays as it is, with no second Click.
    if (d.optionValue) return;
    // The group is the options with the same container: those in one frame, or those directly on
    // the form. They go off without a Click, and before this one goes on, so the handler finds one
    // option set.
    for (Control* c : d.OwnerForm().controls) {
        if (c != this && c->Kind() == ControlKind::OptionButton && c->Impl().container == d.container)
            set(c->Impl(), false);
    }
    set(d, true);
    if (Click) Click();
}

// ---- Frame

Frame::Frame(ControlParent parent, std::string_view name, int index)
    : CaptionedControl(parent, name, index, ControlKind::Frame) {}

void Frame::SetBorderStyle(int style) { static_cast<QGroupBox*>(Impl().widget.data())->setFlat(style == 0); }

// ---- ScrollBar

ScrollBar::ScrollBar(ControlParent parent, std::string_view name, int index, ControlKind kind)
    : Control(parent, name, index, kind) {
    // Going through SetLimit also hands the new Qt bar its range and steps from the stored fields.
    SetMax(32767);
}
HScrollBar::HScrollBar(ControlParent parent, std::string_view name, int index)
    : ScrollBar(parent, name, index, ControlKind::HScrollBar) {}
VScrollBar::VScrollBar(ControlParent parent, std::string_view name, int index)
    : ScrollBar(parent, name, index, ControlKind::VScrollBar) {}

namespace {

// The Qt bar runs 0..|Max - Min| whichever way the program's range runs.
void ApplyRange(ControlImpl& d) {
    auto* bar = static_cast<QScrollBar*>(d.widget.data());
    // For Min 100, Max 0 and Value 30 the direction is -1: the bar runs 0 to 100 and stands at (30
    // - 100) * -1 = 70. The valueChanged handler turns 70 back into 100 - 70 = 30.
    const int dir = d.sbMax >= d.sbMin ? 1 : -1;
    // Setting the range may push the bar's old value inside it and emit valueChanged with a
    // half-updated state; quiet keeps that from reaching the stored value.
    d.quiet = true;
    bar->setRange(0, std::abs(d.sbMax - d.sbMin));
    bar->setValue((d.sbValue - d.sbMin) * dir);
    bar->setSingleStep(d.sbSmall);
    bar->setPageStep(d.sbLarge);
    d.quiet = false;
}

}  // namespace

int ScrollBar::Min() const { return Impl().sbMin; }
int ScrollBar::Max() const { return Impl().sbMax; }
int ScrollBar::Value() const { return Impl().sbValue; }

// A new end of the range pulls the value inside it, which is a change.
void ScrollBar::SetLimit(int& limit, int value) {
    if (value < -32768 || value > 32767) Raise(380);
    ControlImpl& d = Impl();
    // The reference is to this control's own sbMin or sbMax, so the clamp below already sees the
    // new end.
    limit = value;
    const int old = d.sbValue;
    // The smaller and larger end are sorted out first because the range may run backwards. With 0
    // to 100 and Value 50, SetMax(20) pulls the value to 20 and Change runs.
    d.sbValue = std::clamp(old, std::min(d.sbMin, d.sbMax), std::max(d.sbMin, d.sbMax));
    ApplyRange(d);
    if (d.sbValue != old && Change) Change();
}

void ScrollBar::SetMin(int value) { SetLimit(Impl().sbMin, value); }
void ScrollBar::SetMax(int value) { SetLimit(Impl().sbMax, value); }

void ScrollBar::SetValue(int value) {
    ControlImpl& d = Impl();
    // Unlike a moved limit, a value outside the range is an error and is not clamped, so callers
    // have to bring it inside first.
    if (value < std::min(d.sbMin, d.sbMax) || value > std::max(d.sbMin, d.sbMax)) Raise(380);
    if (value == d.sbValue) return;
    d.sbValue = value;
    ApplyRange(d);
    if (Change) Change();
}

int ScrollBar::SmallChange() const { return Impl().sbSmall; }
int ScrollBar::LargeChange() const { return Impl().sbLarge; }

void ScrollBar::SetSmallChange(int value) {
    if (value < 1) Raise(380);
    Impl().sbSmall = value;
    ApplyRange(Impl());
}

void ScrollBar::SetLargeChange(int value) {
    if (value < 1) Raise(380);
    Impl().sbLarge = value;
    ApplyRange(Impl());
}

// ---- PictureBox

PictureBox::PictureBox(ControlParent parent, std::string_view name, int index)
    : Control(parent, name, index, ControlKind::PictureBox) {
    SetBorderStyle(1);
}
PictureBox::~PictureBox() = default;

namespace {
// update() only queues a repaint, so many drawing calls in a row end in one paint event.
void PictureChanged(void* context) { static_cast<QWidget*>(context)->update(); }
}  // namespace

WindowSurface& PictureBox::Surface() {
    ControlImpl& d = Impl();
    // Made on first use, so a box that is not drawn on has no image. Colour, origin and font set
    // earlier are taken from the fields here; later changes of colour and origin are passed on by
    // their setters.
    if (!d.surface) {
        auto* w = static_cast<QFrame*>(d.widget.data());
        d.surface = std::make_unique<WindowSurface>();
        d.surface->SetWindowName(d.name);
        d.surface->SetBackColor(BackColor());
        d.surface->Resize(w->contentsRect().width(), w->contentsRect().height());
        d.surface->SetOrigin(d.scaleLeft, d.scaleTop);
        SetSurfaceFont(*d.surface, Font());
        // Connected last, so that the setting up above asks for no repaints.
        d.surface->SetChangedCallback(PictureChanged, w);
    }
    return *d.surface;
}

int PictureBox::ScaleWidth() const {
    // Measures inside the frame in whole pixels, so the result is a multiple of the twips in a
    // pixel and smaller than Width when there is a border.
    return static_cast<QFrame*>(Impl().widget.data())->contentsRect().width() * ScreenTwipsPerPixelX();
}

int PictureBox::ScaleHeight() const {
    return static_cast<QFrame*>(Impl().widget.data())->contentsRect().height() * ScreenTwipsPerPixelY();
}

void PictureBox::SetScaleLeft(double twips) {
    Impl().scaleLeft = twips;
    // Before the surface exists the value just waits in the field, and Surface() applies it.
    if (Impl().surface) Impl().surface->SetOrigin(Impl().scaleLeft, Impl().scaleTop);
}

void PictureBox::SetScaleTop(double twips) {
    Impl().scaleTop = twips;
    if (Impl().surface) Impl().surface->SetOrigin(Impl().scaleLeft, Impl().scaleTop);
}

double PictureBox::ScaleLeft() const { return Impl().scaleLeft; }
double PictureBox::ScaleTop() const { return Impl().scaleTop; }

void PictureBox::SetBorderStyle(int style) {
    auto* w = static_cast<QFrame*>(Impl().widget.data());
    w->setFrameStyle(style ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    w->setLineWidth(style ? 2 : 0);
}

void PictureBox::SetPicture(const Picture& picture) {
    *Impl().picture = picture;
    // Repaints without setting needsPaint, so the picture appears over the existing drawing and
    // the program's Paint is not run for it.
    Impl().widget->update();
}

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
    if (picture.Empty())
        label->clear();
    else
        label->setPixmap(QPixmap::fromImage(picture.Image()));
}

void Image::SetStretch(bool on) {
    Impl().stretch = on;
    static_cast<QLabel*>(Impl().widget.data())->setScaledContents(on);
}

// ---- Line

Line::Line(ControlParent parent, std::string_view name, int index)
    : Control(parent, name, index, ControlKind::Line) {}

void Line::SetPoints(int x1, int y1, int x2, int y2) {
    ControlImpl& d = Impl();
    d.lineX1 = x1;
    d.lineY1 = y1;
    d.lineX2 = x2;
    d.lineY2 = y2;
    // The control's place holds just the bounding box, which is the same for a line from (0, 0) to
    // (100, 50) and one from (0, 50) to (100, 0). The end points are therefore kept apart from it.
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
    Impl().lineWidth = std::max(1, pixels);
    // The widget's padding depends on the width, so its rectangle is worked out again; that also
    // repaints it.
    Impl().ApplyGeometry();
}

void Line::SetBorderStyle(int style) {
    Impl().lineStyle = style;
    Impl().widget->update();
}

// ---- ProgressBar

ProgressBar::ProgressBar(ControlParent parent, std::string_view name, int index)
    : Control(parent, name, index, ControlKind::ProgressBar) {}
int ProgressBar::Min() const { return Impl().pbMin; }
int ProgressBar::Max() const { return Impl().pbMax; }
int ProgressBar::Value() const { return Impl().pbValue; }

void ProgressBar::SetMin(int value) {
    Impl().pbMin = value;
    static_cast<QProgressBar*>(Impl().widget.data())->setRange(Impl().pbMin, Impl().pbMax);
}

void ProgressBar::SetMax(int value) {
    Impl().pbMax = value;
    static_cast<QProgressBar*>(Impl().widget.data())->setRange(Impl().pbMin, Impl().pbMax);
}

void ProgressBar::SetValue(int value) {
    if (value < Impl().pbMin || value > Impl().pbMax) Raise(380);
    Impl().pbValue = value;
    static_cast<QProgressBar*>(Impl().widget.data())->setValue(value);
}

// ---- Timer

struct Timer::Impl {
    Form* form = nullptr;
    std::string name;
    QTimer timer;
    int interval = 0;
    bool enabled = true;
    void Apply() {
        // A timer starts out enabled but stays idle until it gets an interval above zero. Starting
        // a running timer begins its wait again, so calls of SetEnabled(true) that come faster
        // than the interval put the tick off until they stop.
        if (enabled && interval > 0)
            timer.start(interval);
        else
            timer.stop();
    }
};

Timer::Timer(Form* form, std::string_view name) : d_(std::make_unique<Impl>()) {
    d_->form = form;
    d_->name = std::string(name);
    d_->timer.setObjectName(ToQString(name));
    QObject::connect(&d_->timer, &QTimer::timeout, &d_->timer, [this] {
        if (Tick) CallHandler(HandlerSite{d_->form, d_->name, -1, "Timer"}, Caller::Toolkit, Tick);
    });
}

Timer::~Timer() = default;
int Timer::Interval() const { return d_->interval; }

void Timer::SetInterval(int milliseconds) {
    d_->interval = std::max(0, milliseconds);
    d_->Apply();
}

bool Timer::Enabled() const { return d_->enabled; }

void Timer::SetEnabled(bool on) {
    d_->enabled = on;
    d_->Apply();
}

}  // namespace pf
