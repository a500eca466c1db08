// platform/windows/events.cpp: routing of keys, mouse and focus to the program's
// handlers: key preview, default and cancel buttons, characters that a
// handler replaces or swallows; and the user's actions for tests.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/text1252.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/box_rounds_internal.h"
#include "platform/windows/form_internal.h"
#include "platform/windows/handler_internal.h"
#include "platform/windows/help.h"
#include "platform/windows/input_hold.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/key_map_internal.h"
#include "platform/windows/menu_internal.h"
#include "platform/windows/screen.h"
#include "platform/windows/wheel.h"

namespace pf {

// The modifiers of a key stroke the program sends itself, while it is delivered.
int gSentModifiers = 0;

namespace {

// The copy of a key event handed on after the handlers ran; the filter lets
// it pass, also while it travels up to parent widgets.
QEvent* gDelivering = nullptr;

// The windows that take input while a job holds it; gInputHeld false: all.
bool gInputHeld = false;
std::vector<std::string> gLetThrough;

// The toolkit takes the modifiers of every key press it is sent as the ones
// held from then on, and without a window system (offscreen) ModifierKeys
// reads them back: after a stroke sent with Shift and Ctrl, a later press
// would still find them held. A press without modifiers, sent to a widget of
// no window, lets them go.
void LetGoOfSentModifiers() {
    if (QGuiApplication::keyboardModifiers() == Qt::NoModifier) return;
    QWidget inert;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier);
    QApplication::sendEvent(&inert, &press);
}

// A hold a test left ends with it, and so do the keys it left held: the next
// test's input reaches its windows as a user's with no key down.
const bool kReleasedOnReset = [] {
    script::OnReset(&ReleaseWindowInput);
    script::OnReset(&LetGoOfSentModifiers);
    return true;
}();

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu: return true;
        default: return false;
    }
}

// An input event, or a close asked by the window system, to a window's own
// inside while the input is held and the window is not let through. A
// message box or dialog owned by the window is a window of its own and passes.
// While a command is held over its turns, only a modal window takes input
// (as the windows it opens for the user's answer are): a click or key elsewhere
// would begin a command of the user's in the middle of it, between records
// of a merge, say, which the merge's undo copy and boxes would take for its own.
bool HeldBack(QObject* object, QEvent* event) {
    const bool commandHeld = CommandHeld();
    if ((!gInputHeld && !commandHeld) || !object->isWidgetType()) return false;
    const bool closing = event->type() == QEvent::Close && event->spontaneous();
    if (!closing && !IsUserInput(event->type())) return false;
    FormImpl* f = FormOf(object);
    if (!f || static_cast<QWidget*>(object)->window() != f->window) return false;
    const bool letThrough =
        (!gInputHeld || std::find(gLetThrough.begin(), gLetThrough.end(), f->name) != gLetThrough.end()) &&
        (!commandHeld || f->modal);
    if (letThrough) return false;
    if (closing) event->ignore();
    return true;
}

// The character of a key event as the program sees it, 0 for none.
int CharCode(const QKeyEvent* e, int keyCode) {
    if (keyCode == vbKeyTab) return 0;
    if (keyCode == vbKeyReturn) return 13;
    if (keyCode == vbKeyEscape) return 27;
    if (keyCode == vbKeyBack) return 8;
    const QString text = e->text();
    if (text.isEmpty()) return 0;
    const std::string s = FromUnicode(text.left(1));
    return s.empty() ? 0 : static_cast<unsigned char>(s[0]);
}

QString CharText(int keyAscii) {
    if (keyAscii == 13) return QStringLiteral("\r");
    if (keyAscii == 27) return QString(QChar(27));
    if (keyAscii == 8) return QString(QChar(8));
    const char ch = static_cast<char>(keyAscii);
    return ToQString(std::string_view(&ch, 1));
}

bool Accepts(Control* c) { return c && c->Visible() && c->Enabled(); }

CommandButton* FindButton(FormImpl& f, bool cancel) {
    for (Control* c : f.controls) {
        if (c->Kind() != ControlKind::CommandButton) continue;
        ControlImpl& d = c->Impl();
        if ((cancel ? d.isCancel : d.isDefault) && Accepts(c) && d.widget && d.widget->isVisibleTo(f.client))
            return static_cast<CommandButton*>(c);
    }
    return nullptr;
}

