// platform/windows/cursor_internal.h: mouse pointers as Qt cursors.
#pragma once
#include <QCursor>

namespace pf {

// The cursor for a mouse pointer kind (vbDefault, vbHourglass, ...); for
// vbCustom the program's numbered cursor cursorId (an arrow when unknown).
QCursor CursorFor(int pointer, int cursorId);

}  // namespace pf
