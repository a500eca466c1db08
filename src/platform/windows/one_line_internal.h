// platform/windows/one_line_internal.h: a line edit holds one line, whatever
// road a text takes into it (a text box on one line, the input box's field).
#pragma once

class QLineEdit;

namespace pf {

// From now on the edit keeps of a text brought to it its first line that
// holds text (FirstLineOf): pasted by the keys, the edit menu or the middle
// button, or dropped, the kept line goes in as the edit's own insert, on its
// undo like any paste; what else reaches it is cut before the first break.
void HoldToOneLine(QLineEdit& edit);

}  // namespace pf