void Resend(QWidget* target, QKeyEvent* original, int qtKey, const QString& text) {
    QKeyEvent copy(original->type(), qtKey, original->modifiers(), text, original->isAutoRepeat(),
                   static_cast<ushort>(original->count()));
    QEvent* previous = gDelivering;
    gDelivering = &copy;
    QApplication::sendEvent(target, &copy);
    gDelivering = previous;
}

// Set while the keys that select the menu bar are on their way: they are the
// bar's alone.
bool gSelectingBar = false;

// Selects the bar's first title as a lone Alt does: the press offered to the
// focused widget and its window, where the bar waits for it, the press and
// the release.
bool SelectMenuBar(QMenuBar* bar) {
    const QList<QAction*> titles = bar->actions();
    const bool shown =
        std::any_of(titles.cbegin(), titles.cend(), [](QAction* a) { return a->isVisible() && !a->isSeparator(); });
    QWidget* focus = QApplication::focusWidget();
    if (!bar->isVisible() || !shown || !focus) return false;
    gSelectingBar = true;
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    press.ignore();  // not taken, so it goes on up to the window
    QApplication::sendEvent(focus, &press);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(focus, &down);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(focus, &release);
    gSelectingBar = false;
    return bar->activeAction() != nullptr;
}

bool HandleKeyPress(FormImpl& f, QWidget* target, QKeyEvent* e) {
    ControlImpl* c = ControlOf(target);
    Control* control = c ? c->self : nullptr;
    const int code = VbKeyCode(e->key(), e->modifiers());
    const int shift = VbShift(e->modifiers()) | gSentModifiers;
    if (code == 0) return false;

    // The dialog keys: Enter presses the default button, or a button the
    // user moved the focus to (the focus the window's activation put on its
    // first button does not take it from the default); Esc presses the
    // cancel button. The key events do not run.
    if (code == vbKeyReturn && !(shift & (vbCtrlMask | vbAltMask))) {
        const bool multiLine = control && control->Kind() == ControlKind::TextBox && c->multiLine;
        CommandButton* byDefault = multiLine ? nullptr : FindButton(f, false);
        if (control && control->Kind() == ControlKind::CommandButton && (f.focusMovedByUser || !byDefault)) {
            static_cast<QAbstractButton*>(c->widget.data())->click();
            return true;
        }
        if (byDefault) {
            static_cast<QAbstractButton*>(byDefault->Impl().widget.data())->click();
            return true;
        }
    }
    if (code == vbKeyEscape && shift == 0) {
        if (CommandButton* b = FindButton(f, true)) {
            static_cast<QAbstractButton*>(b->Impl().widget.data())->click();
            return true;
        }
    }

    Form& form = *f.self;
    int keyCode = code;
    if (f.keyPreview || !control) FromToolkit(form, "KeyDown", [&] { FormEvents::KeyDown(form, keyCode, shift); });
    // Tab moves the focus; only the window's preview sees it.
    if (keyCode && control && control->KeyDown && code != vbKeyTab)
        FromToolkit(*control, "KeyDown", [&] { control->KeyDown(keyCode, shift); });

    // F1 left to the window system opens the window's help topic.
    if (keyCode == vbKeyF1 && f.helpContextId != 0) {
        ShowHelpTopic(f.helpContextId);
        return true;
    }
    // F10 left to it selects the menu bar, Alt with a letter drops down the
    // menu the letter names; neither types a character.
    if (f.menuBar && keyCode == vbKeyF1 + 9 && shift == 0 && SelectMenuBar(f.menuBar)) return true;
    if (f.menuBar && keyCode && (shift & (vbAltMask | vbCtrlMask)) == vbAltMask && code >= vbKeyA &&
        code < vbKeyA + 26 && OpenMenuByLetter(f.menuBar, QChar(u'A' + (code - vbKeyA))))
        return true;

    const int ascii = CharCode(e, code);
    if (ascii == 0) {
        if (keyCode == 0) return true;
        Resend(target, e, e->key(), e->text());
        return true;
    }
    int k = ascii;
    if (f.keyPreview || !control) FromToolkit(form, "KeyPress", [&] { FormEvents::KeyPress(form, k); });
    if (k && control && control->KeyPress) FromToolkit(*control, "KeyPress", [&] { control->KeyPress(k); });
    if (k == 0) return true;
    if (k == ascii) {
        Resend(target, e, e->key(), e->text());
    } else {
        int replacedCode = 0, replacedShift = 0;
        Qt::Key key = Qt::Key_unknown;
        if (k == 13) key = Qt::Key_Return;
        else if (k == 8) key = Qt::Key_Backspace;
        else if (k == 27) key = Qt::Key_Escape;
        else if (KeyForChar(static_cast<unsigned char>(k), replacedCode, replacedShift)) key = QtKey(replacedCode);
        Resend(target, e, key, CharText(k));
    }
    return true;
}

