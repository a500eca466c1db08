// platform/windows/form.cpp: windows: place and frame in twips, loading, showing
// (modal windows run a nested loop), unloading, painting and mouse events.
#include "platform/windows/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/drawing/fonts_internal.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/text1252.h"
#include "platform/scripting/script_internal.h"
#include "platform/windows/box_rounds_internal.h"
#include "platform/windows/cursor_internal.h"
#include "platform/windows/form_internal.h"
#include "platform/windows/handler_internal.h"
#include "platform/windows/menu_internal.h"
#include "platform/windows/screen.h"

namespace pf {

namespace {

std::vector<Form*>& LoadedList() {
    // Never destroyed: a window kept in a static of the program's own may be
    // destroyed at exit after this list would be.
    static auto* forms = new std::vector<Form*>;
    return *forms;
}

Form* gLastActive = nullptr;

// The loaded windows from the least to the most recently activated.
std::vector<Form*>& ActivationOrder() {
    static auto* forms = new std::vector<Form*>;
    return *forms;
}

void Forget(std::vector<Form*>& forms, Form* form) {
    forms.erase(std::remove(forms.begin(), forms.end(), form), forms.end());
}

// Asks the window system for the window's activation and makes it the
// toolkit's active window at once, without waiting for the answer.
void ActivateNow(QWidget* window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
}

// The activation to the program's window active last but for self.
void ActivateTheOneBefore(Form* self) {
    const std::vector<Form*>& order = ActivationOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (*it == self || !(*it)->Loaded() || !(*it)->Visible()) continue;
        ActivateNow(FormEvents::Of(**it).window);
        return;
    }
}

// Hiding the active window hands the activation on to the program's window
// active before it, as the desktop does; the window system may do the same
// later, or, with no window manager, never, and until then the program
// would have no active window (the main window draws nothing then).
void HideHandingActivationOn(FormWindow* window, Form* self) {
    const bool wasActive = QApplication::activeWindow() == window;
    window->hide();
    if (wasActive) ActivateTheOneBefore(self);
}

// The windows a hidden one lay over are painted again, as the desktop asks
// of the windows a closed one uncovers: what changed under it shows.
void HideRepaintingBelow(FormWindow* window, Form* self) {
    const bool wasVisible = window->isVisible();
    const QRect frame = window->frameGeometry();
    HideHandingActivationOn(window, self);
    if (!wasVisible) return;
    for (Form* form : LoadedList()) {
        FormImpl& below = FormEvents::Of(*form);
        if (form == self || !below.window->isVisible() || !below.window->frameGeometry().intersects(frame)) continue;
        below.needsPaint = true;
        below.client->update();
    }
}

}  // namespace

int PxX(double twips) { return TwipsToPixel(twips, ScreenTwipsPerPixelX()); }
int PxY(double twips) { return TwipsToPixel(twips, ScreenTwipsPerPixelY()); }

QColor ToQColor(int32_t color) {
    const int32_t rgb = ResolveColor(color);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

void SetSurfaceFont(WindowSurface& surface, const FontSpec& font) {
    surface.SetFontFace(font.face);
    surface.SetFontPoints(font.points);
    surface.SetFontBold(font.bold);
    surface.SetFontItalic(font.italic);
    surface.SetFontUnderline(font.underline);
    surface.SetFontStrikethrough(font.strikethrough);
}

int32_t FromQColor(const QColor& color) { return color.red() + 256 * color.green() + 65536 * color.blue(); }

int VbButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return vbLeftButton;
        case Qt::RightButton: return vbRightButton;
        case Qt::MiddleButton: return vbMiddleButton;
        default: return 0;
    }
}

int VbButtons(Qt::MouseButtons buttons) {
    int b = 0;
    if (buttons & Qt::LeftButton) b |= vbLeftButton;
    if (buttons & Qt::RightButton) b |= vbRightButton;
    if (buttons & Qt::MiddleButton) b |= vbMiddleButton;
    return b;
}

