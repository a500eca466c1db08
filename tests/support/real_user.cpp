// tests/support/real_user.cpp: the real-path user on Qt Test's events. Mouse
// events enter through the window, as the window system delivers them, so
// that the toolkit picks the widget under the point; keys go to the focus
// widget with the shortcut step first, as typed keys do.
#include "support/real_user.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

#include "platform/runtime/text1252.h"
#include "platform/scripting/script.h"
#include "platform/windows/form_internal.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/key_map_internal.h"

namespace real {

namespace {

// The users waiting for a modal window: each is run once, or failed when the
// test ends before its window opened.
std::vector<QPointer<QTimer>>& Waiting() {
    static std::vector<QPointer<QTimer>> timers;
    return timers;
}

QWindow* HandleOf(QWidget* window) {
    QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle || !window->isVisible()) ADD_FAILURE() << "the window is not shown";
    return handle && window->isVisible() ? handle : nullptr;
}

// The point of a widget as its top-level window sees it.
QPoint InWindow(QWidget* widget, QPoint at) { return widget->mapTo(widget->window(), at); }

QPoint ClientPixel(pf::FormImpl& f, double x, double y) {
    return QPoint(pf::PxX(x - f.scaleLeft), pf::PxY(y - f.scaleTop));
}

Qt::KeyboardModifiers Modifiers(int shift) {
    Qt::KeyboardModifiers mods;
    if (shift & pf::vbShiftMask) mods |= Qt::ShiftModifier;
    if (shift & pf::vbCtrlMask) mods |= Qt::ControlModifier;
    if (shift & pf::vbAltMask) mods |= Qt::AltModifier;
    return mods;
}

// An open menu holds the keyboard; else the widget with the focus gets the keys.
QWidget* KeyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    QWidget* target = QApplication::focusWidget();
    if (!target) ADD_FAILURE() << "no widget has the focus";
    return target;
}

QMenuBar* BarOf(pf::Form& form) {
    QMenuBar* bar = pf::FormEvents::Of(form).menuBar;
    if (!bar) ADD_FAILURE() << form.Name() << " has no menu bar";
    return bar;
}

// Where the bar shows an item, or an empty rectangle when it shows it not.
QRect ShownRect(QMenuBar* bar, QAction* action) {
    if (!action->isVisible()) return {};
    const QRect r = bar->actionGeometry(action);
    if (!r.isValid() || !bar->rect().contains(r)) return {};
    auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    if (more && more->isVisible() && r.right() >= more->geometry().left()) return {};
    return r;
}

void CloseWhatWaits() {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else if (pf::FormImpl* f = pf::FormOf(modal)) {
        f->self->Hide();
    } else {
        modal->close();
    }
}

}  // namespace

void ClickAt(pf::Form& form, double x, double y) {
    pf::FormImpl& f = pf::FormEvents::Of(form);
    if (QWindow* w = HandleOf(f.window))
        QTest::mouseClick(w, Qt::LeftButton, {}, InWindow(f.client, ClientPixel(f, x, y)));
}

void ClickAgainAt(pf::Form& form, double x, double y) {
    // The test's mouse leaves a double click's time after each click.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    ClickAt(form, x, y);
}

void WindowManagerSizes(pf::Form& form, int widthPixels, int heightPixels) {
    pf::FormEvents::Of(form).window->resize(widthPixels, heightPixels);
    QApplication::processEvents();
}

void WindowManagerMaximizes(pf::Form& form) {
    QWidget* window = pf::FormEvents::Of(form).window;
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    QApplication::processEvents();
}

void WindowManagerActivates(pf::Form& form) {
    QWidget* window = pf::FormEvents::Of(form).window;
    window->activateWindow();
    QApplication::processEvents();
    if (QApplication::activeWindow() != window) ADD_FAILURE() << "the window system did not activate the window";
}

std::vector<std::string> TitleBarAsked(pf::Form& form) {
    const Qt::WindowFlags flags = pf::FormEvents::Of(form).window->windowFlags();
    std::vector<std::string> asked;
    if (flags & Qt::WindowCloseButtonHint) asked.push_back("close");
    if (flags & Qt::WindowMinimizeButtonHint) asked.push_back("minimize");
    if (flags & Qt::WindowMaximizeButtonHint) asked.push_back("maximize");
    // A tool window has no task-bar entry.
    if ((flags & Qt::WindowType_Mask) != Qt::Tool) asked.push_back("taskbar");
    return asked;
}