bool HandleKeyRelease(FormImpl& f, QWidget* target, QKeyEvent* e) {
    ControlImpl* c = ControlOf(target);
    Control* control = c ? c->self : nullptr;
    const int code = VbKeyCode(e->key(), e->modifiers());
    if (code == 0) return false;
    const int shift = VbShift(e->modifiers()) | gSentModifiers;
    Form& form = *f.self;
    int keyCode = code;
    if (f.keyPreview || !control) FromToolkit(form, "KeyUp", [&] { FormEvents::KeyUp(form, keyCode, shift); });
    if (keyCode && control && control->KeyUp) FromToolkit(*control, "KeyUp", [&] { control->KeyUp(keyCode, shift); });
    if (keyCode == 0) return true;
    Resend(target, e, e->key(), e->text());
    return true;
}

// Kinds whose widget does nothing with the mouse: the program's events are
// all they get, and a press must not reach the window below them.
bool MouseOnly(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::Frame ||
           kind == ControlKind::PictureBox;
}

// Kinds whose Click comes from a mouse press and release on them.
bool ClickFromMouse(ControlKind kind) { return MouseOnly(kind) || kind == ControlKind::TextBox; }

bool HandleMouse(ControlImpl& c, QWidget* receiver, QMouseEvent* e) {
    Control* control = c.self;
    QWidget* w = c.widget;
    if (!control || !w) return false;
    // The toolkit may hand the event to a child of the control's widget (a
    // text box's viewport): its position is taken over into the control's.
    const QPointF inWidget = receiver == w ? e->position() : receiver->mapTo(w, e->position());
    QPointF p = inWidget;
    double scaleLeft = 0, scaleTop = 0;
    if (c.kind == ControlKind::PictureBox) {
        p -= static_cast<QFrame*>(w)->contentsRect().topLeft();
        scaleLeft = c.scaleLeft;
        scaleTop = c.scaleTop;
    }
    const float x = static_cast<float>(p.x() * ScreenTwipsPerPixelX() + scaleLeft);
    const float y = static_cast<float>(p.y() * ScreenTwipsPerPixelY() + scaleTop);
    const int shift = VbShift(e->modifiers());
    switch (e->type()) {
        case QEvent::MouseButtonPress:
            c.mousePressed = true;
            if (c.kind == ControlKind::PictureBox) w->setFocus(Qt::MouseFocusReason);
            if (control->MouseDown)
                FromToolkit(*control, "MouseDown", [&] { control->MouseDown(VbButton(e->button()), shift, x, y); });
            break;
        case QEvent::MouseMove:
            if (control->MouseMove)
                FromToolkit(*control, "MouseMove", [&] { control->MouseMove(VbButtons(e->buttons()), shift, x, y); });
            break;
        case QEvent::MouseButtonRelease: {
            const bool click = c.mousePressed && w->rect().contains(inWidget.toPoint());
            c.mousePressed = false;
            if (control->MouseUp)
                FromToolkit(*control, "MouseUp", [&] { control->MouseUp(VbButton(e->button()), shift, x, y); });
            if (click && ClickFromMouse(c.kind) && control->Click) FromToolkit(*control, "Click", control->Click);
            break;
        }
        case QEvent::MouseButtonDblClick:
            if (control->DblClick) FromToolkit(*control, "DblClick", control->DblClick);
            break;
        default: break;
    }
    return MouseOnly(c.kind);
}

bool HasShortcut(const Menu& menu, const QKeySequence& keys, bool enabledOnly = true) {
    for (const Menu* item : menu.Impl().children) {
        const QAction* action = item->Impl().action;
        if ((action->isEnabled() || !enabledOnly) && action->isVisible() && action->shortcut() == keys) return true;
        if (HasShortcut(*item, keys, enabledOnly)) return true;
    }
    return false;
}