int VbShift(Qt::KeyboardModifiers modifiers) {
    int s = 0;
    if (modifiers & Qt::ShiftModifier) s |= vbShiftMask;
    if (modifiers & Qt::ControlModifier) s |= vbCtrlMask;
    if (modifiers & Qt::AltModifier) s |= vbAltMask;
    return s;
}

FormImpl* FormOf(QObject* object) {
    for (QObject* o = object; o; o = o->parent()) {
        if (auto* w = dynamic_cast<FormWindow*>(o)) return w->form;
    }
    return nullptr;
}

// ---- geometry model

int FormImpl::FrameX() const {
    switch (border) {
        case BorderStyle::None: return 0;
        case BorderStyle::Sizable:
        case BorderStyle::SizableToolWindow: return GetSystemMetrics(SM_CXFRAME);
        default: return GetSystemMetrics(SM_CXDLGFRAME);
    }
}

int FormImpl::CaptionY() const {
    if (border == BorderStyle::None) return 0;
    if (caption.empty() && !controlBox) return 0;
    if (border == BorderStyle::FixedToolWindow || border == BorderStyle::SizableToolWindow)
        return GetSystemMetrics(SM_CYSMCAPTION);
    return GetSystemMetrics(SM_CYCAPTION);
}

// The bar is as tall as its items need; a lower bar would fold them all
// away into its overflow button.
int FormImpl::MenuY() const {
    for (Menu* m : barMenus)
        if (m->Visible()) return menuBar->sizeHint().height();
    return 0;
}

int FormImpl::InsideWidthPx() const { return std::max(0, PxX(self->Width()) - 2 * FrameX()); }

int FormImpl::InsideHeightPx() const { return std::max(0, PxY(self->Height()) - 2 * FrameX() - CaptionY() - MenuY()); }

void FormImpl::LayoutChildren() {
    const int menuH = MenuY();
    if (menuBar) {
        menuBar->setVisible(menuH > 0);
        menuBar->setGeometry(0, 0, window->width(), menuH);
    }
    client->setGeometry(0, menuH, window->width(), std::max(0, window->height() - menuH));
}

void FormImpl::FitOuterToInside() {
    fittedWidth = designWidth + 2 * FrameX() * ScreenTwipsPerPixelX();
    fittedHeight = designHeight + (2 * FrameX() + CaptionY() + MenuY()) * ScreenTwipsPerPixelY();
    self->TakePlace(self->Left(), self->Top(), fittedWidth, fittedHeight);
}

