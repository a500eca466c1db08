// draw/invalidate.h: asking a window to repaint itself later.
#pragma once

namespace pf {
class Form;
}

namespace QW2 {

// Marks the window's whole inside for repainting without erasing it; its
// Paint handler runs at the next chance. No trap of its own.
void InvalidateWindow(pf::Form& form);

}  // namespace QW2

namespace qw {

// Asks for a repaint of the whole main window.
void RefreshWorksheet();

}  // namespace qw