// Before the desktop acts on a menu item's shortcut it drops the item's menu
// unseen: the title's Click runs, whose handler enables the items that may
// act now (Undo after a cell was typed into).
void ClickTitleOfShortcut(FormImpl& f, const QKeySequence& keys) {
    for (Menu* title : f.barMenus) {
        if (!title->Impl().action->isEnabled() || !HasShortcut(*title, keys, false)) continue;
        if (title->Click) FromToolkit(*title, "Click", title->Click);
        return;
    }
}

// The window's menus take a key stroke of one of their enabled items' shortcuts
// before its focused control does (an edit line's own Ctrl+C, Ctrl+V, ...).
bool MenuShortcutFirst(const FormImpl& f, QKeyEvent* e) {
    const QKeySequence keys(e->keyCombination());
    for (const Menu* menu : f.barMenus)
        if (HasShortcut(*menu, keys)) return true;
    return false;
}

// The vertical scroll bar the wheel at a point of the window's inside moves:
// the one whose wheel area holds the point, else the first without an area.
// A bar hidden or disabled takes nothing, not even into another's place.
QScrollBar* WheelBar(const FormImpl& f, QPointF at) {
    const QPointF twips(f.XTwips(at.x()), f.YTwips(at.y()));
    QScrollBar* open = nullptr;
    for (Control* c : f.controls) {
        if (c->Kind() != ControlKind::VScrollBar) continue;
        auto* bar = qobject_cast<QScrollBar*>(c->Impl().widget.data());
        const bool usable = bar && bar->isVisible() && bar->isEnabled();
        const QRect& area = c->Impl().wheelArea;
        if (area.isEmpty()) {
            if (!open && usable) open = bar;
        } else if (QRectF(area).contains(twips)) {
            return usable ? bar : nullptr;
        }
    }
    return open;
}

// The wheel over a window's inside moves the vertical scroll bar of the list
// under the pointer three steps a notch, through the bar's Change, as the
// desktop scrolls three lines.
bool WheelToScrollBar(const FormImpl& f, QWheelEvent* e) {
    const int notches = e->angleDelta().y() / 120;
    if (notches == 0) return false;
    QScrollBar* bar = WheelBar(f, e->position());
    if (!bar) return false;
    const auto step = notches > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
    for (int k = 0; k < 3 * std::abs(notches); ++k) bar->triggerAction(step);
    return true;
}

// The last mouse move the window system brought to a program window, and
// whether that window was active then (its handlers may ignore moves over a
// window not active).
struct SeenMove {
    QPointer<QWidget> window;
    QPointF global;
    bool active = false;
};
SeenMove gLastMove;

void NoteMove(QWidget* w, const QMouseEvent* e) {
    gLastMove = {w->window(), e->globalPosition(), QApplication::activeWindow() == w->window()};
}

// The desktop gives a window a mouse move where the mouse stands as it is
// activated: a press on a window just activated (by the press itself or a
// moment before) follows a move its handlers saw while it was active, and
// acts where it lands (the worksheet's cell under the mouse), not where the
// mouse last moved while another window was active.
void MoveAndActivateBeforePress(QWidget* w, QMouseEvent* e) {
    FormImpl* f = FormOf(w);
    if (!f || !f->loaded || w->window() != f->window) return;
    ActivateForPress(w);
    if (QApplication::activeWindow() != f->window) return;
    if (gLastMove.window == f->window && gLastMove.global == e->globalPosition() && gLastMove.active) return;
    QMouseEvent move(QEvent::MouseMove, e->position(), e->scenePosition(), e->globalPosition(), Qt::NoButton,
                     Qt::NoButton, e->modifiers(), e->pointingDevice());
    NoteMove(w, &move);
    QApplication::sendEvent(w, &move);
}

// Windows shown or hidden so far, and how many there had been at the last
// press of the window system's mouse. The toolkit takes a press soon after
// another at the same point for a double click, even when the first opened
// a window that has closed since (a list cell opening its window, Escape,
// the same cell again): such a press starts afresh, as a single press.
uint64_t gWindowsShownOrHidden = 0;
uint64_t gWindowsAtLastPress = 0;

void NoteShownOrHidden(QObject* object) {
    if (object->isWidgetType() && static_cast<QWidget*>(object)->isWindow()) ++gWindowsShownOrHidden;
}