void FormImpl::ApplyGeometry() {
    if (keepInside) FitOuterToInside();
    applyingGeometry = true;
    const QRect g = ModelGeometry();
    const int w = g.width();
    const int h = g.height();
    const bool fixed = border != BorderStyle::Sizable && border != BorderStyle::SizableToolWindow;
    if (fixed) {
        window->setFixedSize(w, h);
    } else {
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (!(window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        window->setGeometry(g);
    }
    LayoutChildren();
    applyingGeometry = false;
    FireResizeIfChanged(false);
}

QRect FormImpl::ModelGeometry() const {
    return QRect(PxX(self->Left()) + FrameX(), PxY(self->Top()) + FrameX() + CaptionY(), InsideWidthPx(),
                 InsideHeightPx() + MenuY());
}

void FormImpl::TakeGeometryFromWindow() {
    if (applyingGeometry) return;
    const QRect g = window->geometry();
    // The program's own twips stay while the window is where they put it.
    if (g == ModelGeometry()) return;
    const int tx = ScreenTwipsPerPixelX(), ty = ScreenTwipsPerPixelY();
    if (g.size() != ModelGeometry().size()) keepInside = false;
    self->TakePlace((g.x() - FrameX()) * tx, (g.y() - FrameX() - CaptionY()) * ty, (g.width() + 2 * FrameX()) * tx,
                    (g.height() + 2 * FrameX() + CaptionY()) * ty);
}

void FormImpl::FireResizeIfChanged(bool force) {
    const QSize inside = client->size();
    if (surface) surface->Resize(inside.width(), inside.height());
    if (!force && inside == reportedInside) return;
    reportedInside = inside;
    needsPaint = true;
    if (loaded && shownOnce) FromToolkit(*self, "Resize", [this] { FormEvents::Resize(*self); });
}

void FormImpl::ApplyFlags() {
    const bool wasVisible = window->isVisible();
    const bool tool = border == BorderStyle::FixedToolWindow || border == BorderStyle::SizableToolWindow ||
                      !showInTaskbar;
    Qt::WindowFlags f = tool ? Qt::Tool : Qt::Window;
    if (border == BorderStyle::None) {
        f |= Qt::FramelessWindowHint;
    } else {
        f |= Qt::CustomizeWindowHint;
        if (CaptionY() > 0) f |= Qt::WindowTitleHint;
        if (controlBox) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (controlBox && minButton) f |= Qt::WindowMinimizeButtonHint;
        if (controlBox && maxButton) f |= Qt::WindowMaximizeButtonHint;
    }
    if (alwaysOnTop) f |= Qt::WindowStaysOnTopHint;
    // The window system is asked not to give it the focus, on its showing or a press.
    if (neverActive) f |= Qt::WindowDoesNotAcceptFocus;
    window->setAttribute(Qt::WA_ShowWithoutActivating, neverActive);
    if (window->windowFlags() != f) {
        window->setWindowFlags(f);
        if (wasVisible) window->show();
    }
    ApplyGeometry();
}

void FormImpl::EnsureMenuBar() {
    if (menuBar) return;
    menuBar = MakeMenuBar(window);
    menuBar->setNativeMenuBar(false);
    menuBar->setFont(MenuFont());
    ApplyGeometry();
}

float FormImpl::XTwips(double px) const { return static_cast<float>(px * ScreenTwipsPerPixelX() + scaleLeft); }
float FormImpl::YTwips(double px) const { return static_cast<float>(px * ScreenTwipsPerPixelY() + scaleTop); }

QWidget* FormImpl::FocusTarget() const {
    if (activeControl && activeControl->Impl().widget) return activeControl->Impl().widget;
    return client;
}

void FormImpl::RebuildTabOrder() {
    std::vector<Control*> ordered = controls;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    QWidget* previous = nullptr;
    for (Control* c : ordered) {
        QWidget* w = c->Impl().widget;
        if (!w || w->focusPolicy() == Qt::NoFocus) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void FormImpl::FreezeControlFonts() {
    for (Control* c : controls) {
        ControlImpl& ci = c->Impl();
        if (!ci.explicitFont) {
            ci.font = font;
            ci.explicitFont = true;
            ci.ApplyFont();
        }
    }
}

void FormImpl::ApplyCursor() {
    if (mousePointer == vbDefault) {
        client->unsetCursor();
        return;
    }
    client->setCursor(CursorFor(mousePointer, mouseIcon));
}

void FormImpl::RunProgramPaint() {
    if (inPaint || !loaded) return;
    needsPaint = false;
    paintedInactive = QApplication::activeWindow() != window;
    inPaint = true;
    FromToolkit(*self, "Paint", [this] { FormEvents::Paint(*self); });
    inPaint = false;
}

bool FormImpl::DoUnload(int mode, bool query) {
    if (!loaded) return true;
    // The program's own Unload gets the handlers' errors back; from the
    // window system a failed handler keeps the window, as a cancel would.
    const Caller caller = mode == vbFormCode ? Caller::Program : Caller::Toolkit;
    int cancel = 0;
    if (query &&
        !CallHandler(SiteOf(*self, "QueryUnload"), caller, [&] { FormEvents::QueryUnload(*self, cancel, mode); }))
        return false;
    if (cancel) return false;
    if (!CallHandler(SiteOf(*self, "Unload"), caller, [&] { FormEvents::Unload(*self, cancel); })) return false;
    if (cancel) return false;
    loaded = false;
    shownOnce = false;
    window->closingFromCode = true;
    HideRepaintingBelow(window, self);
    window->ReleaseNativeWindow();
    window->closingFromCode = false;
    // Loaded again, the window is a new one: its showing hands the focus to
    // the first control in tab order, as the first showing did, not back to
    // the control the user left (the toolkit remembers it in the window).
    activeControl = nullptr;
    if (QWidget* left = window->focusWidget()) left->clearFocus();
    if (modalLoop) modalLoop->quit();
    auto& forms = LoadedList();
    forms.erase(std::remove(forms.begin(), forms.end(), self), forms.end());
    Forget(ActivationOrder(), self);
    if (gLastActive == self) gLastActive = nullptr;
    return true;
}

// ---- widgets

bool PaintingIn(const QWidget* window) {
    if (window->testAttribute(Qt::WA_WState_InPaintEvent)) return true;
    const QList<QWidget*> inside = window->findChildren<QWidget*>();
    return std::any_of(inside.begin(), inside.end(),
                       [](const QWidget* w) { return w->testAttribute(Qt::WA_WState_InPaintEvent); });
}

FormClient::FormClient(FormImpl* f, QWidget* parent) : QWidget(parent), form(f) {
    setAutoFillBackground(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void FormClient::paintEvent(QPaintEvent*) {
    if (form->needsPaint && form->loaded) form->RunProgramPaint();
    QPainter painter(this);
    if (form->surface) {
        painter.drawImage(0, 0, form->surface->Image());
    } else {
        painter.fillRect(rect(), ToQColor(form->backColor));
    }
}

void FormClient::resizeEvent(QResizeEvent*) {
    if (form->applyingGeometry) return;
    form->FireResizeIfChanged(false);
}

void FormClient::mousePressEvent(QMouseEvent* e) {
    // A press on the inside leaves the focus with the window's control that
    // has it; the inside takes it only when no control has it.
    QWidget* holder = window()->focusWidget();
    if (!holder || !ControlOf(holder)) setFocus(Qt::MouseFocusReason);
    Form& f = *form->self;
    const float x = form->XTwips(e->position().x()), y = form->YTwips(e->position().y());
    FromToolkit(f, "MouseDown",
                [&] { FormEvents::MouseDown(f, VbButton(e->button()), VbShift(e->modifiers()), x, y); });
}

void FormClient::mouseMoveEvent(QMouseEvent* e) {
    Form& f = *form->self;
    const float x = form->XTwips(e->position().x()), y = form->YTwips(e->position().y());
    FromToolkit(f, "MouseMove",
                [&] { FormEvents::MouseMove(f, VbButtons(e->buttons()), VbShift(e->modifiers()), x, y); });
}

void FormClient::mouseReleaseEvent(QMouseEvent* e) {
    Form& f = *form->self;
    const float x = form->XTwips(e->position().x()), y = form->YTwips(e->position().y());
    const bool click = rect().contains(e->position().toPoint()) && !releaseEndsDblClick;
    releaseEndsDblClick = false;
    FromToolkit(f, "MouseUp", [&] { FormEvents::MouseUp(f, VbButton(e->button()), VbShift(e->modifiers()), x, y); });
    if (click) FromToolkit(f, "Click", [&] { FormEvents::Click(f); });
}

void FormClient::mouseDoubleClickEvent(QMouseEvent*) {
    Form& f = *form->self;
    releaseEndsDblClick = true;
    FromToolkit(f, "DblClick", [&] { FormEvents::DblClick(f); });
}

FormWindow::FormWindow(FormImpl* f) : QWidget(nullptr), form(f) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void FormWindow::ReleaseNativeWindow() {
    const QWindow* modal = QGuiApplication::modalWindow();
    if (modal && modal != windowHandle()) return;
    destroy();
}

bool FormWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && form->loaded && form->neverActive) {
        // A window system that activates it all the same (one that ignores
        // the hint, or the toolkit's own on its showing): the activation goes
        // back to the window active before, once the toolkit has done with it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (form->loaded && QApplication::activeWindow() == this) ActivateTheOneBefore(form->self);
            },
            Qt::QueuedConnection);
        return QWidget::event(e);
    }
    if (e->type() == QEvent::WindowActivate && form->loaded) {
        Forget(ActivationOrder(), form->self);
        ActivationOrder().push_back(form->self);
        Form* previous = gLastActive;
        if (previous != form->self) {
            gLastActive = form->self;
            if (previous) FromToolkit(*previous, "Deactivate", [previous] { FormEvents::Deactivate(*previous); });
            Form& f = *form->self;
            FromToolkit(f, "Activate", [&f] { FormEvents::Activate(f); });
        }
        // A window that draws only while active was painted before the
        // window system activated it.
        if (form->paintedInactive && form->loaded) {
            form->needsPaint = true;
            form->client->update();
        }
    }
    return QWidget::event(e);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    if (closingFromCode) {
        e->accept();
        return;
    }
    e->ignore();
    form->DoUnload(vbFormControlMenu);
}

void FormWindow::resizeEvent(QResizeEvent*) {
    if (form->applyingGeometry) return;
    // A maximized window reports its maximized size, as on the desktop the
    // program comes from, so that its Resize handler lays it out to fill it.
    if (!(windowState() & Qt::WindowMinimized)) form->TakeGeometryFromWindow();
    form->LayoutChildren();
}

void FormWindow::moveEvent(QMoveEvent*) {
    if (form->applyingGeometry || !isVisible()) return;
    if (!form->moveable) {
        form->ApplyGeometry();
        return;
    }
    if (!(windowState() & Qt::WindowMinimized)) form->TakeGeometryFromWindow();
}

void FormWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::WindowStateChange && form->loaded) {
        form->needsPaint = true;
        form->FireResizeIfChanged(true);
    }
    QWidget::changeEvent(e);
}

