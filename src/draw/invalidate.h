// draw/invalidate.h: asking a window to repaint itself later, or telling it
// that it is up to date.
#pragma once

namespace pf {
class Form;
}

namespace QW2 {

// Marks the window's whole inside for repainting without erasing it; its
// Paint handler runs at the next chance. No trap of its own.
void InvalidateWindow(pf::Form& form);
// Marks the window's whole inside as drawn, so that no paint follows the
// drawing just done. No trap of its own.
void ValidateWindow(pf::Form& form);

}  // namespace QW2

namespace qw {

// Asks for a repaint of the whole main window.
void RefreshWorksheet();

}  // namespace qw