// A double click whose first press came before a window was shown or
// hidden goes to the widget as a single press instead.
bool DoubleClickAfterAWindow(QWidget* w, QMouseEvent* e) {
    if (gWindowsAtLastPress == gWindowsShownOrHidden) return false;
    QMouseEvent press(QEvent::MouseButtonPress, e->position(), e->scenePosition(), e->globalPosition(), e->button(),
                      e->buttons(), e->modifiers(), e->pointingDevice());
    MoveAndActivateBeforePress(w, &press);
    gWindowsAtLastPress = gWindowsShownOrHidden;
    QApplication::sendEvent(w, &press);
    return true;
}

bool MovedByUser(Qt::FocusReason why) {
    return why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::MouseFocusReason ||
           why == Qt::ShortcutFocusReason;
}

class EventRouter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (HeldBack(object, event)) return true;
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Hide: NoteShownOrHidden(object); return false;
            case QEvent::KeyPress:
            case QEvent::KeyRelease: {
                if (event == gDelivering || gSelectingBar || !object->isWidgetType()) return false;
                FormImpl* f = FormOf(object);
                if (!f || !f->loaded) return false;
                auto* e = static_cast<QKeyEvent*>(event);
                auto* w = static_cast<QWidget*>(object);
                // A message box or dialog owned by the window is a window of
                // its own: its keys are its own, not the owner's. Keys to
                // the selected menu bar are the bar's.
                if (w->window() != f->window || w == f->menuBar) return false;
                return event->type() == QEvent::KeyPress ? HandleKeyPress(*f, w, e) : HandleKeyRelease(*f, w, e);
            }
            case QEvent::ShortcutOverride: {
                if (!object->isWidgetType()) return false;
                FormImpl* f = FormOf(object);
                if (!f || static_cast<QWidget*>(object)->window() != f->window) return false;
                auto* e = static_cast<QKeyEvent*>(event);
                // Once per key stroke: the event goes on to the parents.
                const QObject* focus = QApplication::focusObject();
                if (object == (focus ? focus : f->window)) ClickTitleOfShortcut(*f, QKeySequence(e->keyCombination()));
                if (!MenuShortcutFirst(*f, e)) return false;
                // Not taken by the control: the shortcut runs.
                e->ignore();
                return true;
            }
            case QEvent::Wheel: {
                if (!object->isWidgetType()) return false;
                FormImpl* f = FormOf(object);
                if (!f || !f->loaded || object != f->client) return false;
                return WheelToScrollBar(*f, static_cast<QWheelEvent*>(event));
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
            case QEvent::MouseButtonDblClick: {
                if (!object->isWidgetType()) return false;
                // The window system's own mouse; the scripted user's goes
                // straight to the handlers.
                if (event->spontaneous()) {
                    auto* w = static_cast<QWidget*>(object);
                    auto* e = static_cast<QMouseEvent*>(event);
                    if (event->type() == QEvent::MouseMove) NoteMove(w, e);
                    if (event->type() == QEvent::MouseButtonDblClick && DoubleClickAfterAWindow(w, e)) return true;
                    if (event->type() == QEvent::MouseButtonPress) {
                        gWindowsAtLastPress = gWindowsShownOrHidden;
                        MoveAndActivateBeforePress(w, e);
                    }
                }
                ControlImpl* c = ControlOf(object);
                if (!c) return false;
                return HandleMouse(*c, static_cast<QWidget*>(object), static_cast<QMouseEvent*>(event));
            }
            // A text box whose program takes its mouse presses decides what a
            // right click does: the toolkit's edit menu does not follow it.
            case QEvent::ContextMenu: {
                if (!object->isWidgetType()) return false;
                ControlImpl* c = ControlOf(object);
                return c && c->self && c->kind == ControlKind::TextBox && c->self->MouseDown;
            }
            case QEvent::FocusIn:
            case QEvent::FocusOut: {
                if (!object->isWidgetType()) return false;
                ControlImpl* c = ControlOf(object);
                if (!c || !c->self || c->widget != object) return false;
                if (event->type() == QEvent::FocusIn) {
                    if (MovedByUser(static_cast<QFocusEvent*>(event)->reason())) c->OwnerForm().focusMovedByUser = true;
                    Control* previous = c->OwnerForm().activeControl;
                    c->OwnerForm().activeControl = c->self;
                    if (previous != c->self && c->self->GotFocus) FromToolkit(*c->self, "GotFocus", c->self->GotFocus);
                } else if (const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
                           why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason &&
                           why != Qt::MenuBarFocusReason) {
                    if (c->self->LostFocus) FromToolkit(*c->self, "LostFocus", c->self->LostFocus);
                }
                return false;
            }
            default: return false;
        }
    }
};

}  // namespace