// ---- Form

Form::Form(std::string_view name, int insideWidthTwips, int insideHeightTwips)
    : Placed(insideWidthTwips, insideHeightTwips), d_(std::make_unique<FormImpl>()) {
    InstallEventRouter();
    d_->self = this;
    d_->name = std::string(name);
    d_->designWidth = insideWidthTwips;
    d_->designHeight = insideHeightTwips;
    d_->backColor = static_cast<int32_t>(0x8000000Fu);  // button face
    d_->window = new FormWindow(d_.get());
    d_->window->setObjectName(QString::fromLatin1(d_->name.c_str()));
    d_->client = new FormClient(d_.get(), d_->window);
    d_->window->setFont(MakeQFont(d_->font));
    d_->ApplyFlags();
}

Form::~Form() {
    auto& forms = LoadedList();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    Forget(ActivationOrder(), this);
    if (gLastActive == this) gLastActive = nullptr;
    // A window kept to the program's end outlives the window system; its
    // widgets are left to the process's exit.
    if (!QCoreApplication::instance()) return;
    if (d_->modalLoop) d_->modalLoop->quit();
    // Controls and menus are members of the derived class and already gone.
    delete d_->window;
}

const std::string& Form::Name() const { return d_->name; }

void Form::ApplyPlace() {
    // The program set the outer size itself: it stays as set.
    if (d_->keepInside && (Width() != d_->fittedWidth || Height() != d_->fittedHeight)) d_->keepInside = false;
    d_->ApplyGeometry();
}