void MoveTo(pf::Form& form, double x, double y) {
    pf::FormImpl& f = pf::FormEvents::Of(form);
    if (QWindow* w = HandleOf(f.window)) QTest::mouseMove(w, InWindow(f.client, ClientPixel(f, x, y)));
}

void Wheel(pf::Form& form, double x, double y, int notches) {
    pf::FormImpl& f = pf::FormEvents::Of(form);
    const QPoint at = ClientPixel(f, x, y);
    QWindow* w = HandleOf(f.window);
    if (!w) return;
    // To the window, which hands it to the widget under the point.
    QWheelEvent wheel(InWindow(f.client, at), f.client->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
}

void ClickOn(pf::Control& control, int button) {
    QWidget* widget = control.Impl().widget;
    const Qt::MouseButton qtButton = button == 2 ? Qt::RightButton : button == 4 ? Qt::MiddleButton : Qt::LeftButton;
    if (QWindow* w = HandleOf(widget->window()))
        QTest::mouseClick(w, qtButton, {}, InWindow(widget, widget->rect().center()));
}

void MoveOver(pf::Control& control, double x, double y) {
    QWidget* widget = control.Impl().widget;
    const QPoint at = x < 0 ? widget->rect().center() : QPoint(pf::PxX(x), pf::PxY(y));
    if (QWindow* w = HandleOf(widget->window())) QTest::mouseMove(w, InWindow(widget, at));
}

void DropOn(pf::Control& control, std::string_view text1252) {
    QWidget* widget = control.Impl().widget;
    QMimeData dragged;
    dragged.setText(pf::ToQString(text1252));
    const QPointF at = widget->rect().center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &enter);
    QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &drop);
}

void Key(int keyCode, int shift) {
    if (QWidget* target = KeyTarget()) QTest::keyClick(target, pf::QtKey(keyCode), Modifiers(shift));
}

void Type(std::string_view text1252) {
    if (QWidget* target = KeyTarget()) QTest::keyClicks(target, pf::ToQString(text1252));
}

std::string FocusedControlName() {
    pf::ControlImpl* c = pf::ControlOf(QApplication::focusWidget());
    return c && c->self ? c->self->Name() : std::string();
}

void WhenModalOpens(std::function<void()> user) {
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* poll = new QTimer(qApp);
    Waiting().push_back(poll);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, before, user] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == before || !modal->isVisible() || QApplication::activeWindow() != modal) return;
        poll->stop();
        auto& waiting = Waiting();
        waiting.erase(std::remove(waiting.begin(), waiting.end(), QPointer<QTimer>(poll)), waiting.end());
        poll->deleteLater();
        user();
    });
    poll->start(20);
}

std::string MessageBoxText() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box ? pf::FromUnicode(box->text()) : std::string();
}

bool FocusDialogField(const std::string& objectName) {
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* field = modal ? modal->findChild<QWidget*>(QString::fromStdString(objectName)) : nullptr;
    if (!field || !field->isVisible() || !field->isEnabled()) return false;
    field->setFocus(Qt::MouseFocusReason);
    return QApplication::focusWidget() == field;
}

std::string ModalTitle() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? pf::FromUnicode(modal->windowTitle()) : std::string();
}

bool ModalWideForItsTitle() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return false;
    QFont font = modal->font();
    font.setBold(true);
    return modal->width() >= QFontMetrics(font).horizontalAdvance(modal->windowTitle()) + 4 * 24;
}

std::vector<std::string> ModalButtons() {
    std::vector<std::string> texts;
    if (QWidget* modal = QApplication::activeModalWidget())
        for (QPushButton* b : modal->findChildren<QPushButton*>())
            if (b->isVisible()) texts.push_back(pf::FromUnicode(b->text()));
    return texts;
}

std::vector<std::string> FileDialogFilters() {
    std::vector<std::string> kinds;
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
        for (const QString& f : dialog->nameFilters()) kinds.push_back(pf::FromUnicode(f));
    return kinds;
}