void HoldWindowInput(std::vector<std::string> letThrough) {
    gLetThrough = std::move(letThrough);
    gInputHeld = true;
}

void ReleaseWindowInput() {
    gInputHeld = false;
    gLetThrough.clear();
}

bool WindowInputHeld() { return gInputHeld; }

void SetWheelArea(VScrollBar& bar, int left, int top, int width, int height) {
    bar.Impl().wheelArea = QRect(left, top, width, height);
}

void InstallEventRouter() {
    static EventRouter* router = nullptr;
    if (router || !qApp) return;
    router = new EventRouter(qApp);
    qApp->installEventFilter(router);
}

void DeliverKeyStroke(QWidget* target, int keyCode, int shift, const QString& text) {
    Qt::KeyboardModifiers mods;
    if (shift & vbShiftMask) mods |= Qt::ShiftModifier;
    if (shift & vbCtrlMask) mods |= Qt::ControlModifier;
    if (shift & vbAltMask) mods |= Qt::AltModifier;
    Qt::Key key = QtKey(keyCode);
    if (key == Qt::Key_Tab && (shift & vbShiftMask)) key = Qt::Key_Backtab;
    const int previous = gSentModifiers;
    gSentModifiers = shift;
    QPointer<QWidget> guard(target);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    // A handler may have closed the window or moved the focus.
    if (guard) {
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(target, &release);
    }
    gSentModifiers = previous;
    LetGoOfSentModifiers();
}

// ---- the user's actions

namespace user {

namespace {

void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, int shift, QPointF at) {
    Qt::KeyboardModifiers mods;
    if (shift & vbShiftMask) mods |= Qt::ShiftModifier;
    if (shift & vbCtrlMask) mods |= Qt::ControlModifier;
    if (shift & vbAltMask) mods |= Qt::AltModifier;
    QMouseEvent e(type, at, w->mapToGlobal(at), button, buttons, mods);
    // The keys are held while the event is handled, for a handler that asks
    // the keyboard itself (ModifierKeys) as for one that reads the event.
    const int previous = gSentModifiers;
    gSentModifiers = shift;
    QApplication::sendEvent(w, &e);
    gSentModifiers = previous;
}

Qt::MouseButton QtButton(int button) {
    if (button == vbRightButton) return Qt::RightButton;
    if (button == vbMiddleButton) return Qt::MiddleButton;
    return Qt::LeftButton;
}

QPointF ClientPoint(Form& form, double x, double y) {
    FormImpl& f = FormEvents::Of(form);
    return QPointF((x - f.scaleLeft) / ScreenTwipsPerPixelX(), (y - f.scaleTop) / ScreenTwipsPerPixelY());
}

}  // namespace

void Click(Control& control) {
    ControlImpl& c = control.Impl();
    if (!control.Enabled() || !c.widget) return;
    switch (control.Kind()) {
        case ControlKind::CommandButton:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton: static_cast<QAbstractButton*>(c.widget.data())->click(); return;
        default: {
            const QPointF mid(c.widget->width() / 2.0, c.widget->height() / 2.0);
            SendMouse(c.widget, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 0, mid);
            SendMouse(c.widget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 0, mid);
        }
    }
}

void DblClick(Control& control) {
    ControlImpl& c = control.Impl();
    if (!control.Enabled() || !c.widget) return;
    const QPointF mid(c.widget->width() / 2.0, c.widget->height() / 2.0);
    SendMouse(c.widget, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, 0, mid);
}