int Form::ScaleWidth() const { return d_->client->width() * ScreenTwipsPerPixelX(); }
int Form::ScaleHeight() const { return d_->client->height() * ScreenTwipsPerPixelY(); }
double Form::ScaleLeft() const { return d_->scaleLeft; }
double Form::ScaleTop() const { return d_->scaleTop; }

void Form::SetScaleLeft(double twips) {
    d_->scaleLeft = twips;
    if (d_->surface) d_->surface->SetOrigin(d_->scaleLeft, d_->scaleTop);
}

void Form::SetScaleTop(double twips) {
    d_->scaleTop = twips;
    if (d_->surface) d_->surface->SetOrigin(d_->scaleLeft, d_->scaleTop);
}

const std::string& Form::Caption() const { return d_->caption; }

void Form::SetCaption(std::string_view caption) {
    const bool hadCaption = d_->CaptionY() > 0;
    d_->caption = std::string(caption);
    d_->window->setWindowTitle(ToQString(caption));
    if ((d_->CaptionY() > 0) != hadCaption) d_->ApplyFlags();
}

BorderStyle Form::Border() const { return d_->border; }

void Form::SetBorderStyle(BorderStyle style) {
    d_->border = style;
    d_->ApplyFlags();
}

void Form::SetDialogStyle(BorderStyle border) {
    d_->border = border;
    d_->controlBox = false;
    d_->minButton = false;
    d_->maxButton = false;
    d_->showInTaskbar = false;
    d_->ApplyFlags();
}