bool CaptionShownWhole(pf::Control& control) {
    auto* button = qobject_cast<QAbstractButton*>(control.Impl().widget.data());
    if (!button) return false;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    // A box without a caption has only its indicator to show.
    if (button->text().isEmpty()) {
        const QStyle::SubElement mark = radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
        return button->style()->subElementRect(mark, &option, button).right() < button->width();
    }
    const QStyle::SubElement room = radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
    return button->style()->subElementRect(room, &option, button).width() >=
           button->fontMetrics().horizontalAdvance(button->text());
}

std::string ButtonTextShown(pf::Control& control) {
    auto* button = qobject_cast<QAbstractButton*>(control.Impl().widget.data());
    return button ? pf::FromUnicode(button->text()) : std::string();
}

int ButtonInkShown(pf::Control& control) {
    auto* button = qobject_cast<QAbstractButton*>(control.Impl().widget.data());
    if (!button) return 0;
    const QImage face = button->grab().toImage();
    // The middle half, away from the frame; dark as the text is drawn.
    int count = 0;
    for (int y = face.height() / 4; y < face.height() * 3 / 4; ++y)
        for (int x = face.width() / 4; x < face.width() * 3 / 4; ++x)
            if (qGray(face.pixel(x, y)) < 128) ++count;
    return count;
}

std::vector<std::string> MenuBarTitlesShown(pf::Form& form) {
    std::vector<std::string> titles;
    if (QMenuBar* bar = BarOf(form))
        for (QAction* a : bar->actions())
            if (!ShownRect(bar, a).isEmpty()) titles.push_back(pf::FromUnicode(a->text()));
    return titles;
}

bool ClickMenuBarTitle(pf::Form& form, const std::string& caption) {
    QMenuBar* bar = BarOf(form);
    if (!bar) return false;
    for (QAction* a : bar->actions()) {
        const QRect r = ShownRect(bar, a);
        if (r.isEmpty() || pf::FromUnicode(a->text()) != caption) continue;
        QWindow* w = HandleOf(bar->window());
        if (!w) return false;
        QTest::mouseClick(w, Qt::LeftButton, {}, InWindow(bar, r.center()));
        return true;
    }
    return false;
}

std::string SelectedMenuBarTitle(pf::Form& form) {
    QMenuBar* bar = BarOf(form);
    QAction* title = bar ? bar->activeAction() : nullptr;
    return title ? pf::FromUnicode(title->text()) : std::string();
}

std::string SelectedMenuItem() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* item = menu ? menu->activeAction() : nullptr;
    return item ? pf::FromUnicode(item->text()) : std::string();
}

std::vector<std::string> OpenMenuItems() {
    std::vector<std::string> items;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return items;
    for (QAction* a : menu->actions()) {
        if (!a->isVisible()) continue;
        const std::string text = pf::FromUnicode(a->text());
        items.push_back(a->isSeparator() ? "-" + text : text);
    }
    return items;
}

struct RealPath::Watchdog {
    QTimer timer;
    QTimer closer;
    Watchdog() {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
            ADD_FAILURE() << "the watchdog closed what was left waiting";
            closer.start(100);
        });
        QObject::connect(&closer, &QTimer::timeout, &closer, [] { CloseWhatWaits(); });
    }
};

void RealPath::SetUp() {
    ShowTables::SetUp();
    pf::script::Stop();
    watchdog_ = std::make_shared<Watchdog>();
    SetPatience(10);
}

void RealPath::SetPatience(int seconds) { watchdog_->timer.start(seconds * 1000); }

void RealPath::TearDown() {
    for (const QPointer<QTimer>& poll : Waiting()) {
        if (!poll) continue;
        ADD_FAILURE() << "a modal window the test waited for did not open";
        delete poll.data();
    }
    Waiting().clear();
    for (int i = 0; i < 10 && (QApplication::activePopupWidget() || QApplication::activeModalWidget()); ++i) {
        CloseWhatWaits();
        QApplication::processEvents();
    }
    watchdog_.reset();
    pf::script::Reset();
    ShowTables::TearDown();
}

}  // namespace real
