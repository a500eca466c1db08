// worksheet/body_clicks.h: a press on a worksheet cell, the common end of
// every worksheet click, and the main window's double click.
#pragma once

namespace DisplayMouseCode {

// The cell last found under the mouse becomes the current cell: a plain press
// selects it alone, Ctrl toggles it, Shift adds the block from the anchor;
// Ctrl and Shift together write the edit line into that cell alone.
void BodyMouseDown();
// A click that did nothing with the selection clears it and the anchor; the
// dots of fully selected rows are drawn again.
void EndofDisplayMouse();
// The double click in worksheet mode: the name chooser for a list column's
// cell; in page-layout mode, the fixed-text block's edit field.
void BodyDoubleClick();

}  // namespace DisplayMouseCode