void Form::SetControlBox(bool on) {
    d_->controlBox = on;
    d_->ApplyFlags();
}

void Form::SetMinButton(bool on) {
    d_->minButton = on;
    d_->ApplyFlags();
}

void Form::SetMaxButton(bool on) {
    d_->maxButton = on;
    d_->ApplyFlags();
}

void Form::SetShowInTaskbar(bool on) {
    d_->showInTaskbar = on;
    d_->ApplyFlags();
}

void Form::SetAlwaysOnTop(bool on) {
    d_->alwaysOnTop = on;
    d_->ApplyFlags();
}

void Form::SetOwner(const Form& owner) { d_->owner = owner.d_->window; }

void Form::SetNeverActive(bool on) {
    d_->neverActive = on;
    d_->ApplyFlags();
}

void Form::SetMoveable(bool on) { d_->moveable = on; }
bool Form::Moveable() const { return d_->moveable; }

int32_t Form::BackColor() const { return d_->backColor; }

void Form::SetBackColor(int32_t color) {
    d_->backColor = color;
    if (d_->surface) d_->surface->SetBackColor(color);
    d_->client->update();
}

const FontSpec& Form::Font() const { return d_->font; }

void Form::SetFont(const FontSpec& font) {
    d_->font = font;
    d_->window->setFont(MakeQFont(font));
    if (d_->surface) SetSurfaceFont(*d_->surface, font);
}

int Form::HelpContextID() const { return d_->helpContextId; }
void Form::SetHelpContextID(int id) { d_->helpContextId = id; }

int Form::WindowState() const {
    const Qt::WindowStates s = d_->window->windowState();
    if (s & Qt::WindowMinimized) return vbMinimized;
    if (s & Qt::WindowMaximized) return vbMaximized;
    return vbNormal;
}

void Form::SetWindowState(int state) {
    Qt::WindowStates s = Qt::WindowNoState;
    if (state == vbMinimized) s = Qt::WindowMinimized;
    if (state == vbMaximized) s = Qt::WindowMaximized;
    d_->window->setWindowState(s);
    if (state == vbNormal) d_->ApplyGeometry();
}

bool Form::KeyPreview() const { return d_->keyPreview; }
void Form::SetKeyPreview(bool on) { d_->keyPreview = on; }
int Form::MousePointer() const { return d_->mousePointer; }

void Form::SetMousePointer(int pointer) {
    d_->mousePointer = pointer;
    d_->ApplyCursor();
}

void Form::SetMouseIcon(int cursorId) {
    d_->mouseIcon = cursorId;
    d_->ApplyCursor();
}

bool Form::Enabled() const { return d_->enabled; }

void Form::SetEnabled(bool on) {
    d_->enabled = on;
    d_->window->setEnabled(on);
}

void Form::Load() {
    if (d_->loaded || d_->loading) return;
    d_->loading = true;
    d_->loaded = true;
    LoadedList().push_back(this);
    // A window loaded again starts blank, as a new one would: what it drew
    // before its unload, at its size then, is no part of it now.
    if (d_->surface) d_->surface->Clear();
    d_->FreezeControlFonts();
    d_->RebuildTabOrder();
    try {
        FormEvents::Load(*this);
    } catch (...) {
        d_->loading = false;
        throw;
    }
    d_->loading = false;
}

