// platform/windows/input.cpp: modifier keys, the pointer, capture, the screen's
// mouse pointer, and yielding.
#include "platform/windows/input.h"

#include <QApplication>
#include <QCursor>

#include "platform/windows/cursor_internal.h"
#include "platform/windows/form_internal.h"
#include "platform/windows/screen.h"

namespace pf {

extern int gSentModifiers;

namespace {
int gScreenPointer = vbDefault;
int gScreenIcon = 0;
QPointer<QWidget> gCapture;

void ApplyScreenPointer() {
    if (gScreenPointer == vbDefault) {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        return;
    }
    const QCursor cursor = CursorFor(gScreenPointer, gScreenIcon);
    if (QApplication::overrideCursor()) QApplication::changeOverrideCursor(cursor);
    else QApplication::setOverrideCursor(cursor);
}
}  // namespace

void DoEvents() { QApplication::processEvents(QEventLoop::AllEvents); }

int ModifierKeys() { return VbShift(QGuiApplication::queryKeyboardModifiers()) | gSentModifiers; }

void PointerPosition(const Form& form, double& x, double& y) {
    const FormImpl& f = FormEvents::Of(form);
    const QPoint p = f.client->mapFromGlobal(QCursor::pos());
    x = p.x() * ScreenTwipsPerPixelX() + f.scaleLeft;
    y = p.y() * ScreenTwipsPerPixelY() + f.scaleTop;
}

void SetCapture(Form& form) {
    ReleaseCapture();
    gCapture = FormEvents::Of(form).client;
    if (gCapture->isVisible()) gCapture->grabMouse();
}

void ReleaseCapture() {
    if (gCapture) gCapture->releaseMouse();
    gCapture = nullptr;
}

void SetScreenMousePointer(int pointer) {
    gScreenPointer = pointer;
    ApplyScreenPointer();
}

int ScreenMousePointer() { return gScreenPointer; }

void SetScreenMouseIcon(int cursorId) {
    gScreenIcon = cursorId;
    if (gScreenPointer == vbCustom) ApplyScreenPointer();
}

}  // namespace pf
