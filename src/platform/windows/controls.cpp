// platform/windows/controls.cpp: what every control shares on its Qt widget: place
// in twips, focus and tab order, font, colours, caption, and the widget made
// by its family (text_box.cpp, buttons.cpp, labels_frames.cpp, bars.cpp,
// picture_controls.cpp).
#include "platform/windows/controls.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>

#include "platform/drawing/fonts_internal.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/text1252.h"
#include "platform/windows/controls_internal.h"
#include "platform/windows/cursor_internal.h"
#include "platform/windows/form_internal.h"

namespace pf {

namespace {

constexpr const char* ControlProperty = "pfControl";

bool HasCaption(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::CommandButton || kind == ControlKind::CheckBox ||
           kind == ControlKind::OptionButton || kind == ControlKind::Frame;
}

void ShowCaption(ControlImpl& d) {
    switch (d.kind) {
        case ControlKind::Label: ShowLabelCaption(d); break;
        case ControlKind::Frame: ShowFrameCaption(d); break;
        default: ShowButtonCaption(d); break;
    }
}

}  // namespace

Qt::Alignment ToQtAlignment(int alignment) {
    switch (alignment) {
        case vbRightJustify: return Qt::AlignRight;
        case vbCenter: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

ControlImpl* ControlOf(QObject* object) {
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
    if (container) return container->Impl().widget;
    return OwnerForm().client;
}

void ControlImpl::ApplyGeometry() {
    if (!widget) return;
    if (kind == ControlKind::Line) {
        const int pad = std::max(1, lineWidth);
        const int x1 = PxX(lineX1), y1 = PxY(lineY1), x2 = PxX(lineX2), y2 = PxY(lineY2);
        widget->setGeometry(std::min(x1, x2) - pad, std::min(y1, y2) - pad, std::abs(x2 - x1) + 2 * pad + 1,
                            std::abs(y2 - y1) + 2 * pad + 1);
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
        widget->setAutoFillBackground(!transparent);
    }
    widget->setPalette(pal);
}

void ControlImpl::ApplyFont() {
    if (!widget || !explicitFont) return;
    widget->setFont(MakeQFont(font));
    if (kind == ControlKind::CommandButton) ShowCaption(*this);
}

void ControlImpl::CreateWidget() {
    QWidget* parent = ParentWidget();
    const std::string keepText = std::move(pendingText);
    pendingText.clear();
    delete widget.data();
    QWidget* w = nullptr;
    switch (kind) {
        case ControlKind::Label: w = MakeLabelWidget(*this, parent); break;
        case ControlKind::TextBox: w = MakeTextBoxWidget(*this, parent, keepText); break;
        case ControlKind::CommandButton: w = MakeCommandButtonWidget(*this, parent); break;
        case ControlKind::CheckBox: w = MakeCheckBoxWidget(*this, parent); break;
        case ControlKind::OptionButton: w = MakeOptionButtonWidget(*this, parent); break;
        case ControlKind::Frame: w = MakeFrameWidget(*this, parent); break;
        case ControlKind::HScrollBar:
        case ControlKind::VScrollBar: w = MakeScrollBarWidget(*this, parent); break;
        case ControlKind::PictureBox: w = MakePictureBoxWidget(*this, parent); break;
        case ControlKind::Image: w = MakeImageWidget(*this, parent); break;
        case ControlKind::Line: w = MakeLineWidget(*this, parent); break;
        case ControlKind::ProgressBar: w = MakeProgressBarWidget(*this, parent); break;
    }
    if (kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::Line ||
        kind == ControlKind::ProgressBar || kind == ControlKind::Frame)
        w->setFocusPolicy(Qt::NoFocus);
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
    d_->tabIndex = static_cast<int>(f.controls.size());
    f.controls.push_back(this);
    if (d_->container) d_->container->d_->children.push_back(this);
    d_->CreateWidget();
}

Control::~Control() {
    FormImpl& f = d_->OwnerForm();
    f.controls.erase(std::remove(f.controls.begin(), f.controls.end(), this), f.controls.end());
    if (f.activeControl == this) f.activeControl = nullptr;
    if (d_->container) {
        auto& siblings = d_->container->d_->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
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
    if (previous && previous->LostFocus) previous->LostFocus();
    if (GotFocus) GotFocus();
}

bool Control::HasFocus() const { return d_->OwnerForm().activeControl == this; }
int Control::TabIndex() const { return d_->tabIndex; }

void Control::SetTabIndex(int index) {
    FormImpl& f = d_->OwnerForm();
    std::vector<Control*> ordered = f.controls;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    ordered.erase(std::remove(ordered.begin(), ordered.end(), this), ordered.end());
    index = std::clamp(index, 0, static_cast<int>(ordered.size()));
    ordered.insert(ordered.begin() + index, this);
    for (std::size_t i = 0; i < ordered.size(); ++i) ordered[i]->d_->tabIndex = static_cast<int>(i);
    f.RebuildTabOrder();
}

void Control::SetTabStop(bool on) {
    if (!d_->widget || d_->widget->focusPolicy() == Qt::NoFocus) return;
    d_->widget->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void Control::SetToolTipText(std::string_view text) {
    if (d_->widget) d_->widget->setToolTip(ToQString(text));
}

FontSpec Control::Font() const { return d_->explicitFont ? d_->font : d_->OwnerForm().font; }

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

int32_t Control::BackColor() const { return d_->hasBackColor ? d_->backColor : d_->OwnerForm().backColor; }

void Control::SetBackColor(int32_t color) {
    d_->backColor = color;
    d_->hasBackColor = true;
    d_->ApplyColors();
    if (d_->surface) d_->surface->SetBackColor(color);
}

void Control::SetMousePointer(int pointer) {
    d_->mousePointer = pointer;
    if (!d_->widget) return;
    if (pointer == vbDefault) d_->widget->unsetCursor();
    else d_->widget->setCursor(CursorFor(pointer, d_->mouseIcon));
}

void Control::SetMouseIcon(int cursorId) {
    d_->mouseIcon = cursorId;
    SetMousePointer(d_->mousePointer);
}

void Control::ZOrder(int position) {
    if (!d_->widget) return;
    if (position == 0) d_->widget->raise();
    else d_->widget->lower();
}

void Control::Refresh() {
    d_->needsPaint = true;
    if (!d_->widget || !d_->widget->isVisible()) return;
    // Asked from a paint of its window (a toolbar's buttons relabelled as
    // it paints): painted as soon as that paint ends.
    if (PaintingIn(d_->widget->window())) d_->widget->update();
    else d_->widget->repaint();
}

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

}  // namespace pf