void Form::Show(int modal) {
    if (modal == vbModal && d_->window->isVisible() && !d_->modal) Raise(400);
    Load();
    if (!d_->loaded) return;  // Form_Load unloaded it
    const bool first = !d_->shownOnce;
    if (first) d_->focusMovedByUser = false;
    if (modal == vbModal) {
        d_->modal = true;
        if (!d_->window->isVisible()) d_->window->setWindowModality(Qt::ApplicationModal);
    }
    d_->ApplyGeometry();
    // From now on the window system keeps the frame: a later change of it
    // changes the inside, not the outer size.
    d_->keepInside = false;
    // An unloaded window gave its native window back: the new one is owned too.
    if (d_->owner) {
        d_->owner->winId();
        d_->window->winId();
        d_->window->windowHandle()->setTransientParent(d_->owner->windowHandle());
    }
    d_->window->show();
    d_->shownOnce = true;
    if (first) {
        d_->needsPaint = true;
        d_->FireResizeIfChanged(true);
    }
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) d_->window->raise();
    if (d_->neverActive && modal != vbModal) return;
    d_->window->activateWindow();
    // A shown window is active at once, as the program's windows expect
    // (their first paint asks for it); the window system's own activation,
    // which may come later or, with no window manager, never, agrees.
    QApplication::setActiveWindow(d_->window);
    if (modal != vbModal) return;

    if (script::Active()) {
        const std::function<void(Form&)> user = script::TakeModalAction(*this);
        if (!user) {
            script::Unscripted("modal window: " + d_->name);
        } else {
            // The scripted user stands where the window system would call in.
            CallHandler(HandlerSite{this, "", -1, "ScriptedUser"}, Caller::Toolkit, [&] { user(*this); });
            if (d_->window->isVisible()) script::Unscripted("modal window left open: " + d_->name);
        }
        Hide();
    } else {
        QEventLoop loop;
        d_->modalLoop = &loop;
        loop.exec();
        d_->modalLoop = nullptr;
    }
    d_->modal = false;
    d_->window->setWindowModality(Qt::NonModal);
    NewBoxRound();
}

void Form::Hide() {
    d_->window->closingFromCode = true;
    HideRepaintingBelow(d_->window, this);
    d_->window->closingFromCode = false;
    if (d_->modalLoop) d_->modalLoop->quit();
}

bool Form::Unload() { return d_->DoUnload(vbFormCode); }
bool Form::Loaded() const { return d_->loaded; }
bool Form::Visible() const { return d_->window->isVisible(); }
int64_t Form::hWnd() const { return int64_t(d_->window->internalWinId()); }

void Form::SetVisible(bool visible) {
    if (visible) Show(vbModeless);
    else Hide();
}

void Form::SetFocus() {
    if (!d_->window->isVisible()) Raise(5);
    d_->window->activateWindow();
    // As on the desktop, a window with controls hands the focus on: to the
    // control that had it last, or else the first in tab order that takes
    // it (the name chooser's box, which keys typed at once then reach).
    QWidget* target = d_->activeControl ? d_->activeControl->Impl().widget.data() : nullptr;
    if (!target || !target->isEnabled() || !target->isVisibleTo(d_->window)) {
        target = d_->client;
        std::vector<Control*> ordered = d_->controls;
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
        for (Control* c : ordered) {
            QWidget* w = c->Impl().widget;
            if (!w || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(d_->window)) continue;
            target = w;
            break;
        }
    }
    target->setFocus();
}

void Form::Refresh() {
    d_->needsPaint = true;
    if (d_->inPaint) return;
    if (d_->window->isVisible() && PaintingIn(d_->window)) {
        // A picture box of the window paints: the window's paint runs now,
        // and the screen shows it once that paint ends.
        d_->RunProgramPaint();
        d_->client->update();
    } else if (d_->window->isVisible()) {
        d_->client->repaint();
        // A window the window system has not exposed gets no paint event:
        // the program's paint still runs now.
        if (d_->needsPaint) d_->RunProgramPaint();
    } else if (d_->loaded && d_->shownOnce) {
        d_->RunProgramPaint();
    }
}