void Key(Form& form, int keyCode, int shift) {
    FormImpl& f = FormEvents::Of(form);
    QString text;
    if (keyCode == vbKeyReturn) {
        text = QStringLiteral("\r");
    } else if (keyCode == vbKeyEscape) {
        text = QString(QChar(27));
    } else if (keyCode == vbKeyBack) {
        text = QString(QChar(8));
    } else if (keyCode == vbKeyTab) {
        text = QStringLiteral("\t");
    } else if (keyCode >= vbKeyA && keyCode <= vbKeyA + 25 && !(shift & (vbCtrlMask | vbAltMask))) {
        text = QChar((shift & vbShiftMask) ? 'A' + (keyCode - vbKeyA) : 'a' + (keyCode - vbKeyA));
    } else if (keyCode >= vbKeyA && keyCode <= vbKeyA + 25 && (shift & (vbCtrlMask | vbAltMask)) == vbCtrlMask) {
        // Ctrl with a letter types its control character, as the keyboard does.
        text = QChar(keyCode - vbKeyA + 1);
    } else if (!(shift & (vbCtrlMask | vbAltMask))) {
        for (int ch = 32; ch < 127; ++ch) {
            int code = 0, s = 0;
            if (KeyForChar(static_cast<unsigned char>(ch), code, s) && code == keyCode && s == (shift & vbShiftMask)) {
                text = QChar(ch);
                break;
            }
        }
    }
    DeliverKeyStroke(f.FocusTarget(), keyCode, shift, text);
}

void Type(Form& form, std::string_view text1252) {
    FormImpl& f = FormEvents::Of(form);
    for (char ch : text1252) {
        int code = 0, shift = 0;
        if (ch == '\r' || ch == '\n') {
            code = vbKeyReturn;
        } else if (!KeyForChar(static_cast<unsigned char>(ch), code, shift)) {
            code = 0;
        }
        DeliverKeyStroke(f.FocusTarget(), code, shift, CharText(static_cast<unsigned char>(ch)));
    }
}

void MouseDown(Form& form, int button, int shift, double x, double y) {
    const Qt::MouseButton b = QtButton(button);
    SendMouse(FormEvents::Of(form).client, QEvent::MouseButtonPress, b, b, shift, ClientPoint(form, x, y));
}

void MouseMove(Form& form, int button, int shift, double x, double y) {
    Qt::MouseButtons buttons;
    if (button & vbLeftButton) buttons |= Qt::LeftButton;
    if (button & vbRightButton) buttons |= Qt::RightButton;
    if (button & vbMiddleButton) buttons |= Qt::MiddleButton;
    SendMouse(FormEvents::Of(form).client, QEvent::MouseMove, Qt::NoButton, buttons, shift, ClientPoint(form, x, y));
}

void MouseUp(Form& form, int button, int shift, double x, double y) {
    SendMouse(FormEvents::Of(form).client, QEvent::MouseButtonRelease, QtButton(button), Qt::NoButton, shift,
              ClientPoint(form, x, y));
}

void ClickAt(Form& form, int button, int shift, double x, double y) {
    MouseDown(form, button, shift, x, y);
    MouseUp(form, button, shift, x, y);
}

void DblClickAt(Form& form, int button, int shift, double x, double y) {
    ClickAt(form, button, shift, x, y);
    const Qt::MouseButton b = QtButton(button);
    SendMouse(FormEvents::Of(form).client, QEvent::MouseButtonDblClick, b, b, shift, ClientPoint(form, x, y));
    MouseUp(form, button, shift, x, y);
}

void CloseBox(Form& form) { FormEvents::Of(form).window->close(); }

void ChooseMenu(Menu& item) {
    for (Menu* m = &item;;) {
        MenuImpl& d = m->Impl();
        if (!d.enabled) return;
        if (!d.visible && (d.parent || m == &item)) return;
        if (!d.parent) break;
        m = d.parent;
    }
    item.Impl().action->trigger();
}

void ScrollStep(ScrollBar& bar, int step) {
    auto* w = static_cast<QScrollBar*>(bar.Impl().widget.data());
    const int dir = bar.Max() >= bar.Min() ? 1 : -1;
    (void)dir;
    switch (step) {
        case -1: w->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
        case 1: w->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
        case -2: w->triggerAction(QAbstractSlider::SliderPageStepSub); break;
        case 2: w->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
        default: break;
    }
}

void DragThumb(ScrollBar& bar, int value) {
    auto* w = static_cast<QScrollBar*>(bar.Impl().widget.data());
    const int dir = bar.Max() >= bar.Min() ? 1 : -1;
    w->setSliderDown(true);
    w->setSliderPosition((value - bar.Min()) * dir);
    w->setSliderDown(false);
}

void Paint(Form& form) { FormEvents::Of(form).RunProgramPaint(); }

}  // namespace user
}  // namespace pf