void Form::Invalidate() {
    d_->needsPaint = true;
    d_->client->update();
}

namespace {
void SurfaceChanged(void* context) { static_cast<QWidget*>(context)->update(); }
}  // namespace

WindowSurface& Form::Surface() {
    if (!d_->surface) {
        d_->surface = std::make_unique<WindowSurface>();
        WindowSurface& s = *d_->surface;
        s.SetWindowName(d_->name);
        s.SetBackColor(d_->backColor);
        s.Resize(d_->client->width(), d_->client->height());
        s.SetOrigin(d_->scaleLeft, d_->scaleTop);
        SetSurfaceFont(s, d_->font);
        s.SetChangedCallback(SurfaceChanged, d_->client);
    }
    return *d_->surface;
}

void Form::PopupMenu(Menu& menu, double x, double y) {
    QMenu* popup = menu.Impl().EnsureSubmenu();
    if (script::Active()) {
        if (!script::RunPopupAction(menu)) script::Unscripted("pop-up menu: " + menu.Name());
        return;
    }
    const QPoint at(PxX(x - d_->scaleLeft), PxY(y - d_->scaleTop));
    popup->exec(d_->client->mapToGlobal(at));
}

Control* Form::FindControl(std::string_view name, int index) const {
    for (Control* c : d_->controls)
        if (c->Name() == name && c->Index() == index) return c;
    return nullptr;
}

std::vector<Control*> Form::Controls() const { return d_->controls; }

std::vector<Menu*> Form::Menus() const { return d_->barMenus; }

Control* Form::ActiveControl() const { return d_->activeControl; }

Form* ActiveForm() {
    QWidget* w = QApplication::activeWindow();
    FormImpl* f = w ? FormOf(w) : nullptr;
    return f && f->loaded ? f->self : nullptr;
}

std::string ActiveFormName() {
    Form* f = ActiveForm();
    return f ? f->Name() : std::string();
}

std::string ActiveControlName() {
    Form* f = ActiveForm();
    Control* c = f ? f->ActiveControl() : nullptr;
    return c ? c->Name() : std::string();
}

std::vector<Form*> LoadedForms() { return LoadedList(); }

DialogOwnerWindow DialogOwner() {
    Form* owner = ActiveForm();
    if (!owner && gLastActive && FormEvents::Of(*gLastActive).loaded && gLastActive->Visible()) owner = gLastActive;
    if (!owner) return {};
    const FormImpl& f = FormEvents::Of(*owner);
    return {f.window, f.name, f.alwaysOnTop};
}

void KeepAboveOwner(QWidget& dialog, const DialogOwnerWindow& owner) {
    if (owner.onTop) dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

ActivationBack::~ActivationBack() {
    QWidget* owner = owner_.data();
    if (!owner || !owner->isVisible()) return;
    const QWidget* now = QApplication::activeWindow();
    if (now && now != owner && now->isVisible()) return;
    ActivateNow(owner);
}

void ActivateForPress(QWidget* pressed) {
    QWidget* window = pressed->window();
    FormImpl* f = FormOf(window);
    if (!f || !f->loaded || f->neverActive || f->window != window || !window->isVisible()) return;
    if (QApplication::activeWindow() == window || QApplication::activePopupWidget()) return;
    ActivateNow(window);
}

bool UnloadAllForms(int mode) {
    const std::vector<Form*> forms = LoadedList();
    for (Form* f : forms) {
        int cancel = 0;
        if (!FromToolkit(*f, "QueryUnload", [&] { FormEvents::QueryUnload(*f, cancel, mode); })) return false;
        if (cancel) return false;
    }
    for (Form* f : forms) FormEvents::Of(*f).DoUnload(mode, false);
    return true;
}

}  // namespace pf
